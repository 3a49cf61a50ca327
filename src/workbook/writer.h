#pragma once
// Writing one worksheet: .xlsx through libxlsxwriter (styles, merged cells, widths and heights)
// or .csv (the texts only, UTF-8 with byte order mark and semicolons, which Excel opens in a
// Turkish setting as it is). Rows are written from top to bottom, so a sheet of any length is
// streamed. The file is written beside its name and put in place by finish(): a failed or
// abandoned export leaves no partial file and an existing file untouched.

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace workbook {

struct CellStyle {
  enum class Align { Default, Left, Centre, Right };
  bool bold = false;
  double fontSize = 0;                      // points; 0 keeps the default
  std::optional<std::uint32_t> fontColour;  // 0xRRGGBB; unset: default
  std::optional<std::uint32_t> fill;        // 0xRRGGBB; unset: none
  bool border = false;                      // a thin continuous line around the cell
  Align horizontal = Align::Default;
  bool verticalCentre = false;
  bool text = false;  // the cell is text whatever it looks like ("@"), so numbers keep every digit
};

class SheetWriter {
 public:
  virtual ~SheetWriter() = default;
  // A style to pass to the writes below; CSV ignores styles.
  virtual int addStyle(const CellStyle& style) = 0;
  // Rows and columns count from 1; a row once left cannot be written again.
  virtual void text(int row, int column, const QString& value, int style = -1) = 0;
  virtual void number(int row, int column, double value, int style = -1) = 0;
  // An empty cell that shows its style (fill colours).
  virtual void blank(int row, int column, int style) = 0;
  // Merges the range, showing `value` in its first cell.
  virtual void merge(int firstRow, int firstColumn, int lastRow, int lastColumn,
                     const QString& value, int style) = 0;
  virtual void rowHeight(int row, double points) = 0;
  virtual void columnWidth(int column, double characters) = 0;
  // Completes the file and puts it in place; false with error() when that failed.
  virtual bool finish() = 0;
  const QString& error() const { return error_; }

 protected:
  QString error_;
};

// A writer for `path` by its extension (.xlsx or .csv); nullptr with `error` set for another
// extension or a folder that cannot be written.
std::unique_ptr<SheetWriter> createWriter(const QString& path, const QString& sheetName,
                                          QString* error);

}  // namespace workbook
