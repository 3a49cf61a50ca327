#pragma once
// An independent reader for tests: decodes the linear barcodes in an image with zxing-cpp.

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <vector>

struct DecodedSymbol {
  QString format;       // zxing's name: "Code128", "EAN-13", "Code39", "Codabar", "ITF", ...
  QByteArray bytes;     // raw content
  QString text;         // content as text (an EAN/UPC add-on follows after a space)
  QString symbologyId;  // "]C0", "]C1" (GS1-128), "]E0", "]E3" (with add-on), ...
  QString ecLevel;      // error correction as the reader reports it (QR "L".."H", PDF417 "0".."8")
  QPoint topLeft;       // position of the symbol in the image
  QPoint bottomRight;
};

// Reader settings that change what a symbol reads as.
struct DecodeOptions {
  bool code39FullAscii = false;   // read Code 39 two-character sequences as one ASCII character
  bool codabarStartStop = false;  // keep Codabar's start and stop characters in the text
};

// Every symbol found, trying all four rotations. An empty list means nothing could be read.
std::vector<DecodedSymbol> decodeAll(const QImage& image);
std::vector<DecodedSymbol> decodeAll(const QImage& image, const DecodeOptions& options);
// The first symbol's text, or an empty string.
QString decodeText(const QImage& image);

// The pages of a PDF file rasterised at `dpi` by an independent renderer (poppler's pdftoppm), in
// grey; empty when the file cannot be read.
std::vector<QImage> pdfPages(const QString& pdf, int dpi);

// What poppler's pdfinfo reads of a PDF file: its title and each page's size in points (1/72
// inch), rounded to whole points; empty when the file cannot be read.
struct PdfInfo {
  QString title;
  std::vector<QSize> pages;
};
PdfInfo pdfInfo(const QString& pdf);
