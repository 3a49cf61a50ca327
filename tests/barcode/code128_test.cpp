// Code 128 and EAN 128: the caption language (segments, SHIFT/switch bytes, Code C padding), the
// symbol values against ISO/IEC 15417, zint's module sequences and zxing round trips.
#include "barcode/code128.h"

#include <gtest/gtest.h>

#include "barcode/cp1254.h"
#include "barcode/errors.h"
#include "barcode/renderer.h"
#include "decode.h"
#include "symbol_image.h"

namespace {

// A renderer with the given symbology and start set, the caption validated directly (so that a
// refused caption throws instead of turning into the sample).
struct Coder {
  TFTBarcodeRenderer renderer;
  TFTCode128* code;
  // Defaults to plain Code 128 in Code B, the setting most captions here use.
  explicit Coder(const char* name = "Code 128", TFTCode128CharSet set = CodeB) {
    renderer.SetSymbologyName(QString::fromLatin1(name));
    code = renderer.SymbologyAs<TFTCode128>();
    code->SetCharacterSet(set);
  }
  // ValidateCaption takes the caption by reference and may rewrite it, for example padding an odd
  // Code C run with a leading 0. Returning the copy lets a case compare the normalised form.
  QByteArray validate(QByteArray text) {
    code->ValidateCaption(text);
    return text;
  }
};

// Inclusive range: seq(16, 25) gives the Code B values of the digits 0 to 9.
std::vector<int> seq(int first, int last) {
  std::vector<int> v;
  for (int i = first; i <= last; ++i) v.push_back(i);
  return v;
}
// Appends b to a copy of a, as in joining a start value to a run of values.
std::vector<int> cat(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// modules is 24 for check and stop (11 + 13) plus 11 per listed value. The 35 form counts the
// start in: ten Code B digits give 35 + 110 = 145, and the nine values of the B->C->B case give 24
// + 99.
struct EncodeCase {
  const char* why;
  const char* symbology;
  TFTCode128CharSet set;
  QByteArray caption;
  QByteArray normalised;  // caption after validation
  QByteArray display;
  std::vector<int> values;  // symbol values before the check symbol
  int modules;              // symbol width
};

// Values: ISO/IEC 15417 table 1 (start A/B/C 103/104/105, SHIFT 98, CODE A/B/C 101/100/99,
// FNC1 102); widths 11 per symbol + 13 stop.
const EncodeCase kEncodeCases[] = {
    {"digits stay in Code B (no compression)", "Code 128", CodeB, "0123456789", "0123456789",
     "0123456789", cat({104}, seq(16, 25)), 35 + 110},
    {"odd Code C run padded on the left",
     "Code 128",
     CodeC,
     "12345",
     "012345",
     "012345",
     {105, 1, 23, 45},
     35 + 33},
    {"even Code C run not padded",
     "Code 128",
     CodeC,
     "123456",
     "123456",
     "123456",
     {105, 12, 34, 56},
     35 + 33},
    {"switch B->C->B",
     "Code 128",
     CodeB,
     "AB\x84"
     "1234\x83"
     "CD",
     "AB\x84"
     "1234\x83"
     "CD",
     "AB1234CD",
     {104, 33, 34, 99, 12, 34, 100, 35, 36},
     24 + 33 + 66},
    {"odd run before a switch padded",
     "Code 128",
     CodeB,
     "X\x84"
     "123\x83"
     "Y",
     "X\x84"
     "0123\x83"
     "Y",
     "X0123Y",
     {104, 56, 99, 1, 23, 100, 57},
     24 + 33 + 44},
    {"SHIFT covers one character, no symbol for the return",
     "Code 128",
     CodeB,
     "\x80\tX",
     "\x80\tX",
     "\tX",
     {104, 98, 73, 56},
     24 + 22 + 22},
    {"lone SHIFT at the end", "Code 128", CodeB, "A\x80", "A\x80", "A", {104, 33, 98}, 24 + 33},
    {"caret in Code A", "Code 128", CodeA, "^", "^", "^", {103, 62}, 24 + 22},
    {"caret in Code B", "Code 128", CodeB, "^", "^", "^", {104, 62}, 24 + 22},
    {"byte 30 in Code A", "Code 128", CodeA, "\x1e", "\x1e", "\x1e", {103, 94}, 24 + 22},
    {"FNC bytes are symbols, not printed",
     "Code 128",
     CodeB,
     "A\x85"
     "B\x88",
     "A\x85"
     "B\x88",
     "AB",
     {104, 33, 102, 34, 100},
     24 + 11 + 44},
    {"FNC4 in Code A",
     "Code 128",
     CodeA,
     "\x88"
     "A",
     "\x88"
     "A",
     "A",
     {103, 101, 33},
     24 + 33},
    {"switch A->C from Code A",
     "Code 128",
     CodeA,
     "A\x84"
     "12",
     "A\x84"
     "12",
     "A12",
     {103, 33, 99, 12},
     24 + 44},
    {"empty caption: no segments", "Code 128", CodeB, "", "", "", {}, 24},
    {"EAN 128 Code B: FNC1 first, not printed", "EAN 128", CodeB, "0123456789", "0123456789",
     "0123456789", cat({104, 102}, seq(16, 25)), 35 + 121},
    {"EAN 128 Code C: FNC1 then pairs",
     "EAN 128",
     CodeC,
     "0123456789",
     "0123456789",
     "0123456789",
     {105, 102, 1, 23, 45, 67, 89},
     35 + 66},
};

// Each case runs through validation, display text, symbol values, reported width and the sum of
// element widths.
TEST(Code128, EncodesCaptionsIntoSegmentsAndSymbolValues) {
  for (const EncodeCase& c : kEncodeCases) {
    SCOPED_TRACE(c.why);
    Coder coder(c.symbology, c.set);
    EXPECT_EQ(coder.validate(c.caption), c.normalised);
    EXPECT_EQ(coder.code->GetDisplayText(), c.display);
    EXPECT_EQ(code128::symbolValues(coder.code->Segments()), c.values);
    EXPECT_EQ(coder.code->GetSymbolWidth(), c.modules);  // no canvas: 1-pixel modules
    EXPECT_EQ(modules(coder.code->Elements()), c.modules);
  }
}

// The caption switches to C and back to B, then shifts one tab into Code A. The character after
// the shifted one starts a return segment back in B.
TEST(Code128, SegmentsOfSwitchesAndShifts) {
  Coder coder;
  coder.validate(
      "AB\x84"
      "1234\x83"
      "CD\x80\tZ");
  const auto& s = coder.code->Segments();
  ASSERT_EQ(s.Count(), 5);
  const struct {
    TFTCode128Segment::Kind kind;
    TFTCode128CharSet set;
    QByteArray text;
  } expected[] = {{TFTCode128Segment::skStart, CodeB, "AB"},
                  {TFTCode128Segment::skSwitch, CodeC, "1234"},
                  {TFTCode128Segment::skSwitch, CodeB, "CD"},
                  {TFTCode128Segment::skShift, CodeA, "\t"},
                  {TFTCode128Segment::skReturn, CodeB, "Z"}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s.Item(i).kind, expected[i].kind);
    EXPECT_EQ(s.Item(i).codeSet, expected[i].set);
    EXPECT_EQ(s.Item(i).text, expected[i].text);
    // Every segment points back to the list that holds it.
    EXPECT_EQ(s.Item(i).owner, &s);
  }
}

// Refused are a switch or shift into the current set, any shift out of Code C, a lowercase letter
// in Code A, a control byte in Code B and high bytes that are not set bytes. Code C also refuses
// non-digits and FNC bytes. Messages show a refused byte as its character in the code page, for
// example 0xFE as ş.
TEST(Code128, RefusesWhatTheCodeSetCannotHold) {
  const struct {
    TFTCode128CharSet set;
    QByteArray caption;
    const char* message;  // UTF-8
  } cases[] = {
      {CodeC,
       "\x84"
       "12",
       "Invalid Character Set switch from Code C to Code C."},
      {CodeB, "A\x83", "Invalid Character Set switch from Code B to Code B."},
      {CodeC,
       "\x80"
       "12",
       "Invalid Character Set shift from Code C to Code A."},
      {CodeB,
       "\x81"
       "A",
       "Invalid Character Set shift from Code B to Code B."},
      {CodeA,
       "\x80"
       "A",
       "Invalid Character Set shift from Code A to Code A."},
      {CodeA, "Ab", "Invalid Character for Code A Character Set: b"},
      {CodeB, "A\t", "Invalid Character for Code B Character Set: \t"},
      {CodeB, "A\xfe", "Invalid Character for Code B Character Set: ş"},
      {CodeA, "\xd0", "Invalid Character for Code A Character Set: Ğ"},
      {CodeB, "\x89", "Invalid Character for Code B Character Set: ‰"},
      {CodeC, "12A4", "Invalid Character for Code C Character Set: A"},
      {CodeC,
       "12\x85"
       "34",
       "Invalid Character for Code C Character Set: …"},
      {CodeC, "12\x88", "Invalid Character for Code C Character Set: ˆ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Coder coder("Code 128", c.set);
    try {
      coder.validate(c.caption);
      ADD_FAILURE() << "accepted";
    } catch (const EInvalidText& e) {
      // The expected text is converted from UTF-8 so that national letters compare equal.
      EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
    }
  }
}

// The default renderer is Code 128 in Code B. A caption with a byte that set refuses falls back to
// the sample, both in Caption and in the symbology's display text.
TEST(Code128, RefusedCaptionShowsTheSampleThroughTheRenderer) {
  TFTBarcodeRenderer r;
  r.SetCaption("Kartelon");
  EXPECT_EQ(r.Caption(), "Kartelon");
  r.SetCaption("Kartelon \xfe");  // a national letter
  EXPECT_EQ(r.Caption(), "0123456789");
  EXPECT_EQ(r.SymbologyAs<TFTCode128>()->GetDisplayText(), "0123456789");
}

// SetCharacterSet rebuilds the start segment at once, without a new caption, and fires one visual
// change; setting the same set again fires none.
TEST(Code128, CharacterSetChangesTheStartAtOnce) {
  TFTBarcodeRenderer r;
  auto* code = r.SymbologyAs<TFTCode128>();
  int changes = 0;
  r.OnVisualChange = [&](TFTBarcodeRenderer&) { ++changes; };
  code->SetCharacterSet(CodeC);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(code->Segments().Item(0).codeSet, CodeC);
  // 105 is the Start C value.
  EXPECT_EQ(code128::symbolValues(code->Segments()).front(), 105);
  code->SetCharacterSet(CodeC);
  EXPECT_EQ(changes, 1);
}

// The check symbol: the start value plus each symbol value times its position, modulo 103
// (ISO/IEC 15417), worked by hand.
TEST(Code128, CheckValueWeighsEachSymbolByItsPosition) {
  // A long caption whose weighted sum reaches six figures, far past 103.
  QByteArray falling;  // "~}|{...C": Code B values 94 down to 35 at positions 1 ... 60
  for (int i = 0; i < 60; ++i) falling.append(char(126 - i));
  const struct {
    TFTCode128CharSet set;
    QByteArray caption;
    int check;
  } cases[] = {
      // 104 + 1*16 + 2*17 + ... + 10*25 = 1314 = 12*103 + 78
      {CodeB, "0123456789", 78},
      // 105 + 1*12 + 2*34 + 3*56 + 4*78 + 5*90 = 1115 = 10*103 + 85
      {CodeC, "1234567890", 85},
      // 104 + 1*(65-32) = 137 = 103 + 34: the start alone is not reduced twice
      {CodeB, "A", 34},
      // 104 + sum of i*(95-i), i = 1 ... 60 = 104 + 173850 - 73810 = 100144 = 972*103 + 28
      {CodeB, falling, 28},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    Coder coder("Code 128", c.set);
    coder.validate(c.caption);
    // symbolValues holds no check symbol, so checkValue weighs exactly the start and the data
    // symbols.
    EXPECT_EQ(code128::checkValue(code128::symbolValues(coder.code->Segments())), c.check);
  }
}

// zint picks code sets by itself; these captions are ones it encodes the way we do.
TEST(Code128, ModuleSequenceEqualsZint) {
  const struct {
    const char* symbology;
    TFTCode128CharSet set;
    QByteArray caption;
    int zintType;  // 60 = Code 128 subset B, 20 = Code 128, 16 = GS1-128
    QByteArray zintData;
    QStringList zintArgs;
  } cases[] = {
      {"Code 128", CodeB, "0123456789", 60, "0123456789", {}},
      {"Code 128", CodeB, "Kartelon-128 v5", 60, "Kartelon-128 v5", {}},
      {"Code 128", CodeB, "~}|{`_^]", 60, "~}|{`_^]", {}},
      {"Code 128", CodeB, "a\x80\tb", 20, "a\\tb", {"--esc"}},
      {"Code 128", CodeC, "1234567890", 20, "1234567890", {}},
      {"EAN 128", CodeC, "0112345678901231", 16, "[01]12345678901231", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    Coder coder(c.symbology, c.set);
    coder.validate(c.caption);
    // zintArgs carries extra flags: "--esc" makes zint read "\t" as a tab, matching the tab our
    // caption reaches by SHIFT. The GS1-128 row writes the application identifier in brackets
    // where our caption gives digits only.
    const QString zint = zintModules(c.zintType, c.zintData, c.zintArgs);
    ASSERT_FALSE(zint.isEmpty());
    // Here the modules are compared one for one, not only as a narrow and wide pattern.
    EXPECT_EQ(toModuleString(coder.code->Elements()), zint);
  }
}

// Every row renders and reads back in all four orientations at screen and printer resolutions.
TEST(Code128, DecodesInEveryOrientationAndResolution) {
  const struct {
    const char* symbology;
    TFTCode128CharSet set;
    QByteArray caption;
    const char* text;  // what a reader returns
    const char* id;    // its symbology identifier
  } cases[] = {
      {"Code 128", CodeB, "0123456789", "0123456789", "]C0"},
      {"Code 128", CodeB, "Kartelon 5.01", "Kartelon 5.01", "]C0"},
      {"Code 128", CodeC, "12345", "012345", "]C0"},
      {"Code 128", CodeB,
       "AB\x84"
       "1234\x83"
       "CD",
       "AB1234CD", "]C0"},
      {"Code 128", CodeB, "x\x80\ty", "x\ty", "]C0"},
      {"Code 128", CodeA,
       "LOT\x1e"
       "7",
       "LOT\x1e"
       "7",
       "]C0"},
      {"EAN 128", CodeC, "0112345678901231", "0112345678901231", "]C1"},
      {"EAN 128", CodeB, "0123456789", "0123456789", "]C1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    TFTBarcodeRenderer r;
    r.SetSymbologyName(QString::fromLatin1(c.symbology));
    r.SymbologyAs<TFTCode128>()->SetCharacterSet(c.set);
    r.SetCaption(c.caption);
    // 203 dpi is added to the screen and print resolutions used for Codabar.
    decodeInEveryOrientation(r, {96, 203, 300, 600}, [&](const auto& found) {
      expectOneSymbol(found, "Code128", QString::fromLatin1(c.text));
      // The identifier is read only when exactly one symbol was found, so found[0] exists; a wrong
      // count is already reported by expectOneSymbol. Every EAN 128 row expects "]C1", the others
      // "]C0".
      if (found.size() == 1) {
        EXPECT_EQ(found[0].symbologyId, c.id);
      }
    });
  }
}

TEST(Code128, ModulesArePrinterPixelsWide) {
  TFTBarcodeRenderer r;
  r.SetCaption("0123456789");
  // Turning the caption text off leaves only bars and spaces on the middle row that is probed.
  r.SymbologyAs<TFTCode128>()->SetDisplayCaption(false);
  const QImage image = renderSymbol(r, 600, 10, 100);
  // Start B is 2-1-1-2-1-4 modules: at 600 dpi a 12-pixel bar, then a 6-pixel space.
  const int y = image.height() / 2;
  const int x0 = 60;  // quiet zone of 10 six-pixel modules
  // The pixel just before the first bar is white, so the quiet zone ends exactly there.
  EXPECT_EQ(image.pixel(x0 - 1, y), qRgb(255, 255, 255));
  // The first bar of Start B is 2 modules of 6 pixels each, so 12 black pixels.
  for (int x = x0; x < x0 + 12; ++x) EXPECT_EQ(image.pixel(x, y), qRgb(0, 0, 0)) << x;
  for (int x = x0 + 12; x < x0 + 18; ++x) EXPECT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x;
  // Twelve symbols (Start B, ten digits, check) of six elements each, plus the seven elements of
  // the stop.
  EXPECT_EQ(r.SymbologyAs<TFTCode128>()->Elements().size(), 6u * 12 + 7);
}

}  // namespace
