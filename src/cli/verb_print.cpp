// kartelon print: a list run of the active company's records into a PDF or to a printer.
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <optional>

#include "i18n/mesajlar.h"
#include "ortak.h"
#include "printing/baski_islemleri.h"
#include "printing/cikti.h"
#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/errors.h"
#include "verbs.h"

namespace {

// calibration and design are optional, so an absent option differs from one given with an empty
// value. start defaults to the first position.
struct Secenekler {
  QString root;
  QString out;
  QString printer;
  std::optional<QString> calibration;
  std::optional<QString> design;
  bool selected = false;
  bool frames = false;
  bool skipInvalid = false;
  int start = 1;
};

// Usage text shown for help or for an option error.
const char* kullanim =
    "usage: kartelon print --root DIR (--out FILE.pdf | --printer NAME) [--design NAME]\n"
    "                      [--selected] [--start N] [--frames] [--skip-invalid]\n"
    "                      [--calibration PRINTER]\n"
    "Prints the active company's labels (each record as often as its print count says; an\n"
    "empty count prints once, 0 not at all) from position N of the first sheet onwards.\n"
    "A record whose number its symbology refuses, or whose barcode does not fit its label,\n"
    "stops the run before anything is printed; with --skip-invalid its labels are printed\n"
    "without a barcode.\n"
    "A printer's sheets follow its calibration (Yazıcı Ayarları); a PDF follows none unless\n"
    "--calibration PRINTER asks for that printer's (a PDF to be printed there).\n";

// Parses the arguments; returns an error text, or an empty string.
QString ayristir(const QStringList& args, Secenekler& s, bool& yardim) {
  KomutSatiri k;
  k.deger("--root", s.root)
      .sunucu()
      .deger("--out", s.out)
      .deger("--printer", s.printer)
      .deger("--calibration", s.calibration)
      .deger("--design", s.design)
      .deger("--start",
             [&s](const QString& v) {
               // toInt refuses text such as "3x". The range is checked later against the chosen
               // design's labels per sheet.
               bool ok = false;
               s.start = v.toInt(&ok);
               return ok ? QString()
                         : QStringLiteral("--start needs a whole number, not '%1'").arg(v);
             })
      .bayrak("--selected", s.selected)
      .bayrak("--frames", s.frames)
      .bayrak("--skip-invalid", s.skipInvalid);
  if (const QString hata = k.oku(args); !hata.isEmpty()) return hata;
  yardim = k.yardim();
  if (yardim) return {};
  // The string literals convert to the returned QString.
  if (s.root.isEmpty()) return "--root is required";
  // Exactly one target: both empty or both given is refused.
  if (s.out.isEmpty() == s.printer.isEmpty()) return "give either --out FILE.pdf or --printer NAME";
  // --calibration is accepted only with a PDF.
  if (s.calibration && s.out.isEmpty())
    return "--calibration goes with --out: a printer always follows its own calibration";
  return {};
}

int hata(QTextStream& err, const QString& metin) {
  return fiil_hatasi(err, "print", metin);
}

}  // namespace

// Flow: parse, check DATA, hold the folder, open the tables, pick the design, check --start,
// prepare the list run, check the numbers, open the target, print.
int verb_print(const QStringList& args, QTextStream& out, QTextStream& err) {
  Secenekler s;
  bool yardim = false;
  const QString secenekHatasi = ayristir(args, s, yardim);
  if (const auto cevap = komut_satiri_cevabi("print", secenekHatasi, yardim,
                                             QString::fromUtf8(kullanim), out, err))
    return *cevap;
  // A root without a DATA folder is reported before any hold is taken.
  if (!QFileInfo(QDir(s.root).filePath(QStringLiteral("DATA"))).isDir())
    return hata(err, QStringLiteral("'%1' holds no program folder (no DATA folder)").arg(s.root));

  try {
    std::unique_ptr<VeriKilidi> kilit;
    if (!veri_klasorunu_tut(s.root, "print", err, kilit)) return 1;
    TData data(s.root);
    data.tablolari_ac();

    // The same calls as the print dialogs: the design, the list run, its sheets.
    BaskiDurumu d;
    // Checked before any design is chosen or positioned.
    if (data.bar_dzyn.IsEmpty())
      return hata(err, QStringLiteral("the company has no label design"));
    if (s.design) {
      // dizayni_sec finds the design by name and fills d. When it returns false, the name is
      // reported.
      if (!dizayni_sec(data, *s.design, d))
        return hata(err, QStringLiteral("no label design named '%1'").arg(*s.design));
    } else {
      data.bar_dzyn.Last();  // as the start-position dialog preselects
    }
    // P is the current design's label count per sheet. For example, with P = 24, --start 25 is
    // refused and the design's name is shown.
    const int P = aktif_sayi(data);
    if (s.start < 1 || s.start > P)
      return hata(err, QStringLiteral("--start must be between 1 and %1 (labels per sheet of '%2')")
                           .arg(P)
                           .arg(data.bar_dzyn.FieldByName("DIZAYN_ADI").AsString()));

    // The listed records: all of them, or those marked for printing as the list shows them.
    secilenleri_suz = s.selected;
    // The flag and the table filter are both set from --selected. Without it, all listed records
    // are printed.
    data.bar_bilgi.setFiltered(s.selected);
    // The verb reads empty print counts as 1 and leaves the catalogue as it is.
    if (liste_calismasini_hazirla(data, d, /*bosSayilariYaz=*/false) <= 0)
      return hata(err, QStringLiteral("nothing to print: ") + mesaj(1024));
    // The start position is set after the run is prepared; the usage text applies it to the first
    // sheet.
    d.ilk_baslangic = s.start;

    // A label never carries a barcode other than its record's: numbers that cannot be printed
    // are named before anything is written.
    const BarkodsuzKayitlar barkodsuz = barkodsuz_kayitlar(data, 20);
    // With --skip-invalid, no check stops the run. These labels are printed without a barcode and
    // counted in sonuc.barkodsuz.
    if (barkodsuz.kayitlar > 0 && !s.skipInvalid) {
      err << "kartelon print: " << barkodsuz.kayitlar
          << (barkodsuz.kayitlar == 1 ? " record has a number" : " records have numbers")
          << " that cannot be printed as a barcode (" << barkodsuz.etiketler
          << (barkodsuz.etiketler == 1 ? " label" : " labels") << "):\n";
      for (const auto& k : barkodsuz.ilkler)
        err << "  " << k.numara << " (" << k.format << "): " << k.neden << '\n';
      if (barkodsuz.kayitlar > int(barkodsuz.ilkler.size()))
        err << "  ... and " << barkodsuz.kayitlar - int(barkodsuz.ilkler.size()) << " more\n";
      err << "Nothing was printed; --skip-invalid prints these labels without a barcode.\n";
      return 1;
    }

    // hedef is either a PDF target or a printer target. For a printer, yazici owns the QPrinter
    // that YaziciHedefi is given by reference.
    std::unique_ptr<SayfaHedefi> hedef;
    std::unique_ptr<QPrinter> yazici;
    if (!s.out.isEmpty()) {
      auto pdf = std::make_unique<PdfHedefi>(s.out);
      // A PDF that cannot be opened is reported with the target's own error text.
      if (!pdf->acik()) return hata(err, pdf->hata());
      // A PDF follows a printer's calibration only when --calibration names one.
      if (s.calibration) pdf->kalibrasyonu_ver(yazici_kalibrasyonu(*s.calibration));
      hedef = std::move(pdf);
    } else {
      const QPrinterInfo bilgi = QPrinterInfo::printerInfo(s.printer);
      // A printer name that QPrinterInfo does not know gives a null info, which is reported as an
      // error.
      if (bilgi.isNull()) return hata(err, QStringLiteral("no printer named '%1'").arg(s.printer));
      yazici = std::make_unique<QPrinter>(bilgi, QPrinter::HighResolution);
      hedef = std::make_unique<YaziciHedefi>(*yazici);
    }

    // The title is set before the run is written.
    hedef->baslik_ver(liste_basligi(data));
    const SeriSonuc sonuc = liste_calismasini_yazdir(
        data, s.frames, d, *hedef, {}, terminal_ilerlemesi(err, QStringLiteral("printing sheet")));
    // bitir is called only when the run succeeded. Either failure reports hedef->hata().
    if (!sonuc.tamam || !hedef->bitir()) return hata(err, hedef->hata());
    // Singular or plural is chosen by count, for example "1 label on 1 sheet" or "30 labels on 2
    // sheets".
    out << sonuc.etiketler << (sonuc.etiketler == 1 ? " label on " : " labels on ")
        << sonuc.sayfalar << (sonuc.sayfalar == 1 ? " sheet" : " sheets");
    if (sonuc.barkodsuz > 0)
      out << ", " << sonuc.barkodsuz
          << " of them without a barcode (numbers that cannot be printed)";
    out << '\n';
    return 0;
  } catch (const DatabaseError& e) {
    return hata(err, e.message());
  } catch (const std::exception& e) {
    return hata(err, QString::fromLocal8Bit(e.what()));
  }
}
