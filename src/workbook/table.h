#pragma once
// One worksheet's cells as texts, held compactly: a few bytes per cell plus the text itself, so a
// sheet of a million cells stays small. Rows and columns count from 1, as a spreadsheet shows them.

#include <QString>
#include <QStringView>
#include <vector>

namespace workbook {

class Table {
 public:
  // The highest row and column holding a cell; 0 for an empty sheet.
  int rowCount() const { return rowCount_; }
  int columnCount() const { return columnCount_; }
  bool isEmpty() const { return cells_.empty(); }
  qsizetype cellCount() const { return static_cast<qsizetype>(cells_.size()); }
  // The text of a cell; empty for a cell that is not there.
  QString cell(int row, int column) const;

  // Where a cell's text is kept, so that cells repeating one text keep it once.
  struct TextSpan {
    qsizetype offset = 0, length = 0;
  };
  // Adds a cell; empty texts are dropped. Cells may come in any order; a later cell at the same
  // place replaces an earlier one. Returns where the text is kept.
  TextSpan add(int row, int column, QStringView text);
  // Adds a cell showing a text already kept (a span add() returned).
  void add(int row, int column, TextSpan text);

 private:
  struct Cell {
    int row, column;
    qsizetype offset;
    qsizetype length;
  };
  void settle() const;

  mutable std::vector<Cell> cells_;
  mutable bool sorted_ = true;
  QString text_;
  int rowCount_ = 0, columnCount_ = 0;
};

}  // namespace workbook
