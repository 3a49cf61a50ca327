#include "veri_kilidi.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "errors.h"

namespace {

[[noreturn]] void hata(const QString& dosya, const char* ne, int kod) {
  throw DatabaseError(QStringLiteral("%1: %2: %3")
                          .arg(QDir::toNativeSeparators(dosya), QString::fromLatin1(ne),
                               QString::fromLocal8Bit(std::strerror(kod))));
}

}  // namespace

QString VeriKilidi::dosyasi(const QString& veri_dizini) {
  const QFileInfo veri(QDir::cleanPath(QDir(veri_dizini).absolutePath()));
  return QDir(veri.absolutePath())
      .filePath(QStringLiteral(".") + veri.fileName() + QStringLiteral(".kullanimda"));
}

std::unique_ptr<VeriKilidi> VeriKilidi::al(const QString& veri_dizini, Tur tur) {
  const QString dosya = dosyasi(veri_dizini);
  QDir().mkpath(QFileInfo(dosya).absolutePath());
  // Read access is enough for a lock, and lets a user lock a file another user made.
  const int fd = ::open(QFile::encodeName(dosya).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) hata(dosya, "cannot open the lock file", errno);
  const int islem = (tur == Tur::Tek ? LOCK_EX : LOCK_SH) | LOCK_NB;
  int sonuc;
  do sonuc = ::flock(fd, islem);
  while (sonuc != 0 && errno == EINTR);
  if (sonuc == 0) return std::unique_ptr<VeriKilidi>(new VeriKilidi(fd));
  const int kod = errno;
  ::close(fd);
  if (kod == EWOULDBLOCK) return nullptr;
  hata(dosya, "cannot lock", kod);
}

VeriKilidi::~VeriKilidi() {
  ::close(fd_);  // lets go of the lock
}
