// kartelon stock: the label stock list (built in and the user's own), optionally searched.
#include <QDir>
#include <QRegularExpression>

#include "ortak.h"
#include "printing/etiket_stoku.h"
#include "store/dizinler.h"
#include "verbs.h"

namespace {

const char* kullanim =
    "usage: kartelon stock [--search TEXT] [--root DIR]\n"
    "Lists the label stock: one product a line with brand, part, paper, labels across x down,\n"
    "label size, left and top margin, gaps across and down (millimetres) and description.\n"
    "--search keeps the products whose brand, part, description or paper hold every word of\n"
    "TEXT. The user's own products come from etiket_stoklari.txt in the program folder (DIR);\n"
    "its unusable lines are named on standard error with their line numbers.\n";

// Turns hundredths of a millimetre into text with no trailing zeros. For example 2550 gives
// "25.50", then "25.5"; 1200 gives "12.00", then "12"; 0 gives "0.00", then "0".
QString mm(int yuzdeBir) {
  return QString::number(yuzdeBir / 100.0, 'f', 2).remove(QRegularExpression("\\.?0+$"));
}

}  // namespace

int verb_stock(const QStringList& args, QTextStream& out, QTextStream& err) {
  QString arama, kok;
  bool aranacak = false;
  KomutSatiri k;
  // The callback form of --search lets aranacak record that the option was given at all, even with
  // empty text, which matters for the exit code below.
  k.deger("--search", [&](const QString& v) {
     arama = v;
     aranacak = true;
     return QString();
   }).deger("--root", kok);
  const QString secenekHatasi = k.oku(args);
  if (const auto cevap = komut_satiri_cevabi("stock", secenekHatasi, k.yardim(),
                                             QString::fromUtf8(kullanim), out, err))
    return *cevap;
  // Without --root, program_dizini() is used as it stands.
  if (!kok.isEmpty()) program_dizinini_ata(kok);

  const StokListesi liste = etiket_stoklari(program_dizini());
  // Unusable lines of the user's file are reported, but the listing still goes on with the rest.
  for (const StokSorunu& s : liste.sorunlar)
    err << QDir::toNativeSeparators(s.dosya) << ':' << s.satir << ": " << s.neden
        << " (line skipped)\n";
  const std::vector<const EtiketStoku*> bulunan = stok_ara(liste.stoklar, arama);
  for (const EtiketStoku* s : bulunan) {
    // "Custom" paper is shown by its size instead of its name, e.g. 21000 and 29700 give
    // "210x297".
    const QString kagit = s->kagit == QLatin1String("Custom")
                              ? mm(s->kagitEni) + QLatin1Char('x') + mm(s->kagitBoyu)
                              : s->kagit;
    out << s->marka << '\t' << s->parca << '\t' << kagit << '\t' << s->yatayda << " x "
        << s->dikeyde << '\t' << mm(s->etiketEni) << " x " << mm(s->etiketBoyu) << '\t'
        << mm(s->solKenar) << ", " << mm(s->ustKenar) << '\t' << mm(s->araYatay) << ", "
        << mm(s->araDikey) << '\t' << s->aciklama << (s->kullanicinin ? "\t(user)" : "") << '\n';
  }
  // Exit code 1 only when --search was given and nothing matched; an empty list without a search
  // still returns 0.
  if (aranacak && bulunan.empty()) {
    err << "kartelon stock: no label stock matches '" << arama << "'\n";
    return 1;
  }
  return 0;
}
