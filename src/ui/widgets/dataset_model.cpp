/*
 * Presents a Dataset's records as a Qt table, one column per chosen field, mapped once to dataset
 * field indexes. rows_ and current_ hold the row count and current row the views were last told;
 * onNotice compares fresh values against them to choose between a full reset, announcing a cursor
 * move, or repainting the current row. Reads go through value, which takes the inserted row from
 * the field buffer and every other row from Dataset::ValueAt. setData moves the cursor to the
 * edited row, enters Edit and assigns the field, so edits follow the same path as any other cursor
 * change.
 */
#include "dataset_model.h"

#include <QDate>
#include <QTime>
#include <algorithm>

namespace {

std::vector<DatasetModel::Column> visibleFields(Dataset& ds) {
  // Width 0 on each column means widthInCharacters derives it from the field type.
  std::vector<DatasetModel::Column> out;
  for (int i = 0; i < ds.FieldCount(); ++i)
    if (ds.FieldAt(i).Visible()) out.push_back({ds.FieldAt(i).FieldName(), 0});
  return out;
}

}  // namespace

DatasetModel::DatasetModel(Dataset& ds, QObject* parent)
    : DatasetModel(ds, visibleFields(ds), parent) {}

DatasetModel::DatasetModel(Dataset& ds, std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), ds_(ds), columns_(std::move(columns)) {
  // fieldIndex_ is filled in column order, so column c always reads dataset field fieldIndex_[c].
  for (const Column& c : columns_) fieldIndex_.push_back(ds_.FieldByName(c.field).Index());
  rows_ = countRows();
  current_ = currentRow();
  subscription_ = ds_.subscribe([this](Dataset&, const Dataset::Notice& n) { onNotice(n); });
}

DatasetModel::~DatasetModel() = default;

Field& DatasetModel::fieldAt(int column) const {
  // at() throws std::out_of_range for a column outside the model.
  return ds_.FieldAt(fieldIndex_.at(static_cast<size_t>(column)));
}

int DatasetModel::columnOf(const QString& field) const {
  for (size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i].field.compare(field, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -1;
}

// Examples: a Text field of size 50 gives 30, of size 3 gives 5; a Memo gives 30, a Logical 5, any
// other type 10; a width set on the Column wins over all of these.
int DatasetModel::widthInCharacters(int column) const {
  const Column& c = columns_.at(static_cast<size_t>(column));
  if (c.width > 0) return c.width;
  const Field& f = fieldAt(column);
  switch (f.DataType()) {
    case FieldType::Logical:
      return 5;
    case FieldType::Text:
      return std::clamp(f.Size(), 5, 30);
    case FieldType::Memo:
      return 30;
    default:
      return 10;
  }
}

int DatasetModel::countRows() const {
  if (!ds_.Active()) return 0;
  // Example: 100 records while inserting give 101 rows, the last being the new record.
  return ds_.RecordCount() + (inserting() ? 1 : 0);
}

int DatasetModel::currentRow() const {
  if (!ds_.Active()) return -1;
  if (inserting()) return ds_.RecordCount();
  // RecNo is 1-based, so record 1 is row 0; while inserting, the row is RecordCount, the extra
  // last row.
  return ds_.RecNo() - 1;
}

void DatasetModel::reset() {
  // rows_ changes between begin and end so views ask for the new count; the current row is
  // announced after the reset because the reset clears their selection.
  beginResetModel();
  rows_ = countRows();
  endResetModel();
  current_ = currentRow();
  emit currentRowChanged(current_);
}

void DatasetModel::repaintRow(int row) {
  // Rows outside the known range are skipped, which covers -1 when there was no current row.
  if (row < 0 || row >= rows_ || columns_.empty()) return;
  emit dataChanged(index(row, 0), index(row, static_cast<int>(columns_.size()) - 1));
}

void DatasetModel::onNotice(const Dataset::Notice& n) {
  using C = Dataset::Change;
  // A changed row count is checked first: with a different count every row index may be stale, so
  // only a reset is safe; a move or a field change is handled only when the count is unchanged.
  if (n.change == C::Opened || n.change == C::Closed || n.change == C::Rows ||
      countRows() != rows_) {
    reset();
    return;
  }
  const int row = currentRow();
  if (n.change == C::Scrolled || row != current_) {
    // Both the row left and the row reached are repainted, then views are told to follow.
    const int was = current_;
    current_ = row;
    repaintRow(was);  // it may have been saved on the way out
    repaintRow(row);
    emit currentRowChanged(row);
    return;
  }
  repaintRow(row);  // a field or the state of the current record
}

QString DatasetModel::displayText(FieldType type, const QVariant& v) {
  // Numbers keep up to 15 significant digits without trailing zeros: 12.5 shows "12.5", 3.0 shows
  // "3". Invalid and null values show as empty text.
  if (!v.isValid() || v.isNull()) return {};
  switch (type) {
    case FieldType::Number:
      return QString::number(v.toDouble(), 'g', 15);
    case FieldType::Logical:
      return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Date:
      return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case FieldType::Time:
      return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    default:
      return v.toString();
  }
}

QVariant DatasetModel::value(int row, int column) const {
  // The inserted row is not a stored record yet, so its values come from the field's edit buffer.
  if (inserting() && row == rows_ - 1) return fieldAt(column).Value();
  return ds_.ValueAt(row, fieldIndex_[static_cast<size_t>(column)]);
}

int DatasetModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int DatasetModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_ || !ds_.Active()) return {};
  const Field& f = fieldAt(index.column());
  const bool logical = f.DataType() == FieldType::Logical;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      // Logical fields give no text, only a check state, so the view draws a check box.
      if (logical) return {};
      return displayText(f.DataType(), value(index.row(), index.column()));
    case Qt::CheckStateRole:
      if (!logical) return {};
      return value(index.row(), index.column()).toBool() ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(f.Centred() || logical ? Qt::AlignCenter
                                                        : Qt::AlignLeft | Qt::AlignVCenter);
    default:
      return {};
  }
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.row() >= rows_ || readOnly_) return false;
  Field& f = fieldAt(index.column());
  if (f.ReadOnly()) return false;
  const bool logical = f.DataType() == FieldType::Logical;
  // The role must match what flags offers: CheckStateRole for logical fields, EditRole otherwise.
  if (role != (logical ? Qt::CheckStateRole : Qt::EditRole)) return false;
  // Moving the cursor here may save the record being left; then a browsing cursor enters Edit
  // before the field is assigned.
  if (!inserting() && index.row() != currentRow()) ds_.setRecNo(index.row() + 1);
  if (ds_.State() == DatasetState::Browse) ds_.Edit();
  if (logical)
    f.setAsBoolean(value.value<Qt::CheckState>() == Qt::Checked);
  else
    f.setAsString(value.toString());
  return true;
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Vertical headers and sections outside the columns fall back to the base class.
  if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(columns_.size()))
    return QAbstractTableModel::headerData(section, orientation, role);
  if (role == Qt::DisplayRole) return fieldAt(section).DisplayLabel();
  return {};
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags out = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const Field& f = fieldAt(index.column());
  if (readOnly_ || f.ReadOnly()) return out;
  // Logical fields are checkable rather than editable, matching the roles setData accepts.
  return out | (f.DataType() == FieldType::Logical ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

void DatasetModel::refreshTitles() {
  // With no columns nothing is sent, since the last section would be -1.
  if (!columns_.empty())
    emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(columns_.size()) - 1);
}

#include "moc_dataset_model.cpp"
