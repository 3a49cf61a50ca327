/*
 * Writes the listed barcode records to a workbook or a CSV file through the workbook writer. The
 * field list and the title list share one column order, so column c of a row holds field
 * excel_alanlari()[c] under title excel_basliklari()[c]. excele_gonder looks up each field's
 * dataset index once and registers four cell styles. It then writes the banner rows (workbook
 * only), the titles and one row per record, and finally sets column widths and finishes the file.
 * Failing to create or to finish the writer becomes an ExcelHatasi.
 */
#include "excele_gonder.h"

#include <QDir>
#include <algorithm>

#include "excel_hatasi.h"
#include "store/barkod_kurallari.h"
#include "store/datam.h"
#include "workbook/writer.h"

namespace {

// Workbook row of the column titles; records start on the row after it. A CSV file puts its titles
// on row 1 instead.
constexpr int baslik_satiri = 3;
constexpr double satir_yuksekligi = 28.571428571428573;  // points, rows 1 and 3
constexpr std::uint32_t baslik_rengi = 0x00486A;  // 6965248 as BGR: red 0, green 72, blue 106
// Excel's default palette: colour index 34 (rows 1-2) and 19 (the titles).
constexpr std::uint32_t palet_34 = 0xCCFFFF;
constexpr std::uint32_t palet_19 = 0xFFFFCC;

}  // namespace

// Built once, on the first call: 17 names, Numarasi first, then the ten text fields, then six
// more. excele_gonder relies on this order matching excel_basliklari.
const QStringList& excel_alanlari() {
  static const QStringList alanlar = [] {
    QStringList l{QStringLiteral("Numarasi")};
    for (int n = 1; n <= 10; ++n) l << QStringLiteral("YAZI_METNI_%1").arg(n);
    l << QStringLiteral("Formati") << QStringLiteral("BASKI_ADEDI")
      << QStringLiteral("Resim_Yolu_38") << QStringLiteral("SHAPE_39")
      << QStringLiteral("SEMBOL_ADI_40") << QStringLiteral("Grubu");
    return l;
  }();
  return alanlar;
}

// Gives 17 titles in the same order as excel_alanlari; text n is titled "n- " plus its name, so a
// design with no names gives "1- " ... "10- " with nothing after.
QStringList excel_basliklari(const std::array<QString, 10>& yazi_adlari) {
  QStringList l{QStringLiteral("BARKOD NUMARASI")};
  for (int n = 0; n < 10; ++n) l << QStringLiteral("%1- %2").arg(n + 1).arg(yazi_adlari[n]);
  l << QStringLiteral("BAR.FORMATI") << QStringLiteral("BASKI SAYISI")
    << QStringLiteral("Resim_Yolu") << QStringLiteral("Sekil_Ismi") << QStringLiteral("Sembol_Ismi")
    << QStringLiteral("GRUBU");
  return l;
}

// All ten names stay empty when the design dataset is closed or holds no record; otherwise they
// come from its current record.
std::array<QString, 10> dizayn_yazi_adlari(TData& data) {
  std::array<QString, 10> adlar;
  Dataset& d = data.bar_dzyn;
  if (!d.Active() || d.IsEmpty()) return adlar;
  for (int n = 0; n < 10; ++n)
    adlar[n] = d.FieldByName(QStringLiteral("Yazi_%1_Tanim").arg(n + 1)).AsString();
  return adlar;
}

int excele_gonder(Dataset& kayitlar, const QString& dosya,
                  const std::array<QString, 10>& yazi_adlari, bool kontrol_hanesi,
                  const std::function<void(int, int)>& ilerleme) {
  QString hata;
  const std::unique_ptr<workbook::SheetWriter> w =
      workbook::createWriter(dosya, QStringLiteral("Barkod Listesi"), &hata);
  // The reason stays the system's own words; the file is named for the user.
  const auto yazilamadi = [&](const QString& neden) {
    return ExcelHatasi(neden, QStringLiteral("'%1' dosyası yazılamadı (%2).")
                                  .arg(QDir::toNativeSeparators(dosya), neden));
  };
  // No writer means nothing was created; hata carries the writer's own reason.
  if (!w) throw yazilamadi(hata);
  // Only the file extension picks CSV mode, which skips the banner rows and the row heights.
  const bool csv = dosya.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);

  const QStringList& alanlar = excel_alanlari();
  const QStringList basliklar = excel_basliklari(yazi_adlari);
  const int sutunlar = static_cast<int>(alanlar.size());
  std::vector<int> sira;
  // sira[c] is the dataset column of exported column c; values below are read by these indexes,
  // not by field name.
  for (const QString& a : alanlar) sira.push_back(kayitlar.FieldByName(a).Index());
  // numara is 0 because Numarasi is first in excel_alanlari; the other two are found by name.
  const int numara = 0, format = static_cast<int>(alanlar.indexOf(QStringLiteral("Formati")));
  const int adet = static_cast<int>(alanlar.indexOf(QStringLiteral("BASKI_ADEDI")));

  workbook::CellStyle ust;
  ust.fill = palet_34;
  workbook::CellStyle baslik = ust;
  baslik.bold = true;
  baslik.fontSize = 14;
  baslik.fontColour = baslik_rengi;
  baslik.horizontal = workbook::CellStyle::Align::Centre;
  baslik.verticalCentre = true;
  workbook::CellStyle sutun_basligi;
  sutun_basligi.bold = true;
  sutun_basligi.fontColour = baslik_rengi;
  sutun_basligi.border = true;
  sutun_basligi.horizontal = workbook::CellStyle::Align::Right;
  sutun_basligi.verticalCentre = true;
  sutun_basligi.fill = palet_19;
  workbook::CellStyle metin;
  metin.text = true;
  // The handles returned here are what each cell call takes as its style.
  const int ust_s = w->addStyle(ust), baslik_s = w->addStyle(baslik);
  const int sutun_basligi_s = w->addStyle(sutun_basligi), metin_s = w->addStyle(metin);

  // Widths as fitted to the titles and the first hundred rows, in characters.
  std::vector<qsizetype> genislik(sutunlar);
  // Each width starts at its title's length, e.g. "BASKI SAYISI" gives 12.
  for (int c = 0; c < sutunlar; ++c) genislik[c] = basliklar[c].size();

  int satir = 1;
  // Workbook only: row 1 holds the title merged over columns 1-10 and coloured blanks from column
  // 11 on, row 2 is coloured blanks, and the titles move to row 3.
  if (!csv) {
    w->rowHeight(1, satir_yuksekligi);
    w->merge(1, 1, 1, 10, QStringLiteral("TOPLU BARKOD LİSTESİ"), baslik_s);
    for (int c = 11; c <= sutunlar; ++c) w->blank(1, c, ust_s);
    for (int c = 1; c <= sutunlar; ++c) w->blank(2, c, ust_s);
    w->rowHeight(baslik_satiri, satir_yuksekligi);
    satir = baslik_satiri;
  }
  for (int c = 0; c < sutunlar; ++c) w->text(satir, c + 1, basliklar[c], sutun_basligi_s);

  const int toplam = kayitlar.RecordCount();
  for (int i = 0; i < toplam; ++i) {
    ++satir;
    // The record's format is read first because the number, written in column 0 before the format
    // column, depends on it.
    const QString f = kayitlar.ValueAt(i, sira[format]).toString();
    for (int c = 0; c < sutunlar; ++c) {
      const QVariant v = kayitlar.ValueAt(i, sira[c]);
      // The print count goes in as a number cell, or stays blank when the value is null, and it
      // never widens its column.
      if (c == adet) {
        if (v.isValid()) w->number(satir, c + 1, v.toDouble(), -1);
        continue;
      }
      QString s = v.toString();
      // Check digits are added only on export and only to EAN 13 and EAN 8 numbers; other formats
      // keep the stored number.
      if (c == numara && kontrol_hanesi) {
        if (f == QLatin1String("EAN 13"))
          s = ean13_tamamla(s);
        else if (f == QLatin1String("EAN 8"))
          s = ean8_tamamla(s);
      }
      // An empty text leaves the cell unwritten.
      if (!s.isEmpty()) w->text(satir, c + 1, s, metin_s);
      // Only the first 100 records (i 0..99) can widen a column.
      if (i < 100) genislik[c] = std::max(genislik[c], s.size());
    }
    if (ilerleme) ilerleme(i + 1, toplam);
  }
  // Width is the longest text plus 2, clamped to 8..60 characters: a 3-character column gets 8, a
  // 70-character value gives 60.
  for (int c = 0; c < sutunlar; ++c)
    w->columnWidth(c + 1, static_cast<double>(std::clamp<qsizetype>(genislik[c] + 2, 8, 60)));
  // A failure while finishing is reported with the writer's own error text.
  if (!w->finish()) throw yazilamadi(w->error());
  return toplam;
}
