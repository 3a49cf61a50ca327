// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the readers take from a file, at most. Everything a file states about itself (a cell's
// place, a repeat count, a part's size) is checked against these before it is used, so a small
// crafted file cannot make a reader allocate or loop in proportion to a number it was told.

#include <QString>
#include <QtGlobal>

namespace workbook::limits {

// The sheet of Excel 2007 and later and of LibreOffice: 1,048,576 rows by 16,384 columns (XFD).
constexpr qint64 rows = 1'048'576;
constexpr qint64 columns = 16'384;
// Excel's own limit for the text of one cell.
constexpr qsizetype cellText = 32'767;
// Cells that repeat counts (OpenDocument) may add beyond the cells written out: repeated content
// is rare in real files (a few identical rows), and every repeated cell costs memory (about
// 24 bytes: this bound keeps a crafted repeat below 7 MB).
constexpr qint64 repeatedCells = 262'144;
// A zip package: entries, an entry's inflated size, and the compression ratio deflate can reach
// at most (about 1032:1); a part read whole is held in memory, so it has a smaller bound.
constexpr qint64 zipEntries = 10'000;
constexpr qint64 zipEntrySize = qint64(1) << 31;
constexpr qint64 zipWholePart = qint64(64) << 20;
constexpr qint64 zipRatio = 1'100;
// Nesting of XML elements: spreadsheet parts nest a dozen deep.
constexpr int xmlDepth = 256;

// "B12" for column 2, row 12; columns beyond the sheet still get letters.
QString cellReference(qint64 row, qint64 column);

// Refuses the file at `path`: at `where` (a cell such as "A5", a part of a package) it holds
// `what`, which is beyond a limit. Throws workbook::Error (Problem::TooLarge).
[[noreturn]] void refuse(const QString& path, const QString& where, const QString& what);
// The same for a cell beyond the sheet's rows or columns.
[[noreturn]] void outsideSheet(const QString& path, qint64 row, qint64 column);
// Refuses a cell whose text is longer than a cell holds.
void checkCellText(const QString& path, qint64 row, qint64 column, qsizetype length);

}  // namespace workbook::limits
