// Numbered series into a fresh catalogue: 100,000 generated records must take under 3 s and
// keep the process under 100 MB peak; 10,000 single-record posts, each flushed, are timed too.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "store/datam.h"
#include "store/dizinler.h"
#include "store/seri_numara.h"

namespace {

// Peak resident set size in MB, from /proc/self/status (VmHWM).
double tepe_bellek_mb() {
  // VmHWM is given in kB, so "VmHWM: 51200 kB" gives 50.0 MB; -1 when the file cannot be read or
  // has no such line.
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& satir : f.readAll().split('\n'))
    if (satir.startsWith("VmHWM:"))
      return satir.mid(6).trimmed().split(' ').first().toDouble() / 1024;
  return -1;
}

// A program folder with the company "Veriler" open.
struct Katalog {
  QTemporaryDir tmp;
  std::unique_ptr<TData> data;
  // The company row goes into aktif before tablolari_ac opens the tables; tmp is declared before
  // data, so the TData is destroyed before the temporary directory.
  Katalog() {
    layOutProgramFolder(tmp.path());
    data = std::make_unique<TData>(tmp.path());
    data->isyeri_klasoru_olustur(QStringLiteral("Veriler"));
    data->aktif.setDatabaseName(veri_dizini());
    data->aktif.Open();
    data->aktif.Insert();
    data->aktif.FieldByName(QStringLiteral("KODU")).setAsString(QStringLiteral("Veriler"));
    data->aktif.Post();
    data->tablolari_ac();
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  bool gecti = true;
  // --series-only skips the single-post timing, which never affects the result anyway.
  const bool yalniz_seri = app.arguments().contains(QStringLiteral("--series-only"));
  {
    Katalog k;
    SeriAyarlari a;
    a.adet = 100000;
    a.yazilar[0] = QStringLiteral("Ürün Adı");
    a.yazilar[2] = QStringLiteral("100 TL");
    QElapsedTimer t;
    t.start();
    // Passes only if all 100,000 records were added within 3 s and the process peak stayed under
    // 100 MB.
    const int eklenen = seri_olustur(*k.data, a);
    const double sn = t.elapsed() / 1000.0;
    const double mb = tepe_bellek_mb();
    const bool ok = eklenen == a.adet && sn < 3.0 && mb < 100.0;
    gecti = gecti && ok;
    std::printf("series: %d records in %.2f s, peak %.1f MB (target < 3 s, < 100 MB) %s\n", eklenen,
                sn, mb, ok ? "PASS" : "FAIL");
  }
  // A fresh catalogue, so the single posts do not land on top of the series.
  if (!yalniz_seri) {
    Katalog k;
    Dataset& ds = k.data->bar_bilgi;
    const int adet = 10000;
    QElapsedTimer t;
    t.start();
    // One Insert and Post per record, no batch; numbers run from 100000 to 109999.
    for (int i = 0; i < adet; ++i) {
      ds.Insert();
      ds.FieldByName(QStringLiteral("Numarasi")).setAsString(QString::number(100000 + i));
      ds.Post();
    }
    const double sn = t.elapsed() / 1000.0;
    std::printf("single posts: %d records in %.2f s (%.0f per second), each flushed\n", adet, sn,
                adet / sn);
  }
  // The overall result rests on the series alone.
  std::printf("%s\n", gecti ? "PASS" : "FAIL");
  return gecti ? 0 : 1;
}
