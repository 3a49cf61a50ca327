#pragma once
// DatasetGrid: a table view over a DatasetModel whose current row is the cursor's current record
// both ways: clicking or moving in the grid moves the cursor, and a move of the cursor by anyone
// (a search, a bulk loop, a rule) moves the grid. Rows have one fixed height, so a million rows
// cost nothing until they are shown; column widths come from the model's widths in characters,
// widened where a title needs more.

#include <QTableView>

class DatasetModel;

class DatasetGrid : public QTableView {
  Q_OBJECT

 public:
  explicit DatasetGrid(QWidget* parent = nullptr);

  // Shows `model` (not owned; give it a parent) and takes its column widths.
  void bind(DatasetModel* model);
  DatasetModel* datasetModel() const { return model_; }

  // Column widths from the model's widths in characters, in this view's font, and never narrower
  // than the column's title. A title that changes later widens its column when it no longer fits.
  void applyWidths();

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  void follow(int row);
  void fitTitles(Qt::Orientation orientation, int first, int last);

  DatasetModel* model_ = nullptr;
  bool following_ = false;
};
