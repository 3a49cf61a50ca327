// Backup and restore of a company of 1,000,000 barcode records: the backup (snapshots of every
// table, synced, renamed into place) must take under 3 s, the restore of that backup (every file
// checked, copied, synced and swapped in, the previous data kept aside) under 5 s.
//
//   backup_bench [--records N] [--keep DIR]   (--keep reuses the catalogue built in DIR)
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "store/datam.h"
#include "store/dizinler.h"
#include "store/geri_yukleme.h"
#include "store/prompter.h"
#include "store/seri_numara.h"
#include "store/yedekleme.h"

namespace {

// Answers every question with its first button and keeps quiet.
class SessizPrompter final : public Prompter {
 public:
  void message(const QString&, const QString&, PromptIcon) override {}
  PromptButton question(const QString&, const QString&, PromptIcon, PromptButtons,
                        PromptButton) override {
    return PromptButton::Yes;
  }
  QString openFile(const QString&, const QString&, const QString&) override { return {}; }
  QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
  QString chooseFolder(const QString&, const QString&) override { return {}; }
  QString input(const QString&, const QString&, const QString&) override { return {}; }
};

qint64 boyut(const QString& klasor) {
  qint64 toplam = 0;
  QDirIterator it(klasor, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    toplam += it.fileInfo().size();
  }
  return toplam;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int kayit = 1'000'000;
  QString sakla;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == QLatin1String("--records")) kayit = args[i + 1].toInt();
    if (args[i] == QLatin1String("--keep")) sakla = args[i + 1];
  }
  SessizPrompter sessiz;
  setPrompter(&sessiz);

  QTemporaryDir tmp;
  const QString kok = sakla.isEmpty() ? tmp.path() : sakla;
  QDir().mkpath(kok);
  layOutProgramFolder(kok);
  TData data(kok);
  for (Dataset* ds : {&data.isyeri, &data.g_ayar, &data.aktif}) {
    ds->setDatabaseName(veri_dizini());
    ds->Open();
  }
  if (data.isyeri.IsEmpty()) {
    data.isyeri.Insert();
    data.isyeri.FieldByName(QStringLiteral("KODU")).setAsString(QStringLiteral("Veriler"));
    data.isyeri.FieldByName(QStringLiteral("ADI")).setAsString(QStringLiteral("İşyeri Adı"));
    data.isyeri.Post();
    data.aktif_isyerini_yaz();
  }
  data.tablolari_ac();
  QElapsedTimer sure;
  if (data.bar_bilgi.RecordCount() < kayit) {
    sure.start();
    SeriAyarlari a;
    a.adet = kayit - data.bar_bilgi.RecordCount();
    a.onek = QStringLiteral("869");
    a.baslangic = QStringLiteral("100000000");
    a.basamak = 9;
    a.yazilar[0] = QStringLiteral("Ürün adı");
    a.yazilar[1] = QStringLiteral("Açıklama satırı");
    seri_olustur(data, a);
    std::printf("built %d records in %.1f s\n", data.bar_bilgi.RecordCount(),
                sure.elapsed() / 1000.0);
  }
  const int adet = data.bar_bilgi.RecordCount();
  const QString hedef = QDir(kok).filePath(QStringLiteral("bench-yedek"));
  QDir(hedef).removeRecursively();
  QDir().mkpath(hedef);

  sure.start();
  const YedekSonucu yedek = yedekle(data, veri_dizini(), hedef, {YedekKapsami::Tur::Tumu, {}});
  const double yedek_s = sure.nsecsElapsed() / 1e9;
  if (!yedek.tamam()) {
    std::printf("backup failed: %s\n", qPrintable(yedek.hata));
    return 1;
  }
  std::printf("backup of %d records: %.2f s, %.1f MB written to %s\n", adet, yedek_s,
              boyut(yedek.klasor) / 1048576.0, qPrintable(yedek.klasor));

  // Where the restore's time goes: the time at the first report of each step.
  double evreler[5] = {-1, -1, -1, -1, -1};
  GeriYuklemeIstegi istek{yedek.klasor, veri_dizini(), hedef, {}, {}};
  istek.adim = [&](GeriYuklemeAdimi adim, int, int) {
    double& e = evreler[int(adim)];
    if (e < 0) e = sure.nsecsElapsed() / 1e9;
  };
  sure.start();
  const GeriYuklemeRaporu r = geri_yukle(data, istek);
  const double geri_s = sure.nsecsElapsed() / 1e9;
  std::printf(
      "restore of that backup: %.2f s (%d records after it); checks from %.2f s, "
      "copies from %.2f s, done at %.2f s, in place at %.2f s\n",
      geri_s, data.bar_bilgi.RecordCount(), evreler[0], evreler[1], evreler[2], evreler[4]);
  // The data kept aside is as big as the catalogue; a kept catalogue keeps only one.
  QDir(r.ayrilan_klasor).removeRecursively();
  QDir(hedef).removeRecursively();

  struct Hedef {
    const char* ne;
    double deger, sinir;
  };
  const Hedef hedefler[] = {{"backup", yedek_s, 3.0}, {"restore", geri_s, 5.0}};
  bool tamam = data.bar_bilgi.RecordCount() == adet;
  for (const Hedef& h : hedefler) {
    const bool gecti = h.deger < h.sinir;
    tamam = tamam && gecti;
    std::printf("%-8s %6.2f s  (target < %.0f s)  %s\n", h.ne, h.deger, h.sinir,
                gecti ? "PASS" : "FAIL");
  }
  setPrompter(nullptr);
  return tamam ? 0 : 1;
}
