// Conversion of an old Paradox data folder: 100,000 barcode records and 100 designs with their
// details must convert in under 5 s (read, written, upgraded, checked and put in place), with
// memory that does not grow with the number of records.
//
//   paradox_bench [--records N]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "../tests/legacy/paradox_yazici.h"
#include "legacy/paradox_donusumu.h"
#include "store/dizinler.h"

namespace {

// Peak resident set size in MB, from /proc/self/status (VmHWM).
double tepe_bellek_mb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& satir : f.readAll().split('\n'))
    if (satir.startsWith("VmHWM:"))
      return satir.mid(6).trimmed().split(' ').first().toDouble() / 1024;
  return -1;
}

// An old data folder: the shared tables, and the company "Veriler" with `kayit` records and
// `dizayn` designs, each with its detail record.
void eski_klasor(const QString& veri, int kayit, int dizayn) {
  QDir().mkpath(veri + "/Veriler");
  {
    ParadoxYazici y(
        veri + "/isyeri.DB",
        {{"AUTO_ISYERINO", pxfAutoInc, 4}, {"KODU", pxfAlpha, 8}, {"ADI", pxfAlpha, 50}}, 1254);
    y.ekle({{}, QByteArray("Veriler"), QByteArray("\xDE") + "irket"});
  }
  {
    ParadoxYazici y(veri + "/aktif.db",
                    {{"AKTIFISYERINO", pxfNumber, 8}, {"KODU", pxfAlpha, 8}, {"ADI", pxfAlpha, 50}},
                    1254);
    y.ekle({1.0, QByteArray("Veriler"), QByteArray("\xDE") + "irket"});
  }
  {
    ParadoxYazici y(veri + "/Veriler/barbilgi.DB",
                    {{"AUTO_BARBILGI_NO", pxfAutoInc, 4},
                     {"Numarasi", pxfAlpha, 255},
                     {"Formati", pxfAlpha, 100},
                     {"YAZI_METNI_1", pxfAlpha, 255},
                     {"YAZI_METNI_2", pxfAlpha, 255},
                     {"YAZI_METNI_3", pxfAlpha, 255},
                     {"Grubu", pxfAlpha, 255},
                     {"SECILDI", pxfLogical, 1},
                     {"BASKI_ADEDI", pxfNumber, 8},
                     {"ALPHA3", pxfAlpha, 30}},
                    1254);
    for (int i = 1; i <= kayit; ++i)
      y.ekle({{},
              QByteArray::number(8690000000000LL + i),
              QByteArray("EAN 13"),
              QByteArray("\xDC") + "r\xFC" + "n " + QByteArray::number(i),
              QByteArray("100 TL"),
              QByteArray("ST") + QByteArray::number(i),
              QByteArray("A"),
              long(i % 2),
              double(i % 5),
              QByteArray("Dizayn-") + QByteArray::number(i % dizayn + 1)});
  }
  {
    ParadoxYazici y(veri + "/Veriler/bardzyn.DB",
                    {{"AUTO_BARDZYN_NO", pxfAutoInc, 4},
                     {"DIZAYN_ADI", pxfAlpha, 30},
                     {"Kagit_Boyutu", pxfAlpha, 255},
                     {"ETIKET_ENI", pxfNumber, 8},
                     {"ETIKET_BOYU", pxfNumber, 8},
                     {"Yazi_Ekle_1", pxfLogical, 1}},
                    1254);
    for (int i = 1; i <= dizayn; ++i)
      y.ekle({{}, QByteArray("Dizayn-") + QByteArray::number(i), QByteArray("A4"), 60.0, 30.0, 1L});
  }
  {
    ParadoxYazici y(veri + "/Veriler/bardzyn_dty.DB",
                    {{"AUTO_BARDZYN_DETAY_NO", pxfAutoInc, 4},
                     {"BARDZYN_NO", pxfNumber, 8},
                     {"SOL_21", pxfNumber, 8},
                     {"UST_21", pxfNumber, 8}},
                    1254);
    for (int i = 1; i <= dizayn; ++i) y.ekle({{}, double(i), 2.0, 3.0});
  }
}

struct Olcum {
  double saniye;
  double bellek;
};

Olcum donustur(int kayit) {
  QTemporaryDir tmp;
  const QString kok = tmp.filePath("kartelon"), veri = kok + "/DATA";
  eski_klasor(veri, kayit, 100);
  QElapsedTimer t;
  t.start();
  const ParadoxDonusumRaporu r = paradox_klasorunu_donustur({veri, kok, {}});
  const double s = t.nsecsElapsed() / 1e9;
  program_dizinini_ata({});
  if (r.sorun_sayisi() != 0)
    std::printf("%d problems:\n%s", r.sorun_sayisi(), qPrintable(r.metin()));
  return {s, tepe_bellek_mb()};
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int kayit = 100'000;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i)
    if (args[i] == QLatin1String("--records")) kayit = args[i + 1].toInt();
  // A tenth first: memory that grew with the records would show as a higher peak afterwards.
  const Olcum az = donustur(kayit / 10);
  const Olcum cok = donustur(kayit);
  std::printf("conversion of %d records and 100 designs: %.2f s  (target < 5 s)  %s\n", kayit,
              cok.saniye, cok.saniye < 5 ? "ok" : "SLOW");
  std::printf(
      "peak memory: %.1f MB after %d records, %.1f MB after %d  (target: flat, within "
      "10 MB)  %s\n",
      az.bellek, kayit / 10, cok.bellek, kayit, cok.bellek - az.bellek < 10 ? "ok" : "GROWS");
  return 0;
}
