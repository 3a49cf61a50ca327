// The barcode list on a large company: 1,000,000 barcode records. Times opening the list window
// (create, show, first paint), jumping to the last record with the grid scrolled there, a prefix
// filter on the number (typed in another case), a case-blind prefix filter on a text with Turkish
// letters (no index: every record is read), "Tümünü Seç" over every listed record, a bulk text
// update and a bulk delete of 100,000 listed records, one key stroke in the barcode search, and
// the check for numbers the catalogue already holds before a series of 20 and an import of
// 100,000 rows. Peak memory is read at the end. Each timing is the median of a few runs where the
// work can be repeated.
//
//   list_bench [--records N] [--keep DIR]
//
// With --keep the company is built once in DIR and reused by later runs (the bulk delete removes
// 100,000 records, which the next run adds back).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "store/datam.h"
#include "store/dizinler.h"
#include "store/tekrar_denetimi.h"
#include "store/toplu_ekleme.h"
#include "store/toplu_guncelleme.h"
#include "ui/list/arama_U.h"
#include "ui/list/rbc_lst_U.h"
#include "ui/widgets/dataset_grid.h"

namespace {

double medyan(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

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
  if (data.bar_dzyn.IsEmpty()) {
    data.bar_dzyn.Insert();
    data.bar_dzyn.FieldByName(QStringLiteral("DIZAYN_ADI")).setAsString(QStringLiteral("Raf"));
    data.bar_dzyn.Post();
  }
}

// Records numbered K0000000 ...; the last 100,000 are in group "Z", the rest in "A".
void kayitlari_ekle(TData& data, int adet) {
  Dataset& bb = data.bar_bilgi;
  if (bb.RecordCount() >= adet) return;
  QElapsedTimer t;
  t.start();
  QStringList alanlar{QStringLiteral("Numarasi"), QStringLiteral("Formati"),
                      QStringLiteral("Grubu"), QStringLiteral("BASKI_ADEDI"),
                      QStringLiteral("ALPHA3")};
  for (int n = 1; n <= 10; ++n) alanlar << QStringLiteral("YAZI_METNI_%1").arg(n);
  const int ilk = bb.RecordCount();
  {
    TopluEkleyici ekleyici(bb, alanlar, 20'000);
    for (int i = ilk; i < adet; ++i) {
      const bool son = i >= adet - 100'000;
      std::vector<QVariant> d{
          QStringLiteral("K%1").arg(i, 7, 10, QLatin1Char('0')), QStringLiteral("Code 128"),
          son ? QStringLiteral("Z") : QStringLiteral("A"), 1, QStringLiteral("Raf")};
      for (int n = 1; n <= 10; ++n) d.push_back(QStringLiteral("Satır %1 / %2").arg(n).arg(i));
      ekleyici.ekle(d);
    }
    ekleyici.bitir();
  }
  bb.Refresh();
  std::printf("built %d records in %.1f s\n", adet - ilk, t.elapsed() / 1000.0);
}

long tepe_bellek_kb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& satir : f.readAll().split('\n'))
    if (satir.startsWith("VmHWM:")) return satir.mid(6).trimmed().split(' ').first().toLong();
  return 0;
}

struct Hedef {
  const char* ne;
  double deger;
  double sinir;
  const char* birim;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int kayitlar = 1'000'000;
  QString sakla;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == QLatin1String("--records")) kayitlar = args[i + 1].toInt();
    if (args[i] == QLatin1String("--keep")) sakla = args[i + 1];
  }
  QTemporaryDir tmp;
  const QString kok = sakla.isEmpty() ? tmp.path() : sakla;
  QDir().mkpath(kok);
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp.path());
  layOutProgramFolder(kok);
  TData data(kok);
  sirket_ac(data);
  kayitlari_ekle(data, kayitlar);
  std::printf("%d records\n", data.bar_bilgi.RecordCount());

  QElapsedTimer t;
  std::vector<double> acilis, sona, suzme, metin_suzme, arama;
  for (int i = 0; i < 3; ++i) {
    data.bar_bilgi.First();
    t.start();
    Trbc_lst_F liste(data);
    liste.resize(1366, 768);
    liste.show();
    QApplication::processEvents();  // the first screen painted
    acilis.push_back(t.nsecsElapsed() / 1e6);

    t.start();
    data.bar_bilgi.Last();  // the grid follows the cursor
    QApplication::processEvents();
    sona.push_back(t.nsecsElapsed() / 1e6);
    if (i == 0 && liste.DBGrid1->verticalScrollBar()->value() !=
                      liste.DBGrid1->verticalScrollBar()->maximum())
      std::printf("warning: the grid did not scroll to the end\n");

    liste.Edit_numara->setText(QStringLiteral("k09999"));
    t.start();
    liste.FiltreleClick();
    QApplication::processEvents();
    suzme.push_back(t.nsecsElapsed() / 1e6);
    if (i == 0) std::printf("number filter 'k09999*': %d records\n", data.bar_bilgi.RecordCount());
    liste.TumuClick();

    liste.Edit_yazi[0]->setText(QStringLiteral("SATIR 1 / 12345"));
    t.start();
    liste.FiltreleClick();
    QApplication::processEvents();
    metin_suzme.push_back(t.nsecsElapsed() / 1e6);
    if (i == 0 && kayitlar > 123459 && data.bar_bilgi.RecordCount() != 11)
      std::printf("warning: the text filter listed %d records\n", data.bar_bilgi.RecordCount());
    liste.TumuClick();
    liste.close();
  }

  Trbc_lst_F liste(data);
  liste.resize(1366, 768);
  liste.show();
  QApplication::processEvents();
  t.start();
  liste.TumunuSecClick();
  QApplication::processEvents();
  const double sec = t.nsecsElapsed() / 1e6;
  liste.SecimleriKaldirClick();

  liste.ComboBox_grup->setEditText(QStringLiteral("Z"));
  liste.FiltreleClick();
  t.start();
  liste.alan_degistir(QStringLiteral("YAZI_METNI_4"), QStringLiteral("Güncel"), 0);
  QApplication::processEvents();
  const double guncelle = t.nsecsElapsed() / 1e6;

  {
    data.bar_bilgi.Last();
    Tbar_arama_F a(data, &liste);
    a.show();
    QApplication::processEvents();
    const QString numara = QStringLiteral("K%1").arg(kayitlar / 2, 7, 10, QLatin1Char('0'));
    for (QChar c : numara) {
      t.start();
      QTest::keyClick(a.Edit_ara, c.toLatin1());
      QApplication::processEvents();
      arama.push_back(t.nsecsElapsed() / 1e6);
    }
    if (data.bar_bilgi_arama.FieldByName(QStringLiteral("Numarasi")).AsString() != numara)
      std::printf("warning: the search did not reach %s\n", qPrintable(numara));
    a.reject();
  }

  // Numbers already in the catalogue: a series run again, and an import of 100,000 rows of
  // which every second one is there.
  QStringList seri, ithal;
  for (int i = 0; i < 20; ++i)
    seri << QStringLiteral("K%1").arg(kayitlar / 3 + i, 7, 10, QLatin1Char('0'));
  for (int i = 0; i < 100'000; ++i)
    ithal << QStringLiteral("K%1").arg(i % 2 ? i : kayitlar + i, 7, 10, QLatin1Char('0'));
  t.start();
  const TekrarRaporu seri_tekrar = tekrarlari_bul(data, seri);
  const double seri_denetimi = t.nsecsElapsed() / 1e6;
  t.start();
  const TekrarRaporu ithal_tekrar = tekrarlari_bul(data, ithal);
  const double ithal_denetimi = t.nsecsElapsed() / 1e6;
  std::printf("repeats found: %d of 20, %d of 100000\n", seri_tekrar.katalogda,
              ithal_tekrar.katalogda);

  t.start();
  const TopluSonuc silinen = listelenenleri_sil(data, data.bar_bilgi);
  QApplication::processEvents();
  const double sil = t.nsecsElapsed() / 1e6;
  std::printf("deleted %d of %d listed\n", silinen.kaydedilen, silinen.toplam);
  liste.close();
  // A kept company goes back to its full size for the next run (and for looking at it).
  if (!sakla.isEmpty()) kayitlari_ekle(data, kayitlar);

  const double bellek = tepe_bellek_kb() / 1024.0;
  const Hedef hedefler[] = {
      {"open list", medyan(acilis), 1000, "ms"},
      {"jump to last", medyan(sona), 100, "ms"},
      {"prefix filter", medyan(suzme), 200, "ms"},
      {"text filter", medyan(metin_suzme), 1500, "ms"},
      {"select all 1M", sec, 5000, "ms"},
      {"update 100k", guncelle, 5000, "ms"},
      {"delete 100k", sil, 5000, "ms"},
      {"search key", *std::max_element(arama.begin(), arama.end()), 50, "ms"},
      {"repeats 20", seri_denetimi, 50, "ms"},
      {"repeats 100k", ithal_denetimi, 2000, "ms"},
      {"peak memory", bellek, 300, "MB"},
  };
  bool tamam = true;
  for (const Hedef& h : hedefler) {
    const bool gecti = h.deger < h.sinir;
    tamam = tamam && gecti;
    std::printf("%-14s %9.1f %s  (target < %.0f %s)  %s\n", h.ne, h.deger, h.birim, h.sinir,
                h.birim, gecti ? "PASS" : "FAIL");
  }
  return tamam ? 0 : 1;
}
