#pragma once
// What several verbs share.

#include <QString>
#include <QTextStream>
#include <functional>
#include <memory>

#include "store/veri_kilidi.h"

class TData;

// The shared tables open and an active company chosen, as the start-up leaves them. A folder
// with no company yet gets the default company; with several and none active the user must
// choose one in the program (DatabaseError).
void isyerini_hazirla(TData& data);

// Holds the data folder of program folder `root` open for the verb's run (VeriKilidi), in
// `kilit`. False, after saying why on `err` as "kartelon <fiil>: ...", when a restore is running
// on it. A program folder that does not exist yet needs no lock and gets none.
bool veri_klasorunu_tut(const QString& root, const char* fiil, QTextStream& err,
                        std::unique_ptr<VeriKilidi>& kilit);

// Takes "--server ADDRESS" (or "--server=ADDRESS") out of `args` and makes that server the
// catalogue of the run. An empty string when there was none or it was taken; else what is wrong
// with it (a bad option: exit 2).
QString sunucu_secenegi(QStringList& args);

// Progress of long work on standard error, when it is a terminal; an empty function otherwise.
// The line is redrawn in place at most a few times a second and ends with the last call.
std::function<void(int yapilan, int toplam)> terminal_ilerlemesi(QTextStream& err,
                                                                 const QString& ne);

// One progress line: "<what> 1200/100000 (1%), 350/s, 4:42 left" after `gecenMs` milliseconds;
// the rate and the time left once there is something to measure them by, the time taken at the end.
QString ilerleme_satiri(const QString& ne, int yapilan, int toplam, qint64 gecenMs);
