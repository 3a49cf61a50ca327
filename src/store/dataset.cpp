/*
 * Implements a record cursor over one table file. A Dataset keeps the sorted row ids that pass its
 * filter and master link, a buffer holding the current record and a cache of nearby rows, and each
 * Field reads and writes its column through that buffer. Open checks the file's columns against
 * the declared fields, prepares the fetch statement and loads the ids. Navigation moves a position
 * in ids_ and reloads the buffer from the cache or the file. Edit or Insert must come before any
 * field assignment, and Post writes only what changed, guarded by a record-version column where
 * the table has one. Other stations' saves and Refresh either reread the cursor or mark it stale,
 * and settle() catches up before any read.
 */
#include "dataset.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <utility>

#include "dialect.h"
#include "errors.h"
#include "i18n/mesajlar.h"
#include "prompter.h"
#include "table_file.h"
#include "tablo_yukseltme.h"

namespace {

// The catalogue's text for a save refused because the record changed elsewhere.
constexpr int recordChangedMessage = 1301;

// Whole types hold qint64 in memory, so doubles assigned to them are rounded with qRound64.
bool isWhole(FieldType t) {
  return t == FieldType::Short || t == FieldType::Integer || t == FieldType::Counter;
}

// The in-memory form of a value read from the file or assigned by code.
QVariant normalise(FieldType type, const QVariant& v) {
  // Null, invalid and empty text all become an invalid QVariant, so in memory an empty string and
  // NULL are the same value. A text that cannot be parsed as a date or time also becomes null
  // rather than raising an error.
  if (!v.isValid() || v.isNull()) return {};
  switch (type) {
    case FieldType::Text:
    case FieldType::Memo: {
      QString s = v.toString();
      return s.isEmpty() ? QVariant() : QVariant(s);
    }
    case FieldType::Number:
      return v.toDouble();
    case FieldType::Short:
    case FieldType::Integer:
    case FieldType::Counter:
      return v.toLongLong();
    case FieldType::Logical:
      if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        // Logical text is compared case-blind after trimming: " T " is true, while "yes" or "no"
        // are false.
        return s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
               s.compare(QLatin1String("t"), Qt::CaseInsensitive) == 0 || s == QLatin1String("1");
      }
      return v.toLongLong() != 0;
    case FieldType::Date: {
      if (v.typeId() == QMetaType::QDate) return v;
      if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
      QDate d = QDate::fromString(v.toString(), Qt::ISODate);
      return d.isValid() ? QVariant(d) : QVariant();
    }
    case FieldType::Time: {
      if (v.typeId() == QMetaType::QTime) return v;
      if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().time();
      QTime t = QTime::fromString(v.toString(), Qt::ISODate);
      return t.isValid() ? QVariant(t) : QVariant();
    }
  }
  return v;
}

// The form a value is bound in.
QVariant toStorage(const Dialect& dialect, FieldType type, const QVariant& v) {
  // Null is bound as a QString-typed null so the driver gets a typed NULL. Logical values go
  // through the dialect because back ends store booleans differently. Dates and times are bound as
  // text in the forms that normalise parses back.
  if (!v.isValid() || v.isNull()) return QVariant(QMetaType(QMetaType::QString));
  switch (type) {
    case FieldType::Logical:
      return dialect.boolValue(v.toBool());
    case FieldType::Date:
      return v.toDate().toString(Qt::ISODate);
    case FieldType::Time:
      return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    default:
      return v;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Field

QVariant Field::Value() const {
  // settle() comes first so that a stale cursor rereads before the buffer is read. During an edit
  // the buffer holds the unsaved values.
  ds_->settle();
  return ds_->buf_.at(index_);
}

bool Field::IsNull() const {
  ds_->settle();
  const QVariant& v = ds_->buf_.at(index_);
  return !v.isValid() || v.isNull();
}

void Field::setValue(const QVariant& v) {
  ds_->setFieldValue(index_, v);
}

// Number uses 15 significant digits, so 0.1 + 0.2 reads as "0.3". Dates come out as dd.MM.yyyy,
// which is the first form setAsString accepts, so the text round-trips.
QString Field::AsString() const {
  const QVariant v = Value();
  if (!v.isValid()) return {};
  switch (def_.type) {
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

// An empty string clears the field. Numeric text may use a comma as the decimal mark: "12,5" gives
// 12.5, and on a whole type "2,5" rounds to 3. fail() throws, so an unparseable value never
// reaches setValue.
void Field::setAsString(const QString& s) {
  if (s.isEmpty()) return Clear();
  switch (def_.type) {
    case FieldType::Text:
      return setValue(def_.size > 0 ? s.left(def_.size) : s);
    case FieldType::Memo:
      return setValue(s);
    case FieldType::Number:
    case FieldType::Short:
    case FieldType::Integer:
    case FieldType::Counter: {
      bool ok = false;
      const double d =
          QString(s).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
      if (!ok)
        ds_->fail(QStringLiteral("'%1' is not a valid value for field '%2'").arg(s, def_.name));
      return setValue(isWhole(def_.type) ? QVariant(qRound64(d)) : QVariant(d));
    }
    case FieldType::Logical:
      // The text is passed on unchanged; normalise turns it into a boolean.
      return setValue(s);  // normalised: "True"/"T"/"1" are true
    case FieldType::Date: {
      // Both dd.MM.yyyy and ISO dates are accepted, tried in that order.
      QDate d = QDate::fromString(s, QStringLiteral("dd.MM.yyyy"));
      if (!d.isValid()) d = QDate::fromString(s, Qt::ISODate);
      if (!d.isValid())
        ds_->fail(QStringLiteral("'%1' is not a valid date for field '%2'").arg(s, def_.name));
      return setValue(d);
    }
    case FieldType::Time: {
      // Seconds are optional: HH:mm is tried after HH:mm:ss.
      QTime t = QTime::fromString(s, QStringLiteral("HH:mm:ss"));
      if (!t.isValid()) t = QTime::fromString(s, QStringLiteral("HH:mm"));
      if (!t.isValid())
        ds_->fail(QStringLiteral("'%1' is not a valid time for field '%2'").arg(s, def_.name));
      return setValue(t);
    }
  }
}

// A null value reads as 0 and a Number is rounded. Text must hold a plain integer: " 42 " gives
// 42, while "4.2" or "abc" give 0.
qint64 Field::AsInteger() const {
  const QVariant v = Value();
  if (!v.isValid()) return 0;
  if (def_.type == FieldType::Number) return qRound64(v.toDouble());
  if (def_.type == FieldType::Logical) return v.toBool() ? 1 : 0;
  if (def_.type == FieldType::Text || def_.type == FieldType::Memo) {
    bool ok = false;
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    return ok ? n : 0;
  }
  return v.toLongLong();
}

// Text fields receive the decimal text, so a size limit truncates it.
void Field::setAsInteger(qint64 v) {
  if (def_.type == FieldType::Text || def_.type == FieldType::Memo)
    return setAsString(QString::number(v));
  setValue(v);
}

double Field::AsFloat() const {
  const QVariant v = Value();
  if (!v.isValid()) return 0.0;
  if (def_.type == FieldType::Logical) return v.toBool() ? 1.0 : 0.0;
  return v.toDouble();
}

void Field::setAsFloat(double v) {
  if (def_.type == FieldType::Text || def_.type == FieldType::Memo)
    return setAsString(QString::number(v, 'g', 15));
  // On whole types the value is rounded: 2.6 is stored as 3.
  setValue(isWhole(def_.type) ? QVariant(qRound64(v)) : QVariant(v));
}

// Any non-zero number is true, and text is read by the same rules that normalise applies to
// Logical.
bool Field::AsBoolean() const {
  const QVariant v = Value();
  if (!v.isValid()) return false;
  if (def_.type == FieldType::Logical) return v.toBool();
  if (def_.type == FieldType::Text || def_.type == FieldType::Memo)
    return normalise(FieldType::Logical, v).toBool();
  return v.toDouble() != 0.0;
}

void Field::setAsBoolean(bool v) {
  if (def_.type == FieldType::Text || def_.type == FieldType::Memo)
    return setAsString(v ? QStringLiteral("True") : QStringLiteral("False"));
  setValue(v);
}

QDate Field::AsDate() const {
  const QVariant v = Value();
  if (def_.type == FieldType::Date) return v.toDate();
  // Non-date fields are parsed through normalise, so ISO text reads as a date and any other text
  // gives an invalid QDate.
  return normalise(FieldType::Date, v).toDate();
}

void Field::setAsDate(const QDate& d) {
  setValue(d.isValid() ? QVariant(d) : QVariant());
}

QTime Field::AsTime() const {
  const QVariant v = Value();
  if (def_.type == FieldType::Time) return v.toTime();
  return normalise(FieldType::Time, v).toTime();
}

void Field::setAsTime(const QTime& t) {
  setValue(t.isValid() ? QVariant(t) : QVariant());
}

QDateTime Field::AsDateTime() const {
  // A Time field is paired with the fixed base date given here. A date field gets midnight, and a
  // null date gives an invalid QDateTime.
  if (def_.type == FieldType::Time) return QDateTime(QDate(1899, 12, 30), AsTime());
  return AsDate().isValid() ? QDateTime(AsDate(), QTime(0, 0)) : QDateTime();
}

// ---------------------------------------------------------------------------------------------
// Dataset: set-up

Dataset::Dataset(DatasetId id) : def_(&datasetDef(id)), table_(&tableDef(def_->table)) {
  // Builds one Field per declared field, labelled with its name unless a caption entry matches.
  // The loop does not stop at the first match, so the last matching caption wins. byName_ is keyed
  // in lower case, which makes field lookup case-blind.
  const std::vector<FieldDef> declared = declaredFields(*def_);
  QStringList cols;
  for (size_t i = 0; i < declared.size(); ++i) {
    auto field = std::unique_ptr<Field>(new Field(this, static_cast<int>(i), declared[i]));
    field->label_ = declared[i].name;
    for (const FieldCaption& c : def_->captions)
      if (c.field == declared[i].name) {
        field->label_ = c.caption;
        field->centred_ = c.centred;
        field->visible_ = c.visible;
      }
    byName_.insert(declared[i].name.toLower(), static_cast<int>(i));
    cols << quoteName(declared[i].name);
    fields_.push_back(std::move(field));
  }
  // The declared column list is kept separately so that Open can append the version column to a
  // fresh copy each time it runs.
  declaredColumns_ = columns_ = cols.join(QLatin1String(", "));
  // The buffers cover only the declared fields here; Open widens them by one slot when the table
  // is versioned.
  buf_.resize(fields_.size());
  old_.resize(fields_.size());
  changed_.assign(fields_.size(), false);
}

Dataset::~Dataset() {
  // Unlinking from the master and detaching every detail leaves no Dataset holding a pointer to
  // this one. The queries are released before file_, which owns the connection they were prepared
  // on.
  setMaster(nullptr, {}, {});
  for (Dataset* d : details_) d->master_ = nullptr;
  if (file_ && listenId_) file_->unlisten(listenId_);
  statements_.clear();
  window_.reset();
  fetch_.reset();
  file_.reset();
}

const Dialect& Dataset::dialect() const {
  // Falls back to the SQLite dialect while closed, so a filter can be parsed before Open; Open
  // parses it again for the real back end.
  return file_ ? file_->dialect() : sqliteDialect();
}

void Dataset::fail(const QString& what) const {
  throw DatabaseError(def_->name + QStringLiteral(": ") + what);
}

void Dataset::requireActive(const char* what) const {
  if (state_ == DatasetState::Inactive)
    fail(QStringLiteral("Cannot perform this operation on a closed dataset (%1)")
             .arg(QString::fromLatin1(what)));
}

void Dataset::setDatabaseName(const QString& folder) {
  if (Active()) fail(QStringLiteral("Cannot change the folder of an open dataset"));
  folder_ = folder;
}

QString Dataset::FilePath() const {
  return QDir(folder_).filePath(table_->fileName);
}

void Dataset::Open() {
  if (Active()) return;
  // Open does nothing on an open dataset and fails without a folder. Every failure before file_ is
  // assigned leaves the dataset closed and its members untouched.
  if (folder_.isEmpty()) fail(QStringLiteral("No folder set for table %1").arg(table_->fileName));
  std::shared_ptr<TableFile> file = TableFile::open(FilePath(), def_->name);

  // Which columns does the file have? A declared one missing means an old table file.
  const Dialect& dialect = file->dialect();
  QString why;
  // A non-empty why reports a failed query. An empty set with no reason means the table is not in
  // the file.
  QSet<QString> present = dialect.columns(file->database(), table_->name, &why);
  if (!why.isEmpty()) fail(why);
  if (present.isEmpty())
    fail(
        QStringLiteral("Table '%1' not found. File: %2").arg(table_->name, nativePath(FilePath())));
  // Names returned by sembol_seceneklerini_ekle count as present for the declared-field check
  // below.
  for (const QString& f : sembol_seceneklerini_ekle(*file, *table_, present))
    present.insert(f.toLower());
  for (const auto& f : fields_)
    if (!present.contains(f->FieldName().toLower()))
      fail(QStringLiteral("Field '%1' not found").arg(f->FieldName()));
  const FieldDef* version = table_->version();
  // The cursor is versioned only if the table declares a version field and the file either has
  // that column or kayit_surumu_ekle returns true.
  versioned_ =
      version && (present.contains(version->name.toLower()) || kayit_surumu_ekle(*file, *table_));
  columns_ = versioned_ ? declaredColumns_ + QStringLiteral(", ") + quoteName(version->name)
                        : declaredColumns_;
  // The extra slot after the fields holds the record version, read by Post and used in the update
  // guard.
  const size_t width = fields_.size() + (versioned_ ? 1 : 0);
  buf_.resize(width);
  old_.resize(width);
  // Files made elsewhere may lack our indexes; they only speed things up, so failures are fine.
  for (const QString& statement : dialect.indexesOnOpen(*table_, present)) {
    QSqlQuery q(file->database());
    q.exec(statement);
  }
  // A filter set while closed was checked then; it is written for this back end now.
  SqlCondition filter =
      filtered_ ? parseFilter(filterText_, *table_, def_->name, def_->caseBlindFilter, dialect)
                : filter_;

  rowId_ = dialect.rowId(*table_);
  fetchSql_ = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                  .arg(columns_, quoteName(table_->name), rowId_);
  // The fetch statement is prepared while the file is still local, so a failure here drops the
  // file and leaves filter_ unchanged.
  auto fetch = std::make_unique<QSqlQuery>(file->prepare(fetchSql_, def_->name));
  fetch->setForwardOnly(true);
  filter_ = std::move(filter);

  file_ = std::move(file);
  fetch_ = std::move(fetch);
  epoch_ = file_->connectionEpoch();
  remotePending_ = false;
  // Other stations' saves re-read this cursor as the rules' refresh does (deferred when unwatched).
  listenId_ = file_->listen([this] { otherStationChanged(); });
  state_ = DatasetState::Browse;
  modified_ = false;
  // If the ids cannot be loaded, everything Open set up is undone and the dataset is Inactive
  // again before the error propagates.
  try {
    loadIds();
  } catch (...) {
    window_.reset();
    fetch_.reset();
    file_->unlisten(listenId_);
    listenId_ = 0;
    file_.reset();
    state_ = DatasetState::Inactive;
    throw;
  }
  // An empty cursor sits at position -1 with both Bof and Eof set; otherwise it starts on the
  // first row with only Bof set.
  pos_ = ids_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = ids_.empty();
  loadCurrent();
  syncDetails();
  notify(Change::Opened);
  fire(AfterOpen);
  fire(AfterScroll);
}

void Dataset::Close() {
  if (!Active()) return;
  // BeforeClose runs while the record is still readable. An edit in progress is dropped here
  // without Post or Cancel and without their hooks.
  fire(BeforeClose);
  state_ = DatasetState::Inactive;
  modified_ = false;
  stale_ = false;
  ids_.clear();
  ids_.shrink_to_fit();
  pos_ = -1;
  eof_ = bof_ = true;
  clearBuffer();
  cache_.clear();
  statements_.clear();
  window_.reset();
  fetch_.reset();
  file_->unlisten(listenId_);
  listenId_ = 0;
  file_.reset();
  notify(Change::Closed);
}

// ---------------------------------------------------------------------------------------------
// Row ids and the record buffer

SqlCondition Dataset::currentCondition(const SqlCondition& filter) const {
  // The filter is wrapped in parentheses so that its ORs cannot bind with the master clause. For
  // example, "A = ? OR B = ?" becomes "(A = ? OR B = ?) AND detail = ?", with the filter's values
  // bound before the master key.
  SqlCondition c;
  QStringList parts;
  if (filtered_ && !filter.where.isEmpty()) {
    parts << QLatin1Char('(') + filter.where + QLatin1Char(')');
    c.values = filter.values;
  }
  if (master_ && master_->Active()) {
    const Field* mf = master_->byName_.contains(masterField_.toLower())
                          ? master_->fields_[master_->byName_.value(masterField_.toLower())].get()
                          : nullptr;
    const QVariant key = mf ? mf->Value() : QVariant();
    // A null master key, or a master field that does not exist, gives a false literal, so the
    // detail lists no rows.
    if (!key.isValid()) {
      parts << dialect().boolLiteral(false);
    } else {
      parts << quoteName(detailField_) + QStringLiteral(" = ?");
      c.values << key;
    }
  }
  c.where = parts.join(QLatin1String(" AND "));
  return c;
}

void Dataset::loadIds() {
  // Cleared first: the filter predicate reads fields, which would otherwise re-enter settle().
  const bool wasStale = std::exchange(stale_, false);
  try {
    loadIdsNow();
  } catch (...) {
    // On failure the stale flag is restored, so the next read tries again.
    stale_ = wasStale;
    throw;
  }
}

void Dataset::loadIdsNow() {
  prepareAgainIfReconnected();
  const SqlCondition cond = currentCondition(filter_);
  // When the row predicate applies, the query also selects every column so that each candidate row
  // can be tested in the buffer.
  const bool predicate =
      filtered_ && OnFilterRecord && (!FilterRecordActive || FilterRecordActive());
  QString sql = QStringLiteral("SELECT %1%2 FROM %3")
                    .arg(rowId_, predicate ? QStringLiteral(", ") + columns_ : QString(),
                         quoteName(table_->name));
  if (!cond.where.isEmpty()) sql += QStringLiteral(" WHERE ") + cond.where;
  QSqlQuery q = file_->prepare(sql, def_->name);
  q.setForwardOnly(true);
  for (const QVariant& v : cond.values) q.addBindValue(v);
  TableFile::run(q, def_->name);

  std::vector<qint64> ids;
  if (!predicate) {
    while (q.next()) ids.push_back(q.value(0).toLongLong());
  } else {
    // The predicate reads the candidate through the fields, so each row passes through the buffer.
    const std::vector<QVariant> saved = buf_;
    try {
      while (q.next()) {
        readRow(q, 1, buf_);
        if (OnFilterRecord(*this)) ids.push_back(q.value(0).toLongLong());
      }
    } catch (...) {
      buf_ = saved;
      throw;
    }
    // The buffer is restored after the predicate pass, so the current record is unaffected by the
    // rows it tested.
    buf_ = saved;
  }
  q.finish();
  // Index scans come back in index order; the cursor shows stored order.
  if (!std::is_sorted(ids.begin(), ids.end())) std::sort(ids.begin(), ids.end());
  ids_ = std::move(ids);

  // The bind order is the condition's values, then the low id, then the high id, which is the
  // order fillWindow binds them in.
  const QString range = rowId_ + QStringLiteral(" BETWEEN ? AND ?");
  windowSql_ =
      QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4")
          .arg(rowId_, columns_, quoteName(table_->name),
               cond.where.isEmpty() ? range : cond.where + QStringLiteral(" AND ") + range);
  auto window = std::make_unique<QSqlQuery>(file_->prepare(windowSql_, def_->name));
  window->setForwardOnly(true);
  window_ = std::move(window);
  windowValues_ = cond.values;
  // Clearing lastPos_ makes the next fill run forward from the row being read.
  cache_.clear();
  lastPos_ = -1;
}

// firstColumn skips the row-id column that the list and window queries put first; the fetch query
// has no such column and passes 0.
void Dataset::readRow(QSqlQuery& q, int firstColumn, std::vector<QVariant>& into) {
  const int count = static_cast<int>(fields_.size());
  into.resize(fields_.size() + (versioned_ ? 1 : 0));
  for (int i = 0; i < count; ++i)
    into[i] = normalise(fields_[i]->DataType(), q.value(firstColumn + i));
  if (versioned_) into[count] = q.value(firstColumn + count).toLongLong();  // NULL reads as 0
}

bool Dataset::fetchRow(qint64 id) {
  prepareAgainIfReconnected();
  fetch_->bindValue(0, id);
  TableFile::run(*fetch_, def_->name);
  const bool found = fetch_->next();
  // When the row is not found, the buffer is left as it was; callers clear it themselves.
  if (found) readRow(*fetch_, 0, buf_);
  fetch_->finish();
  return found;
}

// Reads the rows around pos in one statement: one query per record would cost more than the
// record itself when a list or a print run walks the table.
void Dataset::fillWindow(int pos) {
  // Reads up to 64 listed positions: forward from pos, or backward when the last read was further
  // down. For example, reading pos 100 after pos 150 covers positions 37 to 100. The range is
  // taken by row id, so gaps between ids do not matter.
  constexpr int span = 64;
  const int last = static_cast<int>(ids_.size()) - 1;
  const bool backwards = lastPos_ >= 0 && pos < lastPos_;
  const int lo = backwards ? std::max(0, pos - span + 1) : pos;
  const int hi = backwards ? pos : std::min(last, pos + span - 1);
  prepareAgainIfReconnected();
  int at = 0;
  for (const QVariant& v : windowValues_) window_->bindValue(at++, v);
  window_->bindValue(at++, ids_[lo]);
  window_->bindValue(at++, ids_[hi]);
  TableFile::run(*window_, def_->name);
  cache_.clear();
  while (window_->next()) {
    std::vector<QVariant> row;
    readRow(*window_, 1, row);
    cache_.emplace(window_->value(0).toLongLong(), std::move(row));
  }
  window_->finish();
  // The generation stamp lets loadCurrent and ValueAt drop this cache once anything has been
  // written through the file.
  cacheGeneration_ = file_->generation();
}

void Dataset::prepareAgainIfReconnected() {
  // ensureConnected may reconnect, which changes the epoch. Every prepared statement is then
  // prepared again on the new connection.
  file_->ensureConnected(def_->name);
  if (epoch_ == file_->connectionEpoch()) return;
  // Statements prepared on the lost connection cannot run on the new one.
  statements_.clear();
  auto fetch = std::make_unique<QSqlQuery>(file_->prepare(fetchSql_, def_->name));
  fetch->setForwardOnly(true);
  fetch_ = std::move(fetch);
  // windowSql_ stays empty until the first loadIds, so there is no window statement to rebuild
  // before that.
  if (!windowSql_.isEmpty()) {
    auto window = std::make_unique<QSqlQuery>(file_->prepare(windowSql_, def_->name));
    window->setForwardOnly(true);
    window_ = std::move(window);
  }
  epoch_ = file_->connectionEpoch();
}

void Dataset::otherStationChanged() {
  if (!Active()) return;
  // An edit in progress is not disturbed: the cursor catches up when it ends, and the record's
  // version keeps the save from overwriting what the other station saved.
  if (state_ != DatasetState::Browse) {
    remotePending_ = true;
    return;
  }
  // Nor is a record a question is open about (delete it?): the cursor stays on it until the
  // question is answered and what was asked is done.
  if (promptOpen()) {
    remotePending_ = true;
    // The weak pointer to alive_ lets the deferred call do nothing if the dataset is destroyed
    // before the question is answered.
    afterPrompts([this, alive = std::weak_ptr<char>(alive_)] {
      if (alive.lock()) catchUp();
    });
    return;
  }
  try {
    Refresh();
  } catch (const std::exception&) {
    // Told from the event loop: nobody to report to. The next use meets the problem itself.
  }
}

void Dataset::catchUp() {
  // Runs only when a remote change was deferred and the cursor is back in Browse. Errors are
  // swallowed for the same reason as in otherStationChanged.
  if (!remotePending_ || state_ != DatasetState::Browse) return;
  remotePending_ = false;
  try {
    Refresh();
  } catch (const std::exception&) {
  }
}

// Statements are cached by their SQL text and cleared on reconnect and on Close. The returned
// reference stays valid until one of those happens.
QSqlQuery& Dataset::statement(const QString& sql) {
  prepareAgainIfReconnected();
  auto it = statements_.find(sql);
  if (it == statements_.end())
    it = statements_.insert(sql, std::make_shared<QSqlQuery>(file_->prepare(sql, def_->name)));
  return **it;
}

void Dataset::clearBuffer() {
  std::fill(buf_.begin(), buf_.end(), QVariant());
  std::fill(changed_.begin(), changed_.end(), false);
}

// changed_ is reset in every case. Out-of-range positions clear the buffer. With fresh set, the
// row is always read from the file, bypassing the cache.
void Dataset::loadCurrent(bool fresh) {
  std::fill(changed_.begin(), changed_.end(), false);
  if (pos_ < 0 || pos_ >= static_cast<int>(ids_.size())) {
    clearBuffer();
    return;
  }
  const qint64 id = ids_[pos_];
  if (fresh) {
    if (!fetchRow(id)) clearBuffer();
    return;
  }
  if (cacheGeneration_ != file_->generation()) {
    // Something was written: read just this record. Walks that write as they go (bulk updates,
    // bulk deletion) stay at one read per record; a walk that only reads fills a run next time.
    cache_.clear();
    cacheGeneration_ = file_->generation();
    lastPos_ = pos_;
    if (!fetchRow(id)) clearBuffer();
    return;
  }
  auto it = cache_.find(id);
  if (it == cache_.end()) {
    fillWindow(pos_);
    it = cache_.find(id);
  }
  lastPos_ = pos_;
  if (it == cache_.end())
    clearBuffer();  // deleted through another cursor; a refresh drops it
  else
    buf_ = it->second;
}

void Dataset::syncDetails() {
  for (Dataset* d : details_) d->followMaster();
}

// A detail first posts or cancels its own edit, then reloads its ids for the master's current key,
// moves to its first row and passes the change on to its own details.
void Dataset::followMaster() {
  if (!Active()) return;
  checkBrowseMode();
  loadIds();
  pos_ = ids_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = ids_.empty();
  loadCurrent();
  syncDetails();
  notify(Change::Opened);
  fire(AfterScroll);
}

void Dataset::setMaster(Dataset* master, const QString& masterField, const QString& detailField) {
  // The dataset leaves its old master's list first, so it is a detail of at most one master.
  // Passing nullptr only unlinks it.
  if (master_) {
    auto& d = master_->details_;
    d.erase(std::remove(d.begin(), d.end(), this), d.end());
  }
  master_ = master;
  masterField_ = masterField;
  detailField_ = detailField;
  if (master_) master_->details_.push_back(this);
}

// ---------------------------------------------------------------------------------------------
// Navigation

void Dataset::checkBrowseMode() {
  // A modified edit is posted, and an error from that post stops the navigation that called this.
  // An unmodified edit is cancelled.
  if (state_ == DatasetState::Edit || state_ == DatasetState::Insert) {
    if (modified_)
      Post();
    else
      Cancel();
  }
}

void Dataset::moveTo(int pos) {
  // moveTo does not touch Eof or Bof, so each caller sets them after it returns.
  fire(BeforeScroll);
  pos_ = pos;
  loadCurrent();
  syncDetails();
  notify(Change::Scrolled);
  fire(AfterScroll);
}

void Dataset::First() {
  requireActive("First");
  settle();
  checkBrowseMode();
  // Eof ends up set only when there are no rows.
  moveTo(ids_.empty() ? -1 : 0);
  bof_ = true;
  eof_ = ids_.empty();
}

void Dataset::Last() {
  requireActive("Last");
  settle();
  checkBrowseMode();
  moveTo(static_cast<int>(ids_.size()) - 1);
  eof_ = true;
  bof_ = ids_.empty();
}

int Dataset::MoveBy(int distance) {
  requireActive("MoveBy");
  settle();
  checkBrowseMode();
  const int count = static_cast<int>(ids_.size());
  if (count == 0) {
    eof_ = bof_ = true;
    return 0;
  }
  // The position is clamped, but Eof or Bof still records that the cursor tried to move past the
  // end. With 5 rows at position 3, MoveBy(3) moves 1 row and sets Eof.
  const int target = std::clamp(pos_ + distance, 0, count - 1);
  const int moved = target - pos_;
  eof_ = distance > 0 && pos_ + distance > count - 1;
  bof_ = distance < 0 && pos_ + distance < 0;
  if (moved != 0) {
    // The flags are saved before moveTo and put back afterwards, so whatever the scroll hooks do
    // to them does not survive.
    const bool e = eof_, b = bof_;
    moveTo(target);
    eof_ = e;
    bof_ = b;
  }
  return moved;
}

void Dataset::Next() {
  MoveBy(1);
}
void Dataset::Prior() {
  MoveBy(-1);
}

bool Dataset::Eof() const {
  settle();
  return eof_;
}

bool Dataset::Bof() const {
  settle();
  return bof_;
}

bool Dataset::IsEmpty() const {
  settle();
  return ids_.empty();
}

int Dataset::RecordCount() const {
  settle();
  return static_cast<int>(ids_.size());
}

int Dataset::RecNo() const {
  settle();
  // Record numbers are 1-based. The result is 0 during an insert or when there is no current
  // record.
  if (state_ == DatasetState::Insert || pos_ < 0) return 0;
  return pos_ + 1;
}

void Dataset::setRecNo(int recNo) {
  requireActive("RecNo");
  settle();
  checkBrowseMode();
  if (ids_.empty()) return;
  // The target is clamped, so 0 or a negative number goes to the first record. Both flags are
  // cleared even when the cursor does not move.
  const int target = std::clamp(recNo - 1, 0, static_cast<int>(ids_.size()) - 1);
  if (target != pos_) moveTo(target);
  eof_ = bof_ = false;
}

qint64 Dataset::RowId() const {
  settle();
  if (state_ == DatasetState::Insert || pos_ < 0) return 0;
  return ids_[pos_];
}

// Finds the row by binary search in the sorted ids. A miss returns false without moving, although
// any edit was already posted or cancelled.
bool Dataset::GotoRowId(qint64 rowId) {
  requireActive("GotoRowId");
  settle();
  checkBrowseMode();
  auto it = std::lower_bound(ids_.begin(), ids_.end(), rowId);
  if (it == ids_.end() || *it != rowId) return false;
  moveTo(static_cast<int>(it - ids_.begin()));
  eof_ = bof_ = false;
  return true;
}

const std::vector<qint64>& Dataset::ListedRowIds() const {
  settle();
  return ids_;
}

// The query searches the whole table. Only matches that are also in ids_ count, and the one at the
// lowest position is chosen, so rows hidden by the filter or the master link are skipped.
bool Dataset::Locate(const QString& fieldName, const QVariant& value, bool caseBlind,
                     bool partial) {
  requireActive("Locate");
  settle();
  const FieldDef* f = table_->field(fieldName);
  if (!f) fail(QStringLiteral("Field '%1' not found").arg(fieldName));
  checkBrowseMode();
  const Dialect& d = file_->dialect();
  const QString col = quoteName(f->name);
  const bool textual = f->type == FieldType::Text || f->type == FieldType::Memo;
  SqlPart where;
  // Empty text matches both NULL and the empty string, because empty text is stored as null in
  // memory.
  if (!value.isValid() || value.isNull() || (textual && value.toString().isEmpty())) {
    where.sql = textual ? QStringLiteral("(%1 IS NULL OR %1 = '')").arg(col)
                        : QStringLiteral("%1 IS NULL").arg(col);
  } else if (textual && partial) {
    where = d.startsWith(col, value.toString(), caseBlind);
  } else if (textual && !caseBlind) {
    // Exact, but asked through the case-blind index first: a search box locates on every key.
    const SqlPart blind = d.equals(col, value.toString(), true);
    const SqlPart exact = d.equals(col, value.toString(), false);
    where = {blind.sql + QStringLiteral(" AND ") + exact.sql, blind.values + exact.values};
  } else if (textual) {
    where = d.equals(col, value.toString(), true);
  } else {
    where = {QStringLiteral("%1 = ?").arg(col), {toStorage(d, f->type, normalise(f->type, value))}};
  }
  QSqlQuery q = file_->prepare(
      QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(rowId_, quoteName(table_->name), where.sql),
      def_->name);
  q.setForwardOnly(true);
  for (const QVariant& v : where.values) q.addBindValue(v);
  TableFile::run(q, def_->name);
  int best = -1;
  while (q.next()) {
    const qint64 id = q.value(0).toLongLong();
    auto it = std::lower_bound(ids_.begin(), ids_.end(), id);
    if (it != ids_.end() && *it == id) {
      const int p = static_cast<int>(it - ids_.begin());
      if (best < 0 || p < best) best = p;
    }
  }
  q.finish();
  // When nothing matches, the cursor stays where it is.
  if (best < 0) return false;
  moveTo(best);
  eof_ = bof_ = false;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Fields

Field* Dataset::FindField(const QString& name) {
  auto it = byName_.constFind(name.toLower());
  return it == byName_.constEnd() ? nullptr : fields_[*it].get();
}

Field& Dataset::FieldByName(const QString& name) {
  if (Field* f = FindField(name)) return *f;
  // fail() throws, so this function never falls off its end.
  fail(QStringLiteral("Field '%1' not found").arg(name));
}

// Checks happen in this order: edit state, read-only, normalisation, text truncation, then
// OnValidate. A throw from any of them leaves the buffer unchanged. Observers are told before
// OnChange and OnFieldChange run.
void Dataset::setFieldValue(int index, const QVariant& v) {
  Field& f = *fields_[index];
  if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
    fail(QStringLiteral("Dataset not in edit or insert mode"));
  if (f.ReadOnly()) fail(QStringLiteral("Field '%1' cannot be modified").arg(f.FieldName()));
  QVariant value = normalise(f.DataType(), v);
  if (f.DataType() == FieldType::Text && f.Size() > 0 && value.isValid())
    value = value.toString().left(f.Size());
  if (f.OnValidate) f.OnValidate(f, value);
  buf_[index] = value;
  changed_[index] = true;
  modified_ = true;
  notify(Change::Field, &f);
  if (f.OnChange) f.OnChange(f);
  if (OnFieldChange) OnFieldChange(f);
}

QVariant Dataset::storageValue(int index) const {
  return toStorage(file_->dialect(), fields_[index]->DataType(), buf_[index]);
}

// ---------------------------------------------------------------------------------------------
// Editing

void Dataset::Insert() {
  // insertFrom_ remembers the position for Cancel. The state becomes Insert before the detail key
  // is copied, because setValue requires it.
  requireActive("Insert");
  settle();
  checkBrowseMode();
  fire(BeforeInsert);
  fire(BeforeScroll);
  insertFrom_ = pos_;
  old_ = buf_;
  clearBuffer();
  state_ = DatasetState::Insert;
  eof_ = bof_ = false;
  // A new detail record starts with the master's current key, so it belongs to the master record
  // on screen.
  if (master_ && master_->Active()) {
    if (Field* mf = master_->FindField(masterField_); mf && !mf->IsNull())
      if (Field* df = FindField(detailField_)) df->setValue(mf->Value());
  }
  syncDetails();  // a record being inserted has no details yet
  // modified_ is reset after the key is copied, so that copy alone does not make checkBrowseMode
  // post an empty record.
  modified_ = false;
  notify(Change::State);
  fire(AfterInsert);
  fire(AfterScroll);
}

void Dataset::Edit() {
  requireActive("Edit");
  if (state_ == DatasetState::Edit || state_ == DatasetState::Insert) return;
  settle();
  // Editing an empty cursor becomes an insert.
  if (ids_.empty()) return Insert();
  fire(BeforeEdit);
  loadCurrent(true);  // another cursor may have changed the record
  // old_ and the version slot come from the record as the file holds it now, which Cancel and the
  // update guard rely on.
  old_ = buf_;
  state_ = DatasetState::Edit;
  modified_ = false;
  notify(Change::State);
  fire(AfterEdit);
}

void Dataset::Post() {
  requireActive("Post");
  if (state_ != DatasetState::Edit && state_ != DatasetState::Insert) return;
  // BeforePost may throw, for example Abort from a rule, to stop the save before anything is
  // written.
  fire(BeforePost);
  const QString table = quoteName(table_->name);
  if (state_ == DatasetState::Insert) {
    QStringList cols, marks;
    QVariantList values;
    for (size_t i = 0; i < fields_.size(); ++i) {
      // Read-only and null fields are left out so the file supplies its own defaults and counters.
      // If no column remains, DEFAULT VALUES is used.
      if (fields_[i]->ReadOnly() || !buf_[i].isValid()) continue;
      cols << quoteName(fields_[i]->FieldName());
      marks << QStringLiteral("?");
      values << storageValue(static_cast<int>(i));
    }
    const Dialect& d = file_->dialect();
    const QString sql = (cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                              .arg(table, cols.join(QLatin1String(", ")),
                                                   marks.join(QLatin1String(", ")))) +
                        d.returningRowId(*table_);
    QSqlQuery& q = statement(sql);
    for (int i = 0; i < values.size(); ++i) q.bindValue(i, values[i]);
    TableFile::run(q, def_->name);
    const qint64 id = d.insertedRowId(q);
    q.finish();
    file_->wrote();
    // The new id is placed in sorted order and the cursor moves to it, even if the row does not
    // match the filter.
    auto it = std::lower_bound(ids_.begin(), ids_.end(), id);
    const auto at = ids_.insert(it, id);  // may reallocate: take begin() afterwards
    pos_ = static_cast<int>(at - ids_.begin());
  } else {
    QStringList sets;
    QVariantList values;
    for (size_t i = 0; i < fields_.size(); ++i) {
      // Only changed columns are written. If nothing changed, no statement runs and the cursor
      // just returns to Browse.
      if (!changed_[i]) continue;
      sets << quoteName(fields_[i]->FieldName()) + QStringLiteral(" = ?");
      values << storageValue(static_cast<int>(i));
    }
    if (!sets.isEmpty()) {
      QString where = rowId_ + QStringLiteral(" = ?");
      values << ids_[pos_];
      // The update matches only if the stored version still equals the one read at Edit, and it
      // raises the version by one. COALESCE treats NULL as 0, as readRow does. If this cursor read
      // version 3 and another station has since saved version 4, no row is affected.
      if (versioned_) {
        const QString v = quoteName(recordVersionField);
        sets << QStringLiteral("%1 = COALESCE(%1, 0) + 1").arg(v);
        where += QStringLiteral(" AND COALESCE(%1, 0) = ?").arg(v);
        values << buf_[fields_.size()].toLongLong();
      }
      QSqlQuery& q = statement(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                   .arg(table, sets.join(QLatin1String(", ")), where));
      for (int i = 0; i < values.size(); ++i) q.bindValue(i, values[i]);
      TableFile::run(q, def_->name);
      const int affected = q.numRowsAffected();
      q.finish();
      if (affected == 0) {
        // When the row still exists, the version guard failed and refuseChanged throws. Otherwise
        // the row was deleted.
        if (versioned_ && fetchRow(ids_[pos_])) refuseChanged();
        fail(QStringLiteral("Record not found; it was deleted through another cursor"));
      }
      file_->wrote();
    }
  }
  const bool added = state_ == DatasetState::Insert;
  state_ = DatasetState::Browse;
  modified_ = false;
  loadCurrent(true);  // counters and stored forms
  syncDetails();
  if (added) notify(Change::Rows);
  notify(Change::State);
  fire(AfterPost);
  // A remote change deferred during the edit is applied now.
  catchUp();
}

void Dataset::refuseChanged() {
  // fetchRow has put the record as it is now into the buffer: the edit is over, and whoever
  // shows this record shows the other station's values before being told why.
  state_ = DatasetState::Browse;
  modified_ = false;
  std::fill(changed_.begin(), changed_.end(), false);
  const qint64 id = ids_[pos_];
  syncDetails();
  notify(Change::State);
  // The edit ends as a cancel would, with the same hooks, and RecordChanged carries the table name
  // and row id. The built-in text is used when the catalogue has none.
  fire(AfterCancel);
  fire(AfterScroll);
  catchUp();
  QString text = mesaj(recordChangedMessage);
  if (text.isEmpty()) text = def_->name + QStringLiteral(": Record changed by another user");
  throw RecordChanged(text, def_->name, id);
}

void Dataset::Cancel() {
  requireActive("Cancel");
  if (state_ != DatasetState::Edit && state_ != DatasetState::Insert) return;
  fire(BeforeCancel);
  const bool wasInsert = state_ == DatasetState::Insert;
  state_ = DatasetState::Browse;
  modified_ = false;
  if (wasInsert) {
    // After an insert, the cursor returns to insertFrom_, clamped to the list: 5 with 3 rows gives
    // 2. An empty list stays at -1.
    pos_ = std::min(insertFrom_, static_cast<int>(ids_.size()) - 1);
    if (pos_ < 0 && !ids_.empty()) pos_ = 0;
    eof_ = bof_ = ids_.empty();
    loadCurrent();
    syncDetails();
  } else {
    // Cancelling an edit restores the values saved at Edit without reading the file again.
    buf_ = old_;
    std::fill(changed_.begin(), changed_.end(), false);
  }
  notify(Change::State);
  fire(AfterCancel);
  if (wasInsert) fire(AfterScroll);
  catchUp();
}

void Dataset::Delete() {
  requireActive("Delete");
  settle();
  // Deleting during an insert just cancels it.
  if (state_ == DatasetState::Insert) return Cancel();
  if (ids_.empty()) fail(QStringLiteral("Cannot perform this operation on an empty dataset"));
  // The record the rules ask about (delete it?) is the record deleted, whatever the cursor
  // learnt meanwhile.
  const qint64 target = ids_[pos_];
  fire(BeforeDelete);
  fire(BeforeScroll);
  if (state_ == DatasetState::Edit) {  // the edit is discarded with the record
    state_ = DatasetState::Browse;
    modified_ = false;
  }
  QSqlQuery& q =
      statement(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoteName(table_->name), rowId_));
  q.bindValue(0, target);
  TableFile::run(q, def_->name);
  q.finish();
  file_->wrote();
  // The target is found again by search, because the hooks may have moved the cursor. The next row
  // then takes its place, or the new last row if the deleted row was last: deleting position 2 of
  // 3 rows leaves the cursor at position 1.
  const auto gone = std::find(ids_.begin(), ids_.end(), target);
  if (gone != ids_.end()) {
    pos_ = static_cast<int>(gone - ids_.begin());
    ids_.erase(gone);
  }
  if (pos_ >= static_cast<int>(ids_.size())) pos_ = static_cast<int>(ids_.size()) - 1;
  eof_ = bof_ = ids_.empty();
  loadCurrent();
  syncDetails();
  notify(Change::Rows);
  fire(AfterDelete);
  fire(AfterScroll);
  catchUp();
}

void Dataset::Refresh() {
  requireActive("Refresh");
  checkBrowseMode();
  // When nothing watches the cursor, it is only marked stale, and settle() rereads it at the next
  // read.
  if (observers_.empty() && !AfterScroll && details_.empty()) {
    stale_ = true;
    return;
  }
  reread();
  notify(Change::Opened);
  fire(AfterScroll);
}

void Dataset::settle() const {
  if (stale_) const_cast<Dataset*>(this)->reread();
}

void Dataset::reread() {
  // The cursor keeps its row, or moves to the next higher id if that row has gone, or to the last
  // row if nothing is higher. With ids 2, 5 and 9, losing 5 puts the cursor on 9.
  const qint64 current = pos_ >= 0 ? ids_[pos_] : 0;
  loadIds();
  if (ids_.empty()) {
    pos_ = -1;
  } else {
    auto it = std::lower_bound(ids_.begin(), ids_.end(), current);
    pos_ =
        it == ids_.end() ? static_cast<int>(ids_.size()) - 1 : static_cast<int>(it - ids_.begin());
  }
  eof_ = bof_ = ids_.empty();
  loadCurrent();
  syncDetails();
}

// ---------------------------------------------------------------------------------------------
// Filtering

void Dataset::setFilter(const QString& text) {
  if (text == filterText_) return;
  // While unfiltered, the text is only stored; it is parsed when filtering is switched on.
  if (!filtered_) {
    filterText_ = text;
    return;
  }
  // The text is parsed before anything is assigned, so a bad filter throws and leaves the old text
  // and condition in place.
  SqlCondition parsed = parseFilter(text, *table_, def_->name, def_->caseBlindFilter, dialect());
  filterText_ = text;
  filter_ = std::move(parsed);
  if (Active()) {
    checkBrowseMode();
    loadIds();
    notify(Change::Opened);
    First();
  }
}

void Dataset::setFiltered(bool on) {
  if (on == filtered_) return;
  // Parsing happens before the flag changes, so a bad filter leaves filtering off.
  if (on) filter_ = parseFilter(filterText_, *table_, def_->name, def_->caseBlindFilter, dialect());
  filtered_ = on;
  if (Active()) {
    checkBrowseMode();
    try {
      loadIds();
    } catch (...) {
      filtered_ = !on;
      throw;
    }
    notify(Change::Opened);
    First();
  }
}

// ---------------------------------------------------------------------------------------------
// Grids and observers

QVariant Dataset::ValueAt(int index, int fieldIndex) {
  if (!Active() || fieldIndex < 0 || fieldIndex >= static_cast<int>(fields_.size())) return {};
  settle();
  // The current row comes from the buffer, which shows unsaved edits. Other rows come from the
  // cache, and out-of-range rows give an invalid value.
  if (index == pos_ && state_ != DatasetState::Insert) return buf_[fieldIndex];
  if (index < 0 || index >= static_cast<int>(ids_.size())) return {};
  const qint64 id = ids_[index];
  if (cacheGeneration_ != file_->generation()) {
    cache_.clear();
    cacheGeneration_ = file_->generation();
  }
  auto it = cache_.find(id);
  if (it == cache_.end()) {
    // lastPos_ is cleared so the fill runs forward from the row asked for, then restored so the
    // cursor's own direction tracking is unaffected.
    const int keep = lastPos_;
    lastPos_ = -1;  // a grid reads downwards
    fillWindow(index);
    lastPos_ = keep;
    it = cache_.find(id);
    if (it == cache_.end()) return {};
  }
  return it->second[fieldIndex];
}

QVariant Dataset::ValueAt(int index, const QString& field) {
  auto it = byName_.constFind(field.toLower());
  return it == byName_.constEnd() ? QVariant() : ValueAt(index, *it);
}

Dataset::Subscription Dataset::subscribe(std::function<void(Dataset&, const Notice&)> observer) {
  // Observer ids start at 1 and only increase. The returned Subscription removes its observer when
  // destroyed.
  const int id = ++nextObserver_;
  observers_.emplace_back(id, std::move(observer));
  return Subscription(this, id);
}

void Dataset::notify(Change c, const Field* f) {
  if (observers_.empty()) return;
  const Notice notice{c, f};
  const auto copy = observers_;  // an observer may unsubscribe while being told
  for (const auto& [id, observer] : copy) observer(*this, notice);
}

Dataset::Subscription::Subscription(Subscription&& other) noexcept
    : ds_(std::exchange(other.ds_, nullptr)), id_(other.id_) {}

Dataset::Subscription& Dataset::Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    // The subscription currently held is removed before the other one is taken over.
    this->~Subscription();
    ds_ = std::exchange(other.ds_, nullptr);
    id_ = other.id_;
  }
  return *this;
}

Dataset::Subscription::~Subscription() {
  if (!ds_) return;
  auto& obs = ds_->observers_;
  obs.erase(
      std::remove_if(obs.begin(), obs.end(), [this](const auto& o) { return o.first == id_; }),
      obs.end());
  ds_ = nullptr;
}

// ---------------------------------------------------------------------------------------------

Batch::Batch(Dataset& ds, int every) {
  ds.requireActive("Batch");
  // The batch holds its own reference to the file, so the file outlives a Close of the dataset
  // while the batch is open.
  file_ = ds.file_;
  file_->beginBatch(every);
}

void Batch::commit() {
  // The batch ends only once: after commit, the destructor does nothing. If commit was never
  // called, the destructor ends the batch and swallows any error.
  if (ended_) return;
  ended_ = true;
  file_->endBatch();
}

Batch::~Batch() {
  if (ended_) return;
  try {
    file_->endBatch();
  } catch (...) {
    // Nothing sensible to do while unwinding; callers that must know call commit().
  }
}
