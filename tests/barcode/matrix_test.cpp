// Two-dimensional symbologies and GS1: module matrices against `zint --dump`, zxing round trips
// in every orientation and resolution (Turkish letters through ECI 26, GS1 identifiers and
// separators), zint's reasons for refused GS1 data, the symbol's size rule and the registry.
#include "barcode/matrix.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QProcess>

#include "barcode/code128.h"
#include "barcode/cp1254.h"
#include "barcode/errors.h"
#include "barcode/gs1_128.h"
#include "barcode/registry.h"
#include "barcode/renderer.h"
#include "decode.h"
#include "symbol_image.h"

namespace {

const QString kTurkish = QStringLiteral("Şeker ılık çığ ÖĞÜ İstanbul ğüşiöç");

// The kit's caption bytes for a text (Windows-1254, as every edge of the program converts).
QByteArray cp(const QString& text) {
  bool ok = false;
  const QByteArray b = barcode::toCp1254(text, &ok);
  EXPECT_TRUE(ok) << text.toStdString();
  return b;
}

// Sets a symbology's options by name, as the command line would.
struct Options {
  char qrEcc = 0;
  int qrVersion = 0;
  bool dmRectangular = false;
  QSize dmSize;
  int pdfEcc = -1;
  int pdfColumns = 0;
  int aztecEcc = 0;
  int aztecLayers = 0;
  bool aztecCompact = false;
};

void apply(TFTBarcodeSymbology& s, const Options& o) {
  if (auto* qr = dynamic_cast<TFTQRCode*>(&s)) {
    qr->SetEccLevel(o.qrEcc);
    qr->SetVersion(o.qrVersion);
  }
  if (auto* dm = dynamic_cast<TFTDataMatrix*>(&s)) {
    dm->SetSymbolShape(o.dmRectangular ? TFTDataMatrix::Rectangular : TFTDataMatrix::Square);
    dm->SetFixedSize(o.dmSize);
  }
  if (auto* pdf = dynamic_cast<TFTPdf417*>(&s)) {
    pdf->SetEccLevel(o.pdfEcc);
    pdf->SetColumns(o.pdfColumns);
  }
  if (auto* aztec = dynamic_cast<TFTAztec*>(&s)) {
    aztec->SetEccPercent(o.aztecEcc);
    aztec->SetLayers(o.aztecLayers, o.aztecCompact);
  }
}

// A renderer with the symbology, its options and a caption that must be taken as it is.
struct Symbol {
  TFTBarcodeRenderer renderer;
  Symbol(const char* name, const Options& options, const QByteArray& caption) {
    renderer.SetSymbologyName(QString::fromLatin1(name));
    apply(*renderer.Symbology(), options);
    QByteArray validated = caption;
    renderer.ValidateCaption(validated);
    renderer.SetCaption(caption);
    EXPECT_EQ(renderer.Caption(), caption);
  }
  TFTMatrixSymbology& matrix() { return *renderer.SymbologyAs<TFTMatrixSymbology>(); }
};

// `zint --dump` for the arguments: one line per row, "1" dark, `cols` modules wide.
QString zintDump(const QStringList& args, int cols) {
  QProcess zint;
  zint.start(QStringLiteral("zint"), QStringList{QStringLiteral("--dump")} + args);
  zint.waitForFinished(30000);
  if (zint.exitCode() != 0) return QStringLiteral("zint failed: ") + zint.readAllStandardError();
  QString out;
  for (const QString& line : QString::fromLatin1(zint.readAllStandardOutput()).split('\n')) {
    if (line.trimmed().isEmpty()) continue;
    QString bits;
    for (QChar c : line) {
      bool ok = false;
      const int v = QString(c).toInt(&ok, 16);
      if (ok) bits += QString::number(v, 2).rightJustified(4, QLatin1Char('0'));
    }
    out += bits.left(cols) + QLatin1Char('\n');
  }
  return out;
}

struct DumpCase {
  const char* why;
  const char* symbology;
  Options options;
  QString text;
  QStringList zintArgs;  // the same request to zint's own command line
};

// The zint arguments are those of zint's manual (section 6, "2D symbologies"): -b 58 QR Code,
// 71 Data Matrix, 55 PDF417, 92 Aztec; --secure error correction, --vers size, --cols columns.
const std::vector<DumpCase>& dumpCases() {
  static const std::vector<DumpCase> cases{
      {"QR digits, automatic", "QR Code", {}, "0123456789", {"-b", "58", "--eci=26"}},
      {"QR Turkish text, ECC H",
       "QR Code",
       {.qrEcc = 'H'},
       kTurkish,
       {"-b", "58", "--eci=26", "--secure=4"}},
      {"QR fixed version 5, ECC Q",
       "QR Code",
       {.qrEcc = 'Q', .qrVersion = 5},
       "https://example.com/ürün?id=42",
       {"-b", "58", "--eci=26", "--secure=3", "--vers=5"}},
      {"GS1 QR",
       "GS1 QR Code",
       {},
       "(01)08691234567890(17)271231(10)LOT42",
       {"-b", "58", "--gs1", "--gs1parens"}},
      {"Data Matrix square",
       "Data Matrix",
       {},
       "Kartelon 2026",
       {"-b", "71", "--eci=26", "--square"}},
      {"Data Matrix Turkish", "Data Matrix", {}, kTurkish, {"-b", "71", "--eci=26", "--square"}},
      {"Data Matrix fixed 12 x 36",
       "Data Matrix",
       {.dmSize = QSize(12, 36)},
       "ABC123",
       {"-b", "71", "--eci=26", "--vers=28"}},
      {"GS1 DataMatrix",
       "GS1 DataMatrix",
       {},
       "(01)08691234567890(10)LOT42(21)S1",
       {"-b", "71", "--gs1", "--gs1parens", "--square"}},
      {"PDF417 automatic", "PDF417", {}, "Kartelon PDF417 0123456789", {"-b", "55", "--eci=26"}},
      {"PDF417 ECC 5, 3 columns",
       "PDF417",
       {.pdfEcc = 5, .pdfColumns = 3},
       kTurkish,
       {"-b", "55", "--eci=26", "--secure=5", "--cols=3"}},
      {"Aztec automatic", "Aztec", {}, kTurkish, {"-b", "92", "--eci=26"}},
      {"Aztec 50 %",
       "Aztec",
       {.aztecEcc = 50},
       "0123456789",
       {"-b", "92", "--eci=26", "--secure=4"}},
      {"Aztec compact 3 layers",
       "Aztec",
       {.aztecLayers = 3, .aztecCompact = true},
       "ABC",
       {"-b", "92", "--eci=26", "--vers=3"}},
      {"Aztec full range 6 layers",
       "Aztec",
       {.aztecLayers = 6},
       "ABC",
       {"-b", "92", "--eci=26", "--vers=10"}},
  };
  return cases;
}

TEST(MatrixSymbology, ModuleMatricesEqualZintsDump) {
  for (const DumpCase& c : dumpCases()) {
    SCOPED_TRACE(c.why);
    Symbol s(c.symbology, c.options, cp(c.text));
    const barcode::ModuleMatrix& m = s.matrix().Matrix();
    ASSERT_FALSE(m.isEmpty());
    EXPECT_EQ(m.toText(), zintDump(c.zintArgs + QStringList{"-d", c.text}, m.cols));
  }
}

// The symbol read back by zxing in every orientation at 96, 203, 300 and 600 dpi; the symbol's
// height is half an inch, or more where a module would get under `minModule` pixels.
struct ReadCase {
  const char* why;
  QString symbology;
  Options options;
  QString text;
  QString format;       // zxing's name
  QString symbologyId;  // ISO/IEC 15424 identifier
  QByteArray bytes;     // what the reader hands over (GS1: with <GS> separators)
};

// Symbology identifiers as zxing-cpp 1.4 reports them: the GS1 ones are those of ISO/IEC 18004
// (]Q3) and ISO/IEC 16022 (]d2); for the others it does not raise the ECI modifier (]Q1, ]d1,
// ]z0 and its PDF417 ]L2), so the ECI shows in the Turkish letters reading back from UTF-8.
const std::vector<ReadCase>& readCases() {
  static const std::vector<ReadCase> cases{
      {"QR Turkish", "QR Code", {}, kTurkish, "QRCode", "]Q1", kTurkish.toUtf8()},
      {"QR ECC H, version 4",
       "QR Code",
       {.qrEcc = 'H', .qrVersion = 4},
       "https://kartelon.example/ş",
       "QRCode",
       "]Q1",
       QStringLiteral("https://kartelon.example/ş").toUtf8()},
      {"GS1 QR",
       "GS1 QR Code",
       {},
       "(01)08691234567890(10)LOT42(17)271231",
       "QRCode",
       "]Q3",
       "010869123456789010LOT42\x1d"
       "17271231"},
      {"Data Matrix Turkish", "Data Matrix", {}, kTurkish, "DataMatrix", "]d1", kTurkish.toUtf8()},
      {"Data Matrix rectangle",
       "Data Matrix",
       {.dmRectangular = true},
       "Kartelon",
       "DataMatrix",
       "]d1",
       "Kartelon"},
      {"GS1 DataMatrix",
       "GS1 DataMatrix",
       {},
       "(01)08691234567890(10)LOT42(21)S1",
       "DataMatrix",
       "]d2",
       "010869123456789010LOT42\x1d"
       "21S1"},
      {"PDF417 Turkish", "PDF417", {}, kTurkish, "PDF417", "]L2", kTurkish.toUtf8()},
      {"PDF417 4 columns",
       "PDF417",
       {.pdfColumns = 4},
       "0123456789 ABC",
       "PDF417",
       "]L2",
       "0123456789 ABC"},
      {"Aztec Turkish", "Aztec", {}, kTurkish, "Aztec", "]z0", kTurkish.toUtf8()},
  };
  return cases;
}

TEST(MatrixSymbology, ZxingReadsEverySymbolInEveryOrientationAndResolution) {
  for (const ReadCase& c : readCases()) {
    SCOPED_TRACE(c.why);
    Symbol s(c.symbology.toLatin1().constData(), c.options, cp(c.text));
    const barcode::ModuleMatrix& m = s.matrix().Matrix();
    const int rows = m.rows * s.matrix().RowHeight() + 2 * s.matrix().QuietZone();
    for (int dpi : {96, 203, 300, 600})
      for (auto o : {boNormal, bo90Degrees, bo180Degrees, bo270Degrees}) {
        SCOPED_TRACE(QStringLiteral("%1 dpi, orientation %2").arg(dpi).arg(int(o)).toStdString());
        s.renderer.SetOrientation(o);
        const int height = std::max(dpi / 2, 2 * rows);  // two pixels a module at least
        const QImage image = renderSymbol(s.renderer, dpi, 8, height);
        const auto found = decodeAll(image);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].format, c.format);
        EXPECT_EQ(found[0].symbologyId, c.symbologyId);
        EXPECT_EQ(found[0].bytes, c.bytes);
        if (!c.symbology.startsWith("GS1")) {
          EXPECT_EQ(found[0].text, c.text);
        }
      }
  }
}

TEST(MatrixSymbology, TheHeightSetsTheModuleAndTheShapeTheWidth) {
  // A 21 x 21 QR symbol with its 4-module quiet zone is 29 modules square.
  Symbol qr("QR Code", {.qrVersion = 1}, "KRT");
  TFTBarcodeRenderer& r = qr.renderer;
  QImage screen = imageAtDpi(1, 1, 96);
  r.SetCanvas(&screen);
  for (auto set : {&TFTBarcodeMargins::SetLeft, &TFTBarcodeMargins::SetTop,
                   &TFTBarcodeMargins::SetRight, &TFTBarcodeMargins::SetBottom})
    (r.Margins().*set)(5);
  struct Case {
    int height;       // logical height given to the symbol
    int module;       // whole pixels per module
    int symbolWidth;  // what auto-size gets: the height itself for a square symbol
  } cases[] = {
      {29, 1, 29}, {57, 1, 57}, {58, 2, 58}, {100, 3, 100}, {10, 1, 29},  // too low: 1 px
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    r.SetBounds(0, 0, 0, c.height + 10);
    EXPECT_EQ(qr.matrix().ModuleSize(), c.module);
    EXPECT_EQ(qr.matrix().GetSymbolWidth(), c.symbolWidth);
    int w = 0, h = 77;
    ASSERT_TRUE(r.CanAutoSize(w, h));
    EXPECT_EQ(w, 10 + c.symbolWidth);
    EXPECT_EQ(h, 77);  // the height is the user's
  }
  // The box measured at 96 ppi holds the symbol drawn with whole pixels at 600 dpi, in every
  // orientation: the modules start one quiet zone in and stay inside the box.
  r.SetOrientation(boNormal);
  r.SetBounds(0, 0, 0, 50 + 10);
  const int box96 = 10 + qr.matrix().GetSymbolWidth();
  const int box600 = (box96 * 600 + 95) / 96, height600 = (60 * 600) / 96;
  for (auto o : {boNormal, bo90Degrees, bo180Degrees, bo270Degrees}) {
    SCOPED_TRACE(int(o));
    const bool vertical = barcode::isVertical(o);
    QImage image = imageAtDpi(vertical ? height600 : box600, vertical ? box600 : height600, 600);
    image.fill(Qt::white);
    r.SetOrientation(o);
    r.Margins().SetLeft(31);
    r.Margins().SetTop(31);
    r.Margins().SetRight(31);
    r.Margins().SetBottom(31);
    r.SetCanvas(&image);
    r.SetBounds(0, 0, image.width(), image.height());
    {
      QPainter p(&image);
      r.Draw(p);
    }
    const int module = qr.matrix().ModuleSize();
    EXPECT_EQ(module, (height600 - 62) / 29);
    const barcode::Rect a = qr.matrix().SymbolArea();
    EXPECT_EQ(a.width(), 21 * module);
    EXPECT_EQ(a.height(), 21 * module);
    EXPECT_EQ(a.top, 4 * module);
    EXPECT_LE(a.right + 4 * module, r.GetLogicalRect().width());
    r.SetCanvas(&screen);
    const auto found = decodeAll(image);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text, "KRT");
  }
}

TEST(MatrixSymbology, RefusedDataAndOptionsSayWhy) {
  struct Case {
    const char* why;
    const char* symbology;
    Options options;
    QByteArray caption;
    const char* reason;  // zint's message, or the kit's for its own checks
  } cases[] = {
      {"empty", "QR Code", {}, "", "No input data"},
      {"too long for version 1",
       "QR Code",
       {.qrVersion = 1},
       QByteArray(40, 'A'),
       "Input too long for selected symbol size"},
      {"too long for 10 x 10",
       "Data Matrix",
       {.dmSize = QSize(10, 10)},
       QByteArray(20, 'A'),
       "Input too long for selected symbol size"},
      {"GS1 text with a bad check digit",
       "GS1 QR Code",
       {},
       "(01)08691234567891",
       "Bad checksum '1', expected '0'"},
      {"GS1 without brackets",
       "GS1 DataMatrix",
       {},
       "0108691234567890",
       "Data does not start with an AI"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TFTBarcodeRenderer r;
    r.SetSymbologyName(QString::fromLatin1(c.symbology));
    apply(*r.Symbology(), c.options);
    QByteArray text = c.caption;
    try {
      r.ValidateCaption(text);
      ADD_FAILURE() << "accepted";
    } catch (const EInvalidText& e) {
      EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.reason))) << e.message().toStdString();
    }
    // Set as a caption, the refused text becomes the sample, as for every symbology.
    r.SetCaption(c.caption);
    EXPECT_EQ(r.Caption(), r.Symbology()->GetSampleCaption());
  }
  TFTQRCode qr;
  EXPECT_THROW(qr.SetEccLevel('X'), EFTBarcodeError);
  EXPECT_THROW(qr.SetVersion(41), EFTBarcodeError);
  TFTDataMatrix dm;
  EXPECT_THROW(dm.SetFixedSize(QSize(11, 11)), EFTBarcodeError);
  TFTPdf417 pdf;
  EXPECT_THROW(pdf.SetColumns(31), EFTBarcodeError);
  EXPECT_THROW(pdf.SetEccLevel(9), EFTBarcodeError);
  TFTAztec aztec;
  EXPECT_THROW(aztec.SetEccPercent(20), EFTBarcodeError);
  EXPECT_THROW(aztec.SetLayers(5, true), EFTBarcodeError);
}

// ---------------------------------------------------------------- GS1-128

TEST(GS1128, RefusedTextsCarryZintsReason) {
  // Each refused element string with the part of zint's message that names the fault.
  struct Case {
    const char* why;
    QByteArray text;
    const char* reason;
  } cases[] = {
      {"bad check digit", "(01)08691234567891", "Bad checksum '1', expected '0'"},
      {"month 13", "(01)08691234567890(17)271331", "Invalid month '13'"},
      {"30 February", "(17)270230", "Invalid day '30'"},
      {"unknown AI", "(01)08691234567890(89)12", "Invalid AI (89)"},
      {"missing AI", "08691234567890", "Data does not start with an AI"},
      {"missing bracket", "(01)08691234567890(10LOT42", "Malformed AI in input data"},
      {"GTIN too short", "(01)0869123456789", "Invalid data length"},
      {"lower case in a numeric field", "(17)27a231", "Non-numeric character"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TFTGS1128 s;
    QByteArray text = c.text;
    try {
      s.ValidateCaption(text);
      ADD_FAILURE() << "accepted";
    } catch (const EInvalidText& e) {
      EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.reason))) << e.message().toStdString();
    }
  }
}

TEST(GS1128, SymbolValuesPutFnc1AndSeparatorsWhereTheAisNeedThem) {
  // Values of ISO/IEC 15417 table 1: 105 START C, 104 START B, 102 FNC1, 100 CODE B, 99 CODE C;
  // Code C pairs as numbers, Code B characters as ASCII - 32.
  struct Case {
    const char* text;
    std::vector<int> values;
  } cases[] = {
      {"(01)08691234567890", {105, 102, 1, 8, 69, 12, 34, 56, 78, 90}},
      // (10) has no predefined length: FNC1 separates it from (17), not after the last field.
      {"(10)AB(17)271231", {105, 102, 10, 100, 'A' - 32, 'B' - 32, 102, 99, 17, 27, 12, 31}},
      {"(17)271231(10)AB", {105, 102, 17, 27, 12, 31, 10, 100, 'A' - 32, 'B' - 32}},
      // An odd run of digits: one digit in Code B, then Code C.
      {"(21)A12345", {105, 102, 21, 100, 'A' - 32, '1' - 32, 99, 23, 45}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(gs1::symbolValues(gs1::elements(c.text)), c.values);
  }
}

TEST(GS1128, ZxingReadsGs1IdentifierAndSeparatorsInEveryOrientation) {
  struct Case {
    QByteArray text;
    QByteArray bytes;  // the reader's data: <GS> after variable-length fields but the last
  } cases[] = {
      {"(01)08691234567890(17)271231(10)LOT42", "01086912345678901727123110LOT42"},
      {"(10)LOT42(17)271231(21)SN7",
       "10LOT42\x1d"
       "1727123121SN7"},
      {"(00)386912345678901237", "00386912345678901237"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    TFTBarcodeRenderer r;
    r.SetSymbologyName("GS1-128");
    r.SetCaption(c.text);
    ASSERT_EQ(r.Caption(), c.text);
    EXPECT_EQ(r.SymbologyAs<TFTGS1128>()->GetDisplayText(), c.text);  // brackets shown
    decodeInEveryOrientation(r, {96, 203, 300, 600}, [&](const std::vector<DecodedSymbol>& f) {
      ASSERT_EQ(f.size(), 1u);
      EXPECT_EQ(f[0].format, "Code128");
      EXPECT_EQ(f[0].symbologyId, "]C1");
      EXPECT_EQ(f[0].bytes, c.bytes);
    });
  }
}

// ---------------------------------------------------------------- registry

TEST(MatrixSymbology, RegisteredAfterCodabarAndOfferedInEveryFormatList) {
  const QStringList added{"GS1-128", "QR Code",     "Data Matrix",   "PDF417",
                          "Aztec",   "GS1 QR Code", "GS1 DataMatrix"};
  int last = IndexOfSymbology("Codabar");
  ASSERT_GE(last, 0);
  for (const QString& name : added) {
    const int i = IndexOfSymbology(name);
    EXPECT_EQ(i, last + 1) << name.toStdString();
    EXPECT_EQ(SymbologyClass(i).create()->GetSymbologyName(), name);
    last = i;
  }
  // The format lists: every registered name but POSTNET, sorted by code point.
  const QStringList expected{"Aztec",
                             "Codabar",
                             "Code 128",
                             "Code 2 of 5",
                             "Code 39",
                             "Data Matrix",
                             "EAN 128",
                             "EAN 13",
                             "EAN 8",
                             "GS1 DataMatrix",
                             "GS1 QR Code",
                             "GS1-128",
                             "Interleaved 2 of 5",
                             "PDF417",
                             "QR Code",
                             "UPC A",
                             "UPC E"};
  EXPECT_EQ(FormatNames(), expected);
}

}  // namespace
