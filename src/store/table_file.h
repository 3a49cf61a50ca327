#pragma once
// One open table: a SQLite table file, or a table of the catalogue server (server.h) that the same
// path names. Cursors on the same table share one connection (so they never lock each other out)
// through shared ownership; the connection is removed when the last user lets go.
// Files use a rollback journal with synchronous=FULL: at rest a table is exactly one file, and a
// statement that returned is on disk. On the server a statement that returned is committed.

#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <memory>

class Dialect;

class TableFile {
 public:
  // Opens an existing table; `label` names it in error messages (a dataset or table name).
  // Fails with DatabaseError "<label>: <cause>. File: <path>" when the file is missing, locked or
  // not a database ("... Server: <address>" for a table on the server).
  static std::shared_ptr<TableFile> open(const QString& path, const QString& label);
  // The same, always the file (whatever server the catalogue is on).
  static std::shared_ptr<TableFile> openFile(const QString& path, const QString& label);
  // Opens or creates a database file (used when laying out empty tables); always a file.
  static std::shared_ptr<TableFile> create(const QString& path, const QString& label);
  // A connection to `schema` on `server` for `table`, which must exist unless `mustExist` is
  // false (laying out tables).
  static std::shared_ptr<TableFile> openOnServer(const struct ServerAddress& server,
                                                 const QString& schema, const QString& table,
                                                 const QString& label, bool mustExist = true);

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
  void connectOrThrow(const struct ServerAddress& server, const QString& schema,
                      const QString& table, const QString& label, bool mustExist);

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
