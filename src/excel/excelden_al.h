#pragma once
// Import of barcode records from one worksheet: one new record per row, the user saying which
// column holds which field. The whole file is read and every row checked before the first record
// is written; records go in with the insert rule's defaults, in batches.

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "store/tekrar_denetimi.h"

class TData;

struct ExcelGirisAyarlari {
  int sayfa = 1;                 // the worksheet, counted from 1
  int ilk_satir = 0;             // the first row of records; required
  std::optional<int> son_satir;  // the last one; unset: the sheet's last row
  QString numara_sutunu;         // column letters ("A" ... "CG"); empty: not imported
  QString format;                // a format name for every record; empty: the default
  QString format_sutunu;         // a column of format names, over `format` where filled
  std::array<QString, 10> yazi_sutunlari;
  QString adet_sutunu;  // print count
};

struct AtlananSatir {
  int satir;
  QString neden;     // in English, for the command line
  QString aciklama;  // in Turkish, for the windows
};

struct ExcelGirisSonucu {
  int eklenen = 0;
  int ilk_satir = 0, son_satir = 0;  // the rows looked at
  std::vector<AtlananSatir> atlananlar;
  TekrarRaporu tekrar;      // numbers of the rows read that the catalogue or the file repeats
  bool durduruldu = false;  // the repeats stopped the import: nothing was added
};

// Neighbouring skipped rows left out for the same reason, as one range (ilk ... son).
struct AtlananAralik {
  int ilk, son;
  const AtlananSatir* ornek;  // the first row of the range
};
std::vector<AtlananAralik> atlanan_araliklar(const std::vector<AtlananSatir>& atlananlar);

// What to do with repeated numbers, asked once when there are any.
using TekrarKarariVer = std::function<TekrarKarari(const TekrarRaporu&)>;

// What is wrong with the settings themselves, before any file is read (no first row, an unknown
// format, a column that is no column letter, no column at all); an empty string when nothing.
QString giris_ayari_hatasi(const ExcelGirisAyarlari& a);

// Reads `dosya` and adds its rows to the active company's catalogue. `ilerleme` (when set) hears
// (done, total) as records are added. Throws ExcelHatasi for a file that cannot be read, an empty
// sheet and settings that do not fit the sheet, before anything is written (its aciklama() in
// Turkish names the file, the sheet and the input); DatabaseError when
// saving fails (records of the batches before stay).
// Numbers that the catalogue already holds or that an earlier row gave are put to `tekrar`
// (unset: they are refused, and nothing is added).
ExcelGirisSonucu excelden_al(TData& data, const QString& dosya, const ExcelGirisAyarlari& a,
                             const std::function<void(int yapilan, int toplam)>& ilerleme = {},
                             const TekrarKarariVer& tekrar = {});

// The card's warning for a number its format does not take as it is: the message number
// 1001-1007, or 0 when the barcode kit encodes the number and the number check passes.
int numara_reddi(const QString& numara, const QString& format);
