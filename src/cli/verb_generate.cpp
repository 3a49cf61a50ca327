// kartelon generate: a numbered series of barcode records into the active company's catalogue.
#include <QDir>
#include <QFileInfo>

#include "ortak.h"
#include "store/barkod_kurallari.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "store/errors.h"
#include "store/seri_numara.h"
#include "store/tekrar_denetimi.h"
#include "verbs.h"

namespace {

// The text ends with "Formats: ", because kullanimMetni appends the format list to it.
const char* kullanim =
    "usage: kartelon generate --root DIR [--count N] [--prefix P] [--start S] [--digits D]\n"
    "                         [--suffix X] [--increment I] [--format NAME] [--copies N]\n"
    "                         [--group G] [--text1 T ... --text10 T]\n"
    "                         [--duplicates add|skip|refuse]\n"
    "Adds N barcode records numbered P + S padded with zeros to D characters + X, counting by\n"
    "I, to the active company. Defaults: --count 20 --prefix C --start 10001 --digits 5\n"
    "--increment 1 --copies 1; the group defaults to the first number and the format to the\n"
    "one new records get. Numbers the catalogue already holds are refused (exit 1, naming\n"
    "them) unless --duplicates says to add them anyway or to skip them. Formats: ";

// The usage text with the kit's format names.
QString kullanimMetni() {
  // Example: a list of two names gives "... Formats: A, B.\n".
  return QString::fromLatin1(kullanim) + barkod_formatlari.join(QLatin1String(", ")) +
         QStringLiteral(".\n");
}

// Upper bound of --count.
constexpr int en_cok_kayit = 1000000;

// The default duplicate decision is Dur: duplicates found in the catalogue stop the verb before
// anything is added.
struct Secenekler {
  QString root;
  SeriAyarlari seri;
  TekrarKarari tekrar = TekrarKarari::Dur;
  bool yardim = false;
};

// Fills s.seri from the options, each with its own range: --digits 0–255, --increment
// -10000–10000, --copies 1–10000. It then checks that --start yields a number.
QString ayristir(const QStringList& args, Secenekler& s) {
  SeriAyarlari& a = s.seri;
  KomutSatiri k;
  k.deger("--root", s.root)
      .sunucu()
      .tamsayi("--count", 1, en_cok_kayit, a.adet)
      .deger("--prefix", a.onek)
      .deger("--start", a.baslangic)
      .tamsayi("--digits", 0, 255, a.basamak)
      .deger("--suffix", a.sonek)
      .tamsayi("--increment", -10000, 10000, a.artis)
      .tamsayi("--copies", 1, 10000, a.baski_adedi)
      .deger("--group", a.grubu)
      .deger("--format",
             [&a](const QString& v) {
               // Matching is case-insensitive on the trimmed value. The stored name is the list's
               // own spelling, not the user's.
               for (const QString& ad : barkod_formatlari)
                 if (ad.compare(v.trimmed(), Qt::CaseInsensitive) == 0) {
                   a.formati = ad;
                   return QString();
                 }
               return QStringLiteral("--format must be one of: %1; not '%2'")
                   .arg(barkod_formatlari.join(QLatin1String(", ")), v);
             })
      .deger("--duplicates", tekrar_secenegi_alici(s.tekrar))
      .numarali("--text", "", 10, [&a](int n, const QString& v) { a.yazilar[n - 1] = v; });
  // A parse error or a range error from KomutSatiri is returned as it is.
  if (const QString hata = k.oku(args); !hata.isEmpty()) return hata;
  s.yardim = k.yardim();
  if (s.yardim) return {};
  if (s.root.isEmpty()) return QStringLiteral("--root is required");
  try {
    // Computing the series' first number is the check on --start. Any DatabaseError from it is
    // reported as a bad --start.
    seri_numarasi(a, 0);
  } catch (const DatabaseError&) {
    return QStringLiteral("--start must be a number, not '%1'").arg(a.baslangic);
  }
  return {};
}

int hata(QTextStream& err, const QString& metin) {
  return fiil_hatasi(err, "generate", metin);
}

}  // namespace

// Flow: parse, create the root, hold the data folder, lay out the program folder, prepare the
// company, open the tables, look for duplicates, then add the series.
int verb_generate(const QStringList& args, QTextStream& out, QTextStream& err) {
  Secenekler s;
  const QString secenekHatasi = ayristir(args, s);
  if (const auto cevap =
          komut_satiri_cevabi("generate", secenekHatasi, s.yardim, kullanimMetni(), out, err))
    return *cevap;
  try {
    // mkpath also creates missing parent folders. Unlike export and print, generate can start from
    // an empty root.
    if (!QDir().mkpath(s.root))
      return hata(err, QStringLiteral("cannot create the folder '%1'").arg(s.root));
    std::unique_ptr<VeriKilidi> kilit;
    if (!veri_klasorunu_tut(s.root, "generate", err, kilit)) return 1;
    // The folder layout and the company preparation come before the tables are opened.
    layOutProgramFolder(s.root);
    TData data(s.root);
    isyerini_hazirla(data);
    try {
      // A failure to open the tables gets a hint appended, since the running program brings the
      // tables up to date.
      data.tablolari_ac();
    } catch (const DatabaseError& e) {
      return hata(
          err, e.message() + QStringLiteral(" (start the program once so it can bring its tables "
                                            "up to date)"));
    }
    // Every number of the series is checked against the catalogue before any record is added.
    TekrarRaporu tekrar = tekrarlari_bul(data, seri_numaralari(s.seri));
    // With the default decision, any duplicate stops the verb with nothing added. The error names
    // the duplicates.
    if (!tekrar.bos() && s.tekrar == TekrarKarari::Dur)
      return hata(err, QStringLiteral("nothing added: %1; --duplicates add or skip decides")
                           .arg(tekrar_ozeti(tekrar)));
    // Only in Atla mode are the duplicate flags handed to seri_olustur. Otherwise an empty vector
    // is passed.
    const std::vector<bool> atla =
        s.tekrar == TekrarKarari::Atla ? std::move(tekrar.tekrar) : std::vector<bool>{};
    // eklenen is the count that seri_olustur returns.
    const int eklenen =
        seri_olustur(data, s.seri, terminal_ilerlemesi(err, QStringLiteral("adding")), {}, atla);
    // The range shows the series' first and last computed numbers, skipped ones included. With the
    // usage text's defaults, these are C10001 ... C10020.
    out << QStringLiteral("Added %1 barcode records (%2 ... %3) to company '%4'.\n")
               .arg(eklenen)
               .arg(seri_numarasi(s.seri, 0), seri_numarasi(s.seri, s.seri.adet - 1),
                    data.aktif.FieldByName(QStringLiteral("KODU")).AsString());
    // In skip mode, a second line names the numbers that were left out.
    if (!tekrar.bos() && s.tekrar == TekrarKarari::Atla)
      out << QStringLiteral("Skipped %1 numbers: %2.\n")
                 .arg(tekrar.toplam())
                 .arg(tekrar_ozeti(tekrar));
    return 0;
  } catch (const SeriHatasi& e) {
    return hata(
        err,
        e.message() + (e.kaydedilen ? QStringLiteral("; %1 of the %2 records were saved before it")
                                          .arg(*e.kaydedilen)
                                          .arg(e.toplam)
                                    : QStringLiteral("; how many records were saved could not "
                                                     "be read")));
  } catch (const DatabaseError& e) {
    return hata(err, e.message());
  }
}
