// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as content.xml of an otherwise sound .ods package (stored, so the mutations reach the
// XML): repeats, paragraphs and values of the OpenDocument reader.
#include <zip.h>

#include <QBuffer>

#include "fuzz_support.h"
#include "workbook/reader.h"

// Defines LLVMFuzzerInitialize, which starts the offscreen Qt application once.
KARTELON_FUZZ_QT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QByteArray mime("application/vnd.oasis.opendocument.spreadsheet");
  zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  // The extra reference keeps the buffer source alive after zip_close, so the finished archive can
  // be read back from it.
  zip_source_keep(source);
  zip_t* z = zip_open_from_source(source, ZIP_TRUNCATE, nullptr);
  // mimetype goes in before content.xml, and both are stored uncompressed.
  for (const auto& [name, bytes] : {std::pair{"mimetype", &mime}, {"content.xml", &content}}) {
    const zip_int64_t i = zip_file_add(
        z, name, zip_source_buffer(z, bytes->constData(), bytes->size(), 0), ZIP_FL_OVERWRITE);
    zip_set_file_compression(z, i, ZIP_CM_STORE, 0);
  }
  // zip_close writes the whole archive into the kept buffer.
  zip_close(z);
  zip_source_open(source);
  zip_source_seek(source, 0, SEEK_END);
  // Sized from the end position, then filled from the start.
  QByteArray file(zip_source_tell(source), '\0');
  zip_source_seek(source, 0, SEEK_SET);
  zip_source_read(source, file.data(), file.size());
  zip_source_close(source);
  // Drops the reference taken by zip_source_keep.
  zip_source_free(source);

  QBuffer buffer(&file);
  buffer.open(QIODevice::ReadOnly);
  try {
    // Any exception other than workbook::Error escapes to the fuzzer as a finding.
    const workbook::Sheet s = workbook::readSheet(buffer, QStringLiteral("fuzz.ods"));
    (void)s.table.cell(1, 1);
  } catch (const workbook::Error&) {
  }
  return 0;
}
