#pragma once
// The disk-space warning that every backup starts with. A "drive" is the file system that holds a
// folder, named by where it is mounted; its size and free space come from a source that tests
// replace.

#include <QString>
#include <functional>
#include <optional>

// Size and free space of the file system holding a folder, in bytes.
struct DiskDurumu {
  QString kok;  // where the file system is mounted ("/", "/media/usb", "C:/")
  qint64 boyut = 0;
  qint64 bos = 0;
};

// Where disk sizes come from: nullopt when the folder's file system cannot be read.
using DiskKaynagi = std::function<std::optional<DiskDurumu>(const QString& klasor)>;

// The system's own figures (QStorageInfo).
std::optional<DiskDurumu> sistem_disk_durumu(const QString& klasor);

// Fill rate in per cent: (size - free) * 100 / size, with size and free counted in whole megabytes
// and every division dropping its remainder. nullopt for a size under one megabyte.
std::optional<int> doluluk_orani(const DiskDurumu& d);

// What the warning shows, or nothing to show.
struct DiskUyarisi {
  QString metin;
  bool soru = false;  // Yes/No/Cancel asking for the clean-up advice; else an OK box
};

// The warning for the data folder and the backup folder, from the given source. Nothing when
// neither file system is more than 95 per cent full, and nothing when either cannot be read.
std::optional<DiskUyarisi> disk_doluluk_metni(const QString& veri_klasoru,
                                              const QString& yedek_klasoru,
                                              const DiskKaynagi& kaynak);

inline const QString disk_uyarisi_basligi = QStringLiteral("ÖNEMLİ BİLGİLENDİRME");
