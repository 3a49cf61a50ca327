#pragma once
// Bringing table files written by older versions up to date: the statements that add the fields
// later versions declare (and drop the ones they no longer use), run one at a time.

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// One table-alteration statement.
struct AlanIfadesi {
  QString tablo;  // table name inside its file ("bardzyn")
  bool ekle;      // true: ADD the field; false: DROP it
  QString alan;
  QString tur;  // "BOOLEAN", "FLOAT", "INTEGER" or "VARCHAR(n)"; empty for DROP

  // "ALTER TABLE bardzyn ADD Yazi_Ekle_21  BOOLEAN;  " or "ALTER TABLE g_ayar DROP MEMO2;  "
  QString sql() const;
};

// The fourteen statements of the upgrade of design tables older than step 407.
const std::vector<AlanIfadesi>& ifadeler_407();

// The groups of the upgrade older than step 408, in the order they run.
struct Ifadeler408 {
  std::vector<AlanIfadesi> a;   // general settings, in the data folder
  std::vector<AlanIfadesi> b1;  // old design fields dropped, company folder
  std::vector<AlanIfadesi> b2;  // record and design switches of the graphic objects
  std::vector<AlanIfadesi> c;   // geometry of the date and graphic objects (design detail)
};
const Ifadeler408& ifadeler_408();

// Which upgrade step an open failure calls for: 407, 408, or 0 for none. The message is compared
// whole, without regard to case.
int yukseltme_adimi(const QString& hata_mesaji);

// What the steps need from the data module. The closes and the statement runner come from TData
// (its query genel_sorgu_Q); tests may give their own.
struct YukseltmeBaglami {
  std::function<void(const QStringList& datasetler)> kapat;
  // Runs one statement against the tables in `klasor`; throws DatabaseError on failure.
  std::function<void(const QString& klasor, const QString& sql)> calistir;
  QString veri_dizini;     // shared tables
  QString sirket_klasoru;  // the active company's folder
  // Asked for when step 408 decides the program must end (the main window closes).
  std::function<void()> programi_kapat;
};

// Step 407. The first failing statement ends the step and its DatabaseError passes on; on
// success message 1034 is shown.
void tabloya_alan_insert_et_bardzyn_407_oncesi(const YukseltmeBaglami& b);

// Step 408. A failure of group A or B2 passes on at once; a failure of B1 passes on after B2 and
// C ran; a failure of C ends C, shows the success text and asks the program to end. Message 1033
// is shown unless A, B1 or B2 failed.
void tabloya_alan_insert_et_resim_bardzyn_408_oncesi(const YukseltmeBaglami& b);

// Whether the shared settings table in `veri_dizini` already had step 408 (its group A).
bool genel_ayarlar_408_sonrasi(const QString& veri_dizini);

// A company whose tables are older than the shared ones (group A ran while another company was
// active, so step 408 would stop at its first statement): brings the company tables of
// `b.sirket_klasoru` to the fields of groups B1, B2 and C, running only the statements whose
// change is still missing, and copies the template's design detail table when the folder lacks
// one. Shows message 1033; a failing statement passes on.
void sirket_tablolarini_408e_yukselt(const YukseltmeBaglami& b);

// The text shown when group C of step 408 stops (its fields are usually there already).
inline const QString yeni_alanlar_eklendi =
    QStringLiteral("Yeni alanlar başarıyla eklendi. Lütfen programı kapatıp tekrar açınız.");

class TableFile;
struct TableDef;

// Gives a table file written before records carried a version the record version column (every
// record then reads as version 0). Nothing is asked or shown: the column is the program's own
// bookkeeping. Returns whether the file has the column afterwards; a file that cannot be changed
// (read-only, or locked beyond the wait) stays as it was and is used without versions.
bool kayit_surumu_ekle(TableFile& dosya, const TableDef& tablo);

// Gives a design table file written before the two-dimensional symbol options the option
// fields it lacks (`mevcut`: its columns, in lower case). They only add choices whose empty value
// is the old behaviour, so nothing is asked or shown and no restart is needed. Returns the fields
// added; a file that cannot be changed keeps what it has and its open reports the first missing.
QStringList sembol_seceneklerini_ekle(TableFile& dosya, const TableDef& tablo,
                                      const QSet<QString>& mevcut);
