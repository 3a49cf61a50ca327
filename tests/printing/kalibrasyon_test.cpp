#include <gtest/gtest.h>

#include <QImageReader>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "decode.h"
#include "gecici_ayarlar.h"
#include "printing/cikti.h"
#include "printing/yazici_kalibrasyonu.h"

namespace {

class Kalibrasyon : public ::testing::Test {
 protected:
  void SetUp() override {
    // An A4 page at 600 dpi is about 140 MB once read.
    QImageReader::setAllocationLimit(512);
  }
  void TearDown() override { QImageReader::setAllocationLimit(128); }
  GeciciAyarlar ayarlar;
  QTemporaryDir tmp;
};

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

constexpr int dpi = 600;
double px(double mm) {
  return mm * dpi / 25.4;
}

void pdf_yazicisi(QPrinter& p, const QString& yol) {
  p.setOutputFormat(QPrinter::PdfFormat);
  p.setOutputFileName(yol);
}

}  // namespace

TEST_F(Kalibrasyon, StoredPerPrinterUnderAnyNameAndCheckedWhenRead) {
  const QString ad = QStringLiteral("Ofis/Kat 2\\HP LaserJet %1");
  yazici_kalibrasyonunu_kaydet(ad, {2, -1, 1.01, 0.99});
  yazici_kalibrasyonunu_kaydet(QStringLiteral("Ofis"), {0.5, 0, 1, 1});
  QSettings().sync();
  EXPECT_EQ(yazici_kalibrasyonu(ad), (YaziciKalibrasyonu{2, -1, 1.01, 0.99}));
  EXPECT_EQ(yazici_kalibrasyonu(QStringLiteral("Ofis")), (YaziciKalibrasyonu{0.5, 0, 1, 1}));
  EXPECT_TRUE(yazici_kalibrasyonu(QStringLiteral("Başka")).bos());
  // A scale typed as a percentage would shrink every label to nothing: it reads as no scale.
  yazici_kalibrasyonunu_kaydet(QStringLiteral("Yanlis"), {1, 1, 101, 0});
  EXPECT_EQ(yazici_kalibrasyonu(QStringLiteral("Yanlis")), (YaziciKalibrasyonu{1, 1, 1, 1}));
  // Setting it back to none forgets it.
  yazici_kalibrasyonunu_kaydet(ad, {});
  EXPECT_TRUE(yazici_kalibrasyonu(ad).bos());
  EXPECT_FALSE(QSettings().allKeys().join(' ').contains("HP"));
}

TEST_F(Kalibrasyon, OffsetAndScaleMoveAndStretchAPrintedSheetExactly) {
  if (QProcess::execute("pdftoppm", {"-v"}) < 0) GTEST_SKIP() << "pdftoppm not installed";
  // One frame from 1 to 5 inches across and 2 to 7 inches down (report units of 1/96 inch).
  Sheet s;
  s.page.kagitAdi = QStringLiteral("A4");
  s.page.kagitMm = QSizeF(210, 297);
  s.items.push_back(FrameItem{QRect(96, 192, 384, 480)});

  // A PDF printer takes no calibration by itself, even one stored for its (empty) name.
  yazici_kalibrasyonunu_kaydet(QString(), {5, 5, 1, 1});
  yazici_kalibrasyonunu_kaydet(QStringLiteral("Etiket Yazıcısı"), {2, -1, 1.01, 1.01});
  struct Durum {
    const char* ad;
    bool kalibre;
    double sol, sag, ust, alt;  // expected frame edges, mm from the paper's corner
  } durumlar[] = {
      {"duz", false, 25.4, 127.0, 50.8, 177.8},
      // x' = 2 + 1.01 x, y' = -1 + 1.01 y
      {"kalibre", true, 2 + 1.01 * 25.4, 2 + 1.01 * 127.0, -1 + 1.01 * 50.8, -1 + 1.01 * 177.8},
  };
  for (const Durum& d : durumlar) {
    const QString yol = tmp.filePath(QString::fromLatin1(d.ad) + ".pdf");
    QPrinter yazici(QPrinter::HighResolution);
    pdf_yazicisi(yazici, yol);
    YaziciHedefi hedef(yazici);
    EXPECT_TRUE(hedef.kalibrasyon().bos()) << d.ad;
    if (d.kalibre) hedef.kalibrasyonu_ver(yazici_kalibrasyonu(QStringLiteral("Etiket Yazıcısı")));
    ASSERT_TRUE(hedef.sayfa(s)) << hedef.hata().toStdString();
    ASSERT_TRUE(hedef.bitir()) << hedef.hata().toStdString();

    const std::vector<QImage> sayfalar = pdfPages(yol, dpi);
    ASSERT_EQ(sayfalar.size(), 1u) << d.ad;
    const std::vector<double> yatay =
        koyu_seritler(sayfalar[0], int(px((d.ust + d.alt) / 2)), true);
    const std::vector<double> dikey =
        koyu_seritler(sayfalar[0], int(px((d.sol + d.sag) / 2)), false);
    ASSERT_EQ(yatay.size(), 2u) << d.ad;
    ASSERT_EQ(dikey.size(), 2u) << d.ad;
    // Within one pixel of the page at 600 dpi (0.04 mm).
    EXPECT_NEAR(yatay[0], px(d.sol), 1.0) << d.ad;
    EXPECT_NEAR(yatay[1], px(d.sag), 1.0) << d.ad;
    EXPECT_NEAR(dikey[0], px(d.ust), 1.0) << d.ad;
    EXPECT_NEAR(dikey[1], px(d.alt), 1.0) << d.ad;
  }
}

TEST_F(Kalibrasyon, CalibrationPageHasRulersAndCrosshairsWhereItSays) {
  if (QProcess::execute("pdftoppm", {"-v"}) < 0) GTEST_SKIP() << "pdftoppm not installed";
  const QString yol = tmp.filePath("kalibrasyon.pdf");
  QPrinter yazici(QPrinter::HighResolution);
  pdf_yazicisi(yazici, yol);
  yazici.setPageSize(QPageSize(QPageSize::A4));
  ASSERT_EQ(kalibrasyon_sayfasini_yazdir(yazici, QStringLiteral("Ofis Yazıcısı")), QString());
  const std::vector<QImage> sayfalar = pdfPages(yol, dpi);
  ASSERT_EQ(sayfalar.size(), 1u);
  const QImage& p = sayfalar[0];
  const auto yakin = [](const std::vector<double>& v, double beklenen) {
    return std::any_of(v.begin(), v.end(), [&](double x) { return std::abs(x - beklenen) <= 1; });
  };
  // Ruler marks every millimetre along the top edge (read 1 mm below it) and the left edge.
  const std::vector<double> ust = koyu_seritler(p, int(px(1)), true);
  const std::vector<double> sol = koyu_seritler(p, int(px(1)), false);
  for (int mm : {5, 10, 50, 100, 150, 200}) EXPECT_TRUE(yakin(ust, px(mm))) << "top " << mm;
  for (int mm : {5, 10, 100, 200, 290}) EXPECT_TRUE(yakin(sol, px(mm))) << "left " << mm;
  // Crosshairs at 50 mm from the top-left corner and from the bottom-right one (160, 247):
  // their arms, read 5 mm off the centre.
  const struct { double x, y; } artilar[] = {{50, 50}, {160, 247}};
  for (const auto& a : artilar) {
    EXPECT_TRUE(yakin(koyu_seritler(p, int(px(a.x - 5)), false), px(a.y))) << a.x;
    EXPECT_TRUE(yakin(koyu_seritler(p, int(px(a.y - 5)), true), px(a.x))) << a.y;
  }
}
