#pragma once
// One open SQLite table file. Cursors on the same file share one connection (so they never lock
// each other out) through shared ownership; the connection is removed when the last user lets go.
// Files use a rollback journal with synchronous=FULL: at rest a table is exactly one file, and a
// statement that returned is on disk.

#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <memory>

class Dialect;

class TableFile {
 public:
  // Opens an existing table file; `label` names it in error messages (a dataset or table name).
  // Fails with DatabaseError "<label>: <cause>. File: <path>" when the file is missing, locked or
  // not a database.
  static std::shared_ptr<TableFile> open(const QString& path, const QString& label);
  // Opens or creates a database file (used when laying out empty tables).
  static std::shared_ptr<TableFile> create(const QString& path, const QString& label);

  ~TableFile();
  TableFile(const TableFile&) = delete;
  TableFile& operator=(const TableFile&) = delete;

  const QString& path() const { return path_; }
  QSqlDatabase database() const { return db_; }
  // The SQL of the back end the table lives on.
  const Dialect& dialect() const { return *dialect_; }
  // The table's column names in lower case; empty when it has no such table.
  QSet<QString> columns(const QString& table) const;

  // Runs a statement without values (schema statements built from declared names only).
  void exec(const QString& sql);
  // Prepares a statement for binding; throws DatabaseError naming `label` on failure.
  QSqlQuery prepare(const QString& sql, const QString& label);
  // Executes a prepared query; throws DatabaseError "<label>: <database text>".
  static void run(QSqlQuery& query, const QString& label);

  // Batched writes: between beginBatch and endBatch writes are grouped into transactions that
  // commit every `every` writes. Nested batches join the outer one.
  void beginBatch(int every);
  void endBatch();
  // Called after every successful write; commits the batch transaction when it is full.
  void wrote();
  bool inBatch() const { return batchDepth_ > 0; }
  // Changes with every write through this file, so cursors know when their read-ahead is stale.
  quint64 generation() const { return generation_; }

 private:
  TableFile(const QString& path, const QString& connectionName);
  void openOrThrow(const QString& label, bool mustExist);

  QString path_;
  QString connection_;
  QSqlDatabase db_;
  const Dialect* dialect_;
  int batchDepth_ = 0;
  int batchEvery_ = 0;
  int pending_ = 0;
  quint64 generation_ = 0;
};

// A declared name quoted for SQL. Names come from the schema, never from user text.
QString quoteName(const QString& name);
// The native form of a path for messages.
QString nativePath(const QString& path);
// The text of a database error, the database's own wording first.
QString errorText(const class QSqlError& e);
