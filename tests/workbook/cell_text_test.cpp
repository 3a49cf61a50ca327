// Cell values to the texts a user sees. Expectations are worked out by hand from the values and
// formats; serial day numbers were checked against LibreOffice (DATEVALUE).
#include "workbook/cell_text.h"

#include <gtest/gtest.h>

using workbook::NumberFormat;
using workbook::numberText;
using workbook::parseNumberFormat;

namespace {

struct Case {
  const char* what;
  double value;
  const char* format;  // a format code; "" for General
  const char* shown;
};

// Numbers use a decimal comma, and dates read dd.MM.yyyy whatever order the format gives. 0.1 +
// 0.2 is 0.30000000000000004 in binary and shows as 0,3. 12345678901234567890 keeps 15 significant
// digits, 123456789012346, padded with five zeros. Serial 61 is 1 March 1900 because the count
// holds a 29 February 1900 as day 60. 45356.5 adds half a day, 12:00, and 0.75 + 1/86400 is 18:00
// plus one second.
const Case cases[] = {
    {"integer", 42, "", "42"},
    {"float", 3.75, "", "3,75"},
    {"negative float", -0.5, "", "-0,5"},
    {"float noise of binary fractions", 0.1 + 0.2, "", "0,3"},
    {"13-digit number (EAN 13)", 8691234567892, "", "8691234567892"},
    {"14-digit number (GTIN 14)", 18691234567899, "", "18691234567899"},
    {"20 digits: 15 significant, no exponent", 12345678901234567890.0, "", "12345678901234600000"},
    {"tiny value without exponent", 0.0000001, "", "0,0000001"},
    {"zero", 0, "", "0"},
    {"padded to 13 digits keeps leading zeros", 12345678905, "0000000000000", "0012345678905"},
    {"fixed two decimals", 3.5, "0.00", "3,50"},
    {"optional decimals", 3.5, "0.##", "3,5"},
    {"grouping dropped, literal dropped", 1234.5, "#,##0.00 \"TL\"", "1234,50"},
    {"colour and negative section", 2.25, "[Red]0.00;[Blue]-0.00", "2,25"},
    {"percent", 0.125, "0.0%", "12,5%"},
    {"scientific format shown in full", 8691234567892, "0.00E+00", "8691234567892"},
    {"text format", 42, "@", "42"},
    {"date", 45356, "DD.MM.YYYY", "05.03.2024"},
    {"date with locale prefix", 45291, "[$-41F]dd mmmm yyyy;@", "31.12.2023"},
    {"US date order still dd.MM.yyyy", 45356, "mm/dd/yy", "05.03.2024"},
    {"date and time", 45356.5, "dd/mm/yyyy hh:mm", "05.03.2024 12:00"},
    {"time with seconds", 0.75 + 1.0 / 86400, "h:mm:ss", "18:00:01"},
    {"first day of the 1900 system", 1, "d.m.yyyy", "01.01.1900"},
    {"day after the phantom 29 February 1900", 61, "d.m.yyyy", "01.03.1900"},
};

TEST(CellText, ValuesReadAsShown) {
  // An empty format parses as General.
  for (const Case& c : cases)
    EXPECT_EQ(numberText(c.value, parseNumberFormat(QString::fromUtf8(c.format))).toStdString(),
              c.shown)
        << c.what;
}

TEST(CellText, BuiltinFormatsOfOfficeOpenXml) {
  // ECMA-376 Part 1, 18.8.30: 14 is the short date, 2 is "0.00", 10 is "0.00%", 21 "h:mm:ss".
  EXPECT_EQ(numberText(45291, workbook::builtinNumberFormat(14)), "31.12.2023");
  EXPECT_EQ(numberText(2, workbook::builtinNumberFormat(2)), "2,00");
  EXPECT_EQ(numberText(0.5, workbook::builtinNumberFormat(10)), "50,00%");
  EXPECT_EQ(numberText(0.5, workbook::builtinNumberFormat(21)), "12:00:00");
  // Format 0 is General, so the 13 digits show in full.
  EXPECT_EQ(numberText(8691234567892, workbook::builtinNumberFormat(0)), "8691234567892");
}

TEST(CellText, The1904DateSystemCountsFromItsOwnStart) {
  EXPECT_EQ(numberText(0, parseNumberFormat(u"dd.mm.yyyy"), /*date1904=*/true), "01.01.1904");
  // 43894 in the 1904 system is 45356 in the 1900 one, 1462 days apart, so both read 05.03.2024.
  EXPECT_EQ(numberText(43894, parseNumberFormat(u"dd.mm.yyyy"), true), "05.03.2024");
}

}  // namespace
