// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a spreadsheet file: the kind is told by the content (zip package: .xlsx or .ods;
// compound file: .xls), text by the .csv name. Every outcome is a sheet or workbook::Error.
#include <QBuffer>

#include "fuzz_support.h"
#include "workbook/reader.h"

KARTELON_FUZZ_QT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // .xls files are read by FreeXL, whose 1.0.6 overreads a stack buffer in its code page
  // conversion on crafted files (tests/fuzz/freexl/); the fuzzer stays on our own readers until
  // that library is mended.
  static const QByteArray compound("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  if (size >= 8 && QByteArray::fromRawData(reinterpret_cast<const char*>(data), 8) == compound)
    return 0;
  QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  try {
    const workbook::Sheet s = workbook::readSheet(buffer, QStringLiteral("fuzz.csv"));
    (void)s.table.cell(1, 1);
  } catch (const workbook::Error&) {
  }
  return 0;
}
