// Code 39: validation and the 32-character cut, Full ASCII sequences, the modulo-43 check
// character, display text and width, zint's element sequences and zxing round trips.
#include "barcode/code39.h"

#include <gtest/gtest.h>

#include "barcode/cp1254.h"
#include "barcode/errors.h"
#include "barcode/renderer.h"
#include "decode.h"
#include "element_runs.h"
#include "symbol_image.h"

namespace {

struct Options {
  bool fullAscii = false;
  bool check = false;
  bool startStop = true;
};

// A renderer showing Code 39 with the given options and caption (validated on the way in).
struct Code39 {
  TFTBarcodeRenderer renderer;
  TFTCode39* code;
  explicit Code39(const QByteArray& caption, Options o = {}) {
    renderer.SetSymbologyName(QStringLiteral("Code 39"));
    code = renderer.SymbologyAs<TFTCode39>();
    code->SetFullAscii(o.fullAscii);
    code->SetUseCheckDigit(o.check);
    code->SetDisplayStartStopChars(o.startStop);
    renderer.SetCaption(caption);
  }
};

TEST(Code39, EncodesChecksAndDisplaysCaptions) {
  const QByteArray forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD";
  const struct {
    const char* why;
    QByteArray caption;
    Options options;
    QByteArray kept;     // caption after validation
    QByteArray encoded;  // characters in bars, without "*" and check
    QByteArray display;
  } cases[] = {
      // ISO/IEC 16388 check example worked by hand: 12+24+13+14+3+9 = 75, 75 mod 43 = 32 = W.
      {"check character W", "CODE39", {false, true}, "CODE39", "CODE39", "*CODE39W*"},
      {"check without asterisks", "CODE39", {false, true, false}, "CODE39", "CODE39", "CODE39W"},
      // 35 + 3 = 38, the space.
      {"check character is a space", "Z3", {false, true}, "Z3", "Z3", "*Z3 *"},
      // ISO/IEC 16388 has no lower case: the bars read "ABC", and so does the caption.
      {"lower case encoded and shown as capitals", "abc", {}, "abc", "ABC", "*ABC*"},
      // 10 + 11 + 12 = 33 = X.
      {"lower case checked as capitals", "abc", {false, true}, "abc", "ABC", "*ABCX*"},
      {"Full ASCII lower case", "abc", {true}, "abc", "+A+B+C", "*abc*"},
      // 41 + 10 = 51, 51 mod 43 = 8.
      {"Full ASCII check over the sequences", "a", {true, true}, "a", "+A", "*a8*"},
      {"Full ASCII control and punctuation", "\t!@~", {true}, "\t!@~", "$I/A%V%S", "*\t!@~*"},
      // $ % + / start sequences of their own, so in Full ASCII they are sequences too.
      {"Full ASCII shift characters", "$%+/", {true}, "$%+/", "/D/E/K/O", "*$%+/*"},
      {"Full ASCII keeps - . space digits capitals",
       "A-1. Z",
       {true},
       "A-1. Z",
       "A-1. Z",
       "*A-1. Z*"},
      {"NUL has a sequence",
       QByteArray("A\0B", 3),
       {true},
       QByteArray("A\0B", 3),
       "A%UB",
       QByteArray("*A\0B*", 5)},
      {"cut to 32", forty, {}, forty.left(32), forty.left(32), '*' + forty.left(32) + '*'},
      {"empty caption", "", {}, "", "", "**"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Code39 s(c.caption, c.options);
    EXPECT_EQ(s.renderer.Caption(), c.kept);
    EXPECT_EQ(s.code->EncodedText(), c.encoded);
    EXPECT_EQ(s.code->GetDisplayText(), c.display);
    // 16 modules per character (with its gap) and the two asterisks, less the last gap.
    const int characters = int(c.encoded.size()) + 2 + (c.options.check ? 1 : 0);
    EXPECT_EQ(s.code->GetSymbolWidth(), 16 * characters - 1);  // no canvas: 1-pixel modules
    EXPECT_EQ(modules(s.code->Elements()), 16 * characters - 1);
  }
}

TEST(Code39, RefusesWhatItCannotEncode) {
  const struct {
    QByteArray caption;
    bool fullAscii;
    const char* message;  // UTF-8
  } cases[] = {
      {"AB-C", false, "Invalid character: -"},
      {"12$", false, "Invalid character: $"},
      {"A\tB", false, "Invalid character: \t"},
      {"KAR\xd0I", false, "Invalid character: Ğ"},
      // Bytes above 127 have no Full ASCII sequence: printing them unencoded would mislead.
      {"A\xfe", true, "Invalid character: ş"},
      {"\x80", true, "Invalid character: €"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Code39 s("X", {c.fullAscii});
    QByteArray text = c.caption;
    try {
      s.code->ValidateCaption(text);
      ADD_FAILURE() << "accepted";
    } catch (const EInvalidText& e) {
      EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
    }
    // Through the renderer a refused caption becomes the sample.
    s.renderer.SetCaption(c.caption);
    EXPECT_EQ(s.renderer.Caption(), "ABCDE12345");
  }
}

TEST(Code39, CutComesBeforeTheCharacterCheck) {
  Code39 s("");
  const QByteArray caption = QByteArray(32, 'A') + "-!";
  s.renderer.SetCaption(caption);
  EXPECT_EQ(s.renderer.Caption(), QByteArray(32, 'A'));
}

TEST(Code39, OptionsNotifyOncePerChange) {
  Code39 s("ABC");
  int changes = 0;
  s.renderer.OnVisualChange = [&](TFTBarcodeRenderer&) { ++changes; };
  EXPECT_TRUE(s.code->DisplayCaption());
  EXPECT_TRUE(s.code->DisplayStartStopChars());
  EXPECT_FALSE(s.code->FullAscii());
  EXPECT_FALSE(s.code->UseCheckDigit());
  s.code->SetUseCheckDigit(true);
  s.code->SetUseCheckDigit(true);
  s.code->SetFullAscii(true);
  s.code->SetDisplayCaption(false);
  s.code->SetDisplayStartStopChars(false);
  s.code->SetDisplayStartStopChars(false);
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(s.code->GetDisplayText(), "ABCX");  // 10+11+12 = 33
}

// zint draws wide elements 2 modules wide; the narrow/wide sequence must be the same.
TEST(Code39, ElementSequenceEqualsZint) {
  const struct {
    QByteArray caption;
    Options options;
    int zintType;  // 8 = Code 39, 9 = Code 39 Full ASCII
    QStringList zintArgs;
  } cases[] = {
      {"0123456789ABCDEFGHIJKLMNOPQRSTUV", {}, 8, {}},
      {"WXYZ 5", {}, 8, {}},
      {"CODE39", {false, true}, 8, {"--vers=1"}},
      {"Kartelon 5.01/x", {true}, 9, {}},
      {"$%+/-.", {true}, 9, {}},
      {"a\tb@~", {true, true}, 9, {"--vers=1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    Code39 s(c.caption, c.options);
    ASSERT_EQ(s.renderer.Caption(), c.caption);
    const QString zint = zintModules(c.zintType, c.caption, c.zintArgs);
    ASSERT_FALSE(zint.isEmpty());
    EXPECT_EQ(narrowWide(toModuleString(s.code->Elements())), narrowWide(zint));
  }
}

TEST(Code39, DrawnBarsAreTheElements) {
  Code39 s("CODE39", {false, true});
  s.code->SetDisplayCaption(false);
  for (int dpi : {96, 600}) {
    SCOPED_TRACE(dpi);
    const QImage image = renderSymbol(s.renderer, dpi);
    const int module = qRound(dpi / 100.0);  // XDimension 10
    EXPECT_EQ(rowModules(image, image.height() / 2, module), toModuleString(s.code->Elements()));
    EXPECT_EQ(int(rowRuns(image, image.height() / 2).size()), (6 + 3) * 10 - 1);
  }
}

TEST(Code39, DecodesInEveryOrientationAndResolution) {
  const struct {
    QByteArray caption;
    Options options;
    bool readFullAscii;
    QByteArray text;  // what the reader returns
  } cases[] = {
      {"ABCDE12345", {}, false, "ABCDE12345"},
      {"kartelon 501", {}, false, "KARTELON 501"},
      {"CODE39", {false, true}, false, "CODE39W"},
      {"Kartelon-5.01 $%+/", {true}, true, "Kartelon-5.01 $%+/"},
      // 41+10+39+18+41+11+42+31+42+28 = 303, 303 mod 43 = 2.
      {"a\tb@~", {true, true}, true, "a\tb@~2"},
      {"a\tb@~", {true, true}, false, "+A$I+B%V%S2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    Code39 s(c.caption, c.options);
    DecodeOptions read;
    read.code39FullAscii = c.readFullAscii;
    decodeInEveryOrientation(
        s.renderer, {96, 300, 600},
        [&](const auto& found) { expectOneSymbol(found, "Code39", QString::fromLatin1(c.text)); },
        read);
  }
}

}  // namespace
