// EAN 13, EAN 8, UPC A and UPC E: validation and UPC conversions, check digits, display texts,
// widths, digit placement and add-ons; module sequences against zint and zxing round trips.
#include "barcode/ean.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "barcode/errors.h"
#include "barcode/renderer.h"
#include "decode.h"
#include "symbol_image.h"

namespace {

struct Ean {
  TFTBarcodeRenderer renderer;
  TFTEan* ean;
  explicit Ean(const char* name) {
    renderer.SetSymbologyName(QString::fromLatin1(name));
    ean = renderer.SymbologyAs<TFTEan>();
  }
};

// The family prints its digits always: the linear base's caption switch does nothing here.
TEST(Ean, HasNoDisplayCaptionSwitch) {
  Ean e("EAN 13");
  int changes = 0;
  e.renderer.OnVisualChange = [&](TFTBarcodeRenderer&) { ++changes; };
  EXPECT_FALSE(e.ean->HasDisplayCaption());
  e.ean->SetDisplayCaption(false);
  EXPECT_TRUE(e.ean->DisplayCaption());
  EXPECT_EQ(changes, 0);
}

TEST(Ean, ValidatesAndNormalisesCaptions) {
  const struct {
    const char* symbology;
    QByteArray caption;
    QByteArray result;  // the caption afterwards, or empty when refused
    const char* message;
  } cases[] = {
      {"EAN 13", "123456789012", "123456789012", ""},
      {"EAN 13", "1234567890128", "", "Invalid Caption Length"},  // check digit not taken
      {"EAN 13", "12345", "", "Invalid Caption Length"},
      {"EAN 13", "12345678901A", "", "Invalid character: A"},
      {"EAN 8", "1234567", "1234567", ""},
      {"EAN 8", "12345670", "", "Invalid Caption Length"},
      {"EAN 8", "123 567", "", "Invalid character:  "},
      {"UPC A", "01234567890", "01234567890", ""},
      {"UPC A", "0123456", "01234500006", ""},  // 7 digits: expanded from UPC E
      {"UPC A", "0123450", "01200000345", ""},
      {"UPC A", "012345A", "", "Invalid character: A"},
      {"UPC A", "012345678901", "", "Invalid Caption Length"},
      {"UPC E", "0123456", "0123456", ""},
      {"UPC E", "1123456", "1123456", ""},
      {"UPC E", "01234500006", "0123456", ""},                 // 11 digits: suppressed to UPC E
      {"UPC E", "01234500010", "", "Invalid Caption Length"},  // no UPC E form
      {"UPC E", "012345", "", "Invalid Caption Length"},
      {"UPC E", "012345x", "", "Invalid character: x"},
      // Only number systems 0 and 1 have UPC E symbols; others would read as another number.
      {"UPC E", "2123456", "", "Invalid character: 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.symbology) + " " + c.caption.toStdString());
    Ean e(c.symbology);
    QByteArray text = c.caption;
    if (c.result.isEmpty()) {
      try {
        e.ean->ValidateCaption(text);
        ADD_FAILURE() << "accepted as " << text.toStdString();
      } catch (const EInvalidText& err) {
        EXPECT_EQ(err.message(), QString::fromLatin1(c.message));
      }
      e.renderer.SetCaption(c.caption);  // through the renderer: the sample
      EXPECT_EQ(e.renderer.Caption(), e.ean->GetSampleCaption());
    } else {
      e.ean->ValidateCaption(text);
      EXPECT_EQ(text, c.result);
      e.renderer.SetCaption(c.caption);
      EXPECT_EQ(e.renderer.Caption(), c.result);
    }
  }
}

TEST(Ean, ConvertsBetweenUpcAAndUpcE) {
  // Zero suppression, one row per rule (manufacturer ending, product range).
  const struct {
    QByteArray upcA, upcE;
  } pairs[] = {
      {"01234500006", "0123456"},  // manufacturer ends in 1-9: product 5-9
      {"01234000005", "0123454"},  // manufacturer ends in 0: product 0-9
      {"01230000045", "0123453"},  // manufacturer ends in 00, m3 3-9: product < 100
      {"01200000345", "0123450"},  // manufacturer ends in 00, m3 0-2: product < 1000
      {"11210000999", "1129991"},  // any number-system digit is kept
  };
  for (const auto& p : pairs) {
    EXPECT_EQ(ean::upcAToUpcE(p.upcA), p.upcE);
    EXPECT_EQ(ean::upcEToUpcA(p.upcE), p.upcA);
  }
  const struct {
    QByteArray input;
    bool toE;
    const char* message;
  } failures[] = {
      {"01234500010", true, "01234500010 is not a valid UPC E encodation."},
      {"01234000010", true, "01234000010 is not a valid UPC E encodation."},
      {"01230000100", true, "01230000100 is not a valid UPC E encodation."},
      {"01200001000", true, "01200001000 is not a valid UPC E encodation."},
      {"0123", true, "0123 is not a valid UPC A encodation."},
      {"01234567", false, "01234567 is not a valid UPC E encodation."},
  };
  for (const auto& f : failures) {
    try {
      f.toE ? ean::upcAToUpcE(f.input) : ean::upcEToUpcA(f.input);
      ADD_FAILURE() << f.message;
    } catch (const EUpcVersionError& e) {
      EXPECT_EQ(e.message(), QString::fromLatin1(f.message));
    }
  }
}

TEST(Ean, DisplaysTheComputedCheckDigit) {
  const struct {
    const char* symbology;
    QByteArray caption, display;
  } cases[] = {
      {"EAN 13", "123456789012", "1234567890128"},
      {"EAN 13", "869000000001", "8690000000012"},
      {"EAN 8", "1234567", "12345670"},
      {"EAN 8", "9638507", "96385074"},
      {"UPC A", "01234567890", "012345678905"},
      {"UPC A", "03600029145", "036000291452"},
      {"UPC E", "0123456", "01234565"},  // check digit of the expansion 01234500006
      {"UPC E", "0425261", "04252614"},
  };
  for (const auto& c : cases) {
    Ean e(c.symbology);
    e.renderer.SetCaption(c.caption);
    EXPECT_EQ(e.ean->GetDisplayText(), c.display) << c.symbology;
  }
  const struct {
    const char* symbology;
    QByteArray sample;
  } samples[] = {{"EAN 13", "012345678901"},
                 {"EAN 8", "0123456"},
                 {"UPC A", "01234567890"},
                 {"UPC E", "0123456"}};
  for (const auto& s : samples) EXPECT_EQ(Ean(s.symbology).ean->GetSampleCaption(), s.sample);
}

TEST(Ean, SupplementalTakesTwoOrFiveDigits) {
  Ean e("EAN 13");
  int changes = 0;
  e.renderer.OnVisualChange = [&](TFTBarcodeRenderer&) { ++changes; };
  e.ean->SetSupplemental("12");
  EXPECT_EQ(changes, 1);
  e.ean->SetSupplemental("12");
  EXPECT_EQ(changes, 1);
  const struct {
    QByteArray value;
    const char* message;
  } refused[] = {{"123", "Supplemental Encodation must be 0, 2 or 5 digits."},
                 {"1", "Supplemental Encodation must be 0, 2 or 5 digits."},
                 {"1A", "Invalid supplemental: 1A"},
                 {"1234x", "Invalid supplemental: 1234x"}};
  for (const auto& r : refused) {
    try {
      e.ean->SetSupplemental(r.value);
      ADD_FAILURE() << r.message;
    } catch (const EInvalidText& err) {
      EXPECT_EQ(err.message(), QString::fromLatin1(r.message));
    }
    EXPECT_EQ(e.ean->Supplemental(), "12");  // the previous add-on stays
  }
  e.ean->SetSupplemental("");
  EXPECT_EQ(e.ean->Supplemental(), "");
  // The add-on's own check never joins the display text.
  EXPECT_EQ(e.ean->GetDisplayText(), "0123456789012");
}

TEST(Ean, AddOnParity) {
  // 2 digits: the value modulo 4 (0 AA, 1 AB, 2 BA, 3 BB); 5 digits: ISO/IEC 15420 add-on table
  // row 3 x (digits 1, 3, 5) + 9 x (digits 2, 4) modulo 10.
  const struct {
    QByteArray addOn, parity;
  } cases[] = {{"12", "AA"},       {"13", "AB"}, {"14", "BA"},
               {"99", "BB"},       {"00", "AA"}, {"12345", "BABAA"},  // 81 -> 1
               {"00000", "BBAAA"},                                    // 0
               {"52495", "BABAA"},                                    // 141 -> 1
               {"90000", "ABABA"}};                                   // 27 -> 7
  for (const auto& c : cases)
    EXPECT_EQ(ean::addOnParity(c.addOn), c.parity) << c.addOn.toStdString();
}

TEST(Ean, WidthCountsModulesAndTheDigitsOutside) {
  const struct {
    const char* symbology;
    QByteArray addOn;
    int modules;
    int outsideDigits;  // digits printed beside the guards
  } cases[] = {
      {"EAN 13", "", 110, 1}, {"EAN 8", "", 77, 1},          {"UPC A", "", 103, 2},
      {"UPC E", "", 63, 2},   {"EAN 13", "12", 110 + 32, 1}, {"UPC E", "12345", 63 + 59, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.symbology);
    Ean e(c.symbology);
    e.ean->SetSupplemental(c.addOn);
    QImage image = imageAtDpi(1, 1, 300);
    e.renderer.SetCanvas(&image);
    const int digit = QFontMetrics(e.renderer.Font(), &image).horizontalAdvance('0');
    EXPECT_EQ(e.ean->GetSymbolWidth(), c.modules * 3 + c.outsideDigits * digit);
  }
  Ean e13("EAN 13");
  auto* ean13 = e13.renderer.SymbologyAs<TFTEan13>();
  ean13->SetFlagDigitLocation(dlOutside);
  ean13->SetCheckDigitLocation(dlOutside);
  const int digit = QFontMetrics(e13.renderer.Font()).horizontalAdvance('0');
  EXPECT_EQ(e13.ean->GetSymbolWidth(), 110 + 3 * digit);
}

// The module sequence of every kind, with and without add-on, equals zint's (add-on gap 9).
TEST(Ean, ModuleSequenceEqualsZint) {
  const struct {
    const char* symbology;
    QByteArray caption;
    QByteArray addOn;
    int zintType;
  } cases[] = {
      {"EAN 13", "123456789012", "", 13},   {"EAN 13", "590123412345", "", 13},
      {"EAN 13", "869000000001", "12", 13}, {"EAN 13", "400638133393", "52495", 13},
      {"EAN 8", "1234567", "", 13},         {"EAN 8", "9638507", "05", 13},
      {"UPC A", "01234567890", "", 34},     {"UPC A", "03600029145", "12345", 34},
      {"UPC E", "0123456", "", 37},         {"UPC E", "1123456", "", 37},
      {"UPC E", "0425261", "99", 37},       {"UPC E", "0000000", "", 37},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.symbology) + " " + c.caption.toStdString());
    Ean e(c.symbology);
    e.renderer.SetCaption(c.caption);
    ASSERT_EQ(e.renderer.Caption(), c.caption);
    QString ours = toModuleString(ean::mainSymbol(e.ean->Kind(), e.ean->GetDisplayText()).elements);
    QByteArray data = c.caption;
    if (!c.addOn.isEmpty()) {
      ours += QString(9, QLatin1Char('0')) + toModuleString(ean::addOnElements(c.addOn));
      data += "+" + c.addOn;
    }
    EXPECT_EQ(ours, zintModules(c.zintType, data, {"--addongap=9"}));
  }
}

struct RoundTrip {
  const char* symbology;
  QByteArray caption;
  QByteArray addOn;
  const char* format;  // zxing's name
  const char* text;    // main digits as read, then the add-on after a space
};

const RoundTrip kRoundTrips[] = {
    {"EAN 13", "123456789012", "", "EAN-13", "1234567890128"},
    {"EAN 13", "869123456789", "12", "EAN-13", "8691234567890 12"},
    {"EAN 13", "590123412345", "52495", "EAN-13", "5901234123457 52495"},
    {"EAN 8", "9638507", "", "EAN-8", "96385074"},
    {"EAN 8", "1234567", "05", "EAN-8", "12345670 05"},
    {"UPC A", "03600029145", "", "UPC-A", "036000291452"},
    {"UPC A", "01234567890", "12345", "UPC-A", "012345678905 12345"},
    {"UPC E", "0123456", "", "UPC-E", "01234565"},
    {"UPC E", "1123456", "", "UPC-E", "11234562"},
    {"UPC E", "0425261", "99", "UPC-E", "04252614 99"},
};

TEST(Ean, DecodesInEveryOrientationAndResolution) {
  for (const RoundTrip& c : kRoundTrips) {
    SCOPED_TRACE(QStringLiteral("%1 %2+%3")
                     .arg(QString::fromLatin1(c.symbology), QString::fromLatin1(c.caption),
                          QString::fromLatin1(c.addOn))
                     .toStdString());
    Ean e(c.symbology);
    e.renderer.SetCaption(c.caption);
    e.ean->SetSupplemental(c.addOn);
    decodeInEveryOrientation(e.renderer, {96, 203, 300, 600}, [&](const auto& found) {
      // Rows above the (shorter) add-on bars read as the main symbol alone.
      const QString expected = QString::fromLatin1(c.text);
      const QString mainOnly = expected.section(QLatin1Char(' '), 0, 0);
      ASSERT_FALSE(found.empty());
      int full = 0;
      for (const DecodedSymbol& f : found) {
        EXPECT_EQ(f.format, c.format);
        EXPECT_TRUE(f.text == expected || f.text == mainOnly) << f.text.toStdString();
        full += f.text == expected;
      }
      EXPECT_EQ(full, 1);
    });
  }
}

TEST(Ean, DecodesWithDigitsOutside) {
  for (const char* name : {"EAN 13", "EAN 8"}) {
    Ean e(name);
    e.renderer.SetCaption(QByteArray("869123456789").left(e.ean->CaptionLength()));
    auto set = [&](auto* s) {
      s->SetFlagDigitLocation(dlOutside);
      s->SetCheckDigitLocation(dlOutside);
    };
    if (auto* s = e.renderer.SymbologyAs<TFTEan13>()) set(s);
    if (auto* s = e.renderer.SymbologyAs<TFTEan8>()) set(s);
    const auto found = decodeAll(renderSymbol(e.renderer, 300));
    ASSERT_EQ(found.size(), 1u) << name;
    EXPECT_EQ(found[0].text.toLatin1(), e.ean->GetDisplayText());
  }
}

// Column of the first pixel of `color` from the left on row y, or -1.
int firstColumn(const QImage& image, int y, QRgb color, int from = 0) {
  for (int x = from; x < image.width(); ++x)
    if (image.pixel(x, y) == color) return x;
  return -1;
}
// Lowest row in column x holding `color`, or -1.
int lowestRow(const QImage& image, int x, QRgb color) {
  for (int y = image.height() - 1; y >= 0; --y)
    if (image.pixel(x, y) == color) return y;
  return -1;
}

TEST(Ean, GuardBarsReachBelowTheDigits) {
  Ean e("EAN 13");
  e.renderer.SetTextColor(Qt::red);  // tell glyphs from bars
  e.renderer.SetCaption("123456789012");
  const QImage image = renderSymbol(e.renderer, 300, 10, 150);
  const int m = 3, quiet = 30;
  const QFontMetrics fm(e.renderer.Font(), &image);
  const int h = fm.height();
  const int lh = 150;  // logical height = bar length
  const int y = quiet + 10;
  const QRgb black = qRgb(0, 0, 0);
  // The leading digit stands left of the guard: 2 modules, the digit, 2 modules.
  const int guard = firstColumn(image, y, black);
  EXPECT_EQ(guard, quiet + 2 * m + fm.horizontalAdvance('1') + 2 * m);
  EXPECT_EQ(lowestRow(image, guard, black), quiet + lh - h / 2 - 1);
  // The last bar of the left half (digit 7 ends with a 2-module bar before the centre guard) is
  // covered by the opaque digit box from lh - h down.
  const int lastLeftBar = guard + (3 + 42 - 1) * m;
  EXPECT_EQ(image.pixel(lastLeftBar, y), black);
  EXPECT_EQ(lowestRow(image, lastLeftBar, black), quiet + lh - h - 1);
  const int centre = guard + (3 + 42 + 1) * m;  // first bar of the centre guard
  EXPECT_EQ(lowestRow(image, centre, black), quiet + lh - h / 2 - 1);
}

TEST(Ean, Ean8PrintsItsFirstDigitBesideTheGuard) {
  Ean e("EAN 8");
  e.renderer.SetTextColor(Qt::red);
  e.renderer.SetCaption("9638507");
  const QImage image = renderSymbol(e.renderer, 300, 10, 150);
  const int quiet = 30;
  const QRgb red = qRgb(255, 0, 0);
  const int guard = firstColumn(image, quiet + 10, qRgb(0, 0, 0));
  // Some glyph pixel of "9" lies left of the guard, on the text rows.
  bool glyphLeft = false;
  for (int y = quiet; y < quiet + 150; ++y) {
    const int x = firstColumn(image, y, red);
    if (x >= 0 && x < guard) glyphLeft = true;
  }
  EXPECT_TRUE(glyphLeft);
}

TEST(Ean, RightAlignedSymbolLeavesTheSurplusOnTheLeft) {
  Ean e("EAN 13");
  e.renderer.SetAlignment(taRightJustify);
  QImage image = imageAtDpi(400, 100, 96);
  e.renderer.SetCanvas(&image);
  e.renderer.SetBounds(0, 0, 400, 100);
  e.renderer.Draw();
  // The cursor ends 9 modules (the surplus of the width formula) short of the bar area.
  EXPECT_EQ(e.ean->Cursor(), e.ean->BarArea().right - 9);
}

}  // namespace
