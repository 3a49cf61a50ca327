#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QProcess>

#include "../printing/kayitlar.h"
#include "../printing/ornek_katalog.h"
#include "decode.h"
#include "kartelon_cli.h"
#include "printing/etiket_stoku.h"
#include "scripted_prompter.h"

namespace {

CliRun stok(const QStringList& args) {
  return runKartelon(QStringList{"stock"} + args);
}

// Centres of the dark runs along one row or column of a grey page, as page coordinates in pixels
// (a run over pixels a to b covers a to b + 1).
std::vector<double> koyu_seritler(const QImage& sayfa, int sabit, bool yatay) {
  std::vector<double> out;
  const int n = yatay ? sayfa.width() : sayfa.height();
  int bas = -1;
  for (int i = 0; i <= n; ++i) {
    const bool koyu = i < n && qGray(yatay ? sayfa.pixel(i, sabit) : sayfa.pixel(sabit, i)) < 128;
    if (koyu && bas < 0) bas = i;
    if (!koyu && bas >= 0) {
      out.push_back((bas + i) / 2.0);
      bas = -1;
    }
  }
  return out;
}

}  // namespace

TEST(StockVerb, ListsSearchesAndNamesBadUserLines) {
  QTemporaryDir kok;
  QFile f(kullanici_stok_dosyasi(kok.path()));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(
      "Kendi\tRAF-40\tRaf etiketi\tA4\t21000\t29700\t4\t10\t4800\t2500\t300\t500\t200\t300\t0\n"
      "Kendi\tBOZUK\tTwo across, one label\tA4\t21000\t29700\t2\n");
  f.close();

  const CliRun hepsi = stok({"--root", kok.path()});
  ASSERT_EQ(hepsi.code, 0) << hepsi.err.toStdString();
  EXPECT_GT(hepsi.out.count('\n'), 1000);
  EXPECT_TRUE(hepsi.err.contains("etiket_stoklari.txt:2: 7 fields separated by tabs, 15 expected"))
      << hepsi.err.toStdString();

  const CliRun avery = stok({"--root", kok.path(), "--search", "avery l7160"});
  ASSERT_EQ(avery.code, 0);
  EXPECT_EQ(avery.out,
            "Avery\tL7160\tA4\t3 x 7\t63.99 x 38.1\t7.48, 15.49\t2.05, 0\tMailing labels\n");

  const CliRun kendi = stok({"--root", kok.path(), "--search", "RAF-40"});
  ASSERT_EQ(kendi.code, 0);
  EXPECT_EQ(kendi.out, "Kendi\tRAF-40\tA4\t4 x 10\t48 x 25\t3, 5\t2, 3\tRaf etiketi\t(user)\n");

  struct Durum {
    QStringList args;
    int kod;
    const char* hata;
  } durumlar[] = {
      {{"--search", "yokboyle"}, 1, "no label stock matches 'yokboyle'"},
      {{"--search"}, 2, "--search needs a value"},
      {{"--brand", "Avery"}, 2, "unknown option '--brand'"},
  };
  for (const Durum& d : durumlar) {
    const CliRun r = stok(QStringList{"--root", kok.path()} + d.args);
    EXPECT_EQ(r.code, d.kod) << d.args.join(' ').toStdString();
    EXPECT_TRUE(r.err.contains(d.hata)) << r.err.toStdString();
  }
}

// A design filled from a stock, printed to a 600 dpi PDF with label outlines: every outline edge
// stands within one device pixel of where the stock's own figures put it (worked by hand below,
// not read from the stock file), although 1/96 inch is more than six such pixels.
TEST(StockVerb, DesignFilledFromAStockPrintsItsLabelsWhereTheStockSays) {
  if (QProcess::execute("pdftoppm", {"-v"}) < 0) GTEST_SKIP() << "pdftoppm not installed";
  struct Durum {
    const char* stok;
    const char* kagit;
    double kagitEni;  // mm
    int yatayda, dikeyde;
    double sol, ust, en, boy, araYatay, araDikey;  // mm
  } durumlar[] = {
      // Avery L7160 (A4): 7.48 mm left and 15.49 mm top margin, 63.99 x 38.1 mm labels, 2.05 mm
      // apart across, touching down.
      {"Avery L7160", "A4", 210, 3, 7, 7.48, 15.49, 63.99, 38.1, 2.05, 0},
      // Avery 5164 (Letter): 4 x 3 1/3 in labels (101.6 x 84.67 mm), 0.156 in (3.97 mm) left and
      // 0.5 in (12.7 mm) top margin, 0.1875 in (4.76 mm) apart across, touching down.
      {"Avery 5164", "Letter", 215.9, 2, 3, 3.97, 12.7, 101.6, 84.67, 4.76, 0},
  };
  constexpr int dpi = 600;
  const auto px = [](double mm) { return mm * dpi / 25.4; };
  for (const Durum& c : durumlar) {
    SCOPED_TRACE(c.stok);
    ScriptedPrompter prompter;
    OrnekKatalog katalog;
    const auto bulunan = stok_ara(yerlesik_stoklar(), c.stok);
    ASSERT_FALSE(bulunan.empty());
    const EtiketStoku& s = *bulunan.front();
    ASSERT_EQ(stok_adi(s), c.stok);
    katalog.dizayn_ekle("Stok", a4_3x8());
    stoku_uygula(katalog.data->bar_dzyn, s);
    katalog.data->bar_dzyn.Post();
    const int adet = c.yatayda * c.dikeyde;
    katalog.kayit_ekle("KRT0001", adet);
    katalog.kapat();

    const QString pdf = katalog.tmp.filePath("stok.pdf");
    const CliRun r = runKartelon(
        {"print", "--root", katalog.root, "--out", pdf, "--design", "Stok", "--frames"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("%1 labels on 1 sheet").arg(adet));
    QImageReader::setAllocationLimit(512);  // a page at 600 dpi is about 140 MB once read
    const std::vector<QImage> sayfalar = pdfPages(pdf, dpi);
    QImageReader::setAllocationLimit(128);
    ASSERT_EQ(sayfalar.size(), 1u);
    const QImage& sayfa = sayfalar[0];
    EXPECT_EQ(s.kagit, c.kagit);
    // The PDF gives the paper in whole points.
    EXPECT_NEAR(sayfa.width(), px(c.kagitEni), 3) << "the stock's paper";

    // The largest distance from an expected edge to the nearest outline drawn across the scan.
    double enKotu = 0;
    const auto sapma = [&](const std::vector<double>& seritler, double beklenen) {
      double d = 1e9;
      for (double x : seritler) d = std::min(d, std::abs(x - beklenen));
      enKotu = std::max(enKotu, d);
      return d;
    };
    const size_t kenarlar = c.araYatay > 0 ? 2 * c.yatayda : c.yatayda + 1;
    for (int satir = 0; satir < c.dikeyde; ++satir) {
      const double ust = c.ust + satir * (c.boy + c.araDikey);
      const std::vector<double> yatay = koyu_seritler(sayfa, int(px(ust + 1)), true);
      EXPECT_EQ(yatay.size(), kenarlar) << "row " << satir;
      for (int sutun = 0; sutun < c.yatayda; ++sutun) {
        const double sol = c.sol + sutun * (c.en + c.araYatay);
        EXPECT_LE(sapma(yatay, px(sol)), 1.0) << "row " << satir << " label " << sutun << " left";
        EXPECT_LE(sapma(yatay, px(sol + c.en)), 1.0)
            << "row " << satir << " label " << sutun << " right";
        if (satir > 0) continue;
        const std::vector<double> dikey = koyu_seritler(sayfa, int(px(sol + 1)), false);
        for (int r = 0; r < c.dikeyde; ++r) {
          const double y = c.ust + r * (c.boy + c.araDikey);
          EXPECT_LE(sapma(dikey, px(y)), 1.0) << "column " << sutun << " label " << r << " top";
          EXPECT_LE(sapma(dikey, px(y + c.boy)), 1.0)
              << "column " << sutun << " label " << r << " bottom";
        }
      }
    }
    RecordProperty(std::string("worst_edge_px_") + c.stok, std::to_string(enKotu));
    std::printf("%s: worst outline edge %.2f device pixels from the stock's place\n", c.stok,
                enKotu);
  }
}
