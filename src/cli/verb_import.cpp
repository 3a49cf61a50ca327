// kartelon import: barcode records from one worksheet of a workbook into the active company.
#include <QDir>

#include "excel/excel_hatasi.h"
#include "excel/excelden_al.h"
#include "ortak.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "store/errors.h"
#include "verbs.h"

namespace {

// Usage text shown for help or for an option error.
const char* kullanim =
    "usage: kartelon import --root DIR --in FILE [--sheet N] [--first-row N] [--last-row N]\n"
    "                       [--number-col A] [--format NAME] [--format-col B]\n"
    "                       [--text1-col C ... --text10-col L] [--count-col M]\n"
    "                       [--duplicates add|skip|refuse]\n"
    "Adds one barcode record per row of sheet N (default 1) of FILE (.xlsx, .xls, .ods, .csv),\n"
    "from the first row (default 1) to the last (default: the sheet's last row), to the active\n"
    "company. Columns are given by their letters A ... CG. --format gives every record that "
    "format\n"
    "(else the default one); --format-col reads it from a column instead where filled. Rows\n"
    "that are empty, or whose number the format refuses, are skipped and listed. Numbers that\n"
    "the catalogue already holds or that an earlier row gave are refused (exit 1, nothing\n"
    "added, naming them) unless --duplicates says to add them anyway or to skip their rows.\n";

// Options; a holds the worksheet settings passed to excelden_al.
struct Secenekler {
  QString root, in;
  ExcelGirisAyarlari a;
  TekrarKarari tekrar = TekrarKarari::Dur;
  bool yardim = false;
};

// Sets the first row to 1 before parsing, so --first-row overrides it. a is then checked as a
// whole by giris_ayari_hatasi.
QString ayristir(const QStringList& args, Secenekler& s) {
  ExcelGirisAyarlari& a = s.a;
  a.ilk_satir = 1;
  KomutSatiri k;
  k.deger("--root", s.root)
      .sunucu()
      .deger("--in", s.in)
      .tamsayi("--sheet", 1, INT_MAX, a.sayfa)
      .tamsayi("--first-row", 1, INT_MAX, a.ilk_satir)
      .deger("--last-row",
             [&a](const QString& v) {
               // son_satir is assigned only when the value parses within 1..INT_MAX. When
               // --last-row is absent, it is left as it was.
               int n = 0;
               const QString hata = tamsayi_degeri(QStringLiteral("--last-row"), v, 1, INT_MAX, n);
               if (hata.isEmpty()) a.son_satir = n;
               return hata;
             })
      .deger("--number-col", a.numara_sutunu)
      .deger("--format", a.format)
      .deger("--format-col", a.format_sutunu)
      .deger("--count-col", a.adet_sutunu)
      .deger("--duplicates", tekrar_secenegi_alici(s.tekrar))
      .numarali("--text", "-col", 10,
                [&a](int n, const QString& v) { a.yazi_sutunlari[n - 1] = v; });
  if (const QString hata = k.oku(args); !hata.isEmpty()) return hata;
  s.yardim = k.yardim();
  if (s.yardim) return {};
  if (s.root.isEmpty()) return QStringLiteral("--root is required");
  if (s.in.isEmpty()) return QStringLiteral("--in is required");
  // The column and format settings are checked last. Their error text, or an empty string, is the
  // result.
  return giris_ayari_hatasi(a);
}

int hata(QTextStream& err, const QString& metin) {
  return fiil_hatasi(err, "import", metin);
}

}  // namespace

// Flow: parse, create the root, hold the data folder, lay out the folder, prepare the company,
// open the tables, then import with excelden_al.
int verb_import(const QStringList& args, QTextStream& out, QTextStream& err) {
  Secenekler s;
  const QString secenekHatasi = ayristir(args, s);
  if (const auto cevap = komut_satiri_cevabi("import", secenekHatasi, s.yardim,
                                             QString::fromUtf8(kullanim), out, err))
    return *cevap;
  try {
    if (!QDir().mkpath(s.root))
      return hata(err, QStringLiteral("cannot create the folder '%1'").arg(s.root));
    std::unique_ptr<VeriKilidi> kilit;
    if (!veri_klasorunu_tut(s.root, "import", err, kilit)) return 1;
    layOutProgramFolder(s.root);
    TData data(s.root);
    isyerini_hazirla(data);
    try {
      data.tablolari_ac();
    } catch (const DatabaseError& e) {
      return hata(err, e.message() + QStringLiteral(" (start the program once so it can bring its "
                                                    "tables up to date)"));
    }
    // The decision is copied into the callback, which returns it whatever report it gets.
    const TekrarKarari karar = s.tekrar;
    const ExcelGirisSonucu r =
        excelden_al(data, s.in, s.a, terminal_ilerlemesi(err, QStringLiteral("adding")),
                    [karar](const TekrarRaporu&) { return karar; });
    // durduruldu is set when the decision refused the duplicates. The error names them, and the
    // usage text says nothing was added.
    if (r.durduruldu)
      return hata(err, QStringLiteral("nothing added: %1; --duplicates add or skip decides")
                           .arg(tekrar_ozeti(r.tekrar)));
    // The rows shown are those that excelden_al reports, not necessarily the options as given.
    out << QStringLiteral("Added %1 barcode records from rows %2 to %3 of '%4' to company '%5'.\n")
               .arg(r.eklenen)
               .arg(r.ilk_satir)
               .arg(r.son_satir)
               .arg(s.in, data.aktif.FieldByName(QStringLiteral("KODU")).AsString());
    // Skipped rows are printed as ranges, each with the reason of one sample row. For example,
    // rows 5, 6 and 7 can come out as one "rows 5-7" line.
    if (!r.atlananlar.empty()) {
      // A stray cell far below the data leaves a million empty rows: one line per range.
      out << QStringLiteral("Skipped %1 rows:\n").arg(r.atlananlar.size());
      for (const AtlananAralik& a : atlanan_araliklar(r.atlananlar))
        out << (a.ilk == a.son ? QStringLiteral("  row %1: %2\n").arg(a.ilk)
                               : QStringLiteral("  rows %1-%2: %3\n").arg(a.ilk).arg(a.son))
                   .arg(a.ornek->neden);
    }
    return 0;
  } catch (const ExcelHatasi& e) {
    return hata(err, e.metin());
  } catch (const DatabaseError& e) {
    return hata(err, e.message());
  }
}
