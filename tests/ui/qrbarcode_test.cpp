// The barcode control: text flow, auto-size, painting on screen and into a page, pictures.
#include "ui/widgets/qrbarcode.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

#include "barcode/code128.h"
#include "barcode/ean.h"
#include "barcode/errors.h"
#include "decode.h"

namespace {

// Builds a white RGB32 sheet that carries a print resolution in dots per metre: 300 dpi over
// 0.0254 m per inch gives qRound(11811.02) = 11811.
QImage page(int width, int height, int dpi) {
  QImage image(width, height, QImage::Format_RGB32);
  image.setDotsPerMeterX(qRound(dpi / 0.0254));
  image.setDotsPerMeterY(qRound(dpi / 0.0254));
  image.fill(Qt::white);
  return image;
}

TEST(QRBarcode, StartsAsCode128SampleSizedToItsSymbol) {
  TFTQRBarcode c;
  EXPECT_EQ(c.SymbologyName(), "Code 128");
  EXPECT_EQ(c.Text(), "0123456789");
  EXPECT_EQ(TFTQRBarcode::Version(), "1.10");
  EXPECT_TRUE(c.AutoSize());
  EXPECT_EQ(c.font().family(), "Courier New");
  EXPECT_EQ(c.width(), 5 + 145 + 5);  // auto-size fixes the length only
  EXPECT_EQ(c.height(), 50);
  // The renderer's width follows the control's width, so auto-size resizes what is drawn as well
  // as the widget.
  EXPECT_EQ(c.Renderer().Width(), c.width());
}

// A text the current symbology refuses is not kept: Text() reads back that symbology's sample, and
// changing symbology also swaps in the sample when the old text does not fit.
TEST(QRBarcode, RefusedTextReadsBackAsTheSample) {
  TFTQRBarcode c;
  c.SetSymbologyName("EAN 13");
  c.SetText("12345");
  EXPECT_EQ(c.Text(), "012345678901");
  EXPECT_EQ(c.SymbologyName(), "EAN 13");
  c.SetText("869123456789");
  EXPECT_EQ(c.Text(), "869123456789");
  c.SetSymbologyName("UPC E");  // EAN 13's text is no UPC E caption
  EXPECT_EQ(c.Text(), "0123456");
  c.SetText("01234500006");  // normalised
  EXPECT_EQ(c.Text(), "0123456");
  c.SetSymbologyName("Code 128");
  c.SetText(QStringLiteral("Şeker"));  // a national letter: refused by Code 128
  EXPECT_EQ(c.Text(), "0123456789");
  c.SetText(QStringLiteral("漢字"));  // outside the code page
  EXPECT_EQ(c.Text(), "0123456789");
  EXPECT_THROW(c.SetSymbologyName("Nope"), ESymbologyError);
}

TEST(QRBarcode, AutoSizeFollowsTextAndOrientation) {
  TFTQRBarcode c;
  c.SetText("01234567890123456789");
  // Twenty digits give 10 + 35 + 220 = 265 pixels; turned 90 degrees, that same length moves into
  // the height.
  EXPECT_EQ(c.width(), 10 + 35 + 220);
  c.SetOrientation(bo90Degrees);
  EXPECT_EQ(c.height(), 10 + 255);
  // With auto-size off, the size stays where it was even though "0" is much shorter.
  c.SetAutoSize(false);
  c.SetText("0");
  EXPECT_EQ(c.height(), 10 + 255);
}

// BeginUpdate calls nest: the size stays put until the outermost EndUpdate, and then 16 characters
// at 11 each give 10 + 35 + 176 = 221.
TEST(QRBarcode, HeldBackUpdatesRunAtTheEnd) {
  TFTQRBarcode c;
  const int before = c.width();
  c.BeginUpdate();
  c.BeginUpdate();
  c.SetText("0123456789ABCDEF");
  EXPECT_EQ(c.width(), before);
  c.EndUpdate();
  EXPECT_EQ(c.width(), before);
  c.EndUpdate();
  EXPECT_EQ(c.width(), 10 + 35 + 16 * 11);
}

TEST(QRBarcode, PaintsItselfReadably) {
  TFTQRBarcode c;
  c.SetText("Kartelon");
  c.resize(c.width() + 40, 80);  // room for the quiet zone
  c.Margins().SetLeft(20);
  c.Margins().SetRight(20);
  EXPECT_EQ(decodeText(c.grab().toImage()), "Kartelon");
  // Rotated drawing must still decode, so the margins and quiet zone hold in any orientation.
  c.SetOrientation(bo270Degrees);
  EXPECT_EQ(decodeText(c.grab().toImage()), "Kartelon");
}

TEST(QRBarcode, GetTextChangesWhatIsDrawnAndBadTextShowsTheSample) {
  TFTQRBarcode c;
  c.Margins().SetLeft(20);
  c.Margins().SetRight(20);
  // OnGetText rewrites the caption each time it is painted, and the rewritten text is what Text()
  // then reports.
  c.OnGetText = [](TFTQRBarcode&, QString& text) { text = "LOT-" + text; };
  c.SetText("42");
  c.grab();  // the first paint makes the caption; auto-size follows it
  QCoreApplication::processEvents();
  EXPECT_EQ(decodeText(c.grab().toImage()), "LOT-42");
  EXPECT_EQ(decodeText(c.grab().toImage()), "LOT-42");  // not "LOT-LOT-42"
  EXPECT_EQ(c.Text(), "LOT-42");

  c.SetSymbologyName("EAN 8");
  // A handler that hands back text EAN 8 refuses makes the paint fall back to the sample rather
  // than leaving the control blank.
  c.OnGetText = [](TFTQRBarcode&, QString& text) { text = "bad"; };
  EXPECT_EQ(decodeText(c.grab().toImage()), "01234565");  // the sample 0123456 and its check
}

TEST(QRBarcode, PaintsIntoAPageAtThePageResolution) {
  TFTQRBarcode c;
  c.SetSymbologyName("EAN 13");
  c.SetText("869123456789");
  // 1200 x 600 pixels at 300 dpi, so PaintTo has to scale the symbol to this resolution instead of
  // the screen's.
  QImage sheet = page(1200, 600, 300);
  {
    QPainter p(&sheet);
    EXPECT_TRUE(c.PaintTo(p, QRect(300, 150, 700, 300)));
  }
  const auto found = decodeAll(sheet);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].text, "8691234567890");
  EXPECT_GE(found[0].topLeft.x(), 300);  // inside the target rectangle
  // The control is back on its own canvas with its own size.
  EXPECT_EQ(c.Renderer().GetCanvas(), &c);
  EXPECT_EQ(c.Renderer().Width(), c.width());
  EXPECT_EQ(c.Symbology() ? dynamic_cast<TFTLinearSymbology*>(c.Symbology())->ModuleWidth() : 0, 1);

  // A text the symbology refuses prints nothing, and says so.
  c.OnGetText = [](TFTQRBarcode&, QString& text) { text = "x"; };
  QImage blank = page(1200, 600, 300);
  {
    QPainter p(&blank);
    // PaintTo returns false when the caption is refused, and comparing against a fresh page shows
    // that no pixel was touched.
    EXPECT_FALSE(c.PaintTo(p, QRect(300, 150, 700, 300)));
  }
  EXPECT_EQ(blank, page(1200, 600, 300));
}

TEST(QRBarcode, DrawsPicturesAndCopiesThemToTheClipboard) {
  TFTQRBarcode c;
  c.Margins().SetLeft(20);
  c.Margins().SetRight(20);
  c.SetText("COPY 1");
  QImage bitmap;
  c.DrawToBitmap(bitmap);
  // DrawToBitmap sizes the image to the control itself, not to the symbol.
  EXPECT_EQ(bitmap.size(), c.size());
  EXPECT_EQ(decodeText(bitmap), "COPY 1");

  QByteArray svg;
  QBuffer buffer(&svg);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  // DrawToMetafile paints through the SVG generator into the byte buffer, so the output can be
  // checked as text.
  c.DrawToMetafile(generator);
  EXPECT_TRUE(svg.contains("<svg"));

  // The clipboard gets both a raster image and SVG data, and the raster copy must decode to the
  // same caption.
  c.CopyToClipboard();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->hasImage());
  EXPECT_TRUE(data->hasFormat("image/svg+xml"));
  EXPECT_EQ(decodeText(qvariant_cast<QImage>(data->imageData())), "COPY 1");
}

TEST(QRBarcode, VisualChangesAreReported) {
  TFTQRBarcode c;
  int changes = 0;
  c.SetOnVisualChange([&](TFTQRBarcode&) { ++changes; });
  c.SetBarColor(Qt::darkBlue);
  c.SetColor(Qt::yellow);
  c.SetAlignment(taCenter);
  // Each of the three setters raises exactly one visual-change report.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(c.Color(), QColor(Qt::yellow));
  // SetColor also sets the renderer's back colour, so the background of the drawing matches the
  // control.
  EXPECT_EQ(c.Renderer().BackColor(), QColor(Qt::yellow));
}

}  // namespace
