// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a language file.
#include "fuzz_support.h"
#include "i18n/dil.h"

KARTELON_FUZZ_QT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  dil_metnini_yukle(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  return 0;
}
