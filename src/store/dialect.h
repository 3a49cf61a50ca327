#pragma once
// The SQL that differs between the storage back ends: the embedded SQLite folder (one file per
// table) and a PostgreSQL server (one schema per company). Everything above the table connection
// (cursors, filters, bulk work, schema changes) asks its connection's dialect instead of writing
// back-end SQL itself.
//
// Case-blind matching folds the Turkish alphabet (case_fold.h) in the same SQL on both back ends,
// so both give the same records.

#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "schema.h"

class QSqlQuery;

enum class Backend { Sqlite, Postgres };

// A piece of a WHERE clause with its values, bound in order.
struct SqlPart {
  QString sql;
  QVariantList values;
};

class Dialect {
 public:
  virtual ~Dialect() = default;
  virtual Backend backend() const = 0;

  // The expression naming a row of `table` for as long as it lives; ids rise with every insert,
  // so ordering by it gives the stored order.
  virtual QString rowId(const TableDef& table) const = 0;

  // A logical value as bound, and as written into statements.
  virtual QVariant boolValue(bool value) const = 0;
  virtual QString boolLiteral(bool value) const = 0;

  // `column` (quoted) equals `value`; case-blind compares both folded (case_fold.h).
  virtual SqlPart equals(const QString& column, const QString& value, bool caseBlind) const = 0;
  // `column` starts with `stem` (not empty); no character of stem is a wildcard.
  virtual SqlPart startsWith(const QString& column, const QString& stem, bool caseBlind) const = 0;
  // `column` (an empty one counting as "") compared with `op` (<, <=, >, >=, <>) to `value`.
  virtual SqlPart compareText(const QString& column, const QString& op, const QString& value,
                              bool caseBlind) const = 0;

  // Text after an INSERT statement that makes it return the new row's id, and reading that id.
  virtual QString returningRowId(const TableDef& table) const = 0;
  virtual qint64 insertedRowId(QSqlQuery& query) const = 0;

  // The statements that lay out an empty table with its indexes.
  virtual QStringList createTable(const TableDef& table) const = 0;
  // The column type a field is stored as.
  virtual QString columnType(FieldType type) const = 0;
  // Statements run on every open, for tables made by other tools that may lack our indexes;
  // their failures do not matter. `present` holds the table's column names in lower case.
  virtual QStringList indexesOnOpen(const TableDef& table, const QSet<QString>& present) const = 0;

  // The column names of `table` in lower case; empty when there is no such table.
  virtual QSet<QString> columns(const QSqlDatabase& db, const QString& table,
                                QString* error = nullptr) const = 0;

  // Makes the space of deleted or replaced values unreadable from now on, and then rewrites the
  // whole table so that no page keeps an older text.
  virtual QString eraseFreedSpace() const = 0;
  virtual QString rewriteTable(const TableDef& table) const = 0;
};

const Dialect& sqliteDialect();
const Dialect& postgresDialect();
