#pragma once
// Filter texts as the barcode list builds them, e.g.  Grubu='B' AND Numarasi='869*'
//
//   filter  := clause { AND clause }
//   clause  := field op value
//   op      := = | <> | >= | <= | > | <
//   value   := 'quoted text' | True | False | number
//
// A quoted text ending in '*' after = or <> is a prefix match. Values of number fields are read as
// numbers, of logical fields as True/False; an empty field counts as "", 0 or false. The result is
// a WHERE clause whose values are all bound, never spliced.
//
// Malformed texts raise DatabaseError with the database layer's wording, which the error handler
// explains to the user: "Unterminated string constant", "Arithmetic in filter expressions not
// supported", "Filter expression incorrectly formed". The filter text itself is never echoed.

#include <QString>
#include <QVariantList>

#include "dialect.h"
#include "schema.h"

struct SqlCondition {
  QString where;  // empty: no condition
  QVariantList values;
};

// Parses `text` against the fields of `table`; `label` prefixes error messages (the dataset name).
// The condition is written for `dialect`'s back end.
SqlCondition parseFilter(const QString& text, const TableDef& table, const QString& label,
                         bool caseBlind, const Dialect& dialect = sqliteDialect());
