#pragma once
// The data module's query for table changes (the product's genel_sorgu_Q). It runs one statement
// at a time, of the two shapes the upgrade steps use:
//   ALTER TABLE <table> ADD <field>  <type>;      type: BOOLEAN, FLOAT, INTEGER, SMALLINT,
//   ALTER TABLE <table> DROP <field>;                   VARCHAR(n), CHAR(n), DATE, TIME, MEMO
// The statement is parsed, never passed on: <table> must be one of the six tables and names the
// table file of that name in DatabaseName(); <field> is a plain name. Anything else is refused
// with DatabaseError. Adding an existing field or dropping a missing one fails with the
// database's own message.
//
//   Data->genel_sorgu_Q.Close();
//   Data->genel_sorgu_Q.setDatabaseName(veri_dizini());
//   Data->genel_sorgu_Q.SQL = "ALTER TABLE g_ayar DROP MEMO2;  ";
//   Data->genel_sorgu_Q.ExecSQL();

#include <QString>

class SchemaQuery {
 public:
  QString SQL;

  const QString& DatabaseName() const { return folder_; }
  void setDatabaseName(const QString& folder) { folder_ = folder; }
  void ExecSQL();
  // The query holds nothing open between statements; Close empties nothing but keeps the shape
  // of the product's calls.
  void Close() {}
  bool Active() const { return false; }

 private:
  QString folder_;
};
