// Codabar: accepted characters, start and stop characters, display text and width, zint's element
// sequences and zxing round trips.
#include "barcode/codabar.h"

#include <gtest/gtest.h>

#include "barcode/errors.h"
#include "barcode/renderer.h"
#include "decode.h"
#include "element_runs.h"
#include "symbol_image.h"

namespace {

// Sets the start and stop characters before the caption. A caption passed here that is refused
// therefore becomes the renderer's sample instead of throwing.
struct Codabar {
  TFTBarcodeRenderer renderer;
  TFTCodabar* code;
  explicit Codabar(const QByteArray& caption, char start = 'A', char stop = 'B') {
    renderer.SetSymbologyName(QStringLiteral("Codabar"));
    code = renderer.SymbologyAs<TFTCodabar>();
    code->SetStartChar(start);
    code->SetStopChar(stop);
    renderer.SetCaption(caption);
  }
};

// Worked width for the second row: "-$" are two-wide characters of 12 modules each, ":/.+"
// three-wide ones of 14, and the start and stop letters 14 each, so C-$:/.+D is 14 + 24 + 56 + 14
// = 108 modules.
TEST(Codabar, DisplaysStartCaptionStopAndMeasuresThem) {
  const struct {
    QByteArray caption;
    char start, stop;
    QByteArray display;
    int modules;  // 12 per character with two wide elements, 14 with three, gaps included
  } cases[] = {
      {"0123456789", 'A', 'B', "A0123456789B", 14 + 12 * 10 + 14},
      {"-$:/.+", 'C', 'D', "C-$:/.+D", 14 + 12 * 2 + 14 * 4 + 14},
      {"", 'D', 'A', "DA", 28},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.display.toStdString());
    Codabar s(c.caption, c.start, c.stop);
    EXPECT_EQ(s.renderer.Caption(), c.caption);
    EXPECT_EQ(s.code->GetDisplayText(), c.display);
    EXPECT_EQ(s.code->GetSymbolWidth(), c.modules);
    // The element widths must sum to the same width the symbology reports.
    EXPECT_EQ(modules(s.code->Elements()), c.modules);
    EXPECT_EQ(s.code->Elements().back(), 1);  // the stop character has its gap too
  }
}

// Lowercase letters are raised to capitals. Anything outside A to D, or a repeat of the current
// letter, leaves the character unchanged.
TEST(Codabar, StartAndStopTakeOnlyTheLettersAToD) {
  Codabar s("1");
  int changes = 0;
  s.renderer.OnVisualChange = [&](TFTBarcodeRenderer&) { ++changes; };
  s.code->SetStartChar('d');
  EXPECT_EQ(s.code->StartChar(), 'D');
  for (char ignored : {'e', 'X', char('A' - 1), '1', '\0', 'D'}) s.code->SetStartChar(ignored);
  EXPECT_EQ(s.code->StartChar(), 'D');
  s.code->SetStopChar('c');
  s.code->SetStopChar('E');
  EXPECT_EQ(s.code->StopChar(), 'C');
  // Only 'd' and 'c' changed a character, so two visual changes fire; ignored and repeated calls
  // fire none.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(s.code->GetDisplayText(), "D1C");
}

TEST(Codabar, RefusesLettersAndOtherCharacters) {
  // Letters in the caption, a space, an asterisk and a high byte all fail, each with a message
  // starting "Invalid character: ".
  for (const char* caption : {"12A3", "d", "1 2", "1*", "\xfe"}) {
    SCOPED_TRACE(caption);
    Codabar s("1");
    QByteArray text = caption;
    try {
      s.code->ValidateCaption(text);
      ADD_FAILURE() << "accepted";
    } catch (const EInvalidText& e) {
      EXPECT_TRUE(e.message().startsWith(QStringLiteral("Invalid character: ")));
    }
    // Given to the renderer, the same caption does not throw but falls back to the sample
    // "0123456789".
    s.renderer.SetCaption(caption);
    EXPECT_EQ(s.renderer.Caption(), "0123456789");
  }
  QByteArray bad = "1A";
  Codabar s("1");
  try {
    s.code->ValidateCaption(bad);
    ADD_FAILURE();
  } catch (const EInvalidText& e) {
    // The message names the first refused character.
    EXPECT_EQ(e.message(), "Invalid character: A");
  }
}

// zint draws wide elements 2 modules wide; the narrow/wide sequence must be the same.
TEST(Codabar, ElementSequenceEqualsZint) {
  const struct {
    QByteArray caption;
    char start, stop;
  } cases[] = {{"0123456789-$:/.+", 'A', 'B'}, {"31117013206375", 'C', 'D'}, {"40156", 'B', 'A'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    Codabar s(c.caption, c.start, c.stop);
    // The assertion ends the case when zint yields nothing, rather than comparing against an empty
    // string.
    const QString zint = zintModules(18, s.code->GetDisplayText());
    ASSERT_FALSE(zint.isEmpty());
    QString ours = toModuleString(s.code->Elements());
    while (ours.endsWith(QLatin1Char('0'))) ours.chop(1);  // zint leaves the last gap out
    // narrowWide compares only the order of narrow and wide elements, so a wide width differing
    // from zint's two modules still matches.
    EXPECT_EQ(narrowWide(ours), narrowWide(zint));
  }
}

TEST(Codabar, DecodesInEveryOrientationAndResolution) {
  const struct {
    QByteArray caption;
    char start, stop;
  } cases[] = {{"0123456789", 'A', 'B'}, {"-$:/.+", 'C', 'D'}, {"40156", 'D', 'A'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    Codabar s(c.caption, c.start, c.stop);
    // The reader keeps the start and stop characters: the text is exactly start, caption, stop.
    const QString text =
        QLatin1Char(c.start) + QString::fromLatin1(c.caption) + QLatin1Char(c.stop);
    DecodeOptions read;
    // Makes the reader return the start and stop characters, which the expected text includes.
    read.codabarStartStop = true;
    // Each symbol is read back at 96, 300 and 600 dpi.
    decodeInEveryOrientation(
        s.renderer, {96, 300, 600},
        [&](const auto& found) { expectOneSymbol(found, "Codabar", text); }, read);
  }
}

}  // namespace
