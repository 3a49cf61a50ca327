#pragma once
// Restore: puts the tables of a backup folder back into the data folder.
//
// Nothing is replaced before every table file of the backup that will be restored has been
// checked (it opens as a database, passes the integrity check and holds every declared field).
// The current files are kept aside, in a folder of the backup layout under the program's backup
// folder, so restoring from that folder undoes the restore.
//
// All or nothing, also when the process is killed: the backup's tables are first copied into the
// working folder DATA/.geri_yukleme/yeni and synced. Then the list of files is written to
// DATA/.geri_yukleme/gunluk in one rename: from that moment the restore counts as done. Each file
// is then moved into place, its current file (and journal) first moved to .geri_yukleme/eski;
// every step is a rename that either happened or not, and each can be told from the files that
// exist, so the steps can be finished after a kill. yarim_kalan_geri_yuklemeyi_tamamla finishes a
// restore whose list was written and throws away one that was cut off before; the program runs
// it before it opens any table (layOutProgramFolder). A kill therefore leaves the old data or the
// restored data, never some tables of each.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "errors.h"

class TData;

// The steps a restore reports, in order.
enum class GeriYuklemeAdimi {
  Denetleniyor,     // checking file `sira` of `toplam`
  Kopyalaniyor,     // copying file `sira` into the working folder
  Onaylandi,        // the list is written: the restore will complete
  Yerlestiriliyor,  // file `sira` has been moved into place
  Ayrildi,          // the previous files are in their folder aside
};

// How far a restore is at a step, out of 3 × `toplam`: each file is checked, copied and moved
// into place.
int geri_yukleme_ilerlemesi(GeriYuklemeAdimi adim, int sira, int toplam);

struct GeriYuklemeIstegi {
  QString yedek;        // the backup folder
  QString veri_dizini;  // the data folder restored into
  QString ayirma_yeri;  // where the previous files are kept (a folder is made inside it)
  QString isyeri;       // empty: everything the backup holds; else only this company's folder
  std::function<void(GeriYuklemeAdimi adim, int sira, int toplam)> adim;
};

struct GeriYuklemeRaporu {
  QDateTime yedek_tarihi;       // when the backup was taken
  bool sadece_gun = false;      // the time of day is not known (taken from the folder's name)
  bool ortak_tablolar = false;  // the shared tables were restored
  QStringList isyerleri;        // the company folders restored
  QString ayrilan_klasor;       // the previous files (empty when there were none)
  QString yeniden_acma_hatasi;  // the data module's tables did not open again afterwards
  // Tables of an older version brought up to date on the way: "Veriler/bardzyn.DB" per file.
  QStringList yukseltilen;
};

// A backup that cannot be restored; `sorunlar` names each file and what is wrong with it.
class GeriYuklemeReddi : public DatabaseError {
 public:
  explicit GeriYuklemeReddi(const QStringList& sorunlar);
  QStringList sorunlar;
};

// Another program has the data folder open, so a restore would pull its tables from under it;
// nothing was changed. `tutanlar` names each holder for the user.
class VeriKlasoruKullanimda : public DatabaseError {
 public:
  explicit VeriKlasoruKullanimda(const QStringList& tutanlar);
  QStringList tutanlar;
};

// What a backup folder holds, or nullopt when it holds no table of ours.
struct YedekIcerigi {
  bool ortak_tablolar = false;
  QStringList isyerleri;
  QDateTime tarih;
  bool sadece_gun = false;
};
std::optional<YedekIcerigi> yedek_icerigi(const QString& klasor);
// Whether a folder is one a restore kept the previous data in.
bool geri_yukleme_oncesi_mi(const QString& klasor);

// Restores with every table of the data module closed. Throws GeriYuklemeReddi (nothing touched)
// for a backup that fails its checks; DatabaseError for a copy that fails before the restore
// counted as done (nothing touched either, "; nothing was changed") or for a step after it (the
// next start completes it, "; the restore is recorded ...").
GeriYuklemeRaporu geri_yukle(const GeriYuklemeIstegi& istek);

// The same around a running data module, with the data folder to itself (VeriKlasoruKullanimda
// when another program has it open): its tables are closed first and, when any was open,
// opened again afterwards (the active company is then the restored one). When they do not open
// again the restore stands and the report says why.
GeriYuklemeRaporu geri_yukle(TData& d, const GeriYuklemeIstegi& istek);

// Finishes or throws away a restore that was cut off. Call before any table is opened.
void yarim_kalan_geri_yuklemeyi_tamamla(const QString& veri_dizini);

// "what was restored, from which date, where the previous data is", for the user.
QString geri_yukleme_ozeti(const GeriYuklemeRaporu& r);
// The date of a backup as the user reads it: "15.01.2026" or "15.01.2026 14:30".
QString yedek_tarihi_metni(const QDateTime& tarih, bool sadece_gun);
