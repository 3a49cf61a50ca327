/*
 * Stores cells as row, column, offset and length records that point into one shared text buffer.
 * Cells are accepted in any order and sorted lazily: add() notes when the order broke, and the
 * next cell() lookup sorts and deduplicates before a binary search.
 */
#include "table.h"

#include <algorithm>

namespace workbook {

Table::TextSpan Table::add(int row, int column, QStringView text) {
  // Returns a zero-length span, which callers can treat as "nothing kept".
  if (text.isEmpty() || row < 1 || column < 1) return {};
  // A run of cells with one text (a column of the same group name) keeps it once.
  const bool same = !cells_.empty() && cells_.back().length == text.size() &&
                    QStringView(text_).mid(cells_.back().offset, text.size()) == text;
  // Reuse is only against the previous cell: A1 "x" and A2 "x" share one copy, but A1 "x", A2 "y",
  // A3 "x" store "x" twice.
  const TextSpan span{same ? cells_.back().offset : text_.size(), text.size()};
  if (!same) text_.append(text);
  add(row, column, span);
  return span;
}

void Table::add(int row, int column, TextSpan text) {
  if (text.length == 0 || row < 1 || column < 1) return;
  if (!cells_.empty()) {
    const Cell& last = cells_.back();
    // An equal column also clears sorted_, so a repeated place is resolved by settle().
    if (row < last.row || (row == last.row && column <= last.column)) sorted_ = false;
  }
  cells_.push_back({row, column, text.offset, text.length});
  // The counts grow even for a cell that later loses to a duplicate at the same place.
  rowCount_ = std::max(rowCount_, row);
  columnCount_ = std::max(columnCount_, column);
}

void Table::settle() const {
  if (sorted_) return;
  // Stable, so that of two cells at one place the later one comes last and wins.
  std::stable_sort(cells_.begin(), cells_.end(), [](const Cell& a, const Cell& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  });
  std::vector<Cell> unique;
  unique.reserve(cells_.size());
  for (const Cell& c : cells_) {
    // Example: (2,1) "a", (1,3) "b", (2,1) "c" sorts to (1,3), (2,1) "a", (2,1) "c", and the last
    // one stays; the replaced text remains in text_.
    if (!unique.empty() && unique.back().row == c.row && unique.back().column == c.column)
      unique.back() = c;
    else
      unique.push_back(c);
  }
  cells_.swap(unique);
  sorted_ = true;
}

QString Table::cell(int row, int column) const {
  settle();
  // lower_bound needs cells_ sorted and free of duplicates, which settle() has just ensured.
  const auto it = std::lower_bound(
      cells_.begin(), cells_.end(), std::pair{row, column}, [](const Cell& c, const auto& key) {
        return c.row != key.first ? c.row < key.first : c.column < key.second;
      });
  if (it == cells_.end() || it->row != row || it->column != column) return {};
  return text_.mid(it->offset, it->length);
}

}  // namespace workbook
