#include "symbol_file.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "errors.h"
#include "matrix.h"
#include "png_writer.h"
#include "symbology.h"

namespace barcode {

namespace {

QImage imageAt(QSize size, int dpi, QImage::Format format) {
  QImage image(size, format);
  const int dpm = qRound(dpi / 0.0254);
  image.setDotsPerMeterX(dpm);
  image.setDotsPerMeterY(dpm);
  return image;
}

QString suffixOf(const QString& path) {
  return QFileInfo(path).suffix().toLower();
}

// Draws with a painter on `device`, whose resolution must be the options' dpi. A picture that is
// going to be one bit deep gets its text without anti-aliasing: grey glyph edges would only be
// cut at mid-grey afterwards, and plain glyphs draw twice as fast.
void drawOn(TFTBarcodeRenderer& renderer, QPaintDevice& device, bool oneBit = false) {
  QPainter painter(&device);
  if (!painter.isActive()) throw EFTBarcodeError(QStringLiteral("Cannot draw on the picture"));
  if (oneBit) painter.setRenderHint(QPainter::TextAntialiasing, false);
  renderer.Draw(painter);
}

}  // namespace

QSize preparePicture(TFTBarcodeRenderer& r, const SymbolPictureOptions& o) {
  QImage probe = imageAt(QSize(1, 1), o.dpi, QImage::Format_RGB32);
  r.SetOrientation(o.orientation);
  r.SetCanvas(&probe);  // module width and text sizes for the target resolution
  const auto* linear = dynamic_cast<const TFTLinearSymbology*>(r.Symbology());
  const int module = linear ? std::max(1, linear->ModuleWidth()) : 1;
  // Two-dimensional symbols carry their quiet zone inside the symbol.
  const int quiet = dynamic_cast<const TFTMatrixSymbology*>(r.Symbology()) ? 0 : 10 * module;
  const std::array<int, 4> m =
      o.margins ? *o.margins : std::array<int, 4>{quiet, quiet, quiet, quiet};
  r.Margins().SetLeft(m[0]);
  r.Margins().SetTop(m[1]);
  r.Margins().SetRight(m[2]);
  r.Margins().SetBottom(m[3]);
  const int symbolHeight = r.Symbology() ? r.Symbology()->GetSymbolHeight() : 0;
  const int bars = symbolHeight > 0 ? symbolHeight : (o.barLength > 0 ? o.barLength : o.dpi / 2);
  const bool vertical = isVertical(o.orientation);
  // The bar length first: a two-dimensional symbol's width follows from its height.
  if (vertical)
    r.SetBounds(0, 0, m[0] + m[2] + bars, m[1] + m[3]);
  else
    r.SetBounds(0, 0, m[0] + m[2], m[1] + m[3] + bars);
  const int length = r.Symbology() ? r.Symbology()->GetSymbolWidth() : 0;
  const QSize size(m[0] + m[2] + (vertical ? bars : length),
                   m[1] + m[3] + (vertical ? length : bars));
  r.SetBounds(0, 0, size.width(), size.height());
  r.SetCanvas(nullptr);
  return size;
}

QImage symbolImage(TFTBarcodeRenderer& renderer, const SymbolPictureOptions& options) {
  const QSize size = preparePicture(renderer, options);
  QImage image = imageAt(size, options.dpi, options.format);
  drawOn(renderer, image);
  return image;
}

bool isSymbolFileType(const QString& path) {
  const QString s = suffixOf(path);
  return s == QLatin1String("png") || s == QLatin1String("svg") || s == QLatin1String("pdf");
}

void writeSymbolFile(TFTBarcodeRenderer& renderer, const QString& path,
                     const SymbolPictureOptions& options) {
  const QString suffix = suffixOf(path);
  auto failed = [&](const QString& why) {
    return EFTBarcodeError(QStringLiteral("%1: %2").arg(path, why));
  };
  if (suffix == QLatin1String("png")) {
    // Black on white (the usual case) goes through the one-bit writer; other colours keep them.
    const bool blackWhite =
        renderer.BarColor() == QColor(Qt::black) && renderer.SpaceColor() == QColor(Qt::white) &&
        renderer.BackColor() == QColor(Qt::white) && renderer.TextColor() == QColor(Qt::black);
    QString error;
    if (blackWhite) {
      // One picture per thread, reused while the size stays: a fresh image and its paint engine
      // cost more than drawing the bars. Draw paints every pixel of the bounds.
      thread_local QImage picture;
      const QSize size = preparePicture(renderer, options);
      const int dpm = qRound(options.dpi / 0.0254);
      if (picture.size() != size || picture.dotsPerMeterX() != dpm)
        picture = imageAt(size, options.dpi, QImage::Format_Grayscale8);
      drawOn(renderer, picture, true);
      if (!writeBlackWhitePng(picture, path, &error)) throw failed(error);
    } else {
      const QImage image = symbolImage(renderer, options);
      QImageWriter writer(path, "png");
      if (!writer.write(image)) throw failed(writer.errorString());
    }
  } else if (suffix == QLatin1String("svg")) {
    const QSize size = preparePicture(renderer, options);
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setResolution(options.dpi);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    drawOn(renderer, svg);
    if (!QFileInfo::exists(path)) throw failed(QStringLiteral("cannot be written"));
  } else if (suffix == QLatin1String("pdf")) {
    const QSize size = preparePicture(renderer, options);
    QPdfWriter pdf(path);
    pdf.setResolution(options.dpi);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setPageSize(
        QPageSize(QSizeF(double(size.width()) / options.dpi, double(size.height()) / options.dpi),
                  QPageSize::Inch, QString(), QPageSize::ExactMatch));
    drawOn(renderer, pdf);
  } else {
    throw failed(QStringLiteral("unknown file type (use .png, .svg or .pdf)"));
  }
}

}  // namespace barcode
