// kartelon stock: the label stock list (built in and the user's own), optionally searched.
#include <QDir>
#include <QRegularExpression>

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

QString mm(int yuzdeBir) {
  return QString::number(yuzdeBir / 100.0, 'f', 2).remove(QRegularExpression("\\.?0+$"));
}

}  // namespace

int verb_stock(const QStringList& args, QTextStream& out, QTextStream& err) {
  QString arama, kok;
  bool aranacak = false;
  for (int i = 0; i < args.size(); ++i) {
    const QString& sec = args[i];
    if (sec == QLatin1String("--help") || sec == QLatin1String("-h")) {
      out << kullanim;
      return 0;
    }
    const bool bilinen = sec == QLatin1String("--search") || sec == QLatin1String("--root");
    if (!bilinen || i + 1 >= args.size()) {
      err << "kartelon stock: "
          << (bilinen ? QStringLiteral("%1 needs a value").arg(sec)
                      : QStringLiteral("unknown option '%1'").arg(sec))
          << "\n\n"
          << kullanim;
      return 2;
    }
    if (sec == QLatin1String("--search")) {
      arama = args[++i];
      aranacak = true;
    } else {
      kok = args[++i];
    }
  }
  if (!kok.isEmpty()) program_dizinini_ata(kok);

  const StokListesi liste = etiket_stoklari(program_dizini());
  for (const StokSorunu& s : liste.sorunlar)
    err << QDir::toNativeSeparators(s.dosya) << ':' << s.satir << ": " << s.neden
        << " (line skipped)\n";
  const std::vector<const EtiketStoku*> bulunan = stok_ara(liste.stoklar, arama);
  for (const EtiketStoku* s : bulunan) {
    const QString kagit = s->kagit == QLatin1String("Custom")
                              ? mm(s->kagitEni) + QLatin1Char('x') + mm(s->kagitBoyu)
                              : s->kagit;
    out << s->marka << '\t' << s->parca << '\t' << kagit << '\t' << s->yatayda << " x "
        << s->dikeyde << '\t' << mm(s->etiketEni) << " x " << mm(s->etiketBoyu) << '\t'
        << mm(s->solKenar) << ", " << mm(s->ustKenar) << '\t' << mm(s->araYatay) << ", "
        << mm(s->araDikey) << '\t' << s->aciklama << (s->kullanicinin ? "\t(user)" : "") << '\n';
  }
  if (aranacak && bulunan.empty()) {
    err << "kartelon stock: no label stock matches '" << arama << "'\n";
    return 1;
  }
  return 0;
}
