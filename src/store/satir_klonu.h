#pragma once
// The record copy of the barcode list: the current record is written to the record-copy file
// "xml_satir_klonla.xml" in the program's "xml" folder and read back into a new record, which
// repeats every value of the original except its record number and its empty or zero values
// (those keep the new record's defaults).
//
// The file: root element "xml_satir_klonla" with one child "row_fhrkt" holding one element per
// field of the cursor, in field order, named by the field name in lower case, with the field's
// text ("True"/"False" for logical fields, empty for an empty field); no XML declaration.

#include <QString>

class Dataset;
class TData;

QString satir_klonu_dosyasi();  // xml_dizini()/xml_satir_klonla.xml

// Writes the current record of `ds` to `dosya`, replacing it whole or not at all. Throws
// DatabaseError naming the file when it cannot be written.
void satiri_dosyaya_yaz(Dataset& ds, const QString& dosya);
// Inserts a new record into `ds` from `dosya` (its defaults first) and saves it. Throws
// DatabaseError naming the file when it is missing or not a record-copy file.
void satiri_dosyadan_ekle(Dataset& ds, const QString& dosya);

// The list's clone command over bar_bilgi. Returns false after telling the user that there is
// no record to copy. A file that cannot be written stops the clone with its error: an older copy
// on disk is never inserted in its place.
bool aktif_satiri_klonla(TData& data);
