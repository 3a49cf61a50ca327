// The renderer: registry and symbology selection, geometry of the four orientations, caption
// flow, notifications, update nesting and drawing.
#include "barcode/renderer.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <stdexcept>

#include "barcode/code128.h"
#include "barcode/cp1254.h"
#include "barcode/ean.h"
#include "barcode/errors.h"
#include "barcode/registry.h"
#include "symbol_image.h"

using barcode::Rect;

namespace {

// Walks the expected order and checks that each registered name sits at a higher index than the
// one before it, and that the class at that index reports the same name. Unregistered names are
// skipped, so the test holds for any registered subset.
TEST(Registry, KeepsTheStoredOrderAndMatchesNamesExactly) {
  // The stored order: POSTNET, EAN 8, EAN 13, UPC A, UPC E, Code 39, Code 2 of 5,
  // Interleaved 2 of 5, Code 128, EAN 128, Codabar. Whatever subset is registered keeps it.
  const QStringList order{"POSTNET",  "EAN 8",   "EAN 13",      "UPC A",
                          "UPC E",    "Code 39", "Code 2 of 5", "Interleaved 2 of 5",
                          "Code 128", "EAN 128", "Codabar"};
  int last = -1;
  for (const QString& name : order) {
    const int i = IndexOfSymbology(name);
    // IndexOfSymbology returns -1 for a name that is not registered, and such a name leaves last
    // unchanged.
    if (i < 0) continue;
    EXPECT_GT(i, last) << name.toStdString();
    EXPECT_EQ(SymbologyClass(i).name(), name);
    last = i;
  }
  for (const char* name : {"EAN 13", "EAN 8", "UPC A", "UPC E", "Code 128", "EAN 128"})
    EXPECT_GE(IndexOfSymbology(QString::fromLatin1(name)), 0) << name;
  // Lookup here is case-sensitive, unlike SetSymbologyName, which accepts "code 128" further down.
  EXPECT_EQ(IndexOfSymbology("code 128"), -1);
  EXPECT_EQ(IndexOfSymbology("UPC/EAN"), -1);  // the abstract family is not registered
  const int count = SymbologyCount();
  // Registering a class that is already present must not add a second entry, so the count stays
  // the same.
  RegisterSymbology(symbologyClass<TFTCode128>());
  EXPECT_EQ(SymbologyCount(), count);
}

TEST(Registry, UnnamedSymbologyClassSaysSo) {
  // This subclass overrides the drawing members but not GetSymbologyName, so the call below
  // reaches the base class's version.
  struct Anonymous : TFTLinearSymbology {
    int GetSymbolWidth() override { return 0; }
    void Draw() override {}
    QByteArray GetDisplayText() override { return {}; }
  } anonymous;
  try {
    // The base version throws std::logic_error instead of returning a name; reaching the next line
    // means nothing was thrown.
    anonymous.GetSymbologyName();
    ADD_FAILURE();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "GetSymbologyName must be overriden in descendants.");
  }
}

TEST(Renderer, StartsWithCode128AndItsSample) {
  TFTBarcodeRenderer r;
  EXPECT_EQ(r.SymbologyName(), "Code 128");
  EXPECT_EQ(r.Caption(), "0123456789");
  EXPECT_EQ(r.Alignment(), taLeftJustify);
  EXPECT_EQ(r.Orientation(), boNormal);
  EXPECT_EQ(r.BarColor(), QColor(Qt::black));
  EXPECT_EQ(r.SpaceColor(), QColor(Qt::white));
  EXPECT_EQ(r.BackColor(), QColor(Qt::white));
  EXPECT_EQ(r.Font().family(), "Courier New");
  // The four margins add to 20; the geometry tests below rely on 5 pixels on each side.
  EXPECT_EQ(r.Margins().Left() + r.Margins().Top() + r.Margins().Right() + r.Margins().Bottom(),
            20);
  // A fresh renderer has no canvas, and without one every bound reads as 0.
  EXPECT_EQ(r.GetCanvas(), nullptr);
  EXPECT_EQ(r.Width(), 0);
}

TEST(Renderer, SelectsSymbologiesByNameIgnoringCase) {
  TFTBarcodeRenderer r;
  // Keeps the instance pointer so the next steps can tell whether the symbology object was
  // replaced.
  auto* first = r.Symbology();
  // A non-default character set marks this instance, because a re-created one would be back at
  // CodeB.
  r.SymbologyAs<TFTCode128>()->SetCharacterSet(CodeC);
  r.SetSymbologyName("Code 128");  // same name: nothing is re-created
  EXPECT_EQ(r.Symbology(), first);
  r.SetSymbologyName("code 128");  // another spelling: a fresh instance with defaults
  EXPECT_EQ(r.SymbologyName(), "Code 128");
  EXPECT_EQ(r.SymbologyAs<TFTCode128>()->CharacterSet(), CodeB);
  try {
    // An unknown name throws ESymbologyError and leaves the current symbology in place, as the
    // check after the catch shows.
    r.SetSymbologyName("MaxiCode");
    ADD_FAILURE();
  } catch (const ESymbologyError& e) {
    EXPECT_EQ(e.message(), "MaxiCode is not a valid symbology name.");
  }
  EXPECT_EQ(r.SymbologyName(), "Code 128");
}

TEST(Renderer, CaptionFlowFallsBackToTheSample) {
  TFTBarcodeRenderer r;
  r.SetSymbologyName("EAN 13");
  // Switching symbology checks the kept caption against the new one. Code 128's "0123456789" fails
  // for EAN 13, so it is swapped for EAN 13's own sample.
  EXPECT_EQ(r.Caption(), "012345678901");  // Code 128's sample is no EAN 13 caption
  // A caption the current symbology refuses is dropped without an exception; the previous caption
  // and the symbology both stay.
  r.SetCaption("12345");
  EXPECT_EQ(r.Caption(), "012345678901");
  EXPECT_EQ(r.SymbologyName(), "EAN 13");
  r.SetCaption("869123456789");
  EXPECT_EQ(r.Caption(), "869123456789");

  // A text valid only for the new symbology is replaced by the old one's sample first.
  r.SetSymbologyName("Code 128");
  r.SetCaption("ABC");
  r.SetSymbologyName("UPC A");
  // "ABC" is no UPC A caption, so what remains is UPC A's sample and not the text.
  EXPECT_EQ(r.Caption(), "01234567890");
}

TEST(Renderer, SuspendedUpdatesDeferTheCaptionCheck) {
  TFTBarcodeRenderer r;
  r.SetSymbologyName("EAN 8");
  // With two nested BeginUpdate calls, the caption check waits for the outermost EndUpdate.
  r.BeginUpdate();
  r.BeginUpdate();
  // While updates are suspended, the invalid EAN 8 caption "12" is stored as given and only
  // flagged as pending.
  r.SetCaption("12");
  EXPECT_EQ(r.Caption(), "12");
  EXPECT_TRUE(r.IsPending(TFTBarcodeRenderer::ufCaptionPending));
  // Closing the inner level leaves the count at 1, so the pending check still does not run.
  r.EndUpdate();
  EXPECT_EQ(r.Caption(), "12");
  // The outermost EndUpdate runs the deferred check, which replaces "12" with EAN 8's sample.
  r.EndUpdate();
  EXPECT_EQ(r.Caption(), "0123456");
  EXPECT_FALSE(r.IsUpdating());
  r.EndUpdate();  // unbalanced: clears everything, no harm
  EXPECT_EQ(r.UpdateCount(), 0);
}

TEST(Renderer, NotifiesOncePerChangeAndNeverReenters) {
  TFTBarcodeRenderer r;
  int calls = 0;
  // The handler receives the renderer itself and changes it again, to show that a change made
  // during the notification fires no second notification.
  r.OnVisualChange = [&](TFTBarcodeRenderer& self) {
    ++calls;
    self.SetAlignment(taCenter);  // a change from inside the notification
  };
  // One real change fires once. The nested SetAlignment is applied, as checked below, but does not
  // re-enter the handler.
  r.Margins().SetLeft(7);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(r.Alignment(), taCenter);
  // Setting values equal to the current ones notifies nothing, so calls stays at 1.
  r.Margins().SetLeft(7);
  r.SetAlignment(taCenter);
  r.SetBarColor(Qt::black);
  EXPECT_EQ(calls, 1);
  // Each of these two changes notifies once, giving 1 + 2 = 3.
  r.SetBarColor(Qt::blue);
  r.SetCaption("X");
  EXPECT_EQ(calls, 3);
}

TEST(Renderer, BoundsFollowTheExplicitCanvas) {
  TFTBarcodeRenderer r;
  QImage image = imageAtDpi(10, 10, 96);
  // Bounds set before a canvas exists are kept but read back as 0 until SetCanvas.
  r.SetBounds(10, 20, 100, 50);
  EXPECT_EQ(r.Width(), 0);  // no canvas: no bounds
  r.SetCanvas(&image);
  EXPECT_EQ(r.Left(), 10);
  EXPECT_EQ(r.Width(), 100);
  // The right edge stays at 110, so the width becomes 110 - 30 = 80. Likewise SetTop(0) keeps the
  // bottom at 70 and gives a height of 70.
  r.SetLeft(30);  // moves only the left edge
  EXPECT_EQ(r.Width(), 80);
  r.SetTop(0);
  EXPECT_EQ(r.Height(), 70);
  r.SetOrientation(bo90Degrees);  // horizontal to vertical swaps width and height
  EXPECT_EQ(r.Width(), 70);
  EXPECT_EQ(r.Height(), 80);
  // Going from one vertical orientation to another swaps nothing, so the width stays 70.
  r.SetOrientation(bo270Degrees);
  EXPECT_EQ(r.Width(), 70);
}

// Bounds (0, 0, 100, 50), margins 5: inner rectangle (5, 5, 95, 45).
TEST(Renderer, MapsLogicalRectanglesForEachOrientation) {
  // In boNormal the logical rectangle (2, 3, 12, 8) only shifts by the 5-pixel margins. In
  // bo90Degrees logical x runs up from the inner bottom and logical y runs right from the inner
  // left: x 2..12 becomes y 45 - 12 = 33 to 45 - 2 = 43, and y 3..8 becomes x 8..13.
  const struct {
    TFTBarcodeOrientation o;
    Rect logical;  // whole logical rectangle
    Rect mapped;   // of the logical rectangle (2, 3, 12, 8)
    QPoint point;  // of the logical point (2, 3)
  } cases[] = {
      {boNormal, {0, 0, 90, 40}, {7, 8, 17, 13}, {7, 8}},
      {bo90Degrees, {0, 0, 40, 90}, {8, 33, 13, 43}, {8, 43}},
      {bo180Degrees, {0, 0, 90, 40}, {83, 37, 93, 42}, {93, 42}},
      {bo270Degrees, {0, 0, 40, 90}, {87, 7, 92, 17}, {92, 7}},
  };
  // bo180Degrees mirrors both axes, giving x 95 - 12 = 83 to 93 and y 45 - 8 = 37 to 42.
  // bo270Degrees takes logical y leftwards from the inner right, giving x 95 - 8 = 87 to 92, and
  // logical x downwards from the inner top, giving y 7 to 17.
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.o));
    TFTBarcodeRenderer r;
    QImage image = imageAtDpi(100, 50, 96);
    r.SetOrientation(c.o);
    r.SetCanvas(&image);
    r.SetBounds(0, 0, 100, 50);
    // The inner rectangle is the bounds less the margins and does not depend on orientation; only
    // the logical rectangle swaps to 40 × 90 for vertical orientations.
    EXPECT_EQ(r.GetInnerRect(), (Rect{5, 5, 95, 45}));
    EXPECT_EQ(r.GetLogicalRect(), c.logical);
    EXPECT_EQ(r.MapRect({2, 3, 12, 8}), c.mapped);
    EXPECT_EQ(r.MapPoint({2, 3}), c.point);
    // The whole logical rectangle covers exactly the inner one.
    EXPECT_EQ(r.MapRect(r.GetLogicalRect()), (Rect{5, 5, 95, 45}));
  }
}

TEST(Renderer, ClipsToTheInnerRectangleAndClampsPoints) {
  TFTBarcodeRenderer r;
  QImage image = imageAtDpi(100, 50, 96);
  r.SetCanvas(&image);
  r.SetBounds(0, 0, 100, 50);
  // In boNormal the rectangle shifts by the margins to (-5, -5, 25, 25) and is then cut to the
  // inner rectangle. The next line is cut on the right and bottom from (85, 35, 205, 105).
  EXPECT_EQ(r.MapRect({-10, -10, 20, 20}), (Rect{5, 5, 25, 25}));  // partly outside
  EXPECT_EQ(r.MapRect({80, 30, 200, 100}), (Rect{85, 35, 95, 45}));
  // Shifted to (125, 65, 135, 75), it misses the inner rectangle entirely; the result is empty
  // with zero width and height, not inverted edges.
  const Rect gone = r.MapRect({120, 60, 130, 70});  // wholly outside: collapses
  EXPECT_TRUE(gone.isEmpty());
  EXPECT_EQ(gone.width(), 0);
  EXPECT_EQ(gone.height(), 0);
  // (500, -500) shifts to (505, -495) and is then clamped to the bounds (0, 0, 100, 50).
  EXPECT_EQ(r.MapPoint({500, -500}), QPoint(100, 0));  // clamped into the bounds, not the margins
}

TEST(Renderer, ModuleWidthComesFromTheDeviceResolution) {
  const struct {
    int dpi;
    double xDimension;
    int module;
  } cases[] = {
      {96, 10, 1},   {203, 10, 2}, {300, 10, 3},  {600, 10, 6}, {96, 4, 0},
      {600, 7.5, 4}, {300, 15, 4}, {200, 12.5, 2}};  // 2.5 and 4.5 round to the even neighbour
  // The expected widths match dpi × xDimension / 1000 rounded to the nearest integer. For example,
  // 203 × 10 / 1000 = 2.03 gives 2, and 96 × 4 / 1000 = 0.384 gives 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    TFTBarcodeRenderer r;
    auto* code = r.SymbologyAs<TFTCode128>();
    code->SetXDimension(c.xDimension);
    // Without a canvas the module width falls back to 1, whatever the X dimension.
    EXPECT_EQ(code->ModuleWidth(), 1);  // no canvas
    QImage image = imageAtDpi(1, 1, c.dpi);
    r.SetCanvas(&image);
    EXPECT_EQ(code->ModuleWidth(), c.module);
  }
}

TEST(Renderer, ZeroPixelModulesDrawNoBars) {
  TFTBarcodeRenderer r;
  // An X dimension of 4 at 96 dpi gives a module width of 0, as in the table above, so the symbol
  // has no width to draw.
  r.SymbologyAs<TFTCode128>()->SetXDimension(4);
  r.SymbologyAs<TFTCode128>()->SetDisplayCaption(false);
  QImage image = imageAtDpi(200, 60, 96);
  image.fill(Qt::red);
  r.SetCanvas(&image);
  r.SetBounds(0, 0, 200, 60);
  r.Draw();
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));  // background filled
  // Row 30 lies in the bar area; every pixel there being white shows that the red was painted over
  // and no bar was drawn.
  for (int x = 0; x < 200; ++x) ASSERT_EQ(image.pixel(x, 30), qRgb(255, 255, 255)) << x;
}

TEST(Renderer, DrawWithoutCanvasFails) {
  TFTBarcodeRenderer r;
  try {
    r.Draw();
    ADD_FAILURE();
  } catch (const EInvalidCanvas& e) {
    // Draw throws EInvalidCanvas when no canvas was set.
    EXPECT_EQ(e.message(), "Invalid Canvas");
  }
}

// Bars and background go where the geometry says, in every orientation; margins stay blank.
TEST(Renderer, DrawsIntoTheRotatedBarArea) {
  for (auto o : {boNormal, bo90Degrees, bo180Degrees, bo270Degrees}) {
    SCOPED_TRACE(int(o));
    TFTBarcodeRenderer r;
    r.SymbologyAs<TFTCode128>()->SetDisplayCaption(false);
    r.SetBackColor(Qt::yellow);
    r.SetOrientation(o);
    const bool vertical = barcode::isVertical(o);
    // The long side is 200 in every orientation, so the logical rectangle is always 190 × 50 after
    // the 5-pixel margins.
    const int w = vertical ? 60 : 200, h = vertical ? 200 : 60;
    QImage image = imageAtDpi(w, h, 96);
    image.fill(Qt::red);
    r.SetCanvas(&image);
    r.SetBounds(0, 0, w, h);
    r.Draw();
    // Start B begins with a 2-module bar at logical x 0..1, then a 1-module space.
    const QPoint bar = r.MapPoint({0, 20}), space = r.MapPoint({2, 20});
    auto px = [&](QPoint p) {
      // MapPoint gives the corner of a pixel; for the reversed directions step back into it.
      return image.pixel(std::min(p.x(), w - 1) - (o == bo180Degrees || o == bo270Degrees),
                         std::min(p.y(), h - 1) - (o == bo90Degrees || o == bo180Degrees));
    };
    EXPECT_EQ(px(bar), qRgb(0, 0, 0));
    EXPECT_EQ(px(space), qRgb(255, 255, 255));
    // The red fill is gone from the margins too, since Draw paints the whole bounds in the back
    // colour and not just the inner rectangle.
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 0));  // margin: background colour
    EXPECT_EQ(image.pixel(w - 3, h - 3), qRgb(255, 255, 0));
  }
}

TEST(Renderer, AlignsTheSymbolInsideTheBarArea) {
  const struct {
    TAlignment a;
    int start;
  } cases[] = {{taLeftJustify, 0}, {taRightJustify, 190 - 145}, {taCenter, 95 - 72}};
  for (const auto& c : cases) {
    TFTBarcodeRenderer r;
    r.SetAlignment(c.a);
    QImage image = imageAtDpi(200, 60, 96);
    r.SetCanvas(&image);
    r.SetBounds(0, 0, 200, 60);
    r.Draw();
    const auto* code = r.SymbologyAs<TFTCode128>();
    // After Draw the cursor has advanced past every module, so it ends at the start plus 145.
    EXPECT_EQ(code->Cursor(), c.start + 145) << int(c.a);  // 145 modules of "0123456789"
  }
}

TEST(Renderer, CaptionSitsBelowTheBars) {
  TFTBarcodeRenderer r;
  QImage image = imageAtDpi(200, 80, 96);
  r.SetCanvas(&image);
  r.SetBounds(0, 0, 200, 80);
  r.Draw();
  const auto* code = r.SymbologyAs<TFTCode128>();
  const int textHeight = QFontMetrics(r.Font(), &image).height();
  // The logical height is 80 - 10 = 70. The caption takes the font's line height plus two further
  // pixels from the bottom of the bar area.
  EXPECT_EQ(code->BarArea().bottom, 70 - textHeight - 1 - 1);
  EXPECT_EQ(code->BarArea().top, 0);
}

TEST(Renderer, AutoSizeFixesOnlyTheSymbolLength) {
  TFTBarcodeRenderer r;
  int w = 100, h = 50;
  // Without a canvas the module width is 1, so the proposed width becomes the margins 5 + 5 plus
  // 145 modules, and the height is left as passed.
  ASSERT_TRUE(r.CanAutoSize(w, h));
  EXPECT_EQ(w, 10 + 145);
  EXPECT_EQ(h, 50);
  r.SetOrientation(bo90Degrees);
  w = 100, h = 50;
  // When vertical, the symbol length goes into the height instead and the width is kept.
  ASSERT_TRUE(r.CanAutoSize(w, h));
  EXPECT_EQ(w, 100);
  EXPECT_EQ(h, 10 + 145);
  r.BeginUpdate();
  // While updating, CanAutoSize declines and records ufAutoSizePending instead.
  EXPECT_FALSE(r.CanAutoSize(w, h));
  EXPECT_TRUE(r.IsPending(TFTBarcodeRenderer::ufAutoSizePending));
}

TEST(Renderer, DrawsToABitmapAtItsResolution) {
  TFTBarcodeRenderer r;
  QImage probe = imageAtDpi(1, 1, 300);
  r.SetCanvas(&probe);
  r.SetBounds(0, 0, 10, 90);
  QImage bitmap = imageAtDpi(1, 1, 300);
  // DrawToBitmap sizes the bitmap from the bitmap's own 300 dpi. The module width is 3, so 145 × 3
  // = 435 pixels sit between the 5-pixel margins, and the height is the 90 of the bounds.
  r.DrawToBitmap(bitmap);
  EXPECT_EQ(bitmap.width(), 5 + 145 * 3 + 5);
  EXPECT_EQ(bitmap.height(), 90);
  // Afterwards the renderer is back on the probe canvas, with its earlier bounds and module width.
  EXPECT_EQ(r.Width(), 10);  // bounds and canvas restored
  EXPECT_EQ(r.GetCanvas(), &probe);
  EXPECT_EQ(r.SymbologyAs<TFTCode128>()->ModuleWidth(), 3);
}

TEST(Cp1254, ConvertsTurkishLettersAndControlBytesBothWays) {
  const QString turkish = QStringLiteral("ĞÜŞİÖÇğüşıöç€…");
  bool ok = false;
  // ok reports whether every character had a Windows-1254 code.
  const QByteArray bytes = barcode::toCp1254(turkish, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(bytes, QByteArray("\xd0\xdc\xde\xdd\xd6\xc7\xf0\xfc\xfe\xfd\xf6\xe7\x80\x85"));
  EXPECT_EQ(barcode::fromCp1254(bytes), turkish);
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  // Decoding all 256 byte values and encoding the result gives the same bytes back.
  EXPECT_EQ(barcode::toCp1254(barcode::fromCp1254(all), &ok), all);  // every byte round-trips
  EXPECT_TRUE(ok);
  // A character without a Windows-1254 code becomes '?' and clears ok, while the rest still
  // converts.
  EXPECT_EQ(barcode::toCp1254(QStringLiteral("a\u4e2db"), &ok), "a?b");
  EXPECT_FALSE(ok);
}

}  // namespace
