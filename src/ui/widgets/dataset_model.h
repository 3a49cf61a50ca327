#pragma once
// DatasetModel: a table model over the records a Dataset lists, one column per chosen field.
//
// Rows are read when a view asks for them, through Dataset::ValueAt (which reads a run of
// neighbours at a time), so a view over a million records reads only what it shows. The current
// record shows its edit buffer; a record being inserted is an extra last row. Edits go through the
// cursor: the row becomes current, the cursor enters Edit and the field is assigned, so the data
// module's rules run exactly as for any other change. The record is posted when the cursor leaves
// it, as a grid does.
//
// The model follows the cursor through its change notices: a re-read or a record added or removed
// resets the model, a field change repaints the current row, and a move is announced with
// currentRowChanged so that a view can follow.

#include <QAbstractTableModel>
#include <QString>
#include <vector>

#include "store/dataset.h"

class DatasetModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  struct Column {
    QString field;
    int width = 0;  // display width in characters; 0: from the field
  };

  // Every visible declared field, in declaration order.
  explicit DatasetModel(Dataset& ds, QObject* parent = nullptr);
  DatasetModel(Dataset& ds, std::vector<Column> columns, QObject* parent = nullptr);
  ~DatasetModel() override;

  Dataset& dataset() const { return ds_; }
  const std::vector<Column>& columns() const { return columns_; }
  Field& fieldAt(int column) const;
  int columnOf(const QString& field) const;  // -1 when not shown
  // Display width of a column in characters.
  int widthInCharacters(int column) const;

  // The row of the cursor's current record (the extra last row while inserting); -1 when none.
  int currentRow() const;

  // A read-only model refuses every edit (search grids).
  void setReadOnly(bool on) { readOnly_ = on; }
  bool isReadOnly() const { return readOnly_; }

  // Titles come from the fields' display labels; tells the views after the labels changed.
  void refreshTitles();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // A field value as the grid shows it: numbers without trailing zeros, dates dd.MM.yyyy.
  static QString displayText(FieldType type, const QVariant& value);

 signals:
  void currentRowChanged(int row);

 private:
  void onNotice(const Dataset::Notice& n);
  int countRows() const;
  bool inserting() const { return ds_.State() == DatasetState::Insert; }
  QVariant value(int row, int column) const;
  void repaintRow(int row);
  void reset();

  Dataset& ds_;
  std::vector<Column> columns_;
  std::vector<int> fieldIndex_;  // dataset field index per column
  Dataset::Subscription subscription_;
  int rows_ = 0;      // the row count the views know
  int current_ = -1;  // the current row the views were told
  bool readOnly_ = false;
};
