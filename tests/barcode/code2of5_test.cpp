// Code 2 of 5 and Interleaved 2 of 5: digits only, the check digit and the leading zero, wide
// elements of BarRatio modules at every resolution, bearer bars, zint's module sequences and zxing
// round trips (zxing reads Interleaved 2 of 5 only).
#include "barcode/code2of5.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <set>

#include "barcode/errors.h"
#include "barcode/renderer.h"
#include "decode.h"
#include "element_runs.h"
#include "symbol_image.h"

namespace {

template <class T>
struct TwoOfFive {
  TFTBarcodeRenderer renderer;
  T* code;
  explicit TwoOfFive(const QByteArray& caption) {
    renderer.SetSymbologyName(T::SymbologyName());
    code = renderer.template SymbologyAs<T>();
    renderer.SetCaption(caption);
  }
};
using Itf = TwoOfFive<TFTInterleaved2of5>;
using Industrial = TwoOfFive<TFTCode2of5>;

TEST(Interleaved2of5, CheckDigitAndLeadingZero) {
  QByteArray nines(40, '9');
  const struct {
    QByteArray caption;
    bool checksum;
    QByteArray display;  // also the digits encoded
  } cases[] = {
      {"12345", false, "012345"},
      // 1*3 + 2 + 3*3 + 4 + 5*3 = 33 -> 7.
      {"12345", true, "123457"},
      // 0*3 + 9 + 9*3 + ... : 9 * (4 + 12) = 144 -> 6, then padded to even length.
      {"99999999", true, "0999999996"},
      {"0123456789", false, "0123456789"},
      // 3 * 1 = 3 -> 7.
      {"1", true, "17"},
      // A multiple of ten gives 0: 5*3 + 5 = 20.
      {"55", true, "0550"},
      // 40 nines: 9 * (20 * 3 + 20) = 720 -> 0.
      {nines, true, nines + "0"},
      {"", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    Itf s(c.caption);
    s.code->SetUseChecksum(c.checksum);
    EXPECT_EQ(s.renderer.Caption(), c.caption);  // the caption itself is never padded
    QByteArray display = c.display;
    if (display.size() % 2) display.prepend('0');
    EXPECT_EQ(s.code->GetDisplayText(), display);
    // Start 4, stop 5 and 9 a digit on 1-pixel modules (no canvas), where 2.9 rounds to 3.
    EXPECT_EQ(s.code->GetSymbolWidth(), 9 * int(display.size()) + 9);
  }
}

TEST(Code2of5, DisplaysTheCaptionAsItIs) {
  for (const QByteArray caption : {"0123456789", "1", ""}) {
    Industrial s(caption);
    EXPECT_EQ(s.code->GetDisplayText(), caption);
    // Start and stop 10 each, 14 a digit (5 bars, 2 wide, each with its space).
    EXPECT_EQ(s.code->GetSymbolWidth(), 14 * int(caption.size()) + 20);
  }
}

TEST(TwoOfFive, RefusesAnythingButDigits) {
  for (const char* caption : {"12a", "1 2", "-1", "\xb2"}) {
    SCOPED_TRACE(caption);
    Itf itf("1");
    Industrial industrial("1");
    for (TFTBasic2of5* code :
         {static_cast<TFTBasic2of5*>(itf.code), static_cast<TFTBasic2of5*>(industrial.code)}) {
      QByteArray text = caption;
      EXPECT_THROW(code->ValidateCaption(text), EInvalidText);
    }
    itf.renderer.SetCaption(caption);
    EXPECT_EQ(itf.renderer.Caption(), "0123456789");
  }
  QByteArray text = "12x";
  Industrial s("1");
  try {
    s.code->ValidateCaption(text);
  } catch (const EInvalidText& e) {
    EXPECT_EQ(e.message(), "Invalid character: x");
  }
}

TEST(TwoOfFive, PropertiesNotifyOncePerChange) {
  Itf s("1234");
  int changes = 0;
  s.renderer.OnVisualChange = [&](TFTBarcodeRenderer&) { ++changes; };
  EXPECT_FLOAT_EQ(s.code->BarRatio(), 2.9f);
  EXPECT_TRUE(s.code->BearerBars());
  EXPECT_FALSE(s.code->UseChecksum());
  EXPECT_TRUE(s.code->DisplayCaption());
  s.code->SetBarRatio(2.5f);
  s.code->SetBarRatio(2.5f);
  s.code->SetBearerBars(false);
  s.code->SetUseChecksum(true);
  s.code->SetUseChecksum(true);
  s.code->SetDisplayCaption(false);
  EXPECT_EQ(changes, 4);
}

// Narrow and wide bar widths in pixels as drawn; spaces of Code 2 of 5 are all narrow. The drawn
// symbol is exactly as wide as GetSymbolWidth says, so auto-size and alignment never cut it.
TEST(Code2of5, WideBarsAreBarRatioModulesAtEveryResolution) {
  const struct {
    int dpi;
    float ratio;
    int narrow, wide;
  } cases[] = {
      {96, 2.9f, 1, 3},   {300, 2.9f, 3, 9},  {600, 2.9f, 6, 17},
      {600, 2.5f, 6, 15}, {600, 3.0f, 6, 18}, {203, 2.0f, 2, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 dpi, ratio %2").arg(c.dpi).arg(c.ratio).toStdString());
    Industrial s("0123456789");
    s.code->SetBarRatio(c.ratio);
    s.code->SetDisplayCaption(false);
    QImage image = renderSymbol(s.renderer, c.dpi);
    const auto runs = rowRuns(image, image.height() / 2);
    std::set<int> bars, spaces;
    int drawn = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
      (i % 2 ? spaces : bars).insert(runs[i]);
      drawn += runs[i];
    }
    EXPECT_EQ(bars, (std::set<int>{c.narrow, c.wide}));
    EXPECT_EQ(spaces, (std::set<int>{c.narrow}));
    EXPECT_EQ(runs.size(), 2u * (3 + 50 + 3) - 1);
    s.renderer.SetCanvas(&image);
    EXPECT_EQ(s.code->GetSymbolWidth(), drawn + c.narrow);  // the last bar's space is blank
  }
}

TEST(Interleaved2of5, WideElementsAreBarRatioModulesAndTheStopBarThree) {
  const struct {
    int dpi;
    float ratio;
    int narrow, wide;
  } cases[] = {{96, 2.9f, 1, 3}, {300, 2.9f, 3, 9}, {600, 2.5f, 6, 15}, {600, 2.2f, 6, 13}};
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 dpi, ratio %2").arg(c.dpi).arg(c.ratio).toStdString());
    Itf s("0123456789");
    s.code->SetBarRatio(c.ratio);
    s.code->SetDisplayCaption(false);
    QImage image = renderSymbol(s.renderer, c.dpi);
    auto runs = rowRuns(image, image.height() / 2);
    ASSERT_EQ(runs.size(), 4u + 50 + 3);
    // Stop: bar of 3 modules, narrow space, narrow bar.
    EXPECT_EQ(runs[runs.size() - 3], 3 * c.narrow);
    EXPECT_EQ(runs[runs.size() - 2], c.narrow);
    EXPECT_EQ(runs.back(), c.narrow);
    runs.resize(runs.size() - 3);
    EXPECT_EQ(std::set<int>(runs.begin(), runs.end()), (std::set<int>{c.narrow, c.wide}));
    int drawn = 0;
    for (int r : runs) drawn += r;
    s.renderer.SetCanvas(&image);
    EXPECT_EQ(s.code->GetSymbolWidth(), drawn + 5 * c.narrow);
  }
}

// zint draws wide elements 3 modules wide, as ratio 2.9 does on 1-pixel modules.
TEST(TwoOfFive, DrawnModulesEqualZintInEveryOrientation) {
  const struct {
    const char* symbology;
    QByteArray caption;
    bool checksum;
    int zintType;  // 7 = Industrial 2 of 5, 3 = Interleaved 2 of 5 (--vers=1: check digit)
  } cases[] = {
      {"Code 2 of 5", "0123456789", false, 7},        {"Code 2 of 5", "4", false, 7},
      {"Interleaved 2 of 5", "0123456789", false, 3}, {"Interleaved 2 of 5", "98765", false, 3},
      {"Interleaved 2 of 5", "12345", true, 3},       {"Interleaved 2 of 5", "99999999", true, 3},
  };
  for (const auto& c : cases) {
    const QString zint =
        zintModules(c.zintType, c.caption, c.checksum ? QStringList{"--vers=1"} : QStringList{});
    ASSERT_FALSE(zint.isEmpty());
    for (auto o : {boNormal, bo90Degrees, bo180Degrees, bo270Degrees}) {
      SCOPED_TRACE(QStringLiteral("%1 %2, orientation %3")
                       .arg(QString::fromLatin1(c.symbology), QString::fromLatin1(c.caption))
                       .arg(int(o))
                       .toStdString());
      TFTBarcodeRenderer r;
      r.SetSymbologyName(QString::fromLatin1(c.symbology));
      r.SetCaption(c.caption);
      if (auto* itf = r.SymbologyAs<TFTInterleaved2of5>()) itf->SetUseChecksum(c.checksum);
      r.SetOrientation(o);
      const QImage image = upright(renderSymbol(r, 96), o);
      EXPECT_EQ(rowModules(image, image.height() / 3, 1), zint);
    }
  }
}

// Bearer bars run along the top and bottom of the bar area over exactly the symbol's width, placed
// like the symbol by the alignment; the caption stays below the bottom one.
TEST(Interleaved2of5, BearerBarsFollowTheAlignment) {
  for (TAlignment a : {taLeftJustify, taRightJustify, taCenter}) {
    SCOPED_TRACE(int(a));
    Itf s("123456");
    s.renderer.SetAlignment(a);
    QImage image = imageAtDpi(200, 60, 96);
    s.renderer.SetCanvas(&image);
    s.renderer.SetBounds(0, 0, 200, 60);  // margins 5: the bar area runs from x 5 to 195
    {
      QPainter p(&image);
      s.renderer.Draw(p);
    }
    const int width = s.code->GetSymbolWidth();  // 6 digits: 9 * 6 + 9
    ASSERT_EQ(width, 63);
    const int left = a == taLeftJustify ? 5 : a == taRightJustify ? 195 - width : 5 + 95 - 31;
    const int top = 5;
    const int bottom = s.code->BarArea().bottom + 5;  // above the caption
    for (int y : {top, top + 2, bottom - 3, bottom - 1}) {
      SCOPED_TRACE(y);
      const auto runs = rowRuns(image, y);
      ASSERT_EQ(runs.size(), 1u);
      EXPECT_EQ(runs[0], width);
      EXPECT_EQ(qGray(image.pixel(left, y)), 0);
    }
    // Between them the symbol starts where the bearer bars start.
    const int middle = (top + bottom) / 2;
    EXPECT_EQ(qGray(image.pixel(left, middle)), 0);
    EXPECT_GT(qGray(image.pixel(left - 1, middle)), 128);
    EXPECT_GT(rowRuns(image, top + 3).size(), 1u);
    EXPECT_LT(bottom, 55);  // the caption is under the bars
  }
}

TEST(Interleaved2of5, WithoutBearerBarsTheTopRowHoldsTheSymbol) {
  Itf s("123456");
  s.code->SetBearerBars(false);
  s.code->SetDisplayCaption(false);
  const QImage image = renderSymbol(s.renderer, 96);
  EXPECT_EQ(rowModules(image, 12, 1), rowModules(image, image.height() / 2, 1));
}

TEST(Interleaved2of5, DecodesInEveryOrientationAndResolution) {
  const struct {
    QByteArray caption;
    bool checksum;
    float ratio;
    bool bearerBars;
    const char* text;
  } cases[] = {
      {"123456", false, 2.9f, true, "123456"},
      {"12345", true, 2.9f, true, "123457"},
      {"99999999", true, 2.9f, true, "0999999996"},
      {"0123456789", false, 2.5f, false, "0123456789"},
      {"31117013206375", false, 2.2f, true, "31117013206375"},
      {"4015600", false, 3.0f, true, "04015600"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 ratio %2")
                     .arg(QString::fromLatin1(c.caption))
                     .arg(c.ratio)
                     .toStdString());
    Itf s(c.caption);
    s.code->SetUseChecksum(c.checksum);
    s.code->SetBarRatio(c.ratio);
    s.code->SetBearerBars(c.bearerBars);
    decodeInEveryOrientation(s.renderer, {96, 300, 600}, [&](const auto& found) {
      expectOneSymbol(found, "ITF", QString::fromLatin1(c.text));
    });
  }
}

}  // namespace
