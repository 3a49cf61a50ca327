// Reads barcodes back from images with zxing-cpp and inspects PDF files through poppler's
// command-line tools, so tests can check drawn output independently of the program. decodeAll
// converts the image to 8-bit grey and copies each valid result into a DecodedSymbol, and
// decodeText takes the first of them. pdfPages and pdfInfo run pdftoppm and pdfinfo as child
// processes and give empty results when the tool fails or times out.
#define ZX_USE_UTF8 1
#include "decode.h"

#include <ZXing/ReadBarcode.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

std::vector<DecodedSymbol> decodeAll(const QImage& image) {
  return decodeAll(image, DecodeOptions{});
}

std::vector<DecodedSymbol> decodeAll(const QImage& image, const DecodeOptions& options) {
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  // The view points into grey's buffer, so grey must outlive it; bytesPerLine passes Qt's padded
  // row stride rather than the width.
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
    // Results that zxing marks invalid are dropped, so out holds only readable symbols.
    if (!r.isValid()) continue;
    DecodedSymbol d;
    d.format = QString::fromStdString(ZXing::ToString(r.format()));
    const auto& b = r.bytes();
    d.bytes = QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
    d.text = QString::fromStdString(r.text());
    d.symbologyId = QString::fromStdString(r.symbologyIdentifier());
    d.ecLevel = QString::fromStdString(r.ecLevel());
    const auto& p = r.position();
    d.topLeft = QPoint(p.topLeft().x, p.topLeft().y);
    d.bottomRight = QPoint(p.bottomRight().x, p.bottomRight().y);
    out.push_back(d);
  }
  return out;
}

std::vector<QImage> pdfPages(const QString& pdf, int dpi) {
  // The directory and its page files are removed when dir goes out of scope, after the images have
  // been loaded into memory.
  QTemporaryDir dir;
  QProcess p;
  p.start(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
           QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("p"))});
  // A two-minute timeout, a crash or a nonzero exit gives an empty list.
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return {};
  // pdftoppm numbers pages p-1.png, p-01.png, ... by the page count; sorted names keep the order.
  const QStringList names =
      QDir(dir.path()).entryList({QStringLiteral("p-*.png")}, QDir::Files, QDir::Name);
  std::vector<QImage> pages;
  for (const QString& n : names) pages.push_back(QImage(dir.filePath(n)));
  return pages;
}

QString decodeText(const QImage& image) {
  const auto all = decodeAll(image);
  return all.empty() ? QString() : all.front().text;
}

PdfInfo pdfInfo(const QString& pdf) {
  QProcess p;
  // The range -f 1 -l 9999 makes pdfinfo print a size line for each page up to page 9999.
  p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                      QStringLiteral("-l"), QStringLiteral("9999"), pdf});
  PdfInfo info;
  // Only a timeout or a nonzero exit code is checked here, not whether the tool crashed.
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return info;
  const QString out = QString::fromUtf8(p.readAllStandardOutput());
  static const QRegularExpression title(QStringLiteral(R"(^Title: +(.*)$)"),
                                        QRegularExpression::MultilineOption);
  if (const auto m = title.match(out); m.hasMatch()) info.title = m.captured(1).trimmed();
  static const QRegularExpression page(QStringLiteral(R"(Page +\d+ size: +([\d.]+) x ([\d.]+))"));
  for (auto it = page.globalMatch(out); it.hasNext();) {
    const auto m = it.next();
    // Sizes such as 595.276 x 841.89 round to 595 x 842 points.
    info.pages.emplace_back(qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble()));
  }
  return info;
}
