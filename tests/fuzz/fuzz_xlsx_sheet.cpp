// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the worksheet and shared strings of an otherwise sound .xlsx package (stored, not
// deflated, so the mutations reach the XML): the cell references, rows and strings of the sheet
// reader. The input is split at the first NUL byte: sheet part, then shared strings part.
#include <zip.h>

#include <QBuffer>

#include "fuzz_support.h"
#include "workbook/reader.h"

KARTELON_FUZZ_QT

namespace {

QByteArray package(const std::vector<std::pair<const char*, QByteArray>>& parts) {
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  zip_source_keep(buffer);
  zip_t* z = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
  for (const auto& [name, bytes] : parts) {
    zip_source_t* s = zip_source_buffer(z, bytes.constData(), bytes.size(), 0);
    const zip_int64_t i = zip_file_add(z, name, s, ZIP_FL_OVERWRITE);
    zip_set_file_compression(z, i, ZIP_CM_STORE, 0);
  }
  zip_close(z);
  zip_source_open(buffer);
  zip_source_seek(buffer, 0, SEEK_END);
  const zip_int64_t size = zip_source_tell(buffer);
  zip_source_seek(buffer, 0, SEEK_SET);
  QByteArray out(size, '\0');
  zip_source_read(buffer, out.data(), size);
  zip_source_close(buffer);
  zip_source_free(buffer);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const qsizetype cut = input.indexOf('\0');
  QByteArray bytes = package({
      {"xl/workbook.xml",
       R"(<workbook xmlns:r="urn:r"><sheets><sheet name="S" r:id="rId1"/></sheets></workbook>)"},
      {"xl/_rels/workbook.xml.rels",
       R"(<Relationships><Relationship Id="rId1" Type="x/worksheet" Target="s.xml"/>)"
       R"(<Relationship Id="rId2" Type="x/sharedStrings" Target="t.xml"/></Relationships>)"},
      {"xl/s.xml", cut < 0 ? input : input.left(cut)},
      {"xl/t.xml", cut < 0 ? QByteArray("<sst/>") : input.mid(cut + 1)},
  });
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  try {
    const workbook::Sheet s = workbook::readSheet(buffer, QStringLiteral("fuzz.xlsx"));
    (void)s.table.cell(1, 1);
  } catch (const workbook::Error&) {
  }
  return 0;
}
