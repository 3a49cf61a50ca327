// kartelon language: the message texts written out as a language file, for translating.
#include <QDir>
#include <QSaveFile>

#include "i18n/dil.h"
#include "i18n/mesajlar.h"
#include "ortak.h"
#include "verbs.h"

namespace {

// Usage text shown for help or for an option error.
const char* kullanim =
    "usage: kartelon language --out FILE.xml [--root DIR --code CODE]\n"
    "Writes the texts of all 890 message slots as a language file (root AA, one element A<n>\n"
    "per slot, UTF-8). Without --code these are the built-in Turkish texts; with it, the file\n"
    "CODE.xml of DIR's language folder (Help/Lang) is loaded over them first, so a partial\n"
    "translation comes out complete with the Turkish texts it lacks.\n";

// cikti is the output file, kok the root folder, kod the language code.
struct Secenekler {
  QString cikti, kok, kod;
  bool yardim = false;
};

// Only --out is required. --code and --root must come together.
QString ayristir(const QStringList& args, Secenekler& s) {
  KomutSatiri k;
  k.deger("--out", s.cikti).deger("--root", s.kok).deger("--code", s.kod);
  if (const QString hata = k.oku(args); !hata.isEmpty()) return hata;
  s.yardim = k.yardim();
  if (s.yardim) return {};
  if (s.cikti.isEmpty()) return QStringLiteral("--out is required");
  // Emptiness is compared, so --code ENG without --root, or --root without --code, is refused.
  if (s.kod.isEmpty() != s.kok.isEmpty()) return QStringLiteral("--code and --root go together");
  // The code names a file inside the language folder, never a path.
  if (!s.kod.isEmpty() && (s.kod.contains(QLatin1Char('/')) || s.kod.contains(QLatin1Char('\\')) ||
                           s.kod.startsWith(QLatin1Char('.'))))
    return QStringLiteral("--code must be a language code such as ENG, not '%1'").arg(s.kod);
  // The code has been checked, so it can be joined to the language folder below.
  return {};
}

int hata(QTextStream& err, const QString& metin) {
  return fiil_hatasi(err, "language", metin);
}

}  // namespace

// Loads the language file when a code is given, then writes the message texts with QSaveFile.
int verb_language(const QStringList& args, QTextStream& out, QTextStream& err) {
  Secenekler s;
  const QString secenekHatasi = ayristir(args, s);
  if (const auto cevap = komut_satiri_cevabi("language", secenekHatasi, s.yardim,
                                             QString::fromUtf8(kullanim), out, err))
    return *cevap;
  if (!s.kod.isEmpty()) {
    // The language folder is DIR/Help/Lang. On failure, dil_yukleme_hatasi supplies the reason
    // shown.
    const QString klasor = QDir(s.kok).filePath(QStringLiteral("Help/Lang"));
    if (!dil_dosyasini_yukle(s.kod, klasor))
      return hata(
          err,
          QStringLiteral("%1 cannot be loaded: %2")
              .arg(QDir::toNativeSeparators(QDir(klasor).filePath(s.kod + QStringLiteral(".xml"))),
                   dil_yukleme_hatasi));
  }
  // Written beside its name and put in place only when complete.
  QSaveFile dosya(s.cikti);
  // The text is built after any loading, so loaded translations replace the built-in texts.
  const QByteArray metin = dil_dosyasi_metni().toUtf8();
  // A short write counts as a failure. Without commit, QSaveFile discards its temporary file, and
  // an existing file keeps its old content.
  if (!dosya.open(QIODevice::WriteOnly) || dosya.write(metin) != metin.size() || !dosya.commit())
    return hata(err, QStringLiteral("cannot write %1: %2")
                         .arg(QDir::toNativeSeparators(s.cikti), dosya.errorString()));
  // The count shown is mesaj_sayisi.
  out << QStringLiteral("Wrote %1 messages to %2.\n")
             .arg(mesaj_sayisi)
             .arg(QDir::toNativeSeparators(s.cikti));
  return 0;
}
