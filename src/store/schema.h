#pragma once
// The six tables, their files, fields and types, and the datasets that open them. Everything that
// knows a field name or type reads it from here; nothing else declares a table.
//
// Storage mapping (SQLite, one file per table):
//   text(n) -> TEXT (values longer than n are cut when assigned), number -> REAL,
//   short/integer -> INTEGER, logical -> INTEGER 0/1, date -> TEXT "yyyy-MM-dd",
//   time -> TEXT "HH:mm:ss", memo -> TEXT, counter -> INTEGER PRIMARY KEY AUTOINCREMENT.
// An empty field is NULL.
//
// Every table also has the record version column "KAYIT_SURUMU" (integer, NULL reads as 0): each
// save through a cursor raises it by one and is refused when it no longer holds the value the
// edit started from, so two stations editing the same record cannot overwrite each other
// silently. No dataset declares it; the cursors keep it beside their fields.

#include <QString>
#include <QStringList>
#include <vector>

enum class FieldType { Text, Number, Short, Integer, Logical, Date, Time, Memo, Counter };

struct FieldDef {
  QString name;
  FieldType type = FieldType::Text;
  int size = 0;  // characters, for Text only
};

struct IndexDef {
  QString name;
  QString field;
  bool noCase = false;  // over the folded text (case_fold.h): case-blind filters use it
};

enum class TableId { isyeri, aktif, g_ayar, barbilgi, bardzyn, bardzyn_dty };

struct TableDef {
  TableId id;
  QString name;      // table name inside the file and in ALTER TABLE statements
  QString fileName;  // the file in its folder, e.g. "barbilgi.DB"
  bool shared;       // true: in the data folder; false: in a company folder
  std::vector<FieldDef> fields;
  std::vector<IndexDef> indexes;
  std::vector<QString> retiredIndexes = {};  // made by older versions; dropped on open

  const FieldDef* field(const QString& name) const;  // case-blind; nullptr when absent
  const FieldDef* counter() const;                   // the counter field, if any
  const FieldDef* version() const;                   // the record version column, if any
};

// The name of the record version column.
inline const QString recordVersionField = QStringLiteral("KAYIT_SURUMU");

// All tables, in the order of TableId.
const std::vector<TableDef>& tables();
const TableDef& tableDef(TableId id);
// Case-blind lookup by table name ("barbilgi") or file name ("barbilgi.DB"); nullptr when unknown.
const TableDef* findTable(const QString& nameOrFile);

// The design table's options of two-dimensional symbols (error correction, size, shape,
// columns), the last fields of "bardzyn"; an empty field is the symbology's own choice. Tables
// written before them gain them when they are opened (tablo_yukseltme.h).
const std::vector<FieldDef>& sembolSecenegiAlanlari();

// The SQL type a field is stored as.
QString sqlType(FieldType type);

// Creates an empty table file at path with every field and index of def. Refuses to touch an
// existing file (throws DatabaseError); callers decide whether that is an error.
void createTableFile(const QString& path, const TableDef& def);

// How a grid shows a declared field.
struct FieldCaption {
  QString field;
  QString caption;
  bool centred = false;
  bool visible = true;
};

enum class DatasetId {
  isyeri,
  aktif,
  g_ayar,
  bar_bilgi,
  bar_bilgi2,
  bar_bilgi_arama,
  bar_dzyn,
  bar_dzyn2,
  bar_dzyn_dty
};

struct DatasetDef {
  DatasetId id;
  QString name;  // "bar_bilgi"; also the prefix of its error messages
  TableId table;
  QStringList fields;  // declared fields in declaration order; empty means every field of the table
  std::vector<FieldCaption> captions;  // only the fields whose grid look differs from the default
  bool caseBlindFilter = false;        // filter texts compare without case
};

const std::vector<DatasetDef>& datasetDefs();
const DatasetDef& datasetDef(DatasetId id);
// The declared fields of a dataset, resolved against its table.
std::vector<FieldDef> declaredFields(const DatasetDef& def);
