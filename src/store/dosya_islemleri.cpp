/*
 * Implements the file-system steps of dosya_islemleri.h on top of Qt's file classes, with POSIX
 * open, fsync and rename where the platform has them. Every failure goes through hata, which
 * throws DatabaseError naming the action, the native path and a reason. The reason comes from
 * errno, from Qt's errorString, or from yazma_hatasi_nedeni, which inspects the nearest existing
 * folder to tell a read-only disk, a missing permission or a full disk apart from the system's own
 * text. Callers order the steps for durability: copy or write, sync the file, rename, then sync
 * the folder.
 */
#include "dosya_islemleri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "errors.h"

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The message reads "<ne> <native path>: <neden>", for example "Cannot read C:\DATA\x.DB:
// Permission denied"; trim drops whitespace around the reason.
[[noreturn]] void hata(const QString& ne, const QString& yol, const QString& neden) {
  throw DatabaseError(
      QStringLiteral("%1 %2: %3").arg(ne, QDir::toNativeSeparators(yol), neden.trimmed()));
}

// strerror's text is in the local 8-bit encoding, so it is decoded with fromLocal8Bit.
QString sistem_nedeni(int no) {
  return QString::fromLocal8Bit(std::strerror(no));
}

// Below this much free space a failed write is taken for a full disk.
constexpr qint64 dolu_sinir = 1024 * 1024;

}  // namespace

void diske_yaz(const QString& yol) {
#ifdef Q_OS_WIN
  // Folder entries are durable on NTFS once the rename returns; files are flushed on close.
  Q_UNUSED(yol);
#else
  const QByteArray ad = QFile::encodeName(yol);
  // A folder is opened read-only like a file; fsync on that descriptor flushes its list of
  // entries.
  const int fd = ::open(ad.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) hata(QStringLiteral("Cannot open"), yol, sistem_nedeni(errno));
  const int sonuc = ::fsync(fd);
  // errno is saved before close, because close may overwrite it.
  const int no = errno;
  ::close(fd);
  // Some file systems cannot sync a folder; the rename it follows is then as durable as it gets.
  if (sonuc != 0 && no != EINVAL && no != EROFS)
    hata(QStringLiteral("Cannot write to disk"), yol, sistem_nedeni(no));
#endif
}

void dosyayi_kopyala(const QString& kaynak, const QString& hedef) {
  QFile okunan(kaynak);
  if (!okunan.open(QIODevice::ReadOnly))
    hata(QStringLiteral("Cannot read"), kaynak, okunan.errorString());
  QFile yazilan(hedef);
  if (!yazilan.open(QIODevice::WriteOnly | QIODevice::Truncate))
    hata(QStringLiteral("Cannot write"), hedef, yazilan.errorString());
  QByteArray parca;
  // The copy goes in 1 MiB pieces, so a large table is never held whole in memory.
  constexpr qint64 boyut = 1 << 20;
  while (!okunan.atEnd()) {
    parca = okunan.read(boyut);
    // An empty piece counts as a failure only when the device reports an error; otherwise the loop
    // runs until atEnd.
    if (parca.isEmpty() && okunan.error() != QFileDevice::NoError)
      hata(QStringLiteral("Cannot read"), kaynak, okunan.errorString());
    if (yazilan.write(parca) != parca.size())
      hata(QStringLiteral("Cannot write"), hedef, yazilan.errorString());
  }
  if (!yazilan.flush()) hata(QStringLiteral("Cannot write"), hedef, yazilan.errorString());
#ifndef Q_OS_WIN
  // flush only hands Qt's buffer to the system; fsync on the handle puts the data on disk before
  // close, so a rename that follows never exposes a half-written copy.
  if (::fsync(yazilan.handle()) != 0)
    hata(QStringLiteral("Cannot write to disk"), hedef, sistem_nedeni(errno));
#endif
  yazilan.close();
  // close can still report a write error that flush did not.
  if (yazilan.error() != QFileDevice::NoError)
    hata(QStringLiteral("Cannot write"), hedef, yazilan.errorString());
}

void yeniden_adlandir(const QString& kaynak, const QString& hedef) {
#ifdef Q_OS_WIN
  // QFile::rename refuses to replace; MoveFileEx would. Folders are never replaced here.
  if (QFileInfo(hedef).isFile()) QFile::remove(hedef);
  if (!QDir().rename(kaynak, hedef))
    hata(QStringLiteral("Cannot rename"), kaynak, QStringLiteral("to ") + hedef);
#else
  // On POSIX, std::rename replaces an existing target file in one step, so readers see either the
  // old file or the new one.
  if (std::rename(QFile::encodeName(kaynak).constData(), QFile::encodeName(hedef).constData()) != 0)
    hata(QStringLiteral("Cannot rename"), kaynak,
         QStringLiteral("%1 (to %2)").arg(sistem_nedeni(errno), QDir::toNativeSeparators(hedef)));
#endif
}

void klasor_olustur(const QString& yol) {
  // An existing folder is not an error; otherwise mkpath creates every missing parent.
  if (QFileInfo(yol).isDir()) return;
  if (!QDir().mkpath(yol))
    hata(QStringLiteral("Cannot create folder"), yol,
         yazma_hatasi_nedeni(QFileInfo(yol).absolutePath(), QStringLiteral("mkdir failed")));
}

// The suffix test ignores case, so "BARBILGI.DB-JOURNAL" also counts as a journal.
bool gunluk_dosyasi_mi(const QString& ad) {
  for (const char* son : {"-journal", "-wal", "-shm"})
    if (ad.endsWith(QLatin1String(son), Qt::CaseInsensitive)) return true;
  return false;
}

QStringList ust_duzey_dosyalari(const QString& klasor) {
  QStringList adlar;
  const QDir d(klasor);
  // Hidden files are included and symbolic links are skipped.
  for (const QString& ad : d.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name))
    if (!gunluk_dosyasi_mi(ad)) adlar << ad;
  return adlar;
}

QString yazma_hatasi_nedeni(const QString& klasor, const QString& neden) {
  // The nearest existing folder tells about the disk the write went to.
  QString var = klasor;
  // The loop climbs to the nearest existing folder: "/mnt/usb/yedek/a", where only "/mnt/usb"
  // exists, ends at "/mnt/usb". A root is its own absolutePath, and that check stops the loop.
  while (!var.isEmpty() && !QFileInfo(var).isDir()) {
    const QString ust = QFileInfo(var).absolutePath();
    if (ust == var) break;
    var = ust;
  }
  const QStorageInfo disk(var);
  if (disk.isValid() && disk.isReadOnly())
    return QStringLiteral("Hedef disk salt okunur; üzerine yazılamıyor.");
  if (!QFileInfo(var).isWritable()) return QStringLiteral("Hedef klasöre yazma izniniz yok.");
  // The order is read-only, then no permission, then full. Less than dolu_sinir bytes free, or a
  // system text containing "full" or "No space", counts as a full disk.
  if ((disk.isValid() && disk.bytesAvailable() < dolu_sinir) ||
      neden.contains(QLatin1String("full"), Qt::CaseInsensitive) ||
      neden.contains(QLatin1String("No space"), Qt::CaseInsensitive))
    return QStringLiteral("Hedef diskte yer kalmadı.");
  return neden.trimmed();
}
