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

const char* kullanim =
    "usage: kartelon import --root DIR --in FILE [--sheet N] [--first-row N] [--last-row N]\n"
    "                       [--number-col A] [--format NAME] [--format-col B]\n"
    "                       [--text1-col C ... --text10-col L] [--count-col M]\n"
    "Adds one barcode record per row of sheet N (default 1) of FILE (.xlsx, .xls, .ods, .csv),\n"
    "from the first row (default 1) to the last (default: the sheet's last row), to the active\n"
    "company. Columns are given by their letters A ... CG. --format gives every record that "
    "format\n"
    "(else the default one); --format-col reads it from a column instead where filled. Rows\n"
    "that are empty, or whose number the format refuses, are skipped and listed.\n";

struct Secenekler {
  QString root, in;
  ExcelGirisAyarlari a;
  bool yardim = false;
};

QString sayi(const QString& secenek, const QString& metin, int& hedef) {
  bool ok = false;
  const int n = metin.trimmed().toInt(&ok);
  if (!ok || n < 1)
    return QStringLiteral("%1 must be a whole number from 1 on, not '%2'").arg(secenek, metin);
  hedef = n;
  return {};
}

QString ayristir(const QStringList& args, Secenekler& s) {
  ExcelGirisAyarlari& a = s.a;
  a.ilk_satir = 1;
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
    } else if (sec == QLatin1String("--in")) {
      s.in = v;
    } else if (sec == QLatin1String("--sheet")) {
      hata = sayi(sec, v, a.sayfa);
    } else if (sec == QLatin1String("--first-row")) {
      hata = sayi(sec, v, a.ilk_satir);
    } else if (sec == QLatin1String("--last-row")) {
      int n = 0;
      hata = sayi(sec, v, n);
      a.son_satir = n;
    } else if (sec == QLatin1String("--number-col")) {
      a.numara_sutunu = v;
    } else if (sec == QLatin1String("--format")) {
      a.format = v;
    } else if (sec == QLatin1String("--format-col")) {
      a.format_sutunu = v;
    } else if (sec == QLatin1String("--count-col")) {
      a.adet_sutunu = v;
    } else if (sec.startsWith(QLatin1String("--text")) && sec.endsWith(QLatin1String("-col"))) {
      bool ok = false;
      const int n = sec.mid(6, sec.size() - 10).toInt(&ok);
      if (!ok || n < 1 || n > 10) return QStringLiteral("unknown option '%1'").arg(sec);
      a.yazi_sutunlari[n - 1] = v;
    } else {
      return QStringLiteral("unknown option '%1'").arg(sec);
    }
    if (!hata.isEmpty()) return hata;
  }
  if (s.yardim) return {};
  if (s.root.isEmpty()) return QStringLiteral("--root is required");
  if (s.in.isEmpty()) return QStringLiteral("--in is required");
  return giris_ayari_hatasi(a);
}

int hata(QTextStream& err, const QString& metin) {
  err << "kartelon import: " << metin << '\n';
  return 1;
}

}  // namespace

int verb_import(const QStringList& args, QTextStream& out, QTextStream& err) {
  Secenekler s;
  if (const QString h = ayristir(args, s); !h.isEmpty()) {
    err << "kartelon import: " << h << "\n\n" << kullanim;
    return 2;
  }
  if (s.yardim) {
    out << kullanim;
    return 0;
  }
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
    const ExcelGirisSonucu r =
        excelden_al(data, s.in, s.a, terminal_ilerlemesi(err, QStringLiteral("adding")));
    out << QStringLiteral("Added %1 barcode records from rows %2 to %3 of '%4' to company '%5'.\n")
               .arg(r.eklenen)
               .arg(r.ilk_satir)
               .arg(r.son_satir)
               .arg(s.in, data.aktif.FieldByName(QStringLiteral("KODU")).AsString());
    if (!r.atlananlar.empty()) {
      out << QStringLiteral("Skipped %1 rows:\n").arg(r.atlananlar.size());
      for (const AtlananSatir& a : r.atlananlar)
        out << QStringLiteral("  row %1: %2\n").arg(a.satir).arg(a.neden);
    }
    return 0;
  } catch (const ExcelHatasi& e) {
    return hata(err, e.metin());
  } catch (const DatabaseError& e) {
    return hata(err, e.message());
  }
}
