#pragma once
// DataSource: what joins a Dataset's current record to the bound controls of the windows (the
// product's data sources, `bar_bilgi_S`). It is Qt's model/view: RecordModel shows the current
// record as one row with a column per declared field, and a QDataWidgetMapper fills every bound
// control from its column whenever the cursor moves, changes state or a field is assigned.
//
// Writing goes the other way through the same mapper: a control's commit hands its value to the
// model, which puts the cursor into Edit (unless it is editing or inserting) and assigns the
// field, so the data module's field rules run exactly as for any other change. Each control
// decides when it commits (every key stroke, on leaving, on a click); see bound_controls.h.
//
// A control the user has edited but not committed yet keeps its text when another control's
// commit puts the cursor into Edit; a move to another record, a cancel or a post shows the
// stored values again everywhere.

#include <QAbstractTableModel>
#include <QPointer>
#include <vector>

#include "store/dataset.h"

class QDataWidgetMapper;
class BoundControl;

class RecordModel final : public QAbstractTableModel {
 public:
  explicit RecordModel(Dataset& ds, QObject* parent = nullptr);

  Dataset& dataset() const { return ds_; }
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  // DisplayRole: the field's text form; EditRole: its stored value (invalid when empty).
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Assigns the field of the current record: a QString through Field::setAsString (numbers,
  // dates and logicals in their text forms), anything else through Field::setValue. Errors of
  // the dataset and its rules propagate (Abort included).
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  // True while the model tells the mapper about another record, a cancel or a post: then every
  // control shows the stored value, also one the user is editing.
  bool storedValuesWin() const { return storedValuesWin_; }

 private:
  void changed(const Dataset::Notice& n);
  Dataset& ds_;
  Dataset::Subscription sub_;
  bool storedValuesWin_ = false;
};

class DataSource final : public QObject {
 public:
  explicit DataSource(Dataset& ds, QObject* parent = nullptr);
  ~DataSource() override;

  Dataset& dataset() const { return model_->dataset(); }
  RecordModel& model() const { return *model_; }
  QDataWidgetMapper& mapper() const { return *mapper_; }

  // Binds a control to a field: it shows the field now and after every change. Throws
  // DatabaseError for a field the dataset does not declare. Bound controls call this from their
  // own bind().
  void bind(BoundControl& control, const QString& field);
  // Writes the control's value into its field when the two differ; returns whether it wrote.
  bool commit(BoundControl& control);
  // Commits every control the user has edited and not committed yet (before a post started by a
  // short-cut, which does not move the focus out of the editor).
  void commitEdited();

 private:
  RecordModel* model_;
  QDataWidgetMapper* mapper_;
  std::vector<BoundControl*> controls_;
};
