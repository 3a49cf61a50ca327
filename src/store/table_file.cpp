/*
 * Opens, shares and drives the connection behind one table: either an SQLite file in a folder or a
 * table in a schema on the PostgreSQL catalogue server. open sends a file path to the server only
 * when a server is set and the file name is a known table whose folder maps to a schema; otherwise
 * it opens the file. A process-wide map keyed by canonical path, or by "server:" plus the address,
 * hands every caller the same TableFile while any holder still has it, each with its own Qt
 * connection name. Statements run through exec, prepare and run, and every failure becomes a
 * DatabaseError carrying the label or file name. Writes bump a generation counter and, inside a
 * batch, are committed in groups.
 */
#include "table_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <map>

#include "dialect.h"
#include "errors.h"
#include "schema.h"
#include "server.h"

namespace {

// Open files by canonical path, so every cursor on a file uses the same connection.
std::map<QString, std::weak_ptr<TableFile>>& openFiles() {
  // Weak pointers keep no connection alive: once the last shared_ptr goes, lock() fails and the
  // next open makes a fresh connection and overwrites the stale entry.
  static std::map<QString, std::weak_ptr<TableFile>> files;
  return files;
}

QString fileKey(const QString& path) {
  QFileInfo info(path);
  QString canonical = info.canonicalFilePath();
  // canonicalFilePath is empty for a file that does not exist yet, so a path about to be created
  // is keyed by its cleaned absolute path, e.g. "/d/a/../b.db" becomes "/d/b.db".
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QString nextConnectionName() {
  // Qt needs a distinct name per connection, so they run "kartelon-table-1", "kartelon-table-2"
  // and so on.
  static quint64 counter = 0;
  return QStringLiteral("kartelon-table-%1").arg(++counter);
}

}  // namespace

QString quoteName(const QString& name) {
  QString q = name;
  // Embedded quotes are doubled, so a"b becomes "a""b".
  q.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + q + QLatin1Char('"');
}

QString nativePath(const QString& path) {
  return QDir::toNativeSeparators(path);
}

QString errorText(const QSqlError& e) {
  QString t = e.databaseText().trimmed();
  // The server's or SQLite's own message is preferred, and Qt's text is the fallback when it is
  // empty.
  return t.isEmpty() ? e.text().trimmed() : t;
}

TableFile::TableFile(const QString& path, const QString& connectionName)
    : path_(path), connection_(connectionName), dialect_(&sqliteDialect()) {}

TableFile::~TableFile() {
  // A batch still open at destruction is committed, not dropped. The handle is released before
  // removeDatabase, because Qt keeps a connection in use while a copy of it exists.
  if (batchDepth_ > 0 && db_.isOpen()) db_.commit();
  db_.close();
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(connection_);
}

std::shared_ptr<TableFile> TableFile::open(const QString& path, const QString& label) {
  if (const std::optional<ServerAddress> server = catalogueServer()) {
    const QFileInfo info(path);
    // The name must equal the definition's file name exactly, and schemaFor returns empty for
    // folders outside the data folder, so template and backup folders stay files.
    if (const TableDef* def = findTable(info.fileName()); def && def->fileName == info.fileName())
      if (const QString schema = schemaFor(info.absolutePath(), *def); !schema.isEmpty())
        return openOnServer(*server, schema, def->name, label);
  }
  return openFile(path, label);
}

std::shared_ptr<TableFile> TableFile::openFile(const QString& path, const QString& label) {
  const QString key = fileKey(path);
  auto& files = openFiles();
  if (auto it = files.find(key); it != files.end())
    if (auto shared = it->second.lock()) return shared;
  std::shared_ptr<TableFile> file(
      new TableFile(QFileInfo(path).absoluteFilePath(), nextConnectionName()));
  // Plain opening requires the file to exist; create passes false so SQLite makes it.
  file->openOrThrow(label, true);
  files[key] = file;
  return file;
}

std::shared_ptr<TableFile> TableFile::create(const QString& path, const QString& label) {
  std::shared_ptr<TableFile> file(
      new TableFile(QFileInfo(path).absoluteFilePath(), nextConnectionName()));
  file->openOrThrow(label, false);
  // Any cached entry for the path is replaced, even one still held elsewhere.
  openFiles()[fileKey(path)] = file;
  return file;
}

std::shared_ptr<TableFile> TableFile::openOnServer(const ServerAddress& server,
                                                   const QString& schema, const QString& table,
                                                   const QString& label, bool mustExist) {
  // The same text serves as the cache key and as the place named in errors, e.g. the server text +
  // "/isyeri_01.barbilgi".
  const QString where = server.text() + QLatin1Char('/') + schema + QLatin1Char('.') + table;
  const QString key = QStringLiteral("server:") + where;
  auto& files = openFiles();
  if (auto it = files.find(key); it != files.end())
    if (auto shared = it->second.lock()) return shared;
  std::shared_ptr<TableFile> file(new TableFile(where, nextConnectionName()));
  file->connectOrThrow(server, schema, table, label, mustExist);
  files[key] = file;
  return file;
}

void TableFile::connectOrThrow(const ServerAddress& server, const QString& schema,
                               const QString& table, const QString& label, bool mustExist) {
  auto fail = [&](const QString& cause) {
    throw DatabaseError(QStringLiteral("%1: %2. Server: %3").arg(label, cause, path_));
  };
  dialect_ = &postgresDialect();
  db_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection_);
  if (!db_.isValid()) fail(QStringLiteral("the PostgreSQL driver of Qt (QPSQL) is not installed"));
  db_.setHostName(server.host);
  db_.setPort(server.port);
  db_.setDatabaseName(server.database);
  if (!server.user.isEmpty()) db_.setUserName(server.user);
  // No password here: the client library reads it from the password file.
  db_.setConnectOptions(QStringLiteral("connect_timeout=5;application_name=kartelon"));
  if (!db_.open()) fail(errorText(db_.lastError()));
  QSqlQuery q(db_);
  // Later statements name tables without a schema; the search path resolves them inside this
  // company's or the shared schema.
  if (!q.exec(QStringLiteral("SET search_path TO %1").arg(quoteName(schema))))
    fail(errorText(q.lastError()));
  q.finish();
  // An empty column set is how a missing table shows.
  if (mustExist && columns(table).isEmpty()) fail(QStringLiteral("Table does not exist"));
}

void TableFile::openOrThrow(const QString& label, bool mustExist) {
  auto fail = [&](const QString& cause) {
    throw DatabaseError(QStringLiteral("%1: %2. File: %3").arg(label, cause, nativePath(path_)));
  };
  QFileInfo info(path_);
  if (mustExist && !info.isFile()) fail(QStringLiteral("Table does not exist"));
  db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
  db_.setDatabaseName(path_);
  // A short wait covers another program's brief write; a file held longer is reported as locked.
  db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
  if (!db_.open()) fail(errorText(db_.lastError()));
  // Reading the catalogue is the first real access: it fails for a locked or foreign file.
  QSqlQuery probe(db_);
  if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
    fail(errorText(probe.lastError()));
  probe.finish();
  QSqlQuery pragma(db_);
  // The journal is deleted after each transaction, and every commit waits for the disk.
  for (const char* p : {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL"})
    if (!pragma.exec(QString::fromLatin1(p))) fail(errorText(pragma.lastError()));
  pragma.finish();
}

QSet<QString> TableFile::columns(const QString& table) const {
  return dialect_->columns(db_, table);
}

void TableFile::exec(const QString& sql) {
  QSqlQuery q(db_);
  if (!q.exec(sql))
    throw DatabaseError(
        QStringLiteral("%1: %2").arg(QFileInfo(path_).fileName(), errorText(q.lastError())));
  // Only statements that are not SELECTs count as writes.
  if (!q.isSelect()) wrote();
}

QSqlQuery TableFile::prepare(const QString& sql, const QString& label) {
  QSqlQuery q(db_);
  if (!q.prepare(sql))
    throw DatabaseError(QStringLiteral("%1: %2").arg(label, errorText(q.lastError())));
  return q;
}

void TableFile::run(QSqlQuery& query, const QString& label) {
  if (!query.exec()) {
    const QString text = errorText(query.lastError());
    // The query is finished before throwing, so it holds no locks or cursor while the error
    // travels up.
    query.finish();
    throw DatabaseError(QStringLiteral("%1: %2").arg(label, text));
  }
}

void TableFile::beginBatch(int every) {
  // Nested batches only deepen the count; their own `every` is ignored.
  if (batchDepth_ > 0) {
    ++batchDepth_;
    return;
  }
  // Counted only once the transaction is open: a batch that failed to start has no end.
  if (!db_.transaction())
    throw DatabaseError(
        QStringLiteral("%1: %2").arg(QFileInfo(path_).fileName(), errorText(db_.lastError())));
  batchDepth_ = 1;
  // A value of zero or less commits after each write.
  batchEvery_ = every > 0 ? every : 1;
  pending_ = 0;
}

void TableFile::endBatch() {
  // An end without a batch is ignored, and only the outermost end commits.
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  if (db_.commit()) return;
  const QString why = errorText(db_.lastError());
  // A failed commit leaves the transaction open; every later post would run inside it, report
  // success and be lost when the file closes.
  db_.rollback();
  throw DatabaseError(QStringLiteral("%1: %2").arg(QFileInfo(path_).fileName(), why));
}

void TableFile::wrote() {
  ++generation_;
  if (batchDepth_ == 0) return;
  // With every = 100, the 100th write commits and opens the next transaction at once, so no more
  // than 100 writes wait uncommitted.
  if (++pending_ < batchEvery_) return;
  pending_ = 0;
  if (!db_.commit() || !db_.transaction())
    throw DatabaseError(
        QStringLiteral("%1: %2").arg(QFileInfo(path_).fileName(), errorText(db_.lastError())));
}
