// SPDX-License-Identifier: GPL-3.0-or-later
// Small crafted files that state more than they hold (a cell a billion rows down, a repeat count
// of two billion, a part compressed a thousandfold): each is refused with a message naming the
// file and the place, and reading it costs little memory. Each case runs in a child process, so
// its peak memory is its own.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zip.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "child_mode.h"
#include "workbook/reader.h"

namespace {

using workbook::Problem;

long peakKilobytes() {
  rusage u{};
  // ru_maxrss only grows over a process's life, so the difference of two readings is how far the
  // peak rose between them.
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// Reads the file named by KARTELON_CRAFTED and prints "<problem> <kB grown>\n<message>\n<where>",
// problem -1 when it was read.
KARTELON_CHILD_MODE(read_crafted) {
  const QString path = qEnvironmentVariable("KARTELON_CRAFTED");
  // Growth is measured from the peak before the read, so a read that stays under that earlier peak
  // reports 0.
  const long before = peakKilobytes();
  int problem = -1;
  QString message, where;
  try {
    workbook::readSheet(path);
  } catch (const workbook::Error& e) {
    problem = static_cast<int>(e.problem());
    message = e.message();
    where = e.where();
  }
  // Three lines, which the parent splits on newlines: the problem and growth, then the message,
  // then the place.
  std::printf("%d %ld\n%s\n%s\n", problem, peakKilobytes() - before, qPrintable(message),
              qPrintable(where));
}

struct Part {
  const char* name;
  QByteArray bytes;
  // Deflate unless a part asks otherwise; the .ods mimetype is stored and one case uses bzip2.
  zip_int32_t method = ZIP_CM_DEFLATE;
};

// A zip package of `parts`, written by libzip.
QByteArray package(const std::vector<Part>& parts) {
  zip_error_t error;
  zip_error_init(&error);
  // An empty, growable memory buffer becomes the archive's storage.
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  // Kept, so that zip_close, which frees its source, leaves the buffer holding the finished
  // archive for reading below.
  zip_source_keep(buffer);
  zip_t* z = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  for (const Part& p : parts) {
    // The buffer source does not own the bytes (freep 0), and they are read at zip_close, so
    // `parts` must still be alive then.
    zip_source_t* s = zip_source_buffer(z, p.bytes.constData(), p.bytes.size(), 0);
    const zip_int64_t i = zip_file_add(z, p.name, s, ZIP_FL_OVERWRITE);
    // Level 9 for each part's method.
    zip_set_file_compression(z, i, p.method, 9);
  }
  zip_close(z);
  // The written archive is read back from the kept buffer: its size comes from a seek to the end,
  // then all of it is read.
  zip_source_open(buffer);
  zip_source_seek(buffer, 0, SEEK_END);
  const zip_int64_t size = zip_source_tell(buffer);
  zip_source_seek(buffer, 0, SEEK_SET);
  QByteArray bytes(size, '\0');
  zip_source_read(buffer, bytes.data(), size);
  zip_source_close(buffer);
  // Frees the buffer whose keep was taken above.
  zip_source_free(buffer);
  zip_error_fini(&error);
  return bytes;
}

// The smallest .xlsx: one sheet whose <sheetData> holds `sheetData`, and `strings` as the shared
// strings part when given.
QByteArray xlsx(const QByteArray& sheetData, const QByteArray& strings = {}) {
  std::vector<Part> parts{
      {"xl/workbook.xml",
       R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
       R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
       R"(<sheets><sheet name="Liste" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
      {"xl/_rels/workbook.xml.rels",
       R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
       R"(<Relationship Id="rId1" Type="http://x/worksheet" Target="worksheets/sheet1.xml"/>)"
       R"(<Relationship Id="rId2" Type="http://x/sharedStrings" Target="sharedStrings.xml"/>)"
       R"(</Relationships>)"},
      {"xl/worksheets/sheet1.xml",
       R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
       R"(<sheetData>)" +
           sheetData + "</sheetData></worksheet>"},
  };
  // The sst element is left open in the template, so `strings` must start with '>' or with
  // attributes and then '>', as the cases do.
  if (!strings.isEmpty())
    parts.push_back({"xl/sharedStrings.xml",
                     R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")" +
                         strings + "</sst>"});
  return package(parts);
}

// The smallest .ods: one table holding `rows`.
QByteArray ods(const QByteArray& rows) {
  // mimetype is stored uncompressed, as the OpenDocument package format asks.
  return package(
      {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", ZIP_CM_STORE},
       {"content.xml",
        R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
        R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
        R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body>)"
        R"(<office:spreadsheet><table:table table:name="Liste">)" +
            rows + "</table:table></office:spreadsheet></office:body></office:document-content>"}});
}

QByteArray odsCell(const char* text, const char* attributes = "") {
  // attributes go before the value type, so a case can add a repeat count to a cell.
  return QByteArray("<table:table-cell ") + attributes + " office:value-type=\"string\"><text:p>" +
         text + "</text:p></table:table-cell>";
}

QByteArray nested(const char* open, const char* close, int depth, const QByteArray& inner) {
  // depth copies of open, then inner, then depth copies of close; depth 300 gives 300 nested row
  // elements on one line.
  return QByteArray(open).repeated(depth) + inner + QByteArray(close).repeated(depth);
}

struct Outcome {
  // -2 stays when the child printed fewer than three lines, for instance after a crash or a
  // time-out, and it matches no expected problem.
  int problem = -2;
  long grownKb = 0;
  QString message, where;
};

Outcome readInChild(const QString& path) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("KARTELON_CRAFTED"), path);
  child.setProcessEnvironment(env);
  // The test binary runs itself in the read_crafted child mode.
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--child-mode=read_crafted")});
  // Waits up to 120 s; a child still running then yields only what it has printed so far.
  child.waitForFinished(120'000);
  const QStringList lines = QString::fromLocal8Bit(child.readAllStandardOutput()).split('\n');
  Outcome o;
  if (lines.size() < 3) return o;
  const QStringList head = lines[0].split(' ');
  o.problem = head.value(0).toInt();
  o.grownKb = head.value(1).toLong();
  o.message = lines[1];
  o.where = lines[2];
  return o;
}

// What a few hundred bytes of a file may cost at most while being read or refused.
constexpr long boundKb = 16 * 1024;

TEST(CraftedFiles, AreRefusedAtTheirPlaceAndCostLittle) {
  QTemporaryDir dir;
  // One inline cell holding x, reused by the cases that need a cell but not a reference.
  const QByteArray cellX = "<c t=\"inlineStr\"><is><t>x</t></is></c>";
  // XFD is column 16384 and 1048576 is the last row, so XFE and 1048577 are one past each. 1000
  // repeated rows of 2000 repeated cells make 2,000,000 cells. 16,384 semicolons end 16,385
  // fields, the last at XFE1. 30,000 characters at 2 bytes each, copied into 2,000 cells, would be
  // 120,000,000 bytes.
  const struct {
    const char* what;
    const char* name;
    QByteArray bytes;
    int problem;        // -1: read
    const char* where;  // the place the refusal names
  } cases[] = {
      // The cell reference the review found: 2^31-1 rows down.
      {"a cell at row 2,147,483,647", "int_max.xlsx",
       xlsx(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>a</t></is></c></row>)"
            R"(<row r="2147483647"><c r="A2147483647" t="inlineStr"><is><t>b</t></is></c></row>)"),
       int(Problem::TooLarge), "A2147483647"},
      // 4294967300 = 2^32 + 4 would read as row 4 in 32 bits.
      {"a row that wraps around 32 bits", "wrap.xlsx",
       xlsx(R"(<row><c r="A4294967300" t="inlineStr"><is><t>b</t></is></c></row>)"),
       int(Problem::TooLarge), "A4294967300"},
      {"column XFE, one past the last", "xfe.xlsx",
       xlsx(R"(<row r="1"><c r="XFE1" t="inlineStr"><is><t>b</t></is></c></row>)"),
       int(Problem::TooLarge), "XFE1"},
      {"a row element past the last row", "row.xlsx",
       xlsx("<row r=\"1048577\">" + cellX + "</row>"), int(Problem::TooLarge), "A1048577"},
      {"the last cell of a sheet is read", "xfd.xlsx",
       xlsx(R"(<row r="1048576"><c r="XFD1048576" t="inlineStr"><is><t>b</t></is></c></row>)"), -1,
       ""},
      {"a shared string longer than a cell holds", "sst.xlsx",
       xlsx(R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)",
            "><si><t>" + QByteArray(40'000, 'x') + "</t></si>"),
       int(Problem::TooLarge), "xl/sharedStrings.xml, string 1"},
      // A count of two billion strings stated for one: nothing is reserved for it.
      {"a stated string count of two billion", "count.xlsx",
       xlsx(R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)",
            R"( uniqueCount="2000000000" count="2000000000"><si><t>a</t></si>)"),
       -1, ""},
      // One 30,000-character string shown by 2,000 cells would be 120 MB copied per cell.
      {"a long shared string shown by many cells", "many.xlsx",
       xlsx("<row r=\"1\">" + QByteArray(R"(<c t="s"><v>0</v></c>)").repeated(2000) + "</row>",
            "><si><t>" + QByteArray(30'000, 'y') + "</t></si>"),
       -1, ""},
      {"elements nested 300 deep", "deep.xlsx", xlsx(nested("<row r=\"1\">", "</row>", 300, cellX)),
       int(Problem::TooLarge), "xl/worksheets/sheet1.xml, line 1"},
      {"a sheet compressed by bzip2", "bzip2.xlsx",
       package({{"xl/workbook.xml",
                 R"(<workbook xmlns:r="urn:r"><sheets><sheet name="S" r:id="rId1"/></sheets>)"
                 R"(</workbook>)",
                 ZIP_CM_BZIP2}}),
       int(Problem::Damaged), ""},
      {"a rows repeat of two billion with a text", "rows.ods",
       ods("<table:table-row table:number-rows-repeated=\"2147483647\">" + odsCell("x") +
           "</table:table-row>"),
       int(Problem::TooLarge), "A1048577"},
      {"a repeat count beyond 64 bits", "huge.ods",
       ods("<table:table-row table:number-rows-repeated=\"99999999999999999999999\">" +
           odsCell("x") + "</table:table-row>"),
       int(Problem::TooLarge), "A1048577"},
      {"a cells repeat past the last column", "columns.ods",
       ods("<table:table-row>" + odsCell("x", "table:number-columns-repeated=\"16385\"") +
           "</table:table-row>"),
       int(Problem::TooLarge), "XFE1"},
      {"two million repeated cells within the sheet", "budget.ods",
       ods("<table:table-row table:number-rows-repeated=\"1000\">" +
           odsCell("x", "table:number-columns-repeated=\"2000\"") + "</table:table-row>"),
       int(Problem::TooLarge), "A1"},
      // LibreOffice ends a sheet so: empty rows repeated to the edge and past it.
      {"empty rows repeated past the edge", "tail.ods",
       ods("<table:table-row>" + odsCell("x") +
           "</table:table-row><table:table-row table:number-rows-repeated=\"1048576\">"
           "<table:table-cell table:number-columns-repeated=\"16384\"/></table:table-row>"),
       -1, ""},
      {"two billion spaces in one cell", "spaces.ods",
       ods("<table:table-row><table:table-cell office:value-type=\"string\"><text:p>a"
           "<text:s text:c=\"2000000000\"/></text:p></table:table-cell></table:table-row>"),
       int(Problem::TooLarge), "A1"},
      {"a text of 16,385 columns", "wide.csv", QByteArray(16'384, ';') + "x\n",
       int(Problem::TooLarge), "XFE1"},
      {"a field longer than a cell holds", "long.csv", "a;" + QByteArray(40'000, 'x') + "\n",
       int(Problem::TooLarge), "B1"},
  };
  // Each case gets its own file and its own child process.
  for (const auto& c : cases) {
    const QString path = dir.filePath(QLatin1String(c.name));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.bytes);
    f.close();
    const Outcome o = readInChild(path);
    EXPECT_EQ(o.problem, c.problem) << c.what << ": " << o.message.toStdString();
    // The message and place are checked only for refused cases, and the place only when the case
    // names one; the bzip2 case names none.
    if (c.problem >= 0) {
      EXPECT_TRUE(o.message.startsWith(path)) << c.what << ": " << o.message.toStdString();
      if (*c.where) EXPECT_EQ(o.where, QString::fromUtf8(c.where)) << c.what;
    }
    // Every case, whether read or refused, must keep its peak growth under 16384 kB.
    EXPECT_LT(o.grownKb, boundKb) << c.what << " (" << c.bytes.size() << " bytes)";
  }
}

}  // namespace
