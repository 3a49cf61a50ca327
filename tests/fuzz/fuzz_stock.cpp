// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a user's label stock file.
#include "fuzz_support.h"
#include "printing/etiket_stoku.h"

KARTELON_FUZZ_QT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const StokListesi l = stoklari_cozumle(text, QStringLiteral("fuzz.stok"), true);
  (void)l;
  return 0;
}
