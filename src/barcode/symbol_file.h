#pragma once
// One symbol as a picture of its own: the renderer's symbol drawn at a chosen resolution into an
// image, or written to a PNG, SVG or PDF file. Used by the command line and the benchmark.

#include <QImage>
#include <QString>
#include <array>
#include <optional>

#include "renderer.h"

namespace barcode {

struct SymbolPictureOptions {
  int dpi = 300;
  // Bar length in device pixels (a two-dimensional symbol's height); 0 = half an inch.
  int barLength = 0;
  TFTBarcodeOrientation orientation = boNormal;
  // Left, top, right, bottom in device pixels; unset = a quiet zone of 10 modules on every side
  // (none for two-dimensional symbols, which hold their own).
  std::optional<std::array<int, 4>> margins;
  // Image format for raster pictures. Bars are two colours, so a grey image loses nothing.
  QImage::Format format = QImage::Format_RGB32;
};

// The picture's size for the renderer's current symbol and sets the renderer up to draw it: the
// canvas resolution, orientation, margins and bounds (0, 0, size).
QSize preparePicture(TFTBarcodeRenderer& renderer, const SymbolPictureOptions& options);

// The symbol in an image of options.dpi dots per inch.
QImage symbolImage(TFTBarcodeRenderer& renderer, const SymbolPictureOptions& options);

// Writes the symbol to `path`; the file type comes from its extension (.png, .svg, .pdf, any
// case). Throws EFTBarcodeError naming the file when the type is unknown or writing fails.
void writeSymbolFile(TFTBarcodeRenderer& renderer, const QString& path,
                     const SymbolPictureOptions& options);

// True when writeSymbolFile knows the file's extension.
bool isSymbolFileType(const QString& path);

}  // namespace barcode
