// The two-dimensional and GS1 symbologies on the command line: `kartelon barcode` with their
// options, and a print run of QR labels read back label by label from the PDF.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "../printing/kayitlar.h"
#include "../printing/ornek_katalog.h"
#include "decode.h"
#include "kartelon_cli.h"
#include "scripted_prompter.h"

namespace {

CliRun barcode(const QStringList& args) {
  return runKartelon(QStringList{QStringLiteral("barcode")} + args);
}

TEST(MatrixBarcodeVerb, WritesSymbolsThatReadBack) {
  QTemporaryDir dir;
  const QString turkish = QStringLiteral("Çay şekeri ığdır ÖĞÜŞİ");
  const struct {
    QStringList args;
    const char* format;  // zxing's name
    const char* id;      // zxing's symbology identifier
    QByteArray bytes;    // what the reader hands over
  } cases[] = {
      {{"--symbology", "QR Code", "--text", turkish, "--ecc", "H"},
       "QRCode",
       "]Q1",
       turkish.toUtf8()},
      {{"--symbology", "qr code", "--text", "KRT-42", "--size", "3", "--orientation", "90", "--dpi",
        "203"},
       "QRCode",
       "]Q1",
       "KRT-42"},
      {{"--symbology", "QR Code", "--gs1", "--text", "(01)08691234567890(10)LOT42"},
       "QRCode",
       "]Q3",
       "010869123456789010LOT42"},
      {{"--symbology", "Data Matrix", "--text", turkish, "--orientation", "180"},
       "DataMatrix",
       "]d1",
       turkish.toUtf8()},
      {{"--symbology", "Data Matrix", "--rectangular", "--text", "AB12", "--dpi", "600"},
       "DataMatrix",
       "]d1",
       "AB12"},
      {{"--symbology", "Data Matrix", "--size", "12x36", "--text", "AB12"},
       "DataMatrix",
       "]d1",
       "AB12"},
      {{"--symbology", "Data Matrix", "--gs1", "--text", "(17)271231(10)A1"},
       "DataMatrix",
       "]d2",
       "1727123110A1"},
      {{"--symbology", "GS1 DataMatrix", "--text", "(10)A1(17)271231"},
       "DataMatrix",
       "]d2",
       "10A1\x1d"
       "17271231"},
      {{"--symbology", "PDF417", "--text", turkish, "--columns", "4", "--ecc", "3", "--height",
        "300"},
       "PDF417",
       "]L2",
       turkish.toUtf8()},
      {{"--symbology", "Aztec", "--text", turkish, "--ecc", "50", "--orientation", "270"},
       "Aztec",
       "]z0",
       turkish.toUtf8()},
      {{"--symbology", "Aztec", "--text", "A", "--size", "C2"}, "Aztec", "]z0", "A"},
      {{"--symbology", "Code 128", "--gs1", "--text", "(01)08691234567890(17)271231"},
       "Code128",
       "]C1",
       "010869123456789017271231"},
      {{"--symbology", "GS1-128", "--text", "(10)LOT42(21)7"},
       "Code128",
       "]C1",
       "10LOT42\x1d"
       "217"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const QString png = dir.filePath(QStringLiteral("s%1.png").arg(n++));
    const CliRun r = barcode(c.args + QStringList{"--out", png});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const auto found = decodeAll(QImage(png));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].format, c.format);
    EXPECT_EQ(found[0].symbologyId, c.id);
    EXPECT_EQ(found[0].bytes, c.bytes);
  }
  // GS1-128 prints its brackets under the bars.
  const CliRun r =
      barcode({"--symbology", "GS1-128", "--text", "(10)LOT42", "--out", dir.filePath("h.png")});
  EXPECT_TRUE(r.out.contains("displayed: (10)LOT42")) << r.out.toStdString();
}

TEST(MatrixBarcodeVerb, RefusedOptionsAndDataSayWhy) {
  QTemporaryDir dir;
  const QString png = dir.filePath("x.png");
  // Exit 2 for an option that does not fit (a usage error), 1 for data the symbology refuses.
  const struct {
    QStringList args;
    int code;
    const char* message;
  } cases[] = {
      {{"--symbology", "Code 39", "--ecc", "H", "--text", "A"},
       2,
       "--ecc does not apply to Code 39"},
      {{"--symbology", "QR Code", "--ecc", "X", "--text", "A"}, 2, "--ecc must be L, M, Q or H"},
      {{"--symbology", "QR Code", "--size", "41", "--text", "A"},
       2,
       "--size must be a version of 1"},
      {{"--symbology", "Data Matrix", "--size", "11x11", "--text", "A"},
       2,
       "Data Matrix has no 11 x 11 size"},
      {{"--symbology", "Data Matrix", "--ecc", "3", "--text", "A"},
       2,
       "--ecc does not apply to Data Matrix"},
      {{"--symbology", "Aztec", "--size", "C5", "--text", "A"},
       2,
       "--size must be 1-32 or C1-C4 for Aztec"},
      {{"--symbology", "PDF417", "--columns", "31", "--text", "A"}, 2, "--columns must be 1 to 30"},
      {{"--symbology", "QR Code", "--ecc", "", "--text", "A"}, 2, "--ecc needs a value"},
      {{"--symbology", "QR Code", "--columns", "3", "--text", "A"},
       2,
       "--columns does not apply to QR Code"},
      {{"--symbology", "Aztec", "--gs1", "--text", "(01)08691234567890"},
       2,
       "--gs1 does not apply to Aztec"},
      {{"--symbology", "GS1-128", "--text", "(01)08691234567891"},
       1,
       "AI (01) position 14: Bad checksum '1', expected '0'"},
      {{"--symbology", "QR Code", "--gs1", "--text", "(17)271301"}, 1, "Invalid month '13'"},
      {{"--symbology", "Data Matrix", "--gs1", "--text", "(17)270230"}, 1, "Invalid day '30'"},
      {{"--symbology", "QR Code", "--size", "1", "--text", QString(40, 'A')},
       1,
       "Input too long for selected symbol size"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const CliRun r = barcode(c.args + QStringList{"--out", png});
    EXPECT_EQ(r.code, c.code);
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(png));
  }
}

// A 3 x 8 sheet of QR labels, the numbers Turkish text and a URL, printed to PDF and rasterised by
// poppler: every label reads back as its own record.
TEST(MatrixPrintRun, QrLabelsReadBackLabelByLabel) {
  ScriptedPrompter prompter;
  OrnekKatalog k;
  k.dizayn_ekle("Raf", a4_3x8());
  const QStringList numbers{"Şeker 1 kg", "https://kartelon.example/ürün/42", "ÇAĞRI-İĞNE",
                            "0123456789", "(01)08691234567890"};
  for (const QString& n : numbers) k.kayit_ekle(n, 1, false, "QR Code");
  k.kayit_ekle("(01)08691234567890(17)271231", 1, false, "GS1 QR Code");
  k.kayit_ekle("(10)LOT42(17)271231", 1, false, "GS1-128");
  k.kapat();
  const QString pdf = k.tmp.filePath("qr.pdf");
  const CliRun c = runKartelon({"print", "--root", k.root, "--out", pdf});
  ASSERT_EQ(c.code, 0) << c.err.toStdString();
  EXPECT_EQ(c.out.trimmed(), "7 labels on 1 sheet");
  const std::vector<QImage> pages = pdfPages(pdf, 300);
  ASSERT_EQ(pages.size(), 1u);
  const struct {
    const char* format;
    const char* id;
    QByteArray bytes;
  } expected[] = {
      {"QRCode", "]Q1", numbers[0].toUtf8()},
      {"QRCode", "]Q1", numbers[1].toUtf8()},
      {"QRCode", "]Q1", numbers[2].toUtf8()},
      {"QRCode", "]Q1", numbers[3].toUtf8()},
      {"QRCode", "]Q1", numbers[4].toUtf8()},
      {"QRCode", "]Q3", "010869123456789017271231"},
      {"Code128", "]C1",
       "10LOT42\x1d"
       "17271231"},
  };
  for (int i = 1; i <= 7; ++i) {
    SCOPED_TRACE(i);
    const auto found = decodeAll(a4_3x8_etiketi(pages[0], i, 300));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].format, expected[i - 1].format);
    EXPECT_EQ(found[0].symbologyId, expected[i - 1].id);
    EXPECT_EQ(found[0].bytes, expected[i - 1].bytes);
  }
}

}  // namespace
