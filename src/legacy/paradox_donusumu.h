#pragma once
// Bringing an old data folder of Paradox tables over: the shared tables and every company's
// tables are read (paradox_tablosu.h) and written as table files of ours, record numbers kept so
// that designs, their details and the records keep pointing at each other. A table written by an
// older version is converted with the fields it has and then brought up to date by the same
// upgrade statements the program runs on old tables of its own (tablo_yukseltme.h).
//
// The converted folder is written beside the program's data folder and checked whole; it is then
// put in place by the restore (geri_yukleme.h), so a kill leaves either the old data folder or the
// converted one. Before anything changes, every file of the old folder is copied untouched into a
// dated folder, where the report of the conversion is written too.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// What became of one table.
struct ParadoxTabloRaporu {
  QString tablo;  // as placed: "isyeri.DB", "Veriler/barbilgi.DB"
  bool eski_dosya_var = false;
  int kod_sayfasi = 0;
  int okunan = 0;        // records in the old table
  int yazilan = 0;       // records written
  QStringList sorunlar;  // records or fields that could not be read, and why
  QStringList notlar;    // what was done besides copying: fields added by the upgrade, ...
};

struct ParadoxDonusumRaporu {
  std::vector<ParadoxTabloRaporu> tablolar;
  QStringList isyerleri;   // the company folders converted
  QString eski_kopya;      // the dated folder holding the old files as they were
  QString rapor_dosyasi;   // the report, in that folder
  QString ayrilan_klasor;  // what the data folder held before (restore's folder aside)
  int sorun_sayisi() const;
  // The report as text, one section per table.
  QString metin() const;
};

// Whether `klasor` holds a Paradox table where one of our table files is expected: a shared table
// in it, or a company table in one of its sub-folders.
bool paradox_veri_klasoru_mu(const QString& klasor);

// Converts the Paradox folder `eski` into `hedef`, a folder that must not exist yet, holding every
// shared table and every company folder (a table the old folder lacks is made empty, and said
// so). Throws DatabaseError when a table cannot be read at all (hedef is then removed).
// `ilerleme` gets the records done and the total.
ParadoxDonusumRaporu paradox_klasorunu_yaz(const QString& eski, const QString& hedef,
                                           const std::function<void(int, int)>& ilerleme = {});

struct ParadoxDonusumIstegi {
  QString eski;            // the old data folder (may be the data folder itself)
  QString program_dizini;  // the program folder whose data folder receives the conversion
  std::function<void(int yapilan, int toplam)> ilerleme;
};

// The whole conversion into the program folder: copy of the old files into the dated folder
// (program_dizini/DATA_paradox_<yyyyMMdd_HHmmss>), conversion beside the data folder, the
// converted folder put in place, the report written. Nothing of the data folder changes when it
// throws before the restore counted as done. The data module's tables must be closed, and no
// other program may have the folder open (VeriKilidi).
ParadoxDonusumRaporu paradox_klasorunu_donustur(const ParadoxDonusumIstegi& istek);
