// SPDX-License-Identifier: GPL-3.0-or-later
#include "limits.h"

#include <algorithm>

#include "errors.h"

namespace workbook::limits {

QString cellReference(qint64 row, qint64 column) {
  QString letters;
  // Bijective base 26 with no zero digit: column 28 gives (27 % 26) = 1, "B", then c = 27 / 26 = 1
  // gives "A", so "AB". A column of 0 or less gives no letters.
  for (qint64 c = column; c > 0; c = (c - 1) / 26)
    letters.prepend(QChar(u'A' + static_cast<char16_t>((c - 1) % 26)));
  return letters + QString::number(row);
}

void refuse(const QString& path, const QString& where, const QString& what) {
  throw Error(Problem::TooLarge, path,
              QStringLiteral("%1: at %2, %3; the file is not read").arg(path, where, what), where);
}

void outsideSheet(const QString& path, qint64 row, qint64 column) {
  // A column below 1 is lifted to 1 so the reference always has letters.
  refuse(path, cellReference(row, std::max<qint64>(column, 1)),
         QStringLiteral("a cell beyond the sheet's %1 rows and %2 columns").arg(rows).arg(columns));
}

void checkCellText(const QString& path, qint64 row, qint64 column, qsizetype length) {
  // A text of exactly cellText characters is still accepted.
  if (length <= cellText) return;
  refuse(path, cellReference(row, column),
         QStringLiteral("a text of %1 characters, more than the %2 a cell holds")
             .arg(length)
             .arg(cellText));
}

}  // namespace workbook::limits
