/*
 * Keeps a table view's current row and its model's cursor row in step in both directions. bind
 * connects the model's currentRowChanged to follow, which moves the view's selection onto the
 * cursor's row; the overridden currentChanged moves the cursor when the user moves in the grid.
 * Each direction sets following_ while it runs, so the change it causes on the other side is not
 * sent back. Column widths are set once when a model is bound, and later title changes can only
 * widen a column.
 */
#include "dataset_grid.h"

#include <QHeaderView>
#include <algorithm>

#include "dataset_model.h"
#include "ui/app/hata_yakala.h"

// Rows share one fixed height (font height plus 6 pixels), so the view never measures rows one by
// one; the row header is hidden and whole rows are selected one at a time.
DatasetGrid::DatasetGrid(QWidget* parent) : QTableView(parent) {
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setWordWrap(false);
  setAlternatingRowColors(true);
  QHeaderView* rows = verticalHeader();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultSectionSize(fontMetrics().height() + 6);
  rows->hide();
  horizontalHeader()->setHighlightSections(false);
}

void DatasetGrid::bind(DatasetModel* model) {
  // Cuts every connection from the previous model to this view first, so its signals stop reaching
  // follow and fitTitles; a null model then leaves the view empty.
  if (model_) disconnect(model_, nullptr, this, nullptr);
  model_ = model;
  setModel(model);
  if (!model) return;
  guvenli_baglan(model, &DatasetModel::currentRowChanged, this, &DatasetGrid::follow);
  guvenli_baglan(model, &DatasetModel::headerDataChanged, this, &DatasetGrid::fitTitles);
  applyWidths();
  follow(model->currentRow());
}

void DatasetGrid::applyWidths() {
  if (!model_) return;
  // Example: a column 20 characters wide with an average character width of 7 gets 20*7+10 = 150
  // pixels, unless its title's size hint is wider.
  const int ch = fontMetrics().averageCharWidth();
  for (int c = 0; c < model_->columnCount(); ++c)
    setColumnWidth(c, std::max(model_->widthInCharacters(c) * ch + 10,
                               horizontalHeader()->sectionSizeHint(c)));
}

// A title that grew wider than its column widens the column; a narrower one leaves what the user
// may have set.
void DatasetGrid::fitTitles(Qt::Orientation orientation, int first, int last) {
  if (!model_ || orientation != Qt::Horizontal) return;
  for (int c = std::max(first, 0); c <= last && c < model_->columnCount(); ++c)
    if (const int title = horizontalHeader()->sectionSizeHint(c); columnWidth(c) < title)
      setColumnWidth(c, title);
}

void DatasetGrid::follow(int row) {
  // Does nothing while currentChanged is moving the cursor itself; release clears the flag on
  // every return.
  if (!model_ || following_) return;
  following_ = true;
  struct Release {
    bool& b;
    ~Release() { b = false; }
  } release{following_};
  // A negative row (no current record, closed dataset) clears the current index instead of
  // selecting.
  if (row < 0) {
    selectionModel()->clearCurrentIndex();
    return;
  }
  // Keeps the column the user was in, so a cursor move does not jump back to the first column.
  const int column = currentIndex().isValid() ? currentIndex().column() : 0;
  const QModelIndex at = model_->index(row, column);
  selectionModel()->setCurrentIndex(
      at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(at);
}

void DatasetGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // Ignores changes made by follow and moves onto the row the cursor already holds.
  if (!model_ || following_ || !current.isValid()) return;
  if (current.row() == model_->currentRow()) return;
  Dataset& ds = model_->dataset();
  // While inserting, the extra last row is the record being inserted, which has no record number
  // to move to.
  if (ds.State() == DatasetState::Insert && current.row() == model_->rowCount() - 1) return;
  following_ = true;
  try {
    ds.setRecNo(current.row() + 1);  // saves the record being left, which may reset the model
  } catch (...) {
    // If leaving the record fails, the selection goes back onto the cursor's row before the error
    // is passed on.
    following_ = false;
    follow(model_->currentRow());
    throw;
  }
  following_ = false;
  // The save may have reset the model or left the cursor elsewhere, so the view is put on the
  // cursor's real row.
  if (currentIndex().row() != model_->currentRow()) follow(model_->currentRow());
}

#include "moc_dataset_grid.cpp"
