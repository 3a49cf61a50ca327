#pragma once
// Each verb is a thin shell over the library calls the windows use. A verb gets its own arguments
// (without the verb name), prints results to `out` and problems to `err`.

#include <QStringList>
#include <QTextStream>

using VerbFunction = int (*)(const QStringList& args, QTextStream& out, QTextStream& err);

int verb_barcode(const QStringList& args, QTextStream& out, QTextStream& err);
int verb_generate(const QStringList& args, QTextStream& out, QTextStream& err);
int verb_language(const QStringList& args, QTextStream& out, QTextStream& err);
int verb_print(const QStringList& args, QTextStream& out, QTextStream& err);
int verb_backup(const QStringList& args, QTextStream& out, QTextStream& err);
int verb_restore(const QStringList& args, QTextStream& out, QTextStream& err);
int verb_import(const QStringList& args, QTextStream& out, QTextStream& err);
int verb_export(const QStringList& args, QTextStream& out, QTextStream& err);
int verb_stock(const QStringList& args, QTextStream& out, QTextStream& err);
int verb_server_init(const QStringList& args, QTextStream& out, QTextStream& err);
int verb_migrate(const QStringList& args, QTextStream& out, QTextStream& err);
int verb_migrate_paradox(const QStringList& args, QTextStream& out, QTextStream& err);
