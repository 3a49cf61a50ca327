#pragma once
// File-system steps that backup and restore rely on: whole copies, renames that either happen or
// not, and syncs that put a file or a folder's entries on disk before the next step counts on them.
// Failures throw DatabaseError naming the path and the system's reason.

#include <QString>
#include <QStringList>

// Forces a file's data, or a folder's list of entries, to disk.
void diske_yaz(const QString& yol);

// Copies a file whole (replacing `hedef`) and syncs the copy.
void dosyayi_kopyala(const QString& kaynak, const QString& hedef);

// Renames a file or folder in one step; an existing file `hedef` is replaced. Both must be on the
// same file system.
void yeniden_adlandir(const QString& kaynak, const QString& hedef);

// Creates a folder and any missing parents.
void klasor_olustur(const QString& yol);

// The regular files directly in `klasor` (no sub-folders), sorted by name, without SQLite's
// journal files: a table's journal belongs to the table and is never copied on its own.
QStringList ust_duzey_dosyalari(const QString& klasor);

// True for a journal file beside a table ("barbilgi.DB-journal", "-wal", "-shm").
bool gunluk_dosyasi_mi(const QString& ad);

// Why writing into `klasor` failed, in the words the user reads: the target is read-only, has no
// room left, or the system's own `neden`.
QString yazma_hatasi_nedeni(const QString& klasor, const QString& neden);
