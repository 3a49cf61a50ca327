// SPDX-License-Identifier: GPL-3.0-or-later
// Any caption for any symbology of the kit (the first byte picks it, linear and two-dimensional,
// GS1 forms included): validated, then drawn at a small size. A refusal is EFTBarcodeError.
#include <QImage>

#include "barcode/errors.h"
#include "barcode/registry.h"
#include "barcode/renderer.h"
#include "barcode/symbol_file.h"
#include "barcode/symbology.h"
#include "fuzz_support.h"

KARTELON_FUZZ_QT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int index = data[0] % SymbologyCount();
  QByteArray caption(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  try {
    TFTBarcodeRenderer renderer;
    renderer.SetSymbologyName(SymbologyClass(index).name());
    renderer.Symbology()->ValidateCaption(caption);
    renderer.SetCaption(caption);
    barcode::SymbolPictureOptions options;
    options.dpi = 96;
    (void)barcode::symbolImage(renderer, options);
  } catch (const EFTBarcodeError&) {
  }
  return 0;
}
