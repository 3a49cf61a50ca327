#pragma once
// The readers of each file format. Each reads sheet `index` (0-based) and lists the sheet names;
// problems are thrown as workbook::Error naming `path`.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "table.h"

namespace workbook {

class ZipArchive;

namespace detail {

Table readXlsx(const ZipArchive& zip, const QString& path, int index, QStringList& names);
Table readOds(const ZipArchive& zip, const QString& path, int index, QStringList& names);
Table readXls(const QByteArray& bytes, const QString& path, int index, QStringList& names);
Table readCsv(const QByteArray& bytes, const QString& path);

// "AB" -> 28; 0 when `letters` holds anything but A-Z (either case).
int columnNumber(QStringView letters);

}  // namespace detail
}  // namespace workbook
