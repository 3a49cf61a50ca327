/*
 * Turns the rows of one spreadsheet sheet into new barcode records. giris_ayari_hatasi and
 * eslesmeler_ check the settings and map each record field to a column. excelden_al then reads the
 * sheet and checks every row: a row is either kept as a record or set aside with an English and a
 * Turkish reason. Numbers that repeat are settled by one caller decision before any record is
 * written. The kept records are then added through TopluBarkodEkleyici. NumaraDenetcisi checks
 * numbers against the barcode kit, with one renderer cached per format, and every failure is
 * thrown as an ExcelHatasi that carries both languages.
 */
#include "excelden_al.h"

#include <QFileInfo>
#include <algorithm>
#include <map>
#include <memory>

#include "barcode/cp1254.h"
#include "barcode/errors.h"
#include "barcode/renderer.h"
#include "excel_hatasi.h"
#include "i18n/mesajlar.h"
#include "store/barkod_kurallari.h"
#include "store/datam.h"
#include "store/toplu_barkod_ekleme.h"
#include "sutun.h"
#include "workbook/reader.h"

namespace {

using K = TopluBarkodEkleyici;

// A mapping from the panel: which field, from which column.
struct Eslesme {
  QString ne;  // the input's name in messages
  QString ad;  // the same in Turkish
  // The column letters as given in the settings, trimmed.
  QString harfler;
  // The 1-based column number from sutun_numarasi; 0 when the letters name no column.
  int sutun = 0;
};

// The symbologies of the kit, one renderer per format name, made when first asked.
class NumaraDenetcisi {
 public:
  // Returns 0 when the number is accepted, otherwise the code from numara_uyarisi. The data part
  // is encoded to code page 1254, and only text that encodes fully is validated by the renderer. A
  // renderer exception, a missing renderer or text that cannot be encoded all leave alindi false.
  int reddi(const QString& numara, const QString& format) {
    const QString veri = ean_veri_kismi(numara, format);
    TFTBarcodeRenderer* r = renderer(format);
    bool alindi = false;
    if (r) {
      bool yazilir = false;  // letters outside the code page cannot be encoded
      QByteArray metin = barcode::toCp1254(veri, &yazilir);
      try {
        if (yazilir) r->ValidateCaption(metin);
        alindi = yazilir;
      } catch (const EFTBarcodeError&) {
      }
    }
    // As on the card: a number the preview shows as it is passes; others go to the check table.
    if (alindi && veri == numara) return 0;
    return numara_uyarisi(numara, format);
  }

 private:
  // A format the kit refuses is stored as a null entry, so SetSymbologyName is not tried again for
  // it and reddi treats it as not accepted.
  TFTBarcodeRenderer* renderer(const QString& format) {
    auto it = renderers_.find(format);
    if (it == renderers_.end()) {
      auto r = std::make_unique<TFTBarcodeRenderer>();
      try {
        r->SetSymbologyName(format);
      } catch (const EFTBarcodeError&) {
        r.reset();
      }
      it = renderers_.emplace(format, std::move(r)).first;
    }
    return it->second.get();
  }
  std::map<QString, std::unique_ptr<TFTBarcodeRenderer>> renderers_;
};

// A reader's problem told to the user of the windows.
QString dosya_sorunu(const workbook::Error& e) {
  const QString ad = QFileInfo(e.path()).fileName();
  switch (e.problem()) {
    case workbook::Problem::Missing:
      return QStringLiteral("'%1' dosyası bulunamadı.").arg(ad);
    case workbook::Problem::Unreadable:
      return QStringLiteral(
                 "'%1' dosyası okunamadı (dosya okunurken kayboldu ya da erişim "
                 "izni yok).")
          .arg(ad);
    case workbook::Problem::NotWorkbook:
      return QStringLiteral(
                 "'%1' bir Excel dosyası değil. Alınabilecek dosyalar: .xlsx, .xls, "
                 ".ods ve .csv.")
          .arg(ad);
    case workbook::Problem::Encrypted:
      return QStringLiteral(
                 "'%1' dosyası şifreli. Dosyayı Excel'de şifresiz olarak kaydedip "
                 "tekrar deneyin.")
          .arg(ad);
    case workbook::Problem::Damaged:
      return QStringLiteral("'%1' dosyası bozuk, okunamıyor.").arg(ad);
    case workbook::Problem::NoSuchSheet:
      return QStringLiteral("'%1' dosyasında istenen sayfa yok.").arg(ad);
    case workbook::Problem::EmptySheet:
      return QStringLiteral("'%1' dosyasının sayfası boş.").arg(ad);
    case workbook::Problem::TooLarge:
      return QStringLiteral(
                 "'%1' dosyası alınmadı: %2 konumunda bir çalışma sayfasının ya da bu "
                 "programın okuyabileceği sınırların ötesinde bir şey var (en çok "
                 "1.048.576 satır, 16.384 sütun, hücre başına 32.767 karakter).")
          .arg(ad, e.where());
    case workbook::Problem::CannotWrite:
      break;
  }
  return QStringLiteral("'%1' dosyası okunamadı.").arg(ad);
}

// Matches the trimmed text against barkod_formatlari without regard to case and returns the list's
// own spelling, or an empty string when nothing matches.
QString bicim_adi(const QString& metin) {
  for (const QString& f : barkod_formatlari)
    if (f.compare(metin.trimmed(), Qt::CaseInsensitive) == 0) return f;
  return {};
}

}  // namespace

// Joins skipped rows that follow each other and share a reason. For example, rows 5, 6 and 7
// "empty row" and row 9 "empty row" give the ranges 5–7 and 9–9. The input must be in row order,
// and ornek points into l, so l must outlive the result.
std::vector<AtlananAralik> atlanan_araliklar(const std::vector<AtlananSatir>& l) {
  std::vector<AtlananAralik> out;
  for (const AtlananSatir& a : l) {
    if (!out.empty() && out.back().son + 1 == a.satir && out.back().ornek->neden == a.neden) {
      out.back().son = a.satir;
      continue;
    }
    out.push_back({a.satir, a.satir, &a});
  }
  return out;
}

int numara_reddi(const QString& numara, const QString& format) {
  // A fresh checker on each call, so renderers are not kept between calls.
  return NumaraDenetcisi().reddi(numara, format);
}

namespace {

// The columns the settings name, by the order of the record's fields; a column that is no column
// letter gets 0.
std::vector<std::pair<int, Eslesme>> eslesmeler_(const ExcelGirisAyarlari& a) {
  std::vector<std::pair<int, Eslesme>> eslesmeler;
  auto esle = [&](int alan, const QString& ne, const QString& ad, const QString& harfler) {
    // A blank column setting leaves that field unmapped, so it is never read.
    if (harfler.trimmed().isEmpty()) return;
    eslesmeler.push_back({alan, {ne, ad, harfler.trimmed(), sutun_numarasi(harfler.trimmed())}});
  };
  esle(K::Numarasi, QStringLiteral("barcode number column"),
       QStringLiteral("Barkod numarası sütunu"), a.numara_sutunu);
  esle(K::Formati, QStringLiteral("format column"), QStringLiteral("Barkod formatı sütunu"),
       a.format_sutunu);
  // The ten text columns go to Yazi1 … Yazi1+9, in order.
  for (int n = 0; n < 10; ++n)
    esle(K::Yazi1 + n, QStringLiteral("text %1 column").arg(n + 1),
         QStringLiteral("Yazı %1 sütunu").arg(n + 1), a.yazi_sutunlari[n]);
  esle(K::BaskiAdedi, QStringLiteral("print count column"), QStringLiteral("Baskı adedi sütunu"),
       a.adet_sutunu);
  return eslesmeler;
}

}  // namespace

QString giris_ayari_hatasi(const ExcelGirisAyarlari& a) {
  // The checks run in order and the first problem found is returned; an empty result means the
  // settings can be used.
  if (a.ilk_satir < 1) return QStringLiteral("the first row of the records is not given");
  if (a.son_satir && *a.son_satir < 1)
    return QStringLiteral("the last row must be a row number from 1 on");
  if (!a.format.trimmed().isEmpty() && bicim_adi(a.format).isEmpty())
    return QStringLiteral("'%1' is not a barcode format; the formats are: %2")
        .arg(a.format, barkod_formatlari.join(QLatin1String(", ")));
  const auto eslesmeler = eslesmeler_(a);
  for (const auto& [alan, e] : eslesmeler)
    if (e.sutun == 0)
      return QStringLiteral("%1: '%2' is not a column letter (A ... CG, in capitals)")
          .arg(e.ne, e.harfler);
  if (eslesmeler.empty())
    return QStringLiteral(
        "no column is given: say at least which column holds the barcode numbers or a text");
  return {};
}

ExcelGirisSonucu excelden_al(TData& data, const QString& dosya, const ExcelGirisAyarlari& a,
                             const std::function<void(int, int)>& ilerleme,
                             const TekrarKarariVer& tekrar) {
  // The same check runs here, so bad settings throw before the file is opened.
  if (const QString h = giris_ayari_hatasi(a); !h.isEmpty()) throw ExcelHatasi(h);
  const QString format = a.format.trimmed().isEmpty() ? QString() : bicim_adi(a.format);
  const auto eslesmeler = eslesmeler_(a);

  workbook::Sheet s;
  try {
    // a.sayfa counts sheets from 1, while readSheet takes an index from 0.
    s = workbook::readSheet(dosya, a.sayfa - 1);
  } catch (const workbook::Error& e) {
    // The reader's English message stays for the command line, and dosya_sorunu gives the Turkish
    // text for the windows.
    throw ExcelHatasi(e.message(), dosya_sorunu(e));
  }
  const workbook::Table& t = s.table;
  const QString sayfa = s.sheetNames.value(a.sayfa - 1);
  const QString dosya_adi = QFileInfo(dosya).fileName();
  if (t.isEmpty())
    throw ExcelHatasi(QStringLiteral("%1: the sheet '%2' is empty").arg(dosya, sayfa),
                      QStringLiteral("'%1' dosyasının '%2' sayfası boş: alınacak kayıt yok.")
                          .arg(dosya_adi, sayfa));
  for (const auto& [alan, e] : eslesmeler)
    if (e.sutun > t.columnCount()) {
      // The last column is named by the entry at index columnCount-1 of sutun_harfleri(), or by
      // the bare count when that list is shorter.
      const QString son =
          sutun_harfleri().value(t.columnCount() - 1, QString::number(t.columnCount()));
      throw ExcelHatasi(
          QStringLiteral("%1: the %2 is %3, but the sheet '%4' ends at column %5")
              .arg(dosya, e.ne, e.harfler, sayfa, son),
          QStringLiteral("%1 %2 seçildi, ama '%3' dosyasının '%4' sayfası %5 sütununda bitiyor.")
              .arg(e.ad, e.harfler, dosya_adi, sayfa, son));
    }

  ExcelGirisSonucu sonuc;
  sonuc.ilk_satir = a.ilk_satir;
  // The last row is cut to the sheet's length. For example, with 50 rows on the sheet, a last row
  // of 80 becomes 50, and no last row also gives 50.
  sonuc.son_satir = std::min(a.son_satir.value_or(t.rowCount()), t.rowCount());
  // This throws only when the first row lies past the sheet and the range is not already empty.
  // With a last row below the first, nothing throws and the loop below runs zero times.
  if (a.ilk_satir > t.rowCount() && (!a.son_satir || *a.son_satir >= a.ilk_satir))
    throw ExcelHatasi(QStringLiteral("%1: the sheet '%2' ends at row %3, before the first row %4")
                          .arg(dosya, sayfa)
                          .arg(t.rowCount())
                          .arg(a.ilk_satir),
                      QStringLiteral("'%1' dosyasının '%2' sayfası %3. satırda bitiyor; "
                                     "kayıtların başladığı satır %4.")
                          .arg(dosya_adi, sayfa)
                          .arg(t.rowCount())
                          .arg(a.ilk_satir));

  // Every row checked first: the records to add, and the rows left out with the reason.
  QString varsayilan_format = QStringLiteral("Code 128");
  // The format for checking numbers of rows that have no format of their own: the "Formati"
  // default for new records if there is one, else Code 128. It is used only for the check and is
  // not stored in the record.
  for (const AlanDegeri& d : data.yeni_barkod_alanlari())
    if (d.alan == QLatin1String("Formati")) varsayilan_format = d.deger.toString();
  NumaraDenetcisi denetci;
  std::vector<std::vector<QVariant>> kayitlar;
  std::vector<int> kayit_satirlari;
  for (int satir = a.ilk_satir; satir <= sonuc.son_satir; ++satir) {
    std::vector<QVariant> kayit(K::AlanSayisi);
    // The empty test uses the cells before trimming, so a cell of spaces keeps the row from
    // counting as empty. A number cell of only spaces then trims to nothing and leads to "no
    // barcode number".
    bool bos = true;
    QString neden, aciklama;
    for (const auto& [alan, e] : eslesmeler) {
      QString metin = t.cell(satir, e.sutun);
      if (!metin.isEmpty()) bos = false;
      // Only the number, format and count are trimmed; text cells keep their spaces.
      if (alan == K::Numarasi || alan == K::Formati || alan == K::BaskiAdedi)
        metin = metin.trimmed();
      if (metin.isEmpty()) continue;
      if (alan == K::Formati) {
        const QString f = bicim_adi(metin);
        // Only the first problem found in a row is kept as its reason.
        if (f.isEmpty() && neden.isEmpty()) {
          neden = QStringLiteral("'%1' in column %2 is not a barcode format").arg(metin, e.harfler);
          aciklama =
              QStringLiteral("%2 sütunundaki '%1' bir barkod formatı değil").arg(metin, e.harfler);
        }
        // An unknown format is stored as an empty string, but the row is skipped anyway because
        // its reason is already set.
        kayit[alan] = f;
      } else if (alan == K::BaskiAdedi) {
        bool ok = false;
        const int adet = metin.toInt(&ok);
        // Negative or non-numeric counts are refused; 0 is accepted.
        if ((!ok || adet < 0) && neden.isEmpty()) {
          neden = QStringLiteral("the print count '%1' in column %2 is not a whole number")
                      .arg(metin, e.harfler);
          aciklama = QStringLiteral("%2 sütunundaki baskı adedi '%1' bir tam sayı değil")
                         .arg(metin, e.harfler);
        }
        kayit[alan] = adet;
      } else {
        kayit[alan] = metin;
      }
    }
    if (bos) {
      sonuc.atlananlar.push_back({satir, QStringLiteral("empty row"), QStringLiteral("boş satır")});
      continue;
    }
    // The row's own format comes before the format set for the whole file.
    if (!kayit[K::Formati].isValid() && !format.isEmpty()) kayit[K::Formati] = format;
    // Numbers are checked only when a number column is mapped; without one, rows carry no number
    // and skip this check.
    if (neden.isEmpty() && !a.numara_sutunu.trimmed().isEmpty()) {
      const QString numara = kayit[K::Numarasi].toString();
      const QString f =
          kayit[K::Formati].isValid() ? kayit[K::Formati].toString() : varsayilan_format;
      if (numara.isEmpty()) {
        neden = QStringLiteral("no barcode number");
        aciklama = QStringLiteral("barkod numarası yok");
      } else if (const int m = denetci.reddi(numara, f)) {
        // mesaj(m) gives one text, which is used for both languages.
        neden = aciklama = QStringLiteral("%1 (%2): %3").arg(numara, f, mesaj(m));
      }
    }
    if (!neden.isEmpty()) {
      sonuc.atlananlar.push_back({satir, neden, aciklama});
      continue;
    }
    kayitlar.push_back(std::move(kayit));
    // kayitlar and kayit_satirlari grow together, so index i in one matches index i in the other,
    // and numaralar below follows the same order.
    kayit_satirlari.push_back(satir);
  }

  // Repeated numbers: decided once for all of them, before anything is written.
  if (!a.numara_sutunu.trimmed().isEmpty()) {
    QStringList numaralar;
    for (const auto& k : kayitlar) numaralar << k[K::Numarasi].toString();
    // tekrarlari_bul looks at the kept records' numbers in order; tekrar.tekrar[i] flags the
    // record at index i.
    sonuc.tekrar = tekrarlari_bul(data, numaralar);
    if (!sonuc.tekrar.bos()) {
      // With no callback the import stops, and on Dur it returns before anything is written, so
      // eklenen keeps its default value.
      const TekrarKarari karar = tekrar ? tekrar(sonuc.tekrar) : TekrarKarari::Dur;
      if (karar == TekrarKarari::Dur) {
        sonuc.durduruldu = true;
        return sonuc;
      }
      // With Atla, records that are not flagged are kept. A flagged number not seen on an earlier
      // row is reported as already in the catalogue, and a later row with the same number is
      // reported as repeating the first row, e.g. rows 4 and 9 with 123 both flagged give "already
      // in the catalogue" for row 4 and "repeats row 4" for row 9. Any other decision keeps every
      // record.
      if (karar == TekrarKarari::Atla) {
        std::map<QString, int> ilk_satiri;
        std::vector<std::vector<QVariant>> kalan;
        for (size_t i = 0; i < kayitlar.size(); ++i) {
          const QString numara = numaralar[static_cast<int>(i)];
          const int satir = kayit_satirlari[i];
          if (!sonuc.tekrar.tekrar[i]) {
            ilk_satiri.emplace(numara, satir);
            kalan.push_back(std::move(kayitlar[i]));
            continue;
          }
          const auto once = ilk_satiri.find(numara);
          if (once == ilk_satiri.end()) {
            ilk_satiri.emplace(numara, satir);
            sonuc.atlananlar.push_back(
                {satir, QStringLiteral("the number %1 is already in the catalogue").arg(numara),
                 QStringLiteral("%1 numarası katalogda zaten var").arg(numara)});
          } else {
            sonuc.atlananlar.push_back(
                {satir,
                 QStringLiteral("the number %1 repeats row %2").arg(numara).arg(once->second),
                 QStringLiteral("%1 numarası %2. satırda da var").arg(numara).arg(once->second)});
          }
        }
        kayitlar = std::move(kalan);
        // Rows skipped for repeats were appended after the earlier skipped rows, so the list is
        // sorted back into row order; each row appears in it at most once.
        std::sort(sonuc.atlananlar.begin(), sonuc.atlananlar.end(),
                  [](const AtlananSatir& x, const AtlananSatir& y) { return x.satir < y.satir; });
      }
    }
  }

  // Records are added one at a time, and progress is reported after each as (added so far, total).
  K ekleyici(data);
  const int toplam = static_cast<int>(kayitlar.size());
  for (const std::vector<QVariant>& kayit : kayitlar) {
    ekleyici.ekle(kayit);
    if (ilerleme) ilerleme(ekleyici.eklenen(), toplam);
  }
  // bitir is called before eklenen is read for the result.
  ekleyici.bitir();
  sonuc.eklenen = ekleyici.eklenen();
  return sonuc;
}
