#pragma once
// Copies and checks of whole table files, for backup and restore.
//
// A table is copied through SQLite's online backup: the pages are read under one read lock, so
// the copy is the table as one committed state, even while this or another process writes to it
// (a raw file copy could catch a write half done). The copy is written without a journal and
// synced before it counts: it lives in a working folder until the caller moves it into place.

#include <QString>
#include <QStringList>

struct TableDef;

// True when the file starts with SQLite's header (a table file of ours, whatever its name).
bool sqlite_dosyasi_mi(const QString& yol);

// Copies the table file `kaynak` to `hedef` (replaced) as one consistent snapshot and syncs it.
// `kaynak_salt_okunur` opens the source read-only, so a backup being restored is never touched;
// the live data is opened for writing so that a journal left by a crash is rolled back first.
// Throws DatabaseError "<kaynak>: <reason>" or "<hedef>: <reason>".
void tabloyu_kopyala(const QString& kaynak, const QString& hedef, bool kaynak_salt_okunur);

// Checks a table file before it is restored: it opens as a database, passes PRAGMA
// integrity_check and holds the table `def` with every field a dataset declares on it. Returns the
// problems found (empty when the file is sound), each naming the file. Never writes to the file.
// With `eksik_alanlar` the declared fields the table lacks (a table of an older version) are
// listed there instead of counting as problems.
QStringList tabloyu_denetle(const QString& yol, const TableDef& def,
                            QStringList* eksik_alanlar = nullptr);

// Brings a copied table file of an older version up to date: adds each of `alanlar` with the
// type a new table file gives it, as the start-up's upgrade does for the tables in use. Throws
// DatabaseError "<yol>: <reason>".
void eksik_alanlari_ekle(const QString& yol, const TableDef& def, const QStringList& alanlar);

// Writes the table `def` of the catalogue server, as the program's folder `klasor` names it, into
// a new table file `hedef` of the folder layout (every field, counters and record versions
// kept), from one snapshot of the table, and syncs it. A backup of a server catalogue is then the
// same folder of table files as a backup of a data folder. Throws DatabaseError.
void sunucu_tablosunu_yaz(const QString& klasor, const TableDef& def, const QString& hedef);
