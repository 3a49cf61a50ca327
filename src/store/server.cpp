/*
 * Decides whether catalogue data lives on a PostgreSQL server, and where, and creates and fills
 * that place. The address is the one passed to setCatalogueServer if one was set, otherwise the
 * one in server.ini in the data folder. The shared table maps to schema "kartelon" and each
 * company folder to "isyeri_<code>". Schemas are created by running each table's PostgreSQL DDL
 * inside one transaction. copyFolderToServer creates the catalogue if needed and then copies
 * isyeri and each complete company folder, table by table, reporting rows in the file and rows on
 * the server.
 */
#include "server.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <climits>

#include "dialect.h"
#include "dizinler.h"
#include "errors.h"
#include "isyeri_kodu.h"
#include "schema.h"
#include "table_file.h"

namespace {

// Process-wide choice made by setCatalogueServer. explicitSet is true only while it holds an
// address.
std::optional<ServerAddress>& explicitServer() {
  static std::optional<ServerAddress> server;
  return server;
}
bool& explicitSet() {
  static bool set = false;
  return set;
}

QString settingPath(const QString& veriDizini) {
  return QDir(veriDizini).filePath(QStringLiteral("server.ini"));
}

// Absolute and cleaned, so "data/./x" and "data/x" compare equal as text.
QString clean(const QString& folder) {
  return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// Runs DDL on `server` inside one transaction of a connection of its own.
void layOut(const ServerAddress& server, const QString& schema, const QStringList& statements,
            const QString& label) {
  // The connection opens on the given schema, but the statements themselves create the target
  // schema and switch search_path to it with SET LOCAL, which holds only until this transaction
  // ends.
  auto conn = TableFile::openOnServer(server, schema, QString(), label, false);
  QSqlDatabase db = conn->database();
  if (!db.transaction())
    throw DatabaseError(QStringLiteral("%1: %2").arg(label, errorText(db.lastError())));
  try {
    for (const QString& sql : statements) {
      QSqlQuery q(db);
      if (!q.exec(sql))
        throw DatabaseError(QStringLiteral("%1: %2").arg(label, errorText(q.lastError())));
    }
  } catch (...) {
    // Any failure rolls back every statement, so a half-created schema is not left behind.
    db.rollback();
    throw;
  }
  if (!db.commit())
    throw DatabaseError(QStringLiteral("%1: %2").arg(label, errorText(db.lastError())));
}

// A table with no columns in that schema counts as absent. That is how a missing schema shows
// here.
bool schemaExists(const ServerAddress& server, const QString& schema, const QString& table) {
  auto conn = TableFile::openOnServer(server, schema, QString(), schema, false);
  return !conn->columns(table).isEmpty();
}

// The shared catalogue gets only isyeri; a company schema gets every non-shared table (barbilgi,
// bardzyn, bardzyn_dty). aktif and g_ayar never reach the server.
QStringList schemaStatements(const QString& schema, bool shared) {
  QStringList out{QStringLiteral("CREATE SCHEMA %1").arg(quoteName(schema)),
                  QStringLiteral("SET LOCAL search_path TO %1").arg(quoteName(schema))};
  for (const TableDef& t : tables())
    if (shared ? t.id == TableId::isyeri : !t.shared) out << postgresDialect().createTable(t);
  return out;
}

}  // namespace

std::optional<ServerAddress> ServerAddress::parse(const QString& text, QString* error) {
  auto bad = [&](const QString& why) -> std::optional<ServerAddress> {
    if (error) *error = why;
    return std::nullopt;
  };
  const QUrl url(text.trimmed(), QUrl::StrictMode);
  if (!url.isValid() ||
      (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres")))
    return bad(QStringLiteral("'%1' is not a server address of the form "
                              "postgresql://[user@]host[:port]/database")
                   .arg(text));
  if (!url.password().isEmpty())
    return bad(
        QStringLiteral("the server address must not hold a password; put it in the "
                       "password file (~/.pgpass or PGPASSFILE)"));
  ServerAddress a;
  if (!url.host().isEmpty()) a.host = url.host();
  a.port = url.port(5432);
  a.user = url.userName();
  a.database = url.path().mid(1);
  if (a.database.isEmpty() || a.database.contains(QLatin1Char('/')))
    return bad(QStringLiteral("the server address '%1' names no database").arg(text));
  if (url.hasQuery() || url.hasFragment())
    return bad(QStringLiteral("the server address '%1' has parts we do not read").arg(text));
  return a;
}

// Rebuilds the address in the form parse reads, without a user part when the user is empty.
QString ServerAddress::text() const {
  QUrl url;
  url.setScheme(QStringLiteral("postgresql"));
  url.setHost(host);
  url.setPort(port);
  if (!user.isEmpty()) url.setUserName(user);
  url.setPath(QLatin1Char('/') + database);
  return url.toString();
}

// Passing nullopt clears the choice, so folderServer falls back to the folder's server.ini again.
void setCatalogueServer(const std::optional<ServerAddress>& server) {
  explicitServer() = server;
  explicitSet() = server.has_value();
}

// Only an address set through setCatalogueServer; never one read from a file.
std::optional<ServerAddress> givenCatalogueServer() {
  return explicitSet() ? explicitServer() : std::nullopt;
}

std::optional<ServerAddress> catalogueServer() {
  return folderServer(veri_dizini());
}

// An explicit choice wins over the file. No server.ini means no server, so the tables stay in
// files. A file whose "server" value is missing or does not parse throws, naming the file.
std::optional<ServerAddress> folderServer(const QString& veriDizini) {
  if (explicitSet()) return explicitServer();
  const QString path = settingPath(veriDizini);
  if (!QFileInfo::exists(path)) return std::nullopt;
  QSettings s(path, QSettings::IniFormat);
  const QString text = s.value(QStringLiteral("server")).toString();
  QString why;
  auto server = ServerAddress::parse(text, &why);
  if (!server)
    throw DatabaseError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), why));
  return server;
}

// nullopt removes the setting file, so the folder goes back to table files.
void saveFolderServer(const QString& veriDizini, const std::optional<ServerAddress>& server) {
  const QString path = settingPath(veriDizini);
  if (!server) {
    QFile::remove(path);
    return;
  }
  QSettings s(path, QSettings::IniFormat);
  s.setValue(QStringLiteral("server"), server->text());
  s.sync();
  if (s.status() != QSettings::NoError)
    throw DatabaseError(
        QStringLiteral("%1: cannot write the server setting").arg(QDir::toNativeSeparators(path)));
}

QString sharedSchema() {
  return QStringLiteral("kartelon");
}

// E.g. code "A01" gives "isyeri_A01". The callers here check the code with isyeri_kodu_gecerli
// before using the name for a schema.
QString companySchema(const QString& kodu) {
  return QStringLiteral("isyeri_") + kodu;
}

// An empty result means the table stays in its file. aktif and g_ayar are never on the server. A
// shared table goes to the server only when the folder is the data folder itself. A company table
// goes to the server only when the folder is a direct child of the data folder, is not the
// template folder, and has a valid company code as its name.
QString schemaFor(const QString& folder, const TableDef& def) {
  if (def.id == TableId::aktif || def.id == TableId::g_ayar) return {};
  const QString data = clean(veri_dizini());
  const QString here = clean(folder);
  if (def.shared) return here == data ? sharedSchema() : QString();
  const QFileInfo info(here);
  if (clean(info.path()) != data || info.fileName() == QFileInfo(sablon_klasoru()).fileName())
    return {};
  return isyeri_kodu_gecerli(info.fileName()) ? companySchema(info.fileName()) : QString();
}

// On a server, a company counts as existing when its schema holds barbilgi; otherwise when its
// folder exists.
bool companyDataExists(const QString& kodu) {
  if (const auto server = catalogueServer())
    return schemaExists(*server, companySchema(kodu), tableDef(TableId::barbilgi).name);
  return QFileInfo(isyeri_klasoru(kodu)).isDir();
}

QString companyDataPlace(const QString& kodu) {
  if (const auto server = catalogueServer())
    return server->text() + QLatin1Char('/') + companySchema(kodu);
  return QDir::toNativeSeparators(isyeri_klasoru(kodu));
}

// Does nothing without a server. A schema that already holds barbilgi is left as it is, so calling
// this twice is harmless.
void createCompanySchema(const QString& kodu) {
  const auto server = catalogueServer();
  if (!server) return;
  if (!isyeri_kodu_gecerli(kodu))
    throw DatabaseError(
        QStringLiteral("isyeri: Company code '%1' is not a plain folder name").arg(kodu));
  if (schemaExists(*server, companySchema(kodu), tableDef(TableId::barbilgi).name)) return;
  layOut(*server, sharedSchema(), schemaStatements(companySchema(kodu), false),
         QStringLiteral("isyeri"));
}

bool catalogueExists(const ServerAddress& server) {
  return schemaExists(server, sharedSchema(), tableDef(TableId::isyeri).name);
}

// Refuses a server whose shared schema already holds isyeri, so an existing catalogue is never
// laid out again.
void createEmptyCatalogue(const ServerAddress& server) {
  if (schemaExists(server, sharedSchema(), tableDef(TableId::isyeri).name))
    throw DatabaseError(QStringLiteral("%1 already holds a catalogue").arg(server.text()));
  layOut(server, sharedSchema(), schemaStatements(sharedSchema(), true), server.text());
}

namespace {

// Returns -1 when the query yields no row.
qint64 countRows(TableFile& file, const TableDef& def, const QString& label) {
  QSqlQuery q =
      file.prepare(QStringLiteral("SELECT count(*) FROM %1").arg(quoteName(def.name)), label);
  TableFile::run(q, label);
  return q.next() ? q.value(0).toLongLong() : -1;
}

// The value of a column read from the file in the form the server stores it.
QVariant serverValue(const FieldDef& f, const QVariant& v) {
  // A null becomes a null of string type so the bound value carries a type. Logical values stored
  // as 0/1 in the file become bool.
  if (!v.isValid() || v.isNull()) return QVariant(QMetaType(QMetaType::QString));
  switch (f.type) {
    case FieldType::Logical:
      return v.toLongLong() != 0;
    case FieldType::Number:
      return v.toDouble();
    case FieldType::Short:
    case FieldType::Integer:
    case FieldType::Counter:
      return v.toLongLong();
    default:
      return v.toString();
  }
}

// Copies only the columns present in the file, so an older file without later fields (e.g. the
// symbol options) still copies and the server keeps its defaults for the rest. Reading in rowid
// order keeps the file's insertion order. Every insert stays in one batch (INT_MAX), which is
// rolled back whole on any error. The file's row count is taken before copying and the server's
// count after endBatch.
CopiedTable copyTable(const QString& fromFile, const ServerAddress& server, const QString& schema,
                      const TableDef& def, const QString& place) {
  auto from = TableFile::openFile(fromFile, place);
  auto to = TableFile::openOnServer(server, schema, def.name, place);
  const QSet<QString> present = from->columns(def.name);
  std::vector<FieldDef> fields;
  QStringList cols, marks;
  for (const FieldDef& f : def.fields)
    if (present.contains(f.name.toLower())) {
      fields.push_back(f);
      cols << quoteName(f.name);
      marks << QStringLiteral("?");
    }
  CopiedTable out{place, countRows(*from, def, place), 0};
  QSqlQuery read = from->prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                     .arg(cols.join(QLatin1String(", ")), quoteName(def.name)),
                                 place);
  read.setForwardOnly(true);
  TableFile::run(read, place);
  QSqlQuery write = to->prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(quoteName(def.name), cols.join(QLatin1String(", ")),
                                         marks.join(QLatin1String(", "))),
                                place);
  to->beginBatch(INT_MAX);
  try {
    while (read.next()) {
      for (int i = 0; i < static_cast<int>(fields.size()); ++i)
        write.bindValue(i, serverValue(fields[i], read.value(i)));
      TableFile::run(write, place);
      to->wrote();
    }
    read.finish();
    write.finish();
    // E.g. if sqlite_sequence says 120 and the highest copied counter is 97, the sequence is set
    // to 121 with is_called false, so the next new row gets 121.
    if (const FieldDef* counter = def.counter();
        counter && present.contains(counter->name.toLower())) {
      // The next counter continues after the highest the file ever gave, deleted rows included.
      qint64 next = 0;
      QSqlQuery seq(from->database());
      seq.prepare(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"));
      seq.addBindValue(def.name);
      if (seq.exec() && seq.next()) next = seq.value(0).toLongLong();
      seq.finish();
      QSqlQuery set = to->prepare(
          QStringLiteral("SELECT setval(pg_get_serial_sequence(?, ?), "
                         "GREATEST(?, COALESCE((SELECT max(%1) FROM %2), 0)) + 1, false)")
              .arg(quoteName(counter->name), quoteName(def.name)),
          place);
      set.addBindValue(quoteName(def.name));
      set.addBindValue(counter->name);
      set.addBindValue(next);
      TableFile::run(set, place);
      set.finish();
    }
  } catch (...) {
    to->database().rollback();
    throw;
  }
  to->endBatch();
  out.onServer = countRows(*to, def, place);
  return out;
}

}  // namespace

std::vector<CopiedTable> copyFolderToServer(const QString& veriDizini, const ServerAddress& server,
                                            const std::function<void(const QString&)>& step) {
  const QDir data(veriDizini);
  const TableDef& isyeri = tableDef(TableId::isyeri);
  if (!QFileInfo(data.filePath(isyeri.fileName)).isFile())
    throw DatabaseError(QStringLiteral("%1: no program folder's data here (%2 is missing)")
                            .arg(QDir::toNativeSeparators(veriDizini), isyeri.fileName));
  if (!catalogueExists(server)) createEmptyCatalogue(server);
  {
    // Scoped so this connection is closed before copying starts.
    auto shared = TableFile::openOnServer(server, sharedSchema(), isyeri.name, server.text());
    if (countRows(*shared, isyeri, server.text()) > 0)
      throw DatabaseError(QStringLiteral("%1 already holds companies; copy into an empty catalogue")
                              .arg(server.text()));
  }
  std::vector<CopiedTable> out;
  if (step) step(isyeri.name);
  out.push_back(
      copyTable(data.filePath(isyeri.fileName), server, sharedSchema(), isyeri, isyeri.name));
  const QString templ = QFileInfo(sablon_klasoru()).fileName();
  // Company folders in name order. The template folder, invalid codes and folders lacking any
  // non-shared table file are skipped.
  for (const QString& kodu : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    if (kodu == templ || !isyeri_kodu_gecerli(kodu)) continue;
    const QDir folder(data.filePath(kodu));
    bool complete = true;
    for (const TableDef& t : tables())
      if (!t.shared && !QFileInfo(folder.filePath(t.fileName)).isFile()) complete = false;
    if (!complete) continue;
    const QString schema = companySchema(kodu);
    // Stops at the first company already on the server. Companies copied before it stay on the
    // server.
    if (schemaExists(server, schema, tableDef(TableId::barbilgi).name))
      throw DatabaseError(
          QStringLiteral("%1 already holds the company '%2'").arg(server.text(), kodu));
    layOut(server, sharedSchema(), schemaStatements(schema, false), kodu);
    for (const TableDef& t : tables()) {
      if (t.shared) continue;
      const QString place = kodu + QLatin1Char('/') + t.name;
      if (step) step(place);
      out.push_back(copyTable(folder.filePath(t.fileName), server, schema, t, place));
    }
  }
  return out;
}
