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

// Centres (pixels) of the dark runs along one row or column of a grey page.
std::vector<double> koyu_seritler(const QImage& sayfa, int sabit, bool yatay) {
  std::vector<double> out;
  const int n = yatay ? sayfa.width() : sayfa.height();
  int bas = -1;
  for (int i = 0; i <= n; ++i) {
    const bool koyu = i < n && qGray(yatay ? sayfa.pixel(i, sabit) : sayfa.pixel(sabit, i)) < 128;
    if (koyu && bas < 0) bas = i;
    if (!koyu && bas >= 0) {
      out.push_back((bas + i - 1) / 2.0);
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

TEST(StockVerb, DesignFilledFromAStockPrintsItsLabelsWhereTheStockSays) {
  if (QProcess::execute("pdftoppm", {"-v"}) < 0) GTEST_SKIP() << "pdftoppm not installed";
  ScriptedPrompter prompter;
  OrnekKatalog katalog;
  const auto bulunan = stok_ara(yerlesik_stoklar(), "Avery L7160");
  ASSERT_FALSE(bulunan.empty());
  const EtiketStoku& s = *bulunan.front();
  katalog.dizayn_ekle("Stok", a4_3x8());
  stoku_uygula(katalog.data->bar_dzyn, s);
  katalog.data->bar_dzyn.Post();
  katalog.kayit_ekle("KRT0001", 21);
  katalog.kapat();

  const QString pdf = katalog.tmp.filePath("stok.pdf");
  const CliRun c =
      runKartelon({"print", "--root", katalog.root, "--out", pdf, "--design", "Stok", "--frames"});
  ASSERT_EQ(c.code, 0) << c.err.toStdString();
  EXPECT_EQ(c.out.trimmed(), "21 labels on 1 sheet");
  const int dpi = 600;
  QImageReader::setAllocationLimit(512);  // an A4 page at 600 dpi is about 140 MB once read
  const std::vector<QImage> sayfalar = pdfPages(pdf, dpi);
  QImageReader::setAllocationLimit(128);
  ASSERT_EQ(sayfalar.size(), 1u);
  const QImage& sayfa = sayfalar[0];
  const auto px = [dpi](double mm) { return mm * dpi / 25.4; };
  // Designs place labels in report units (1/96 inch), so a frame's edge stands within one such
  // pixel of the stock's exact position: 6.25 pixels at 600 dpi.
  const double tolerans = dpi / 96.0;
  const auto yakin = [&](const std::vector<double>& seritler, double beklenen) {
    return std::any_of(seritler.begin(), seritler.end(),
                       [&](double x) { return std::abs(x - beklenen) <= tolerans; });
  };
  // Avery L7160 by hand: 7.48 mm left and 15.49 mm top margin, 63.99 x 38.1 mm labels, 2.05 mm
  // apart across, touching down.
  for (int r = 0; r < 7; ++r) {
    const double ust = 15.49 + r * 38.1;
    const std::vector<double> yatay = koyu_seritler(sayfa, int(px(ust + 1)), true);
    for (int k = 0; k < 3; ++k) {
      const double sol = 7.48 + k * (63.99 + 2.05);
      EXPECT_TRUE(yakin(yatay, px(sol))) << "row " << r << " label " << k << " left edge";
      EXPECT_TRUE(yakin(yatay, px(sol + 63.99))) << "row " << r << " label " << k << " right";
      if (r == 0) {
        const std::vector<double> dikey = koyu_seritler(sayfa, int(px(sol + 1)), false);
        for (int rr = 0; rr <= 7; ++rr)
          EXPECT_TRUE(yakin(dikey, px(15.49 + rr * 38.1))) << "column " << k << " edge " << rr;
      }
    }
    EXPECT_EQ(koyu_seritler(sayfa, int(px(ust + 1)), true).size(), 6u) << "row " << r;
  }
  EXPECT_EQ(s.kagit, "A4");
  EXPECT_NEAR(sayfa.width(), px(210), 3) << "an A4 page";
}
