// The binary Excel format of Excel 97-2003 (.xls, BIFF5 and BIFF8), read through FreeXL. FreeXL
// opens files by name, so the bytes already read go to a private temporary file first.
#include <freexl.h>

#include <QTemporaryFile>

#include "cell_text.h"
#include "errors.h"
#include "formats.h"
#include "limits.h"

namespace workbook::detail {

namespace {

// Closes the FreeXL handle on every exit from readXls, including each throw.
struct Handle {
  const void* h = nullptr;
  ~Handle() {
    if (h) freexl_close(h);
  }
};

// Turns the FreeXL error codes a user can act on into messages; any other code is shown by its
// number.
QString freexlText(int code) {
  switch (code) {
    case FREEXL_INSUFFICIENT_MEMORY:
      return QStringLiteral("out of memory");
    case FREEXL_INVALID_CHARACTER:
      return QStringLiteral("a text in an unknown code page");
    case FREEXL_UNSUPPORTED_CHARSET:
      return QStringLiteral("an unsupported code page");
    case FREEXL_BIFF_INVALID_SST:
      return QStringLiteral("a broken string table");
    case FREEXL_CRAFTED_FILE:
      return QStringLiteral("a deliberately malformed file");
    default:
      return QStringLiteral("FreeXL error %1").arg(code);
  }
}

// FreeXL's dates are "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" and "HH:MM:SS".
QString freexlDate(const char* text, int type) {
  const QString s = QString::fromUtf8(text);
  // A date becomes midnight of that day and is formatted as a date only.
  if (type == FREEXL_CELL_DATE)
    return dateTimeText(QDateTime(QDate::fromString(s, Qt::ISODate), QTime(0, 0)),
                        NumberFormat::Kind::Date, false);
  if (type == FREEXL_CELL_TIME) {
    const QTime t = QTime::fromString(s, QStringLiteral("HH:mm:ss"));
    // Seconds show only when they are not zero: "08:30:00" gives "08:30" and "08:30:15" stays
    // whole; a text that fails to parse gives second() -1 and is also kept whole.
    return t.second() != 0 ? s : s.left(5);
  }
  const QDateTime when = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  // A date-time that fails to parse is returned as FreeXL gave it.
  return when.isValid()
             ? dateTimeText(when, NumberFormat::Kind::DateTime, when.time().second() != 0)
             : s;
}

}  // namespace

Table readXls(const QByteArray& bytes, const QString& path, int index, QStringList& names) {
  // QTemporaryFile removes its file when it goes out of scope.
  QTemporaryFile copy;
  // flush() makes every byte visible to FreeXL, which opens the file by name while copy still
  // holds it open.
  if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
    throw Error(Problem::Unreadable, path,
                QStringLiteral("%1: cannot make a working copy: %2").arg(path, copy.errorString()));

  // Declared after copy, so it is destroyed first: FreeXL closes the file before the temporary
  // copy is removed.
  Handle h;
  const int opened = freexl_open(QFile::encodeName(copy.fileName()).constData(), &h.h);
  // FreeXL opens an encrypted (obfuscated) workbook without error but gives no handle for it.
  unsigned int password = FREEXL_BIFF_PLAIN;
  // The password flag is read only when there is a handle to ask.
  if (opened == FREEXL_OK && h.h) freexl_get_info(h.h, FREEXL_BIFF_PASSWORD, &password);
  // This test comes before the general failure branch, because a missing handle and a password
  // flag both arrive with FREEXL_OK.
  if (opened == FREEXL_OK && (!h.h || password != FREEXL_BIFF_PLAIN))
    throw Error(Problem::Encrypted, path,
                QStringLiteral("%1: the workbook is protected by a password; save it without the "
                               "password and try again")
                    .arg(path));
  if (opened != FREEXL_OK) {
    // These codes mean the compound file holds no workbook, which is how Office files of another
    // kind in the same container show up.
    if (opened == FREEXL_BIFF_WORKBOOK_NOT_FOUND || opened == FREEXL_INVALID_CFBF_HEADER ||
        opened == FREEXL_CFBF_INVALID_SIGNATURE)
      throw Error(
          Problem::NotWorkbook, path,
          QStringLiteral("%1: not an Excel workbook (an Office file of another kind)").arg(path));
    throw Error(Problem::Damaged, path,
                QStringLiteral("%1: the workbook is damaged (%2)").arg(path, freexlText(opened)));
  }

  unsigned int count = 0;
  freexl_get_info(h.h, FREEXL_BIFF_SHEET_COUNT, &count);
  for (unsigned short i = 0; i < count; ++i) {
    const char* name = nullptr;
    freexl_get_worksheet_name(h.h, i, &name);
    // A sheet without a name still gets an empty entry, so positions in names match sheet indices.
    names << QString::fromUtf8(name ? name : "");
  }
  Table table;
  // An index outside the sheets returns an empty table with the names filled, leaving readSheet to
  // report it with the sheet list.
  if (index < 0 || index >= static_cast<int>(count)) return table;
  if (freexl_select_active_worksheet(h.h, static_cast<unsigned short>(index)) != FREEXL_OK)
    throw Error(Problem::Damaged, path,
                QStringLiteral("%1: the workbook is damaged (sheet %2)").arg(path).arg(index + 1));
  unsigned int rows = 0;
  unsigned short columns = 0;
  freexl_worksheet_dimensions(h.h, &rows, &columns);
  // The dimensions are checked before the cell loop, so an oversized sheet is refused before any
  // cell is read; the max with 1 keeps the reported size positive.
  if (rows > limits::rows || columns > limits::columns)
    limits::outsideSheet(path, std::max<qint64>(rows, 1), std::max<qint64>(columns, 1));
  // Every cell of the rectangle is asked for, empty ones included; FreeXL counts from 0 and the
  // table from 1.
  for (unsigned int r = 0; r < rows; ++r) {
    for (unsigned short c = 0; c < columns; ++c) {
      FreeXL_CellValue v;
      const int got = freexl_get_cell_value(h.h, r, c, &v);
      if (got != FREEXL_OK)
        throw Error(Problem::Damaged, path,
                    QStringLiteral("%1: the workbook is damaged (%2)").arg(path, freexlText(got)));
      QString text;
      switch (v.type) {
        case FREEXL_CELL_INT:
          text = QString::number(v.value.int_value);
          break;
        case FREEXL_CELL_DOUBLE:
          text = generalNumberText(v.value.double_value);
          break;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
          text = QString::fromUtf8(v.value.text_value);
          break;
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
          text = freexlDate(v.value.text_value, v.type);
          break;
        // Any other type, such as an empty cell, leaves the text empty, and Table::add drops it.
        default:
          break;
      }
      // The length limit is checked for every cell before it is stored.
      limits::checkCellText(path, r + 1, c + 1, text.size());
      table.add(static_cast<int>(r) + 1, c + 1, text);
    }
  }
  return table;
}

}  // namespace workbook::detail
