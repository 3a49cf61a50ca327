/*
 * Implements each back end's SQL as a stateless Dialect subclass, each held as a single static
 * instance by sqliteDialect() and postgresDialect(). Filter pieces come back as SqlPart values
 * whose `?` placeholders are bound in order. The case-blind forms go through the shared folded
 * helpers, so both back ends run the same folded comparison. createTable returns statements to run
 * in order (table, then indexes, and on PostgreSQL the change-notice trigger), and indexesOnOpen
 * adds missing indexes to tables that already exist.
 */
#include "dialect.h"

#include <QSqlError>
#include <QSqlQuery>

#include "case_fold.h"
#include "table_file.h"

namespace {

// Wraps each GLOB wildcard character in brackets so it matches only itself, then appends `*` for
// the prefix match: "a*b" becomes "a[*]b*".
QString globEscaped(const QString& prefix) {
  QString out;
  for (QChar c : prefix) {
    if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('['))
      out += QLatin1Char('[') + c + QLatin1Char(']');
    else
      out += c;
  }
  return out + QLatin1Char('*');
}

// The least text above every text that starts with `stem`, in code point order (which the "C"
// collation's byte order of UTF-8 is). Empty when there is none.
QString afterPrefix(const QString& stem) {
  // Works on code points so that a character outside the BMP is raised as one unit rather than as
  // half of a surrogate pair: "ab" gives "ac".
  QList<uint> points = stem.toUcs4();
  while (!points.isEmpty()) {
    uint last = points.takeLast();
    // A last character at the top of the Unicode range cannot be raised, so it is dropped and the
    // one before it is raised instead; a stem made only of such characters leaves nothing and
    // yields empty.
    if (last >= 0x10FFFF) continue;
    ++last;
    // Code points in the surrogate range are not characters, so the raise skips to the first code
    // point after that range.
    if (last >= 0xD800 && last <= 0xDFFF) last = 0xE000;
    points.append(last);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size());
  }
  return {};
}

// Case-blind tests compare the folded column with the folded value; the folded index answers
// equality and prefix ranges on both back ends.
SqlPart foldedEquals(const QString& column, const QString& value) {
  return {foldedSql(column) + QStringLiteral(" = ?"), {foldCase(value)}};
}
// With an empty upper bound the stem consists only of top code points, so no text at or above it
// can lack the stem, and the lower bound alone is exact.
SqlPart foldedStartsWith(const QString& column, const QString& stem) {
  const QString col = foldedSql(column);
  const QString from = foldCase(stem);
  const QString to = afterPrefix(from);
  if (to.isEmpty()) return {QStringLiteral("%1 >= ?").arg(col), {from}};
  return {QStringLiteral("(%1 >= ? AND %1 < ?)").arg(col), {from, to}};
}
// COALESCE sits inside the fold, so a NULL column is folded and compared as an empty text instead
// of dropping out of the comparison.
SqlPart foldedCompare(const QString& column, const QString& op, const QString& value) {
  return {
      QStringLiteral("%1 %2 ?").arg(foldedSql(QStringLiteral("COALESCE(%1,'')").arg(column)), op),
      {foldCase(value)}};
}

// Case-blind indexes are built on the same folded expression the filters use, so the folded
// comparisons can use them.
QString indexedExpression(const IndexDef& ix) {
  return ix.noCase ? foldedSql(quoteName(ix.field)) : quoteName(ix.field);
}

// The extra column, when given, comes ahead of the table's own fields, which keep their defined
// order.
QString createTableSql(const Dialect& d, const TableDef& def, const QString& extraColumn) {
  QStringList columns;
  if (!extraColumn.isEmpty()) columns << extraColumn;
  for (const FieldDef& f : def.fields) columns << quoteName(f.name) + ' ' + d.columnType(f.type);
  return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteName(def.name), columns.join(", "));
}

class SqliteDialect final : public Dialect {
 public:
  Backend backend() const override { return Backend::Sqlite; }
  QString rowId(const TableDef&) const override { return QStringLiteral("rowid"); }
  QVariant boolValue(bool value) const override { return value ? 1 : 0; }
  QString boolLiteral(bool value) const override {
    return value ? QStringLiteral("1") : QStringLiteral("0");
  }

  SqlPart equals(const QString& column, const QString& value, bool caseBlind) const override {
    if (caseBlind) return foldedEquals(column, value);
    return {QStringLiteral("%1 = ?").arg(column), {value}};
  }
  // GLOB is exact and ranges over the plain index.
  SqlPart startsWith(const QString& column, const QString& stem, bool caseBlind) const override {
    if (caseBlind) return foldedStartsWith(column, stem);
    // GLOB is case-sensitive like the plain equality; the bound value is the escaped stem with a
    // trailing `*`.
    return {QStringLiteral("%1 GLOB ?").arg(column), {globEscaped(stem)}};
  }
  SqlPart compareText(const QString& column, const QString& op, const QString& value,
                      bool caseBlind) const override {
    if (caseBlind) return foldedCompare(column, op, value);
    return {QStringLiteral("COALESCE(%1,'') %2 ?").arg(column, op), {value}};
  }

  // Nothing is appended to the INSERT here; insertedRowId reads the id from the driver's
  // lastInsertId instead.
  QString returningRowId(const TableDef&) const override { return {}; }
  qint64 insertedRowId(QSqlQuery& query) const override {
    return query.lastInsertId().toLongLong();
  }

  QStringList createTable(const TableDef& def) const override {
    QStringList out{createTableSql(*this, def, {})};
    for (const IndexDef& ix : def.indexes) out << index(def, ix, false);
    return out;
  }
  QString columnType(FieldType type) const override { return sqlType(type); }
  // Retired indexes are dropped first, then each index whose column the table has is created if
  // absent. The field name is lowered to match the lower-case names in `present`.
  QStringList indexesOnOpen(const TableDef& def, const QSet<QString>& present) const override {
    QStringList out;
    for (const QString& name : def.retiredIndexes)
      out << QStringLiteral("DROP INDEX IF EXISTS %1").arg(quoteName(name));
    for (const IndexDef& ix : def.indexes)
      if (present.contains(ix.field.toLower())) out << index(def, ix, true);
    return out;
  }

  QSet<QString> columns(const QSqlDatabase& db, const QString& table,
                        QString* error) const override {
    QSqlQuery q(db);
    QSet<QString> out;
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoteName(table)))) {
      if (error) *error = errorText(q.lastError());
      return out;
    }
    while (q.next()) out.insert(q.value(1).toString().toLower());
    return out;
  }

  // secure_delete makes SQLite overwrite deleted content, and VACUUM then rebuilds the whole
  // database file.
  QString eraseFreedSpace() const override { return QStringLiteral("PRAGMA secure_delete=ON"); }
  QString rewriteTable(const TableDef&) const override { return QStringLiteral("VACUUM"); }

 private:
  static QString index(const TableDef& def, const IndexDef& ix, bool ifMissing) {
    return QStringLiteral("CREATE INDEX %1%2 ON %3 (%4)")
        .arg(ifMissing ? QStringLiteral("IF NOT EXISTS ") : QString(), quoteName(ix.name),
             quoteName(def.name), indexedExpression(ix));
  }
};

// Texts are stored under the "C" collation: comparisons and ordering by code point as in SQLite,
// lower() folding A-Z only, and plain btree indexes that answer ranges.
class PostgresDialect final : public Dialect {
 public:
  Backend backend() const override { return Backend::Postgres; }
  // Tables without a counter get a hidden identity column as their row id.
  QString rowId(const TableDef& def) const override {
    // The counter field is the row id when the table has one; otherwise it is the hidden column
    // that createTable adds.
    const FieldDef* counter = def.counter();
    return quoteName(counter ? counter->name : QStringLiteral("rowid"));
  }
  QVariant boolValue(bool value) const override { return value; }
  QString boolLiteral(bool value) const override {
    return value ? QStringLiteral("true") : QStringLiteral("false");
  }

  SqlPart equals(const QString& column, const QString& value, bool caseBlind) const override {
    if (caseBlind) return foldedEquals(column, value);
    return {QStringLiteral("%1 = ?").arg(column), {value}};
  }
  // A range rather than LIKE: it uses the index with the values bound, in a generic plan too.
  SqlPart startsWith(const QString& column, const QString& stem, bool caseBlind) const override {
    if (caseBlind) return foldedStartsWith(column, stem);
    // Same bounds as the case-blind form, but on the raw column and stem; the "C" collation makes
    // them code point ranges.
    const QString to = afterPrefix(stem);
    if (to.isEmpty()) return {QStringLiteral("%1 >= ?").arg(column), {stem}};
    return {QStringLiteral("(%1 >= ? AND %1 < ?)").arg(column), {stem, to}};
  }
  SqlPart compareText(const QString& column, const QString& op, const QString& value,
                      bool caseBlind) const override {
    if (caseBlind) return foldedCompare(column, op, value);
    return {QStringLiteral("COALESCE(%1,'') %2 ?").arg(column, op), {value}};
  }

  QString returningRowId(const TableDef& def) const override {
    return QStringLiteral(" RETURNING ") + rowId(def);
  }
  // Reads the first row that the RETURNING clause yields; gives 0 when the statement returned no
  // row.
  qint64 insertedRowId(QSqlQuery& query) const override {
    return query.next() ? query.value(0).toLongLong() : 0;
  }

  QStringList createTable(const TableDef& def) const override {
    // The hidden identity column is added only when there is no counter, matching the name rowId
    // returns.
    const QString hidden =
        def.counter() ? QString()
                      : quoteName(QStringLiteral("rowid")) +
                            QStringLiteral(" bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
    QStringList out{createTableSql(*this, def, hidden)};
    for (const IndexDef& ix : def.indexes) out << index(def, ix);
    // Every committed write tells the other stations (change_listener.h names the channel).
    out << QStringLiteral(
               "CREATE OR REPLACE FUNCTION kartelon_notify_change() RETURNS trigger "
               "LANGUAGE plpgsql AS $$ BEGIN PERFORM pg_notify(lower('kartelon_' || "
               "TG_TABLE_SCHEMA || '_' || TG_TABLE_NAME), ''); RETURN NULL; END $$")
        << QStringLiteral(
               "CREATE TRIGGER kartelon_change_notice AFTER INSERT OR UPDATE OR DELETE OR "
               "TRUNCATE ON %1 FOR EACH STATEMENT EXECUTE FUNCTION kartelon_notify_change()")
               .arg(quoteName(def.name));
    return out;
  }
  // Numbers map to double precision and counters to an identity primary key. Every text-like type,
  // dates and times included, falls through to C-collated text.
  QString columnType(FieldType type) const override {
    switch (type) {
      case FieldType::Number:
        return QStringLiteral("double precision");
      case FieldType::Short:
      case FieldType::Integer:
        return QStringLiteral("integer");
      case FieldType::Logical:
        return QStringLiteral("boolean");
      case FieldType::Counter:
        return QStringLiteral("bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
      case FieldType::Text:
      case FieldType::Date:
      case FieldType::Time:
      case FieldType::Memo:
        break;
    }
    return QStringLiteral("text COLLATE \"C\"");
  }
  // Catalogues made by an older version get today's indexes; the catalogue is asked first, so
  // that an open where all is in place takes no lock on the table.
  QStringList indexesOnOpen(const TableDef& def, const QSet<QString>& present) const override {
    QStringList out;
    // Wraps a statement in an anonymous block that runs it only if the catalogue does (exists
    // true) or does not (false) list an index of that name in the current schema.
    auto unless = [](const QString& name, bool exists, const QString& statement) {
      return QStringLiteral(
                 "DO $$ BEGIN IF %1EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = "
                 "current_schema() AND indexname = '%2') THEN %3; END IF; END $$")
          .arg(exists ? QString() : QStringLiteral("NOT "), name, statement);
    };
    for (const QString& name : def.retiredIndexes)
      out << unless(name, true, QStringLiteral("DROP INDEX %1").arg(quoteName(name)));
    for (const IndexDef& ix : def.indexes)
      if (present.contains(ix.field.toLower())) out << unless(ix.name, false, index(def, ix));
    return out;
  }

  QSet<QString> columns(const QSqlDatabase& db, const QString& table,
                        QString* error) const override {
    QSqlQuery q(db);
    QSet<QString> out;
    // The table name is bound, and the search is limited to the current schema, which holds one
    // company's tables.
    q.prepare(
        QStringLiteral("SELECT column_name FROM information_schema.columns "
                       "WHERE table_schema = current_schema() AND table_name = ?"));
    q.addBindValue(table);
    if (!q.exec()) {
      if (error) *error = errorText(q.lastError());
      return out;
    }
    while (q.next()) out.insert(q.value(0).toString().toLower());
    return out;
  }

  QString eraseFreedSpace() const override { return {}; }
  QString rewriteTable(const TableDef& def) const override {
    // VACUUM FULL writes a new copy of the table's file.
    return QStringLiteral("VACUUM FULL %1").arg(quoteName(def.name));
  }

 private:
  // PostgreSQL needs parentheses around an index expression; the outer pair belongs to the column
  // list.
  static QString index(const TableDef& def, const IndexDef& ix) {
    return QStringLiteral("CREATE INDEX %1 ON %2 ((%3))")
        .arg(quoteName(ix.name), quoteName(def.name), indexedExpression(ix));
  }
};

}  // namespace

// A function-local static is built on its first call and shared by every caller afterwards.
const Dialect& sqliteDialect() {
  static const SqliteDialect d;
  return d;
}

const Dialect& postgresDialect() {
  static const PostgresDialect d;
  return d;
}
