/*
 * Takes and releases flock locks on a hidden file beside a data folder, and reads /proc/locks to
 * name the other processes that hold one. `al` opens and locks the file without waiting; the
 * constructor records the object in a process-wide map keyed by lock file, and the destructor
 * removes it and closes the descriptor, which lets go of the lock. `tek_kullanim` relies on that
 * map: if the process holds no lock on the folder it takes a new sole one, otherwise it turns the
 * process's own shared lock into a sole one and back again when the result dies.
 */
#include "veri_kilidi.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cerrno>
#include <cstring>
#include <map>

#include "errors.h"

namespace {

[[noreturn]] void hata(const QString& dosya, const char* ne, int kod) {
  throw DatabaseError(QStringLiteral("%1: %2: %3")
                          .arg(QDir::toNativeSeparators(dosya), QString::fromLatin1(ne),
                               QString::fromLocal8Bit(std::strerror(kod))));
}

// The locks this process holds, by lock file, so a restore inside the program finds its own.
std::map<QString, VeriKilidi*>& bu_surecinkiler() {
  static std::map<QString, VeriKilidi*> kilitler;
  return kilitler;
}

// Repeats the call only when a signal interrupted it; with LOCK_NB it still never waits for
// another holder. Gives 0, or -1 with errno set.
int flock_bekleyerek(int fd, int islem) {
  int sonuc;
  do sonuc = ::flock(fd, islem);
  while (sonuc != 0 && errno == EINTR);
  return sonuc;
}

}  // namespace

QString VeriKilidi::dosyasi(const QString& veri_dizini) {
  // For "/home/u/veri/" the result is "/home/u/.veri.kullanimda"; cleanPath drops the trailing
  // slash so that fileName is "veri" and not empty.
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
  if (flock_bekleyerek(fd, islem) == 0)
    return std::unique_ptr<VeriKilidi>(new VeriKilidi(fd, dosya));
  // errno is saved first because close may change it.
  const int kod = errno;
  ::close(fd);
  // Only a conflicting holder gives nullptr; any other failure throws.
  if (kod == EWOULDBLOCK) return nullptr;
  hata(dosya, "cannot lock", kod);
}

VeriKilidi::VeriKilidi(int fd, QString dosya) : fd_(fd), dosya_(std::move(dosya)) {
  bu_surecinkiler().emplace(dosya_, this);
}

VeriKilidi::~VeriKilidi() {
  auto& k = bu_surecinkiler();
  // emplace keeps an existing entry for the same file, so the entry is erased only when it points
  // at this object.
  if (auto it = k.find(dosya_); it != k.end() && it->second == this) k.erase(it);
  ::close(fd_);  // lets go of the lock
}

std::shared_ptr<void> VeriKilidi::tek_kullanim(const QString& veri_dizini) {
  const QString dosya = dosyasi(veri_dizini);
  const auto it = bu_surecinkiler().find(dosya);
  if (it == bu_surecinkiler().end()) {
    // A null unique_ptr becomes an empty shared_ptr, so the caller still gets nullptr when the
    // lock is refused.
    std::shared_ptr<VeriKilidi> tek = al(veri_dizini, Tur::Tek);
    return tek;
  }
  const int fd = it->second->fd_;
  // On Linux, converting a flock lock is not atomic, so a refusal can leave the descriptor with no
  // lock at all.
  if (flock_bekleyerek(fd, LOCK_EX | LOCK_NB) != 0) {
    const int kod = errno;
    // A refused conversion may already have let go of the shared lock: take it again.
    flock_bekleyerek(fd, LOCK_SH | LOCK_NB);
    if (kod == EWOULDBLOCK) return nullptr;
    hata(dosya, "cannot lock", kod);
  }
  // Not owning: the program's own lock lives on; only its kind goes back.
  return std::shared_ptr<void>(it->second, [fd](void*) { flock_bekleyerek(fd, LOCK_SH); });
}

std::vector<VeriKilidi::Tutan> VeriKilidi::tutanlar(const QString& veri_dizini) {
  std::vector<Tutan> sonuc;
  struct stat st {};
  // No lock file means no holders.
  if (::stat(QFile::encodeName(dosyasi(veri_dizini)).constData(), &st) != 0) return sonuc;
  // /proc/locks: "1: FLOCK  ADVISORY  READ  1234 08:01:5678 0 EOF", the device in hex.
  const QString kimlik = QStringLiteral("%1:%2:%3")
                             .arg(major(st.st_dev), 2, 16, QLatin1Char('0'))
                             .arg(minor(st.st_dev), 2, 16, QLatin1Char('0'))
                             .arg(quint64(st.st_ino));
  QFile kilitler(QStringLiteral("/proc/locks"));
  if (!kilitler.open(QIODevice::ReadOnly | QIODevice::Text)) return sonuc;
  const qint64 ben = ::getpid();
  for (const QByteArray& satir : kilitler.readAll().split('\n')) {
    const QStringList p = QString::fromLatin1(satir).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Waiting requests carry a "->" after the number.
    const int kayma = p.value(1) == QLatin1String("->") ? 1 : 0;
    if (p.size() < 6 + kayma || p.value(1 + kayma) != QLatin1String("FLOCK") ||
        p.value(5 + kayma).compare(kimlik, Qt::CaseInsensitive) != 0)
      continue;
    const qint64 pid = p.value(4 + kayma).toLongLong();
    // Skips this process and queued requests, so only locks that are actually held are listed.
    if (pid <= 0 || pid == ben || kayma) continue;
    bool var = false;
    // A process can appear on several lines; it is listed once.
    for (const Tutan& t : sonuc) var = var || t.pid == pid;
    if (var) continue;
    Tutan t;
    t.pid = pid;
    QFile komut(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (komut.open(QIODevice::ReadOnly)) {
      QList<QByteArray> parcalar = komut.readAll().split('\0');
      // cmdline ends in a NUL, which leaves an empty last piece.
      if (!parcalar.isEmpty() && parcalar.last().isEmpty()) parcalar.removeLast();
      if (!parcalar.isEmpty())
        t.program = QFileInfo(QFile::decodeName(parcalar.takeFirst())).fileName();
      for (const QByteArray& a : parcalar) t.argumanlar << QFile::decodeName(a);
    }
    sonuc.push_back(t);
  }
  return sonuc;
}

QStringList veri_klasorunu_tutanlar(const QString& veri_dizini) {
  QStringList adlar;
  for (const VeriKilidi::Tutan& t : VeriKilidi::tutanlar(veri_dizini)) {
    QString ad;
    const QString verb = t.argumanlar.value(0);
    // For example, program "kartelon" with arguments "backup x" and pid 42 gives "\"kartelon
    // backup\" komutu (işlem no 42)".
    if (t.program.isEmpty())
      ad = QStringLiteral("Bir program");
    else if (t.program != QLatin1String("kartelon"))
      ad = QStringLiteral("\"%1\" programı").arg(t.program);
    else if (verb.isEmpty() || verb.startsWith(QLatin1Char('-')))
      ad = QStringLiteral("Kartelon programı");
    else
      ad = QStringLiteral("\"kartelon %1\" komutu").arg(verb);
    adlar << ad + QStringLiteral(" (işlem no %1)").arg(t.pid);
  }
  // Also used when /proc/locks cannot be read or lists nobody.
  if (adlar.isEmpty()) adlar << QStringLiteral("Başka bir Kartelon programı ya da komutu");
  return adlar;
}
