// kartelon generate: a numbered series of barcode records into the active company's catalogue.
#include <QDir>
#include <QFileInfo>

#include "ortak.h"
#include "store/barkod_kurallari.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "store/errors.h"
#include "store/seri_numara.h"
#include "verbs.h"

namespace {

const char* kullanim =
    "usage: kartelon generate --root DIR [--count N] [--prefix P] [--start S] [--digits D]\n"
    "                         [--suffix X] [--increment I] [--format NAME] [--copies N]\n"
    "                         [--group G] [--text1 T ... --text10 T]\n"
    "Adds N barcode records numbered P + S padded with zeros to D characters + X, counting by\n"
    "I, to the active company. Defaults: --count 20 --prefix C --start 10001 --digits 5\n"
    "--increment 1 --copies 1; the group defaults to the first number and the format to the\n"
    "one new records get. Formats: ";

// The usage text with the kit's format names.
QString kullanimMetni() {
  return QString::fromLatin1(kullanim) + barkod_formatlari.join(QLatin1String(", ")) +
         QStringLiteral(".\n");
}

constexpr int en_cok_kayit = 1000000;

struct Secenekler {
  QString root;
  SeriAyarlari seri;
  bool yardim = false;
};

// A whole number within [enAz, enCok]; an error text otherwise.
QString tamsayi(const QString& secenek, const QString& metin, int enAz, int enCok, int& hedef) {
  bool ok = false;
  const qlonglong n = metin.trimmed().toLongLong(&ok);
  if (!ok || n < enAz || n > enCok)
    return QStringLiteral("%1 must be a whole number from %2 to %3, not '%4'")
        .arg(secenek)
        .arg(enAz)
        .arg(enCok)
        .arg(metin);
  hedef = static_cast<int>(n);
  return {};
}

QString ayristir(const QStringList& args, Secenekler& s) {
  SeriAyarlari& a = s.seri;
  for (int i = 0; i < args.size(); ++i) {
    const QString& sec = args[i];
    if (sec == QLatin1String("--help") || sec == QLatin1String("-h")) {
      s.yardim = true;
      continue;
    }
    if (!sec.startsWith(QLatin1String("--"))) return QStringLiteral("unexpected '%1'").arg(sec);
    if (i + 1 >= args.size()) return QStringLiteral("%1 needs a value").arg(sec);
    const QString v = args[++i];
    QString hata;
    if (sec == QLatin1String("--root")) {
      s.root = v;
    } else if (sec == QLatin1String("--count")) {
      hata = tamsayi(sec, v, 1, en_cok_kayit, a.adet);
    } else if (sec == QLatin1String("--prefix")) {
      a.onek = v;
    } else if (sec == QLatin1String("--start")) {
      a.baslangic = v;
    } else if (sec == QLatin1String("--digits")) {
      hata = tamsayi(sec, v, 0, 255, a.basamak);
    } else if (sec == QLatin1String("--suffix")) {
      a.sonek = v;
    } else if (sec == QLatin1String("--increment")) {
      hata = tamsayi(sec, v, -10000, 10000, a.artis);
    } else if (sec == QLatin1String("--copies")) {
      hata = tamsayi(sec, v, 1, 10000, a.baski_adedi);
    } else if (sec == QLatin1String("--group")) {
      a.grubu = v;
    } else if (sec == QLatin1String("--format")) {
      qsizetype bulunan = -1;
      for (qsizetype j = 0; j < barkod_formatlari.size(); ++j)
        if (barkod_formatlari[j].compare(v.trimmed(), Qt::CaseInsensitive) == 0) bulunan = j;
      if (bulunan < 0)
        return QStringLiteral("--format must be one of: %1; not '%2'")
            .arg(barkod_formatlari.join(QLatin1String(", ")), v);
      a.formati = barkod_formatlari[bulunan];
    } else if (sec.startsWith(QLatin1String("--text"))) {
      bool ok = false;
      const int n = sec.mid(6).toInt(&ok);
      if (!ok || n < 1 || n > 10) return QStringLiteral("unknown option '%1'").arg(sec);
      a.yazilar[n - 1] = v;
    } else {
      return QStringLiteral("unknown option '%1'").arg(sec);
    }
    if (!hata.isEmpty()) return hata;
  }
  if (s.yardim) return {};
  if (s.root.isEmpty()) return QStringLiteral("--root is required");
  try {
    seri_numarasi(a, 0);
  } catch (const DatabaseError&) {
    return QStringLiteral("--start must be a number, not '%1'").arg(a.baslangic);
  }
  return {};
}

int hata(QTextStream& err, const QString& metin) {
  err << "kartelon generate: " << metin << '\n';
  return 1;
}

}  // namespace

int verb_generate(const QStringList& args, QTextStream& out, QTextStream& err) {
  Secenekler s;
  if (const QString h = ayristir(args, s); !h.isEmpty()) {
    err << "kartelon generate: " << h << "\n\n" << kullanimMetni();
    return 2;
  }
  if (s.yardim) {
    out << kullanimMetni();
    return 0;
  }
  try {
    if (!QDir().mkpath(s.root))
      return hata(err, QStringLiteral("cannot create the folder '%1'").arg(s.root));
    layOutProgramFolder(s.root);
    TData data(s.root);
    isyerini_hazirla(data);
    try {
      data.tablolari_ac();
    } catch (const DatabaseError& e) {
      return hata(
          err, e.message() + QStringLiteral(" (start the program once so it can bring its tables "
                                            "up to date)"));
    }
    const int eklenen =
        seri_olustur(data, s.seri, terminal_ilerlemesi(err, QStringLiteral("adding")));
    out << QStringLiteral("Added %1 barcode records (%2 ... %3) to company '%4'.\n")
               .arg(eklenen)
               .arg(seri_numarasi(s.seri, 0), seri_numarasi(s.seri, s.seri.adet - 1),
                    data.aktif.FieldByName(QStringLiteral("KODU")).AsString());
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
