#pragma once
// Case-blind comparison of catalogue texts: one folding of the Turkish alphabet used by the list
// filter, the filter verbs, the barcode search and both storage back ends.
//
// A to Z fold to a to z; Ç Ğ Ö Ş Ü to ç ğ ö ş ü; and the four i letters (I ı İ i) are one letter,
// because a text typed without Turkish keys writes I for İ and ı alike ("ICINDEKILER"), and a
// search must find it whichever way it was written. Other letters are left as they are, so that
// the database (which folds nothing else) and this code always agree.

#include <QString>

// `text` folded for comparison.
QString foldCase(const QString& text);

// The SQL expression that folds `column` (quoted) exactly as foldCase does, with the databases'
// own functions only (lower, replace): both back ends can index it.
QString foldedSql(const QString& column);
