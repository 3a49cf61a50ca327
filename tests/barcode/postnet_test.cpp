// POSTNET: digits and the check digit, bar heights and pitch at screen and printer resolutions,
// auto-size, zint's full/half bar sequence, and the registry's order of all built-in classes.
#include "barcode/postnet.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QProcess>

#include "barcode/errors.h"
#include "barcode/registry.h"
#include "barcode/renderer.h"
#include "element_runs.h"
#include "symbol_image.h"

namespace {

struct Postnet {
  TFTBarcodeRenderer renderer;
  TFTPostnet* code;
  explicit Postnet(const QByteArray& caption) {
    renderer.SetSymbologyName(QStringLiteral("POSTNET"));
    code = renderer.SymbologyAs<TFTPostnet>();
    renderer.SetCaption(caption);
  }
};

// Draws the symbol with `margin` pixels on every side into an image of `dpi` and returns it.
QImage draw(TFTBarcodeRenderer& r, int dpi, int margin = 10) {
  QImage probe = imageAtDpi(1, 1, dpi);
  r.SetCanvas(&probe);
  for (auto set : {&TFTBarcodeMargins::SetLeft, &TFTBarcodeMargins::SetTop,
                   &TFTBarcodeMargins::SetRight, &TFTBarcodeMargins::SetBottom})
    (r.Margins().*set)(margin);
  int w = 0, h = 0;
  EXPECT_TRUE(r.CanAutoSize(w, h));
  QImage image = imageAtDpi(w, h, dpi);
  r.SetCanvas(&image);
  r.SetBounds(0, 0, w, h);
  {
    QPainter p(&image);
    r.Draw(p);
  }
  r.SetCanvas(nullptr);
  return image;
}

struct Bar {
  int x, top, bottom;  // bottom exclusive
};
// Every bar of an upright image, left to right.
std::vector<Bar> bars(const QImage& image) {
  std::vector<Bar> out;
  int previous = -2;  // last column holding a bar
  for (int x = 0; x < image.width(); ++x) {
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
      if (qGray(image.pixel(x, y)) < 128) {
        if (top < 0) top = y;
        bottom = y + 1;
      }
    if (top < 0) continue;
    if (previous + 1 != x) out.push_back({x, top, bottom});  // a new bar
    previous = x;
  }
  return out;
}

QString fullHalf(const std::vector<bool>& bars) {
  QString out;
  for (bool full : bars) out += full ? QLatin1Char('F') : QLatin1Char('h');
  return out;
}

TEST(Postnet, AppendsTheCheckDigit) {
  const struct {
    QByteArray caption;
    QByteArray encoded;
  } cases[] = {
      {"012345678", "0123456784"},  // sum 36 -> 4
      {"12345", "123455"},          // sum 15 -> 5
      {"55", "550"},                // sum 10 -> 0
      {"", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    Postnet s(c.caption);
    EXPECT_EQ(s.renderer.Caption(), c.caption);
    EXPECT_EQ(s.code->EncodedText(), c.encoded);
    // Two frame bars and five bars a digit, three modules apart, the last without its gap.
    EXPECT_EQ(s.code->Bars().size(), 5 * c.encoded.size() + 2);
    EXPECT_EQ(s.code->GetSymbolWidth(), 15 * int(c.encoded.size()) + 4);
  }
  EXPECT_EQ(fullHalf(postnet::bars("0")), "FFFhhhF");
}

TEST(Postnet, RefusesAnythingButDigits) {
  Postnet s("1");
  QByteArray text = "12A45";
  try {
    s.code->ValidateCaption(text);
    ADD_FAILURE() << "accepted";
  } catch (const EInvalidText& e) {
    EXPECT_EQ(e.message(), "Invalid character: A");
  }
  s.renderer.SetCaption("12-45");
  EXPECT_EQ(s.renderer.Caption(), "012345678");
}

TEST(Postnet, HeightAndModuleFollowTheCanvas) {
  const struct {
    int dpi;
    int module;  // Round(dpi * 15 / 1000), halves to even
    int height;  // Trunc(dpi * 0.115)
  } cases[] = {{96, 1, 11}, {203, 3, 23}, {300, 4, 34}, {600, 9, 69}};
  Postnet s("12345");
  EXPECT_EQ(s.code->GetSymbolHeight(), 0);  // no canvas
  EXPECT_EQ(s.code->ModuleWidth(), 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    QImage canvas = imageAtDpi(1, 1, c.dpi);
    s.renderer.SetCanvas(&canvas);
    EXPECT_EQ(s.code->ModuleWidth(), c.module);
    EXPECT_EQ(s.code->GetSymbolHeight(), c.height);
    EXPECT_EQ(s.code->GetSymbolWidth(), c.module * (15 * 6 + 4));
    // Auto-size fixes the height too.
    int w = 0, h = 0;
    ASSERT_TRUE(s.renderer.CanAutoSize(w, h));
    EXPECT_EQ(w, 10 + c.module * 94);
    EXPECT_EQ(h, 10 + c.height);
  }
  QImage canvas = imageAtDpi(1, 1, 96);
  s.renderer.SetCanvas(&canvas);
  s.code->SetXDimension(25);
  EXPECT_EQ(s.code->ModuleWidth(), 2);  // 2.4
}

// On a 96 dpi screen full bars are 11 pixels high and half bars start 5 pixels below their top;
// bars are one module wide and three apart, standing on the bottom.
TEST(Postnet, BarsOnScreenAndOnPaper) {
  for (int dpi : {96, 600}) {
    SCOPED_TRACE(dpi);
    Postnet s("012345678");
    const QImage image = draw(s.renderer, dpi);
    const int module = dpi == 96 ? 1 : 9;
    const int full = dpi == 96 ? 11 : 69;
    const auto found = bars(image);
    const auto expected = s.code->Bars();
    ASSERT_EQ(found.size(), expected.size());
    for (size_t i = 0; i < found.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(found[i].x, 10 + int(i) * 3 * module);
      EXPECT_EQ(found[i].bottom, image.height() - 10);
      EXPECT_EQ(found[i].bottom - found[i].top, expected[i] ? full : full - full / 2);
    }
    EXPECT_EQ(rowRuns(image, image.height() - 11).front(), module);
    // The frame bar, then "0": full, full, half; the half bar starts full / 2 lower.
    EXPECT_EQ(found[3].top - found[0].top, dpi == 96 ? 5 : 34);
  }
}

TEST(Postnet, BarSequenceEqualsZintInEveryOrientation) {
  for (const QByteArray caption : {"012345678", "12345", "98765432109"}) {
    // zint's first row marks the full bars, its second every bar, one module apart.
    QProcess zint;
    zint.start("zint", {"-b", "40", "--dump", "-d", QString::fromLatin1(caption)});
    zint.waitForFinished(30000);
    const QStringList rows = QString::fromLatin1(zint.readAllStandardOutput()).split('\n');
    ASSERT_GE(rows.size(), 2);
    QString expected;
    const QString top = QString(rows[0]).remove(' '), all = QString(rows[1]).remove(' ');
    for (qsizetype i = 0; i < all.size(); ++i) {
      const int t = top.mid(i, 1).toInt(nullptr, 16), a = all.mid(i, 1).toInt(nullptr, 16);
      for (int bit = 3; bit >= 0; --bit)
        if (a >> bit & 1) expected += (t >> bit & 1) ? QLatin1Char('F') : QLatin1Char('h');
    }
    for (auto o : {boNormal, bo90Degrees, bo180Degrees, bo270Degrees}) {
      SCOPED_TRACE(QStringLiteral("%1, orientation %2")
                       .arg(QString::fromLatin1(caption))
                       .arg(int(o))
                       .toStdString());
      Postnet s(caption);
      EXPECT_EQ(fullHalf(s.code->Bars()), expected);
      s.renderer.SetOrientation(o);
      const QImage image = upright(draw(s.renderer, 96), o);
      QString drawn;
      for (const Bar& b : bars(image)) drawn += b.bottom - b.top == 11 ? 'F' : 'h';
      EXPECT_EQ(drawn, expected);
    }
  }
}

TEST(Postnet, AlignmentPlacesTheSymbol) {
  for (TAlignment a : {taLeftJustify, taRightJustify, taCenter}) {
    SCOPED_TRACE(int(a));
    Postnet s("12345");  // 94 modules
    s.renderer.SetAlignment(a);
    QImage image = imageAtDpi(200, 30, 96);
    s.renderer.SetCanvas(&image);
    s.renderer.SetBounds(0, 0, 200, 30);
    {
      QPainter p(&image);
      s.renderer.Draw(p);
    }
    const int start = a == taLeftJustify ? 5 : a == taRightJustify ? 195 - 94 : 5 + 95 - 47;
    EXPECT_EQ(bars(image).front().x, start);
    EXPECT_EQ(bars(image).back().x, start + 93);
  }
}

TEST(Registry, HoldsEveryBuiltInClassInItsStoredOrder) {
  const QStringList order{"POSTNET",  "EAN 8",   "EAN 13",      "UPC A",
                          "UPC E",    "Code 39", "Code 2 of 5", "Interleaved 2 of 5",
                          "Code 128", "EAN 128", "Codabar"};
  ASSERT_GE(SymbologyCount(), int(order.size()));
  for (int i = 0; i < order.size(); ++i) {
    EXPECT_EQ(SymbologyClass(i).name(), order[i]);
    EXPECT_EQ(SymbologyClass(i).create()->GetSymbologyName(), order[i]);
    EXPECT_EQ(IndexOfSymbology(order[i]), i);
  }
  // Selecting by name ignores case.
  TFTBarcodeRenderer r;
  r.SetSymbologyName("interleaved 2 OF 5");
  EXPECT_EQ(r.SymbologyName(), "Interleaved 2 of 5");
  EXPECT_EQ(r.Caption(), "0123456789");
  r.SetSymbologyName("postnet");
  EXPECT_EQ(r.Caption(), "0123456789");  // still digits: POSTNET keeps it
  r.SetSymbologyName("Code 39");
  EXPECT_EQ(r.Caption(), "0123456789");
}

}  // namespace
