// The one-bit PNG writer: what Qt's reader reads back is the thresholded picture, pixel by pixel,
// with its resolution, for barcode-like and for noisy content.
#include "barcode/png_writer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "barcode/renderer.h"
#include "barcode/symbol_file.h"

namespace {

// Writes the source as a one-bit PNG and reads it back with Qt, requiring the same size, the same
// horizontal resolution and each pixel pure black or white.
void expectReadsBackAsBlackAndWhite(const QImage& source, const QString& path) {
  ASSERT_TRUE(barcode::writeBlackWhitePng(source, path));
  const QImage back = QImage(path);
  ASSERT_FALSE(back.isNull());
  ASSERT_EQ(back.size(), source.size());
  EXPECT_EQ(back.dotsPerMeterX(), source.dotsPerMeterX());
  // A pixel is expected white when its grey value is 128 or more, so exactly 128 counts as white.
  const QImage grey = source.convertToFormat(QImage::Format_Grayscale8);
  for (int y = 0; y < grey.height(); ++y)
    for (int x = 0; x < grey.width(); ++x) {
      const bool white = grey.constScanLine(y)[x] >= 128;
      // ASSERT returns from the helper at the first wrong pixel and reports its coordinates.
      ASSERT_EQ(qGray(back.pixel(x, y)), white ? 255 : 0) << x << "," << y;
    }
}

TEST(PngWriter, BarcodePicturesReadBack) {
  QTemporaryDir dir;
  for (const char* name : {"Code 128", "EAN 13"}) {
    TFTBarcodeRenderer r;
    r.SetSymbologyName(QString::fromLatin1(name));
    for (auto o : {boNormal, bo90Degrees}) {
      barcode::SymbolPictureOptions options;
      options.orientation = o;
      options.format = QImage::Format_Grayscale8;
      expectReadsBackAsBlackAndWhite(barcode::symbolImage(r, options), dir.filePath("b.png"));
    }
  }
}

TEST(PngWriter, AnyContentAndWidthReadsBack) {
  QTemporaryDir dir;
  // The fixed seed gives the same noise on every run.
  QRandomGenerator random(1254);
  // Widths of 1, 7, 9 and 301 are not multiples of eight, so one-bit rows end partway through a
  // byte, while 64 fills whole bytes.
  for (const QSize size : {QSize(1, 1), QSize(7, 3), QSize(9, 40), QSize(301, 17), QSize(64, 64)}) {
    SCOPED_TRACE(size.width());
    QImage noise(size, QImage::Format_Grayscale8);
    noise.setDotsPerMeterX(7992);
    noise.setDotsPerMeterY(7992);
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) noise.scanLine(y)[x] = uchar(random.bounded(256));
    expectReadsBackAsBlackAndWhite(noise, dir.filePath("n.png"));
    QImage plain(size, QImage::Format_RGB32);  // long runs, and a format needing conversion
    plain.fill(Qt::white);
    plain.setPixel(size.width() - 1, size.height() - 1, qRgb(0, 0, 0));
    expectReadsBackAsBlackAndWhite(plain, dir.filePath("p.png"));
  }
  // The fresh temporary directory has no such subdirectory, so the writer must report failure.
  EXPECT_FALSE(barcode::writeBlackWhitePng(QImage(4, 4, QImage::Format_RGB32),
                                           dir.filePath("missing/x.png")));
}

}  // namespace
