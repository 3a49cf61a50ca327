#pragma once
// Cell values turned into the text a user sees in the spreadsheet program: whole numbers without
// ".0", long numbers (EAN-13, GTIN-14) with every digit and never in exponent form, decimals with
// the Turkish decimal comma, numbers shown with leading zeros ("0000000000000") keeping them,
// dates as dd.MM.yyyy.

#include <QDateTime>
#include <QString>
#include <QStringView>

namespace workbook {

// What a cell's number format asks for, as far as the text of the value goes. Digit grouping,
// currency signs, colours and literal texts of the format are left out on purpose: the texts go
// onto labels and into barcodes, where only the value's own characters belong.
struct NumberFormat {
  enum class Kind { General, Number, Percent, Date, Time, DateTime };
  Kind kind = Kind::General;
  int integerDigits = 1;  // at least this many digits before the comma (zero padded)
  int minDecimals = 0;    // Number/Percent: digits after the comma always shown ("0.00")
  int maxDecimals = 0;    //                 ... shown when not zero ("0.##")
  bool seconds = false;   // Time/DateTime: the format shows seconds
};

// The format of an Office Open XML built-in number format id (ECMA-376 Part 1, 18.8.30); ids
// with no fixed code read as General.
NumberFormat builtinNumberFormat(int id);
// The format of a format code such as "0.00", "0000000000000", "DD.MM.YYYY", "h:mm:ss" or
// "[$-41F]dd/mm/yyyy;@". Only the first section counts.
NumberFormat parseNumberFormat(QStringView code);

// A number in General format: up to 15 significant digits (what a spreadsheet keeps), no
// exponent, no trailing zeros, the decimal comma.
QString generalNumberText(double value);
// A number as `format` shows it. Date and time formats read the value as a serial day number
// (see serialDateTime).
QString numberText(double value, const NumberFormat& format, bool date1904 = false);

// The date and time of a spreadsheet serial day number: days since 30 December 1899 in the 1900
// date system (whose day 60 is the non-existent 29 February 1900), since 1 January 1904 in the
// 1904 system. Invalid for values outside the years 1900-9999.
QDateTime serialDateTime(double serial, bool date1904);

// dd.MM.yyyy, HH:mm[:ss] or both, as `kind` says.
QString dateTimeText(const QDateTime& when, NumberFormat::Kind kind, bool seconds);

}  // namespace workbook
