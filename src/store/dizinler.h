#pragma once
// The program folder and the folders below it.
//
// program_dizini is, in order: the folder given by program_dizinini_ata (the --root option), the
// KARTELON_HOME environment variable, the executable's folder when it holds "DATA" or may create
// it, else ~/.local/share/kartelon. It is resolved on first use and kept for the run.
//
//   program_dizini/DATA             veri_dizini: isyeri.DB, aktif.db, g_ayar.DB, one folder per
//                                   company
//   program_dizini/DATA/freedb      sablon_klasoru: empty company tables, copied into new companies
//   program_dizini/Images           resim_dizini; Images/symbols is simge_dizini
//   program_dizini/Help, Help/Lang  yardim_dizini, dil_dizini
//   program_dizini/backups          yedek_klasoru: default backup target
//   program_dizini/xml              xml_dizini: the record-copy file
//
// Paths use '/' and carry no trailing separator.

#include <QString>

void program_dizinini_ata(const QString& folder);  // empty: resolve again on next use
QString program_dizini();
QString veri_dizini();
QString sablon_klasoru();
QString resim_dizini();
QString simge_dizini();
QString yardim_dizini();
QString dil_dizini();
QString yedek_klasoru();
QString xml_dizini();

// A symbol is stored by its file name in simge_dizini: a plain name, without '/' or '\\', and
// neither "." nor "..", so it cannot name a file outside that folder.
bool simge_adi_gecerli(const QString& ad);

// The folder of a company: the sub-folder of veri_dizini named by its code. The code is used as
// stored; isyeri_kodu_temizle (isyeri_kodu.h) keeps stored codes to plain folder names.
QString isyeri_klasoru(const QString& kodu);

// First completes a restore that was cut off (geri_yukleme.h). Then what an installer would ship,
// made on first start: the folders above, empty shared tables in DATA, empty company tables in
// DATA/freedb, the symbol pictures and the built-in language file. Existing files are never
// overwritten. Throws DatabaseError when a folder, a table or a file
// cannot be made.
void layOutProgramFolder(const QString& root);
