// kartelon barcode: files of every type decode to the caption; refused input exits non-zero
// with the kit's message and writes nothing.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "decode.h"
#include "kartelon_cli.h"

namespace {

// Every run goes through the barcode verb, so the cases list only its options.
CliRun kartelon(const QStringList& args) {
  return runKartelon(QStringList{QStringLiteral("barcode")} + args);
}

// Finds the line "key: value" in the verb's output and returns the value. A missing key returns a
// marker text, so the failing comparison shows which key was absent.
QString line(const QString& out, const QString& key) {
  for (const QString& l : out.split(QLatin1Char('\n')))
    if (l.startsWith(key + QStringLiteral(": "))) return l.mid(key.size() + 2);
  return QStringLiteral("<missing %1>").arg(key);
}

// Each case writes a PNG and checks the printed encoded and displayed lines, then decodes the
// image. The case passes if any symbol found reads as the expected text.
TEST(BarcodeVerb, WritesPngsThatReadBack) {
  QTemporaryDir dir;
  const struct {
    QStringList args;
    const char* encoded;    // printed caption
    const char* displayed;  // printed human-readable text
    const char* decoded;    // what a reader gets from the file
  } cases[] = {
      {{"--symbology", "Code 128", "--text", "Kartelon 5"},
       "Kartelon 5",
       "Kartelon 5",
       "Kartelon 5"},
      {{"--symbology", "code 128", "--text", "AB\\x841234\\x83CD", "--orientation", "90"},
       "AB\\x841234\\x83CD",
       "AB1234CD",
       "AB1234CD"},
      {{"--symbology", "Code 128", "--charset", "C", "--text", "12345", "--dpi", "600",
        "--orientation", "180"},
       "012345",
       "012345",
       "012345"},
      {{"--symbology", "EAN 128", "--charset", "C", "--text", "0112345678901231", "--dpi", "203",
        "--no-caption"},
       "0112345678901231",
       "0112345678901231",
       "0112345678901231"},
      {{"--symbology", "EAN 13", "--text", "869123456789", "--orientation", "270", "--dpi", "96"},
       "869123456789",
       "8691234567890",
       "8691234567890"},
      {{"--symbology", "UPC A", "--text", "0123456", "--supplemental", "12345"},
       "01234500006",
       "012345000065",
       "012345000065 12345"},
      {{"--symbology", "UPC E", "--text", "01234500006", "--xdimension", "13"},
       "0123456",
       "01234565",
       "01234565"},
      {{"--symbology", "EAN 8", "--text", "1234567", "--height", "40", "--margins", "40,5,40,5"},
       "1234567",
       "12345670",
       "12345670"},
  };
  // n numbers the output files so that each case writes its own.
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const QString file = dir.filePath(QStringLiteral("s%1.png").arg(n++));
    const CliRun r = kartelon(c.args + QStringList{"--out", file});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The printed caption can differ from the given text. The EAN 13 case prints the same 12
    // digits while the displayed text adds a thirteenth, and the UPC A and UPC E cases print a
    // caption of another length than the text given.
    EXPECT_EQ(line(r.out, "encoded"), QString::fromLatin1(c.encoded));
    // Escapes such as \x84 appear in the encoded line as typed but are absent from both the
    // displayed text and the decoded result.
    EXPECT_EQ(line(r.out, "displayed"), QString::fromLatin1(c.displayed));
    const QImage image(file);
    ASSERT_FALSE(image.isNull());
    bool read = false;
    for (const DecodedSymbol& d : decodeAll(image))
      read |= d.text == QString::fromLatin1(c.decoded);
    EXPECT_TRUE(read);
  }
}

TEST(BarcodeVerb, PictureSizeFollowsResolutionHeightAndMargins) {
  QTemporaryDir dir;
  const QString file = dir.filePath("size.png");
  // "0123456789" in Code B: 145 modules, 3 pixels each at 300 dpi.
  CliRun r = kartelon({"--symbology", "Code 128", "--text", "0123456789", "--out", file, "--height",
                       "100", "--margins", "1,2,3,4"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  // The width is the left margin 1 + 435 + the right margin 3. The height is the top 2 + the 100
  // of --height + the bottom 4.
  EXPECT_EQ(QImage(file).size(), QSize(1 + 435 + 3, 2 + 100 + 4));
  r = kartelon(
      {"--symbology", "Code 128", "--text", "0123456789", "--out", file, "--orientation", "90"});
  ASSERT_EQ(r.code, 0);
  const QImage image(file);
  // Without --margins, the margins are a 10-module quiet zone of 30 pixels each, at 3 pixels per
  // module. The 435-pixel symbol runs along the height because of the 90-degree orientation.
  EXPECT_EQ(image.size(), QSize(30 + 150 + 30, 30 + 435 + 30));  // quiet zone 10 modules
  // The PNG keeps the resolution as dots per metre, here 300 / 0.0254 rounded.
  EXPECT_EQ(image.dotsPerMeterX(), qRound(300 / 0.0254));
}

TEST(BarcodeVerb, WritesSvgAndPdf) {
  QTemporaryDir dir;
  const QString svg = dir.filePath("s.svg");
  CliRun r = kartelon({"--symbology", "EAN 13", "--text", "590123412345", "--out", svg, "--dpi",
                       "200", "--supplemental", "12"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  // The SVG is rendered at its viewBox size onto a white image, so the decoder sees one pixel per
  // unit.
  QImage image(renderer.viewBox().size(), QImage::Format_RGB32);  // one unit per pixel
  image.fill(Qt::white);
  {
    QPainter p(&image);
    renderer.render(&p);
  }
  bool read = false;
  // The decoded text includes EAN 13's check digit, then the supplement "12" after a space.
  for (const DecodedSymbol& d : decodeAll(image)) read |= d.text == "5901234123457 12";
  EXPECT_TRUE(read);

  const QString pdf = dir.filePath("s.pdf");
  r = kartelon({"--symbology", "Code 128", "--text", "PDF-1", "--out", pdf, "--orientation", "90"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  // The PDF is rasterised at 300 dpi and must hold exactly one page, with the symbol on it.
  const std::vector<QImage> pages = pdfPages(pdf, 300);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(decodeText(pages[0]), "PDF-1");
}

// Exit code 1 means the symbology refused the text, and 2 means the command line itself was wrong.
// In both cases no output file may exist.
TEST(BarcodeVerb, RefusesBadInputAndWritesNothing) {
  QTemporaryDir dir;
  const QString file = dir.filePath("never.png");
  const struct {
    QStringList args;
    int code;
    const char* message;
  } cases[] = {
      {{"--symbology", "EAN 13", "--text", "12345"}, 1, "Invalid Caption Length"},
      {{"--symbology", "EAN 8", "--text", "123456A"}, 1, "Invalid character: A"},
      {{"--symbology", "Code 128", "--text", "ab", "--charset", "A"},
       1,
       "Invalid Character for Code A Character Set: a"},
      {{"--symbology", "Code 128", "--text", "İstanbul"},
       1,
       "Invalid Character for Code B Character Set: İ"},
      {{"--symbology", "Code 128", "--text", "漢"}, 1, "has no Windows-1254 code"},
      {{"--symbology", "Code 128", "--text", "a\\q"}, 2, "bad escape"},
      {{"--symbology", "No Such Code", "--text", "1"}, 2, "no symbology is named 'No Such Code'"},
      {{"--symbology", "EAN 13", "--text", "123456789012", "--supplemental", "123"},
       1,
       "Supplemental Encodation must be 0, 2 or 5 digits."},
      {{"--symbology", "EAN 13", "--text", "123456789012", "--charset", "B"},
       2,
       "--charset does not apply to EAN 13"},
      {{"--symbology", "Code 128", "--text", "1", "--supplemental", "12"},
       2,
       "--supplemental does not apply to Code 128"},
      {{"--symbology", "Code 128", "--text", "1", "--charset", "D"},
       2,
       "--charset must be A, B or C"},
      {{"--symbology", "Code 128", "--text", "1", "--xdimension", "0"},
       2,
       "--xdimension must be a positive number"},
      {{"--symbology", "Code 128", "--text", "1", "--orientation", "45"}, 2, "--orientation"},
      {{"--symbology", "Code 128", "--text", "1", "--margins", "1,2,3"}, 2, "--margins"},
      {{"--symbology", "Code 128", "--text", "1", "--dpi", "0"}, 2, "--dpi"},
      {{"--symbology", "Code 128", "--text", "1", "--frobnicate"}, 2, "frobnicate"},
      {{"--symbology", "Code 128"}, 2, "--text is required"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const CliRun r = kartelon(c.args + QStringList{"--out", file});
    EXPECT_EQ(r.code, c.code);
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    // Every case uses the same path, so this also checks that no earlier refused run left a file
    // behind.
    EXPECT_FALSE(QFile::exists(file));
  }
  // An unsupported extension is an option error and gives exit code 2.
  const CliRun r =
      kartelon({"--symbology", "Code 128", "--text", "1", "--out", dir.filePath("x.gif")});
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(r.err.contains(".png, .svg or .pdf"));
}

// Each case must decode to exactly one symbol, and the case's DecodeOptions are passed to the
// decoder as given.
TEST(BarcodeVerb, TakesTheOptionsOfCode39CodabarAnd2of5) {
  QTemporaryDir dir;
  const struct {
    QStringList args;
    const char* displayed;
    const char* decoded;
    DecodeOptions read;
  } cases[] = {
      {{"--symbology", "Code 39", "--text", "CODE39", "--check-digit"}, "*CODE39W*", "CODE39W", {}},
      {{"--symbology", "Code 39", "--text", "Etiket-1", "--full-ascii", "--orientation", "90"},
       "*Etiket-1*",
       "Etiket-1",
       {true, false}},
      {{"--symbology", "Codabar", "--text", "40156", "--start-char", "c", "--stop-char", "D"},
       "C40156D",
       "C40156D",
       {false, true}},
      {{"--symbology", "Interleaved 2 of 5", "--text", "12345", "--checksum", "--bar-ratio", "2.5"},
       "123457",
       "123457",
       {}},
      {{"--symbology", "Interleaved 2 of 5", "--text", "12345", "--no-bearer-bars", "--no-caption",
        "--dpi", "600"},
       "012345",
       "012345",
       {}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const QString file = dir.filePath(QStringLiteral("k%1.png").arg(n++));
    const CliRun r = kartelon(c.args + QStringList{"--out", file});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // In the Code 39 cases the displayed text carries "*" at both ends, which the decoder does not
    // return. With --check-digit the displayed text also gains a character that the decoder does
    // return, and Codabar's "--start-char c" shows as an uppercase C.
    EXPECT_EQ(line(r.out, "displayed"), QString::fromLatin1(c.displayed));
    const auto found = decodeAll(QImage(file), c.read);
    // This is an ASSERT and not an EXPECT, because found[0] is read on the next line.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text, QString::fromLatin1(c.decoded));
  }
  // POSTNET fixes its own height: 0.115 inch, 11 pixels at 96 dpi, between 10-pixel margins.
  const QString postnet = dir.filePath("postnet.png");
  const CliRun r =
      kartelon({"--symbology", "POSTNET", "--text", "12345", "--dpi", "96", "--out", postnet});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  // The width adds 15 × 6 + 4 pixels of symbol to the two 10-pixel margins.
  EXPECT_EQ(QImage(postnet).size(), QSize(10 + 15 * 6 + 4 + 10, 10 + 11 + 10));
}

// Options that belong to another symbology are rejected by name, such as --checksum for Code 39 or
// --no-caption for EAN 13, even when the text itself is valid.
TEST(BarcodeVerb, RefusesBadCode39CodabarAnd2of5Input) {
  QTemporaryDir dir;
  const QString file = dir.filePath("never.png");
  const struct {
    QStringList args;
    int code;  // 1: the symbology refuses the text; 2: the option is wrong
    const char* message;
  } cases[] = {
      {{"--symbology", "Code 39", "--text", "AB-1"}, 1, "Invalid character: -"},
      {{"--symbology", "Code 39", "--text", "Ağ", "--full-ascii"}, 1, "Invalid character: ğ"},
      {{"--symbology", "Codabar", "--text", "1A2"}, 1, "Invalid character: A"},
      {{"--symbology", "Code 2 of 5", "--text", "12a"}, 1, "Invalid character: a"},
      {{"--symbology", "Interleaved 2 of 5", "--text", "1.5"}, 1, "Invalid character: ."},
      {{"--symbology", "POSTNET", "--text", "12-34"}, 1, "Invalid character: -"},
      {{"--symbology", "Codabar", "--text", "1", "--start-char", "E"},
       2,
       "--start-char must be A, B, C or D"},
      {{"--symbology", "Codabar", "--text", "1", "--stop-char", "AB"},
       2,
       "--stop-char must be A, B, C or D"},
      {{"--symbology", "Code 2 of 5", "--text", "1", "--bar-ratio", "1"},
       2,
       "--bar-ratio must be a number above 1"},
      {{"--symbology", "Code 39", "--text", "1", "--checksum"},
       2,
       "--checksum does not apply to Code 39"},
      {{"--symbology", "Code 2 of 5", "--text", "1", "--no-bearer-bars"},
       2,
       "--no-bearer-bars does not apply to Code 2 of 5"},
      {{"--symbology", "Code 128", "--text", "1", "--full-ascii"},
       2,
       "--full-ascii does not apply to Code 128"},
      {{"--symbology", "POSTNET", "--text", "1", "--no-caption"},
       2,
       "--no-caption does not apply to POSTNET"},
      {{"--symbology", "EAN 13", "--text", "869123456789", "--no-caption"},
       2,
       "--no-caption does not apply to EAN 13"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    // Every refused run targets the same file name, which must still not exist afterwards.
    const CliRun r = kartelon(c.args + QStringList{"--out", file});
    EXPECT_EQ(r.code, c.code);
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(file));
  }
}

}  // namespace
