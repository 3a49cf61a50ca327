#pragma once
// The catalogue on a PostgreSQL server instead of the data folder.
//
// Layout on the server: the shared company table `isyeri` in the schema "kartelon", and one schema
// per company, "isyeri_" + its code, holding `barbilgi`, `bardzyn` and `bardzyn_dty`. The active
// company (`aktif`) and the general settings (`g_ayar`) belong to one workstation and stay in its
// local data folder, so one station switching company does not switch the others.
//
// Which server: the `--server` option of a verb (setCatalogueServer), else the setting file
// "server.ini" in the data folder (written by `kartelon migrate` and `kartelon server-init
// --root`), else none: every table is a file in the data folder. The password is never stored
// by us: the client library reads it from the standard password file (~/.pgpass or PGPASSFILE).
//
// The program keeps addressing tables by folder: a table of the data folder or of a company folder
// below it is found on the server when one is set; everything else (the template folder, backup
// folders) stays a file.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

struct TableDef;

struct ServerAddress {
  QString host = QStringLiteral("localhost");
  int port = 5432;
  QString database;
  QString user;  // empty: the client library's default (the login name)

  // "postgresql://[user@]host[:port]/database". A password in the text is refused: it belongs
  // in the password file. Returns nullopt and sets `error` on a bad text.
  static std::optional<ServerAddress> parse(const QString& text, QString* error);
  QString text() const;  // the form parse reads
  bool operator==(const ServerAddress& other) const = default;
};

// Sets the server for this process (the --server option); nullopt goes back to the data folder's
// setting.
void setCatalogueServer(const std::optional<ServerAddress>& server);
// The server the catalogue of the current program folder lives on; nullopt: the data folder.
// DatabaseError when the setting file cannot be read.
std::optional<ServerAddress> catalogueServer();
// The server the data folder `veriDizini` works on: the process's, else the folder's setting.
std::optional<ServerAddress> folderServer(const QString& veriDizini);
// The server set for this process, if any (not the folder's setting).
std::optional<ServerAddress> givenCatalogueServer();
// Writes (or with nullopt removes) the setting of the data folder `veriDizini`.
void saveFolderServer(const QString& veriDizini, const std::optional<ServerAddress>& server);

QString sharedSchema();                      // "kartelon"
QString companySchema(const QString& kodu);  // "isyeri_" + kodu
// The schema holding table `def` of `folder` on the catalogue server; empty when it is a file.
QString schemaFor(const QString& folder, const TableDef& def);

// Whether the company with this code has its tables: its schema on the server, else its folder.
bool companyDataExists(const QString& kodu);
// Where they are, for messages: the folder's native path, or the server and schema.
QString companyDataPlace(const QString& kodu);
// Lays out empty company tables in the company's schema (when it is missing) on the catalogue
// server. DatabaseError when the server refuses.
void createCompanySchema(const QString& kodu);
// Lays out an empty catalogue: the shared schema with an empty `isyeri`. An existing catalogue is
// refused (DatabaseError), nothing of it is touched.
void createEmptyCatalogue(const ServerAddress& server);
// True when the server holds a catalogue (the shared schema with `isyeri`).
bool catalogueExists(const ServerAddress& server);

// One table copied by copyFolderToServer: its records in the folder and on the server afterwards.
struct CopiedTable {
  QString place;  // "isyeri", "Veriler/barbilgi"
  qint64 inFolder = 0;
  qint64 onServer = 0;
};
// Copies the catalogue of the data folder `veriDizini` into `server`: `isyeri` and every company
// folder (a sub-folder named by a valid code holding the company tables), each company into a
// schema of its own, with their counters (so `aktif` and the records' links still match) and the
// next counter values. The server must hold no companies yet; an empty catalogue is laid out when
// missing. Each table is one transaction. `step` is told each table as it starts.
// DatabaseError on a failure; the counts are for the caller to compare.
std::vector<CopiedTable> copyFolderToServer(const QString& veriDizini, const ServerAddress& server,
                                            const std::function<void(const QString&)>& step = {});
