// kartelon export: the active company's listed records into a new workbook or CSV file.
#include <QDir>
#include <QFileInfo>

#include "excel/excel_hatasi.h"
#include "excel/excele_gonder.h"
#include "ortak.h"
#include "store/datam.h"
#include "store/errors.h"
#include "store/filter_expr.h"
#include "verbs.h"

namespace {

// Usage text that komut_satiri_cevabi is given to show when help is asked for or when ayristir
// returns an error.
const char* kullanim =
    "usage: kartelon export --root DIR --out FILE.xlsx|.csv [--filter TEXT] [--selected]\n"
    "                       [--check-digits]\n"
    "Writes the active company's barcode records (those the filter lists, e.g.\n"
    "\"Grubu='B' AND Numarasi='869*'\"; with --selected only those marked for printing) to a new\n"
    "file, in the barcode list's columns. --check-digits completes EAN 13 and EAN 8 numbers with\n"
    "their check digit. The file is put in place only when complete.\n";

// Options filled by ayristir. When yardim is set, no other option is checked, and the verb only
// answers with the usage text.
struct Secenekler {
  QString root, out, filter;
  bool selected = false, checkDigits = false, yardim = false;
};

// Registers each option with KomutSatiri, reads the arguments, then checks them in order. It
// returns the first error text, or an empty string. Help is checked before the required options,
// so asking only for help does not fail for a missing --root.
QString ayristir(const QStringList& args, Secenekler& s) {
  KomutSatiri k;
  k.deger("--root", s.root)
      .sunucu()
      .deger("--out", s.out)
      .deger("--filter", s.filter)
      .bayrak("--selected", s.selected)
      .bayrak("--check-digits", s.checkDigits);
  if (const QString hata = k.oku(args); !hata.isEmpty()) return hata;
  s.yardim = k.yardim();
  if (s.yardim) return {};
  if (s.root.isEmpty()) return QStringLiteral("--root is required");
  if (s.out.isEmpty()) return QStringLiteral("--out is required");
  // The suffix is compared in lower case, so "LIST.CSV" passes. A name with no suffix gives an
  // empty suffix and is refused.
  const QString suffix = QFileInfo(s.out).suffix().toLower();
  if (suffix != QLatin1String("xlsx") && suffix != QLatin1String("csv"))
    return QStringLiteral("--out must end in .xlsx or .csv, not '%1'").arg(s.out);
  // The filter's form is the option's own business; the catalogue is not needed to check it.
  if (!s.filter.isEmpty()) try {
      // The filter is parsed against the barbilgi table definition only to check it, and the
      // result is discarded. A DatabaseError's message becomes the option error, so a malformed
      // filter fails before any folder is opened.
      parseFilter(s.filter, tableDef(TableId::barbilgi), QStringLiteral("--filter"), false);
    } catch (const DatabaseError& e) {
      return e.message();
    }
  return {};
}

int hata(QTextStream& err, const QString& metin) {
  return fiil_hatasi(err, "export", metin);
}

}  // namespace

// Returns 0 after a file is written. Otherwise it returns fiil_hatasi's code, or 1 when the data
// folder cannot be held.
int verb_export(const QStringList& args, QTextStream& out, QTextStream& err) {
  Secenekler s;
  const QString secenekHatasi = ayristir(args, s);
  if (const auto cevap = komut_satiri_cevabi("export", secenekHatasi, s.yardim,
                                             QString::fromUtf8(kullanim), out, err))
    return *cevap;
  // A root without a DATA folder is reported before any hold is taken or any table is opened.
  if (!QFileInfo(QDir(s.root).filePath(QStringLiteral("DATA"))).isDir())
    return hata(err, QStringLiteral("'%1' holds no program folder (no DATA folder)").arg(s.root));
  try {
    // The hold lives until the try block ends, so it covers the whole write.
    std::unique_ptr<VeriKilidi> kilit;
    if (!veri_klasorunu_tut(s.root, "export", err, kilit)) return 1;
    TData data(s.root);
    data.tablolari_ac();
    // A cursor of its own: the walk must not run the list's screen rules.
    Dataset kayitlar(DatasetId::bar_bilgi);
    // The separate cursor reads the same database as data.bar_bilgi.
    kayitlar.setDatabaseName(data.bar_bilgi.DatabaseName());
    kayitlar.Open();
    if (!s.filter.isEmpty()) kayitlar.setFilter(s.filter);
    // With --selected, a record passes only when its SECILDI field is true. It also has to match
    // any --filter text.
    if (s.selected)
      kayitlar.OnFilterRecord = [](Dataset& ds) {
        return ds.FieldByName(QStringLiteral("SECILDI")).AsBoolean();
      };
    // Filtering is switched on only when there is something to filter by. Without options, every
    // record is exported.
    kayitlar.setFiltered(!s.filter.isEmpty() || s.selected);
    // Checked on the filtered cursor, so a filter that matches nothing stops here and no file is
    // written.
    if (kayitlar.IsEmpty())
      return hata(err, QStringLiteral("nothing to export: no record is listed"));
    // n is the record count that excele_gonder returns, and the success line reports it.
    const int n = excele_gonder(kayitlar, s.out, dizayn_yazi_adlari(data), s.checkDigits,
                                terminal_ilerlemesi(err, QStringLiteral("writing")));
    out << QStringLiteral("Wrote %1 barcode records to '%2'.\n").arg(n).arg(s.out);
    return 0;
  } catch (const ExcelHatasi& e) {
    return hata(err, e.metin());
  } catch (const DatabaseError& e) {
    return hata(err, e.message());
  }
}
