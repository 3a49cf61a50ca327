#pragma once
// Dataset: a cursor over one table file with the declared fields of its role (see schema.h).
//
// It keeps the ordered row ids that pass its filter and one record buffer; records are read as
// they are reached (a run of up to 64 neighbours per read, dropped after any write to the file),
// so a cursor over a million records opens and moves without loading them. Cursors on one file
// share its connection: a record changed through another cursor shows its new values when it is
// reached again (Edit always re-reads); records added or deleted elsewhere show after Refresh.
//
// Refresh of a cursor nobody watches is deferred: with no observer, no AfterScroll hook and no
// detail cursors, Refresh only marks the cursor stale, and the first use that needs its records
// (navigation, RecordCount/IsEmpty/Eof/Bof/RecNo/RowId, field reads, Edit/Insert/Delete, Locate,
// ValueAt) re-reads them then, keeping the position by row id exactly as an immediate Refresh
// would at that moment. The rules refresh every other cursor of a table after each save; on a
// large table re-reading them all would cost more than the save. A deferred re-read tells no one
// (there was no one to tell when Refresh ran); OnFilterRecord runs at the re-read.
//
// States: Inactive (closed), Browse, Edit, Insert. Editing works on the current record in place:
//   ds.Edit();  ds.FieldByName("ADI").setAsString("...");  ds.Post();
// Field setters outside Edit/Insert throw DatabaseError "<ds>: Dataset not in edit or insert mode".
// Moving (First/Next/Prior/Last/MoveBy/Locate), Insert, Append and Refresh first leave Edit/Insert
// the way a grid does: Post when something was changed, else Cancel. Edit on an empty dataset
// inserts. Each Post and Delete is its own committed transaction (synchronous, so it survives the
// process being killed right after), unless a Batch groups them.
//
// Events (std::function hooks; the data module sets them). Order, as the rules expect:
//   Open:    AfterOpen, AfterScroll
//   Insert:  BeforeInsert, BeforeScroll, [master key set, details emptied], AfterInsert,
//            AfterScroll
//   Edit:    BeforeEdit, AfterEdit
//   Post:    BeforePost, write, [details follow], AfterPost
//   Cancel:  BeforeCancel, restore, [details follow], AfterCancel, AfterScroll (only after Insert)
//   Delete:  BeforeDelete, BeforeScroll, write, [details follow], AfterDelete, AfterScroll
//   Move:    BeforeScroll, move, [details follow], AfterScroll (no events when nothing moved)
//   Refresh / filter change: [details follow], AfterScroll
//   Field assignment: Field::OnValidate (may refuse; the field keeps its value), assign,
//            Field::OnChange of that field, then Dataset::OnFieldChange.
// A hook that refuses throws Abort (after telling the user); the operation then leaves the state
// as it was. Details of a master-detail link are re-synchronised before the master's After* hook
// runs, so a master rule sees its detail record.
//
// Errors are DatabaseError with "<dataset>: <what>" messages; a declared field missing from the
// file gives exactly "<dataset>: Field '<name>' not found".
//
// Record versions: Edit reads the record's version with it; Post writes only while the stored
// version is still that one, and raises it. When the record changed in between (another station,
// another cursor), Post writes nothing, leaves Edit with the record as it is now (observers told,
// AfterCancel and AfterScroll run) and throws RecordChanged with the message for the user.

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QTime>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "filter_expr.h"
#include "schema.h"

class Dataset;
class TableFile;
class QSqlQuery;
class Dialect;

enum class DatasetState { Inactive, Browse, Edit, Insert };

// One field of the current record. Obtained from Dataset::FieldByName; lives as long as its
// dataset. Values: an empty field IsNull() and reads as "", 0, false or an invalid date.
class Field {
 public:
  const QString& FieldName() const { return def_.name; }
  FieldType DataType() const { return def_.type; }
  int Size() const { return def_.size; }
  int Index() const { return index_; }
  Dataset& DataSet() const { return *ds_; }

  // Grid presentation (initialised from the schema's captions; windows may change the label).
  QString DisplayLabel() const { return label_; }
  void setDisplayLabel(const QString& label) { label_ = label; }
  bool Visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  bool Centred() const { return centred_; }
  bool ReadOnly() const { return def_.type == FieldType::Counter; }

  // The stored value: QString, double, qlonglong, bool, QDate or QTime; invalid when empty.
  QVariant Value() const;
  void setValue(const QVariant& v);
  bool IsNull() const;
  void Clear() { setValue(QVariant()); }

  // Text form: numbers without trailing zeros, logical "True"/"False", dates "dd.MM.yyyy",
  // times "HH:mm:ss"; empty field "". Assigning "" empties the field; texts longer than the
  // field's size are cut to it.
  QString AsString() const;
  void setAsString(const QString& s);
  qint64 AsInteger() const;  // numbers are rounded
  void setAsInteger(qint64 v);
  double AsFloat() const;
  void setAsFloat(double v);
  bool AsBoolean() const;
  void setAsBoolean(bool v);
  QDate AsDate() const;
  void setAsDate(const QDate& d);
  QTime AsTime() const;
  void setAsTime(const QTime& t);
  QDateTime AsDateTime() const;

  // Runs before every assignment to this field with the value about to be stored; it refuses
  // the value by throwing, and the field then keeps what it held.
  std::function<void(Field&, const QVariant&)> OnValidate;
  // Runs after every assignment to this field.
  std::function<void(Field&)> OnChange;

 private:
  friend class Dataset;
  Field(Dataset* ds, int index, const FieldDef& def) : ds_(ds), index_(index), def_(def) {}
  Dataset* ds_;
  int index_;
  FieldDef def_;
  QString label_;
  bool visible_ = true;
  bool centred_ = false;
};

class Dataset {
 public:
  using Hook = std::function<void(Dataset&)>;

  explicit Dataset(DatasetId id);
  ~Dataset();
  Dataset(const Dataset&) = delete;
  Dataset& operator=(const Dataset&) = delete;

  const DatasetDef& def() const { return *def_; }
  const TableDef& table() const { return *table_; }
  const QString& Name() const { return def_->name; }

  // The folder holding the table file (the product's "database name"). Set while closed.
  const QString& DatabaseName() const { return folder_; }
  void setDatabaseName(const QString& folder);
  QString FilePath() const;

  // Opening checks the file and every declared field, then stands on the first record.
  void Open();
  // Closing abandons an edit without posting.
  void Close();
  bool Active() const { return state_ != DatasetState::Inactive; }
  void setActive(bool on) { on ? Open() : Close(); }
  DatasetState State() const { return state_; }
  bool Modified() const { return modified_; }

  // Navigation over the records that pass the filter (and the master link), in stored order.
  void First();
  void Last();
  void Next();
  void Prior();
  int MoveBy(int distance);  // returns how far it moved
  bool Eof() const;
  bool Bof() const;
  bool IsEmpty() const;
  int RecordCount() const;
  int RecNo() const;         // 1-based; 0 when empty or inserting
  void setRecNo(int recNo);  // moves like MoveBy

  // Bookmarks: the current record's row id (0 when none) and a move back to it.
  qint64 RowId() const;
  bool GotoRowId(qint64 rowId);
  // The row ids of the listed records, in order (bulk work on what the cursor lists).
  const std::vector<qint64>& ListedRowIds() const;

  // Moves to the first record whose field equals value (texts optionally case-blind, and as a
  // prefix with partial). Returns false and stays put when none passes.
  bool Locate(const QString& field, const QVariant& value, bool caseBlind = false,
              bool partial = false);

  Field& FieldByName(const QString& name);  // throws "<ds>: Field '<name>' not found"
  Field* FindField(const QString& name);    // nullptr when not declared
  Field& FieldAt(int index) { return *fields_.at(index); }
  int FieldCount() const { return static_cast<int>(fields_.size()); }

  void Insert();
  void Append() { Insert(); }  // new records always take their place at the end
  void Edit();
  void Post();
  void Cancel();
  void Delete();
  // Re-reads the row ids and the current record (changes made through other cursors show up),
  // keeping the position on the same record when it still passes (else on the next one). Deferred
  // to the next use when nothing watches the cursor (see the top of this file).
  void Refresh();
  // True while a deferred Refresh has not run yet.
  bool RefreshPending() const { return stale_; }
  // Whether the open table keeps record versions (see schema.h); saves then check them.
  bool HasRecordVersion() const { return versioned_; }
  // Each post is already on disk; kept so rules read like the product's flush calls.
  void FlushBuffers() {}

  // Filtering: the filter text and OnFilterRecord act only while Filtered is on. Setting either
  // while filtered re-reads and goes to the first record; a malformed text throws and leaves the
  // previous filter in force.
  const QString& Filter() const { return filterText_; }
  void setFilter(const QString& text);
  bool Filtered() const { return filtered_; }
  void setFiltered(bool on);
  std::function<bool(Dataset&)> OnFilterRecord;  // reads the candidate through FieldByName
  // When set, OnFilterRecord acts only while this answers true; otherwise every record passes
  // unread. The rules' predicates accept everything unless their flags are set, and a million
  // records need not be read to learn that.
  std::function<bool()> FilterRecordActive;

  // Master-detail: this dataset shows only the records whose detailField equals masterField of
  // master's current record, follows master's moves, and gives a new record that value. With
  // master closed every record shows. Pass nullptr to unlink.
  void setMaster(Dataset* master, const QString& masterField, const QString& detailField);
  Dataset* Master() const { return master_; }

  // Grids: the value of a listed record without moving the cursor or running hooks. `index` is
  // 0-based among the listed records; the current record shows its edit buffer. An invalid
  // QVariant for an empty field or an index out of range.
  QVariant ValueAt(int index, int fieldIndex);
  QVariant ValueAt(int index, const QString& field);

  // Observers (grids, controls): told after every change, before the rules' After* hook runs.
  // The subscription ends when the returned object goes; it must not outlive the dataset.
  enum class Change {
    Opened,  // opened, or re-read (refresh, filter, master move): rows may differ
    Closed,
    Scrolled,  // another record is current
    State,     // Browse/Edit/Insert changed
    Field,     // a field of the current record was assigned (Notice::field tells which)
    Rows,      // a record was added or removed
  };
  struct Notice {
    Change change;
    const Field* field = nullptr;
  };
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

   private:
    friend class Dataset;
    Subscription(Dataset* ds, int id) : ds_(ds), id_(id) {}
    Dataset* ds_ = nullptr;
    int id_ = 0;
  };
  [[nodiscard]] Subscription subscribe(std::function<void(Dataset&, const Notice&)> observer);

  Hook AfterOpen, BeforeClose;
  Hook BeforeInsert, AfterInsert;
  Hook BeforeEdit, AfterEdit;
  Hook BeforePost, AfterPost;
  Hook BeforeCancel, AfterCancel;
  Hook BeforeDelete, AfterDelete;
  Hook BeforeScroll, AfterScroll;
  std::function<void(Field&)> OnFieldChange;  // any field, after the field's own OnChange

 private:
  friend class Field;
  friend class Batch;

  void requireActive(const char* what) const;
  void checkBrowseMode();
  void notify(Change c, const Field* f = nullptr);
  void fire(const Hook& h) {
    if (h) h(*this);
  }
  void loadIds();
  void loadIdsNow();
  void settle() const;  // runs a deferred Refresh; logically const
  void reread();
  void loadCurrent(bool fresh = false);
  void clearBuffer();
  void readRow(QSqlQuery& q, int firstColumn, std::vector<QVariant>& into);
  bool fetchRow(qint64 id);
  void fillWindow(int pos);
  QSqlQuery& statement(const QString& sql);
  SqlCondition currentCondition(const SqlCondition& filter) const;
  void followMaster();
  void syncDetails();
  void moveTo(int pos);
  void setFieldValue(int index, const QVariant& v);
  QVariant storageValue(int index) const;
  [[noreturn]] void fail(const QString& what) const;
  const Dialect& dialect() const;  // the open table's; SQLite's while closed
  [[noreturn]] void refuseChanged();
  void prepareAgainIfReconnected();
  void otherStationChanged();
  void catchUp();

  const DatasetDef* def_;
  const TableDef* table_;
  std::vector<std::unique_ptr<Field>> fields_;
  QHash<QString, int> byName_;  // lower-case field name -> index
  QString declaredColumns_;     // quoted declared columns
  QString columns_;             // the same and the version column when the file has one
  bool versioned_ = false;      // records carry a version, kept after the fields in buf_

  QString folder_;
  std::shared_ptr<TableFile> file_;
  QString rowId_;               // the back end's row id expression
  int listenId_ = 0;            // hearing other stations' changes through file_
  bool remotePending_ = false;  // one came during an edit or a question; re-read when it ends
  std::shared_ptr<char> alive_ = std::make_shared<char>();  // for calls after a question
  quint64 epoch_ = 0;           // file_'s connection the statements below were prepared on
  QString fetchSql_, windowSql_;
  std::unique_ptr<QSqlQuery> fetch_;   // SELECT columns WHERE <row id> = ?
  std::unique_ptr<QSqlQuery> window_;  // the same for a run of neighbouring passing rows
  QVariantList windowValues_;          // the filter's values bound before the run's ends
  std::unordered_map<qint64, std::vector<QVariant>> cache_;  // read-ahead, valid for one generation
  quint64 cacheGeneration_ = 0;
  int lastPos_ = -1;
  bool stale_ = false;                                     // a Refresh is owed (see settle)
  QHash<QString, std::shared_ptr<QSqlQuery>> statements_;  // prepared writes
  DatasetState state_ = DatasetState::Inactive;
  std::vector<qint64> ids_;
  int pos_ = -1;
  int insertFrom_ = -1;  // position to return to when an insert is cancelled
  bool eof_ = true, bof_ = true;
  bool modified_ = false;
  std::vector<QVariant> buf_, old_;
  std::vector<bool> changed_;

  QString filterText_;
  SqlCondition filter_;
  bool filtered_ = false;

  Dataset* master_ = nullptr;
  QString masterField_, detailField_;
  std::vector<Dataset*> details_;
  std::vector<std::pair<int, std::function<void(Dataset&, const Notice&)>>> observers_;
  int nextObserver_ = 0;
};

// Groups the posts and deletes of one table file into transactions of `every` writes. A crash
// loses at most the writes of the open batch. A final commit that fails (the file locked by
// another program) rolls the open batch back, so later posts save normally.
// Call commit() when the work is done: it throws when the last group could not be saved. The
// destructor commits what is still pending, also while an exception unwinds, but can only drop a
// failure of that commit.
class Batch {
 public:
  explicit Batch(Dataset& ds, int every = 1000);
  ~Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

  // Commits the open group and ends the batch; DatabaseError when the commit fails.
  void commit();

 private:
  std::shared_ptr<TableFile> file_;
  bool ended_ = false;
};
