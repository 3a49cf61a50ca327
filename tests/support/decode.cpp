#define ZX_USE_UTF8 1
#include "decode.h"

#include <ZXing/ReadBarcode.h>

std::vector<DecodedSymbol> decodeAll(const QImage& image) {
  return decodeAll(image, DecodeOptions{});
}

std::vector<DecodedSymbol> decodeAll(const QImage& image, const DecodeOptions& options) {
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                        int(grey.bytesPerLine()));
  ZXing::DecodeHints hints;
  // No downscaled passes: zxing 1.4 asserts (and aborts) when it merges a line found at two
  // scales; our images are drawn at full resolution anyway.
  hints.setTryHarder(true).setTryRotate(true).setTryDownscale(false).setMaxNumberOfSymbols(255);
  // Read EAN/UPC add-ons when present; symbols without one read as before.
  hints.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Read);
  hints.setTryCode39ExtendedMode(options.code39FullAscii);
  hints.setReturnCodabarStartEnd(options.codabarStartStop);
  std::vector<DecodedSymbol> out;
  for (const ZXing::Result& r : ZXing::ReadBarcodes(view, hints)) {
    if (!r.isValid()) continue;
    DecodedSymbol d;
    d.format = QString::fromStdString(ZXing::ToString(r.format()));
    const auto& b = r.bytes();
    d.bytes = QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
    d.text = QString::fromStdString(r.text());
    d.symbologyId = QString::fromStdString(r.symbologyIdentifier());
    const auto& p = r.position();
    d.topLeft = QPoint(p.topLeft().x, p.topLeft().y);
    d.bottomRight = QPoint(p.bottomRight().x, p.bottomRight().y);
    out.push_back(d);
  }
  return out;
}

QString decodeText(const QImage& image) {
  const auto all = decodeAll(image);
  return all.empty() ? QString() : all.front().text;
}
