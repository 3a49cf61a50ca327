// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a filter of the barcode list, on the fields of bar_bilgi; a malformed text is a
// DatabaseError.
#include "fuzz_support.h"
#include "store/errors.h"
#include "store/filter_expr.h"
#include "store/schema.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    (void)parseFilter(text, tableDef(TableId::barbilgi), QStringLiteral("bar_bilgi"), true);
  } catch (const DatabaseError&) {
  }
  return 0;
}
