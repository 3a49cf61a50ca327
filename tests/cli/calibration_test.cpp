/*
 * Checks that the print verb applies a printer's saved offset and scale to a PDF only when
 * --calibration names that printer. It builds a catalogue with one design and one record. It
 * writes the calibration into an isolated settings folder and prints the same page twice, once
 * plain and once calibrated. Both PDFs are rasterised at 300 dpi, and the frame edges on one row
 * are compared. It also checks that --calibration without --out is refused as a usage error. The
 * test is skipped when pdftoppm is absent.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QSettings>

#include "../printing/kayitlar.h"
#include "../printing/ornek_katalog.h"
#include "decode.h"
#include "kartelon_cli.h"
#include "scripted_prompter.h"

namespace {

// Centres (pixels) of the dark runs along one row of a grey page.
std::vector<double> koyu_seritler(const QImage& sayfa, int y) {
  // Each dark run is reduced to its centre pixel. Pixels with grey below 128 count as dark; for
  // example, dark pixels 10 to 12 give a centre of 11.0.
  std::vector<double> out;
  int bas = -1;
  // The loop runs one step past the last column, where koyu is forced false, so a run touching the
  // right edge is still closed and recorded.
  for (int x = 0; x <= sayfa.width(); ++x) {
    const bool koyu = x < sayfa.width() && qGray(sayfa.pixel(x, y)) < 128;
    if (koyu && bas < 0) bas = x;
    if (!koyu && bas >= 0) {
      out.push_back((bas + x - 1) / 2.0);
      bas = -1;
    }
  }
  return out;
}

}  // namespace

TEST(PrintCalibration, APdfFollowsAPrintersCalibrationOnlyWhenAsked) {
  // QProcess::execute returns a negative value when the program cannot be started, so a negative
  // result here means pdftoppm is unavailable.
  if (QProcess::execute("pdftoppm", {"-v"}) < 0) GTEST_SKIP() << "pdftoppm not installed";
  ScriptedPrompter prompter;
  OrnekKatalog katalog;
  katalog.dizayn_ekle("Raf", a4_3x8());
  katalog.kayit_ekle("KRT0001", 3);
  katalog.kapat();

  // The user's settings as the windowed program keeps them: +2 mm across, -1 mm down, 1.01 both.
  QTemporaryDir ayarlar;
  {
    // The braces end the QSettings scope, so the values are written to the file before either
    // child process reads it.
    QSettings s(ayarlar.filePath("Unknown Organization/Kartelon.conf"), QSettings::IniFormat);
    s.setValue("yazici_kalibrasyonu/Etiket/yatay_mm", 2);
    s.setValue("yazici_kalibrasyonu/Etiket/dikey_mm", -1);
    s.setValue("yazici_kalibrasyonu/Etiket/yatay_olcek", 1.01);
    s.setValue("yazici_kalibrasyonu/Etiket/dikey_olcek", 1.01);
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Pointing XDG_CONFIG_HOME at the temporary folder makes both runs read these settings instead
  // of the user's own.
  env.insert("XDG_CONFIG_HOME", ayarlar.path());

  const QString duz = katalog.tmp.filePath("duz.pdf"), kalibre = katalog.tmp.filePath("k.pdf");
  const QStringList ortak{"print", "--root", katalog.root, "--design", "Raf", "--frames"};
  // This is the baseline: the same page and environment, but without --calibration, so no offset
  // or scale is applied.
  ASSERT_EQ(runKartelon(ortak + QStringList{"--out", duz}, env).code, 0);
  const CliRun c =
      runKartelon(ortak + QStringList{"--out", kalibre, "--calibration", "Etiket"}, env);
  ASSERT_EQ(c.code, 0) << c.err.toStdString();

  const int dpi = 300;
  // Converts millimetres to pixels at 300 dpi, where 25.4 mm is 300 px; for example, 6 mm is about
  // 70.9 px and 2 mm is about 23.6 px.
  const auto px = [](double mm) { return mm * dpi / 25.4; };
  const std::vector<QImage> a = pdfPages(duz, dpi), b = pdfPages(kalibre, dpi);
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  // The first row's frames (5 mm from the top), read 1 mm below their top edge.
  const std::vector<double> once = koyu_seritler(a[0], int(px(6)));
  // The scan line moves with the calibration so it still crosses the same frames: -1 + 1.01 × 6 =
  // 5.06 mm, about 59.8 px, truncated to row 59.
  const std::vector<double> sonra = koyu_seritler(b[0], int(px(-1 + 1.01 * 6)));
  // Both pages must show the same six vertical frame edges on the scanned row; otherwise the
  // pairwise comparison below would match the wrong edges.
  ASSERT_EQ(once.size(), 6u);
  ASSERT_EQ(sonra.size(), 6u);
  // Each edge must sit at 2 mm plus 1.01 times its plain position, within one pixel; for example,
  // a plain edge at 100 px is expected near 23.6 + 101 = 124.6 px.
  for (size_t i = 0; i < once.size(); ++i)
    EXPECT_NEAR(sonra[i], px(2) + 1.01 * once[i], 1.0) << "edge " << i;

  // This run sends to a printer rather than to a file, so --calibration has nothing to apply to.
  // It must exit 2 before any printing happens.
  const CliRun yanlis =
      runKartelon({"print", "--root", katalog.root, "--printer", "Etiket", "--calibration", "X"});
  EXPECT_EQ(yanlis.code, 2);
  EXPECT_TRUE(yanlis.err.contains("--calibration goes with --out")) << yanlis.err.toStdString();
}
