// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a caption typed with \xHH escapes; every caption read is written back and must read
// the same again.
#include <cstdlib>

#include "barcode/cp1254.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QByteArray caption, again;
  QString error;
  bool malformed = false;
  if (!barcode::captionFromEscapes(text, caption, error, malformed)) return 0;
  if (!barcode::captionFromEscapes(barcode::escapedCaption(caption), again, error, malformed) ||
      again != caption)
    std::abort();
  return 0;
}
