#pragma once
// Reading one worksheet of a spreadsheet file into texts (see cell_text.h for how values read).
// The kind of file is told by its content, not its name: Office Open XML (.xlsx, .xlsm), the old
// binary Excel format (.xls), OpenDocument (.ods); text files named .csv, .txt or .tsv read as
// comma-separated text. The file is read whole before it is parsed, so one that goes away or
// cannot be read to the end fails before anything of it is used.

#include <QIODevice>
#include <QString>
#include <QStringList>

#include "errors.h"
#include "table.h"

namespace workbook {

struct Sheet {
  Table table;
  QStringList sheetNames;  // every sheet of the workbook, in tab order
};

// Sheet `index` (0-based) of the file at `path`; throws workbook::Error.
Sheet readSheet(const QString& path, int index = 0);
// The same from an open device; `path` names it in messages and its extension tells CSV.
Sheet readSheet(QIODevice& source, const QString& path, int index = 0);

// The file name suffixes of what readSheet reads, for file dialogs.
QStringList readableSuffixes();

}  // namespace workbook
