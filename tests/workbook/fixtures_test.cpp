// Workbooks written by the tools users' files come from (tests/workbook/fixtures, remade by
// make_fixtures.sh), each read back cell by cell. Every fixture holds the same rows, typed in
// by hand in make_openpyxl.py and make_xlsxwriter.c; the expectations below are those values as a
// user sees them.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "workbook/reader.h"

namespace {

QString fixture(const char* name) {
  return QStringLiteral(KARTELON_SOURCE_DIR "/tests/workbook/fixtures/") + QLatin1String(name);
}

struct Expected {
  const char* file;
  // Row 2: A barcode (a number cell), B Turkish letters, C integer, D float, E text with leading
  // zeros, F date, G empty, H formula, I format name, J number padded by its format.
  std::array<const char*, 10> row2;
  const char* paddedJ3;  // 1 padded to 13 digits
  bool twoSheets;
};

const Expected expected[] = {
    // Cached formula results; padded numbers keep their zeros.
    {"xlsxwriter.xlsx",
     {"8691234567892", "Şeker Ğüıöç İŞ", "42", "3,75", "00123", "05.03.2024", "", "84", "EAN 13",
      "0012345678905"},
     "0000000000001",
     true},
    {"calc.xlsx",
     {"8691234567892", "Şeker Ğüıöç İŞ", "42", "3,75", "00123", "05.03.2024", "", "84", "EAN 13",
      "0012345678905"},
     "0000000000001",
     true},
    {"calc.ods",
     {"8691234567892", "Şeker Ğüıöç İŞ", "42", "3,75", "00123", "05.03.2024", "", "84", "EAN 13",
      "0012345678905"},
     "0000000000001",
     true},
    // openpyxl stores formulas without a result: nothing to show until a program calculates.
    {"openpyxl.xlsx",
     {"8691234567892", "Şeker Ğüıöç İŞ", "42", "3,75", "00123", "05.03.2024", "", "", "EAN 13",
      "0012345678905"},
     "0000000000001",
     true},
    // FreeXL gives no number formats beyond dates (the padding of J is lost) and no formula
    // results (H).
    {"calc.xls",
     {"8691234567892", "Şeker Ğüıöç İŞ", "42", "3,75", "00123", "05.03.2024", "", "", "EAN 13",
      "12345678905"},
     "1",
     true},
    // CSV is text as saved: LibreOffice wrote its English decimal point and the shown values.
    {"calc.csv",
     {"8691234567892", "Şeker Ğüıöç İŞ", "42", "3.75", "00123", "05.03.2024", "", "84", "EAN 13",
      "0012345678905"},
     "0000000000001",
     false},
    {"calc_cp1254.csv",
     {"8691234567892", "Şeker Ğüıöç İŞ", "42", "3.75", "00123", "05.03.2024", "", "84", "EAN 13",
      "0012345678905"},
     "0000000000001",
     false},
};

TEST(Fixtures, EveryWriterReadsAsShown) {
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.file);
    const workbook::Sheet s = workbook::readSheet(fixture(e.file));
    const workbook::Table& t = s.table;
    EXPECT_EQ(t.rowCount(), 4);
    EXPECT_EQ(t.columnCount(), 10);
    EXPECT_EQ(t.cell(1, 2).toStdString(), "Ürün Adı");
    for (int c = 0; c < 10; ++c)
      EXPECT_EQ(t.cell(2, c + 1).toStdString(), e.row2[c]) << "column " << char('A' + c);
    EXPECT_EQ(t.cell(3, 10).toStdString(), e.paddedJ3);
    EXPECT_EQ(t.cell(4, 1), "ABC-123");
    if (e.twoSheets) {
      EXPECT_EQ(s.sheetNames, (QStringList{"Ürünler", "İkinci"}));
    }
  }
}

TEST(Fixtures, PandasAndXlwtWorkbooks) {
  // pandas writes through openpyxl without the formula column; dates as dates.
  const workbook::Table p = workbook::readSheet(fixture("pandas.xlsx")).table;
  EXPECT_EQ(p.cell(1, 8), "Format");
  EXPECT_EQ(p.cell(2, 1), "8691234567892");
  EXPECT_EQ(p.cell(2, 2), "Şeker Ğüıöç İŞ");
  EXPECT_EQ(p.cell(2, 4), "3,75");
  EXPECT_EQ(p.cell(2, 5), "00123");
  EXPECT_EQ(p.cell(2, 6), "05.03.2024");
  EXPECT_EQ(p.cell(2, 9), "12345678905");
  EXPECT_EQ(p.cell(4, 1), "ABC-123");

  const workbook::Table x = workbook::readSheet(fixture("xlwt.xls")).table;
  EXPECT_EQ(x.cell(2, 1), "8691234567892");
  EXPECT_EQ(x.cell(2, 2), "Şeker Ğüıöç İŞ");
  EXPECT_EQ(x.cell(2, 4), "3,75");
  EXPECT_EQ(x.cell(2, 5), "00123");
  EXPECT_EQ(x.cell(2, 6), "05.03.2024");
  EXPECT_EQ(x.cell(2, 9), "EAN 13");
}

TEST(Fixtures, SecondSheetAndMissingSheet) {
  const workbook::Sheet s = workbook::readSheet(fixture("calc.xlsx"), 1);
  EXPECT_TRUE(s.table.isEmpty());
  const workbook::Sheet o = workbook::readSheet(fixture("openpyxl.xlsx"), 1);
  EXPECT_EQ(o.table.cell(1, 1), "ikinci sayfa");
  try {
    workbook::readSheet(fixture("calc.ods"), 2);
    FAIL() << "a third sheet was read";
  } catch (const workbook::Error& e) {
    EXPECT_EQ(e.problem(), workbook::Problem::NoSuchSheet);
    EXPECT_TRUE(
        e.message().contains("there is no sheet 3; the workbook has 2 sheets (Ürünler, İkinci)"))
        << e.message().toStdString();
  }
}

}  // namespace
