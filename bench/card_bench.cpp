// The label card on a large company: 1,000,000 barcode records and 100 designs, the current one
// with ten texts, three pictures and the barcode. Times opening the card (create, show, first
// paint), moving to the next record with the full redraw of the label preview, and the page
// preview of a 3 x 8 sheet. Each figure is the median of several runs.
//
//   card_bench [--records N] [--designs N] [--keep DIR]
//
// With --keep the company is built once in DIR and reused by later runs.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "store/toplu_ekleme.h"
#include "ui/card/bar_kart_U.h"
#include "ui/card/etiket_onizleme.h"
#include "ui/card/onizleme_alani.h"
#include "ui/card/sayfa_onizleme.h"
#include "ui/widgets/qrbarcode.h"

namespace {

const QString tasarim = QStringLiteral("Tezgah 3x8");

// Takes the vector by value, so sorting leaves the caller's copy alone; with an even count it
// picks the upper middle value (200 timings give index 100), and an empty vector gives 0.
double medyan(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Adds the active-company row only when the table is empty, so a company kept with --keep is not
// given a second row; the tables must be open before records or designs are added.
void sirket_ac(TData& data) {
  data.isyeri_klasoru_olustur(QStringLiteral("Veriler"));
  data.aktif.setDatabaseName(veri_dizini());
  data.aktif.Open();
  if (data.aktif.IsEmpty()) {
    data.aktif.Insert();
    data.aktif.FieldByName(QStringLiteral("KODU")).setAsString(QStringLiteral("Veriler"));
    data.aktif.Post();
  }
  data.tablolari_ac();
}

void kayitlari_ekle(TData& data, int adet) {
  Dataset& bb = data.bar_bilgi;
  // Returning early when enough records exist is what lets a kept company be reused; otherwise
  // only the missing records are added, numbered on from the current count.
  if (bb.RecordCount() >= adet) return;
  QElapsedTimer t;
  t.start();
  // The order of these field names must match the order of the values in each row below: number,
  // format, group, print count, design name, then the ten texts.
  QStringList alanlar{QStringLiteral("Numarasi"), QStringLiteral("Formati"),
                      QStringLiteral("Grubu"), QStringLiteral("BASKI_ADEDI"),
                      QStringLiteral("ALPHA3")};
  for (int n = 1; n <= 10; ++n) alanlar << QStringLiteral("YAZI_METNI_%1").arg(n);
  TopluEkleyici ekleyici(bb, alanlar, 20'000);
  for (int i = bb.RecordCount(); i < adet; ++i) {
    // The number is zero-padded to seven digits (i = 42 gives "K0000042"), and every record names
    // the design the card is set to open.
    std::vector<QVariant> d{QStringLiteral("K%1").arg(i, 7, 10, QLatin1Char('0')),
                            QStringLiteral("Code 128"), QStringLiteral("A"), 1, tasarim};
    for (int n = 1; n <= 10; ++n) d.push_back(QStringLiteral("Satır %1 / %2").arg(n).arg(i));
    ekleyici.ekle(d);
  }
  ekleyici.bitir();
  bb.Refresh();
  // Reports the target count, not how many records this call actually added.
  std::printf("built %d records in %.1f s\n", adet, t.elapsed() / 1000.0);
}

void dizaynlari_ekle(TData& data, int adet, const QString& resimler) {
  Dataset& dz = data.bar_dzyn;
  // Designs are likewise appended from the current count; only the one made last (number 100 with
  // the default count) is named after the tested design and has its ten texts and three pictures
  // switched on. If a kept company already has enough designs, none are inserted.
  for (int i = dz.RecordCount(); i < adet; ++i) {
    dz.Insert();
    const bool son = i == adet - 1;
    dz.FieldByName(QStringLiteral("DIZAYN_ADI"))
        .setAsString(son ? tasarim : QStringLiteral("Dizayn %1").arg(i + 1));
    for (int n = 1; n <= 10; ++n) {
      dz.FieldByName(QStringLiteral("Yazi_Ekle_%1").arg(n)).setAsBoolean(son);
      // Text tops step by two: text 1 at 2, text 10 at 20.
      dz.FieldByName(QStringLiteral("UST_%1").arg(n)).setAsInteger(n * 2);
    }
    for (int s : {31, 32, 33})
      dz.FieldByName(QStringLiteral("Rsm_Ekle_%1").arg(s)).setAsBoolean(son);
    dz.Post();  // its detail record follows
  }
  // The pictures of the last design, each time: a kept folder may have moved.
  dz.Locate(QStringLiteral("DIZAYN_ADI"), tasarim);
  Dataset& dt = data.bar_dzyn_dty;
  dt.Edit();
  // Each picture is a 120 x 120 coloured square with a circle, written into the temporary folder
  // and linked from the design's detail record.
  for (int s : {31, 32, 33}) {
    const QString yol = QDir(resimler).filePath(QStringLiteral("logo%1.png").arg(s));
    QImage r(120, 120, QImage::Format_ARGB32);
    r.fill(QColor::fromHsv(s * 40, 200, 220));
    QPainter(&r).drawEllipse(10, 10, 100, 100);
    r.save(yol);
    dt.FieldByName(QStringLiteral("Resim_Yolu_%1").arg(s)).setAsString(yol);
  }
  dt.Post();
}

struct Hedef {
  const char* ne;
  double deger;
  double sinir;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int kayitlar = 1'000'000, dizaynlar = 100;
  QString sakla;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == QLatin1String("--records")) kayitlar = args[i + 1].toInt();
    if (args[i] == QLatin1String("--designs")) dizaynlar = args[i + 1].toInt();
    if (args[i] == QLatin1String("--keep")) sakla = args[i + 1];
  }
  QTemporaryDir tmp;
  const QString kok = sakla.isEmpty() ? tmp.path() : sakla;
  QDir().mkpath(kok);
  // Settings go to an INI file in the temporary folder, so the run uses none of the user's own
  // settings, and the design chosen here is the one the card opens with.
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp.path());
  layOutProgramFolder(kok);
  TData data(kok);
  sirket_ac(data);
  kayitlari_ekle(data, kayitlar);
  dizaynlari_ekle(data, dizaynlar, tmp.path());
  data.g_ayar.Edit();
  data.g_ayar.FieldByName(QStringLiteral("LOGICAL35")).setAsBoolean(true);
  data.g_ayar.Post();
  QSettings().setValue(QStringLiteral("bar_kart/ComboBox_dizaynadi"), tasarim);
  std::printf("%d records, %d designs\n", data.bar_bilgi.RecordCount(),
              data.bar_dzyn.RecordCount());

  QElapsedTimer t;
  std::vector<double> acilis;
  // Five openings, each from the first record; the card is destroyed at the end of the block, and
  // the events its closing leaves are handled before the next timing starts.
  for (int i = 0; i < 5; ++i) {
    data.bar_bilgi.First();
    t.start();
    {
      Tbar_kart_F kart(data);
      kart.resize(1366, 768);
      kart.show();
      QApplication::processEvents();  // the first paint
      acilis.push_back(t.nsecsElapsed() / 1e6);
      kart.close();
    }
    QApplication::processEvents();
  }

  Tbar_kart_F kart(data);
  kart.resize(1366, 768);
  kart.show();
  QApplication::processEvents();
  std::vector<double> sonraki;
  // Each step moves one record forward and waits for the label preview's repaint, so the figure
  // covers the move and the redraw together.
  for (int i = 0; i < 200; ++i) {
    t.start();
    data.bar_bilgi.Next();
    QApplication::processEvents();  // the label preview is painted again
    sonraki.push_back(t.nsecsElapsed() / 1e6);
  }
  std::vector<double> sayfa;
  for (int i = 0; i < 30; ++i) {
    t.start();
    kart.buton_onizlemeClick();
    QApplication::processEvents();
    sayfa.push_back(t.nsecsElapsed() / 1e6);
  }
  // These readings are only printed, to show what the previews held; they do not decide the
  // result.
  const bool barkod = !kart.FTQRBarcode_Onizleme->isHidden();
  const auto gorunen = kart.Panel12->gorunen_slotlar();
  const int sayfadaki = kart.Panel_onizleme_alt->QRPreview1->barkod_sayisi();
  kart.close();

  // Limits in milliseconds, compared with the median of each series.
  const Hedef hedefler[] = {
      {"open card", medyan(acilis), 500},
      {"next record", medyan(sonraki), 16},
      {"page 3x8", medyan(sayfa), 100},
  };
  std::printf("label preview: %zu objects%s; page preview: %d barcodes\n", gorunen.size(),
              barkod ? " with the barcode" : ", no barcode", sayfadaki);
  bool tamam = true;
  for (const Hedef& h : hedefler) {
    // A figure must be strictly below its limit; any failure makes the exit code 1.
    const bool gecti = h.deger < h.sinir;
    tamam = tamam && gecti;
    std::printf("%-12s %8.1f ms median  (target < %.0f ms)  %s\n", h.ne, h.deger, h.sinir,
                gecti ? "PASS" : "FAIL");
  }
  return tamam ? 0 : 1;
}
