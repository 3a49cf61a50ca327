/*
 * Implements the one-row model over the dataset's current record, the delegate that moves values
 * between that model and the bound controls, and the DataSource that ties them together through a
 * QDataWidgetMapper. Dataset notices become dataChanged signals, which the mapper turns into
 * setEditorData calls. A control's commit goes back through setModelData into
 * RecordModel::setData, which assigns the field. storedValuesWin_ is true only while a notice
 * other than a field change is being broadcast, and it tells the delegate whether a control the
 * user edited may be overwritten.
 */
#include "data_source.h"

#include <QAbstractItemDelegate>
#include <QDataWidgetMapper>

#include "bound_controls.h"
#include "store/errors.h"

// ---------------------------------------------------------------- model

RecordModel::RecordModel(Dataset& ds, QObject* parent) : QAbstractTableModel(parent), ds_(ds) {
  // The subscription lives in sub_, so notices reach the model for as long as the model exists.
  sub_ = ds_.subscribe([this](Dataset&, const Dataset::Notice& n) { changed(n); });
}

int RecordModel::rowCount(const QModelIndex& parent) const {
  // The current record is the only row; there are no child rows.
  return parent.isValid() ? 0 : 1;
}

int RecordModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ds_.FieldCount();
}

QVariant RecordModel::data(const QModelIndex& index, int role) const {
  // An inactive dataset has no current record, so every cell is empty.
  if (!index.isValid() || !ds_.Active()) return {};
  const Field& f = ds_.FieldAt(index.column());
  switch (role) {
    case Qt::DisplayRole:
      return f.AsString();
    case Qt::EditRole:
      return f.Value();
    default:
      return {};
  }
}

QVariant RecordModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ds_.FieldCount())
    return {};
  return ds_.FieldAt(section).FieldName();
}

Qt::ItemFlags RecordModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (!ds_.FieldAt(index.column()).ReadOnly()) f |= Qt::ItemIsEditable;
  return f;
}

bool RecordModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || !ds_.Active()) return false;
  Field& f = ds_.FieldAt(index.column());
  const DatasetState s = ds_.State();
  // Starts editing only when the dataset is neither editing nor inserting, so an insert stays an
  // insert.
  if (s != DatasetState::Edit && s != DatasetState::Insert) ds_.Edit();
  // Text goes through the field's text form, so a QString "12" is parsed by a number field.
  if (value.typeId() == QMetaType::QString)
    f.setAsString(value.toString());
  else
    f.setValue(value);
  return true;
}

void RecordModel::changed(const Dataset::Notice& n) {
  // A field change refreshes only its column. With storedValuesWin_ false, other controls that the
  // user edited keep their text.
  if (n.change == Dataset::Change::Field && n.field) {
    const QModelIndex i = index(0, n.field->Index());
    storedValuesWin_ = false;
    emit dataChanged(i, i);
    return;
  }
  // Another record, a new one, a cancel or a post: stored values everywhere. Only entering Edit
  // keeps what the user is typing elsewhere.
  storedValuesWin_ = !(n.change == Dataset::Change::State && ds_.State() == DatasetState::Edit);
  // Reset lowers the flag after the broadcast, even when a slot throws.
  struct Reset {
    bool& b;
    ~Reset() { b = false; }
  } reset{storedValuesWin_};
  // With no fields there is nothing to signal, and index(0, -1) would be invalid.
  if (ds_.FieldCount() > 0) emit dataChanged(index(0, 0), index(0, ds_.FieldCount() - 1));
}

// ---------------------------------------------------------------- delegate

namespace {

// Fills bound controls from the model and hands their values to it. It filters no events: the
// controls commit by their own policies.
class BoundDelegate final : public QAbstractItemDelegate {
 public:
  BoundDelegate(RecordModel& model, QObject* parent)
      : QAbstractItemDelegate(parent), model_(model) {}

  // Nothing is painted; the delegate serves only the mapper.
  void paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const override {}
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {}; }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* c = dynamic_cast<BoundControl*>(editor);
    if (!c || !index.isValid()) return;
    // A control the user edited keeps its text, unless stored values win.
    if (c->edited() && !model_.storedValuesWin()) return;
    Dataset& ds = model_.dataset();
    if (!ds.Active()) return;
    c->show(ds.FieldAt(index.column()));
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    // setData may throw a dataset or rule error, which then reaches the caller of commit.
    if (auto* c = dynamic_cast<BoundControl*>(editor)) model->setData(index, c->value());
  }

 protected:
  bool eventFilter(QObject*, QEvent*) override { return false; }

 private:
  RecordModel& model_;
};

}  // namespace

// ---------------------------------------------------------------- source

DataSource::DataSource(Dataset& ds, QObject* parent)
    : QObject(parent), model_(new RecordModel(ds, this)), mapper_(new QDataWidgetMapper(this)) {
  mapper_->setModel(model_);
  mapper_->setItemDelegate(new BoundDelegate(*model_, this));
  // ManualSubmit keeps the mapper from writing on its own; writes happen only through commit.
  mapper_->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
  // Selects row 0, the current record, so that mappings added later refer to it.
  mapper_->toFirst();
}

DataSource::~DataSource() {
  // Controls may outlive their source (both are children of one window).
  for (BoundControl* c : controls_) mapper_->removeMapping(c->widget());
}

void DataSource::bind(BoundControl& control, const QString& field) {
  // The lookup comes first, so a bad field name leaves controls_ unchanged.
  Field& f = dataset().FieldByName(field);  // throws for an undeclared field
  controls_.push_back(&control);
  QObject::connect(control.widget(), &QObject::destroyed, this,
                   [this, c = &control] { std::erase(controls_, c); });
  mapper_->addMapping(control.widget(), f.Index());
  // An inactive dataset shows nothing until a notice arrives.
  if (dataset().Active()) control.show(f);  // the mapper fills a control at the next change only
}

bool DataSource::commit(BoundControl& control) {
  Dataset& ds = dataset();
  if (!ds.Active()) return false;
  Field& f = ds.FieldByName(control.fieldName());
  // Equal values are not written, but the stored form is shown again, which clears edited_.
  if (!control.differs(f)) {
    control.show(f);
    return false;
  }
  // The write goes through the mapper's delegate, and from there into RecordModel::setData.
  mapper_->itemDelegate()->setModelData(control.widget(), model_, model_->index(0, f.Index()));
  // The control shows what was stored: a text cut to the field's size, a number's own form.
  if (ds.Active()) control.show(ds.FieldByName(control.fieldName()));
  return true;
}

void DataSource::commitEdited() {
  // Iterates a copy, because a commit can run code that changes controls_.
  const std::vector<BoundControl*> controls = controls_;
  for (BoundControl* c : controls)
    if (c->edited()) commit(*c);
}
