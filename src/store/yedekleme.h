#pragma once
// The backup engine: copies the tables of the data folder into a dated folder under a target
// folder. The shared tables at the top of the data folder are copied, plus the folder of the
// active company or the folders of every company, each as a sub-folder named by its code.
//
//   yedekle             a backup on demand to a folder the caller names
//   otomatik_yedekle    the automatic backup to "YEDEKLENECEKDIZIN", showing progress in the
//                       automatic-backup window when it is open
//   disk_doluluk_uyarisi  the disk-space warning both start with
//
// Tables are copied as consistent snapshots (tablo_kopyasi.h). A backup is built in a hidden
// working folder beside its final place and takes its name only when every file is on disk, so a
// backup that fails or is killed half-way never leaves a folder that looks like a whole backup.
// A copy that fails stops the backup with a message saying what could not be written and why.
//
// The engine reads its settings from g_ayar, the companies from isyeri and the active company
// from aktif, so those tables must be open. It talks to the user only through the prompter.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "disk_doluluk.h"

class TData;

// The automatic-backup window, while it is open.
class YedekIlerlemesi {
 public:
  virtual ~YedekIlerlemesi() = default;
  virtual void durum_yaz(const QString& metin) = 0;   // status line
  virtual void baslik_yaz(const QString& metin) = 0;  // what is being copied: "Data" or a code
  virtual void en_cok(int adet) = 0;                  // progress bar maximum
  virtual void ilerle() = 0;                          // one file copied
  virtual void bitti() = 0;                           // the backup ended, however it ended
};

// What the engine needs from its surroundings; the program sets it once, tests replace parts.
struct YedeklemeOrtami {
  std::function<QDate()> bugun;             // today (the backup name and "SONYEDEKTARIHI")
  DiskKaynagi disk;                         // file-system sizes; unset: the system's own
  std::function<void()> seyreltme_onerisi;  // the clean-up advice window (Yes in the disk warning)
  YedekIlerlemesi* ilerleme = nullptr;      // the automatic-backup window while it is open
};
YedeklemeOrtami& yedekleme_ortami();

// Which companies a backup takes: as "TUMUNUYEDEKLE" says, all, or one named company.
struct YedekKapsami {
  enum class Tur { Ayarlar, Tumu, Isyeri } tur = Tur::Ayarlar;
  QString kodu;  // for Isyeri
};

struct YedekSonucu {
  enum class Durum { Tamamlandi, Iptal, Hata } durum = Durum::Hata;
  QString klasor;  // the backup folder written (when completed)
  QString hata;    // what went wrong (also shown to the user)
  bool tamam() const { return durum == Durum::Tamamlandi; }
};

// A backup on demand from `kaynak` (the data folder) into `hedef`/<today's name>, asking before it
// writes into a folder of today. Sets "SONYEDEKTARIHI" when it completes.
YedekSonucu yedekle(TData& d, const QString& kaynak, const QString& hedef,
                    const YedekKapsami& kapsam = {});
// The automatic backup from the data folder into "YEDEKLENECEKDIZIN".
YedekSonucu otomatik_yedekle(TData& d);
// Warns when the disk of the data folder or of "YEDEKLENECEKDIZIN" is more than 95 per cent full.
void disk_doluluk_uyarisi(TData& d);

// The clean-up advice: backup names with a mark saying whether to keep them.
struct SeyreltmeOnerisi {
  QString ad;  // eight-digit backup name
  bool sakla = false;
};
// The three sample lists, newest first: today and the 60 days before it (all kept); 61 to 120 days
// before (days 01 and 15 kept); 365 to 465 days before (day 01 kept).
std::array<std::vector<SeyreltmeOnerisi>, 3> yedek_seyreltme_listeleri(const QDate& bugun);
