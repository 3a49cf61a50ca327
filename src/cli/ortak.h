#pragma once
// What several verbs share.

#include <QString>
#include <QTextStream>
#include <functional>

class TData;

// The shared tables open and an active company chosen, as the start-up leaves them. A folder
// with no company yet gets the default company; with several and none active the user must
// choose one in the program (DatabaseError).
void isyerini_hazirla(TData& data);

// Progress of long work on standard error, when it is a terminal; an empty function otherwise.
// The line is redrawn in place at most a few times a second and ends with the last call.
std::function<void(int yapilan, int toplam)> terminal_ilerlemesi(QTextStream& err,
                                                                 const QString& ne);

// One progress line: "<what> 1200/100000 (1%), 350/s, 4:42 left" after `gecenMs` milliseconds;
// the rate and the time left once there is something to measure them by, the time taken at the end.
QString ilerleme_satiri(const QString& ne, int yapilan, int toplam, qint64 gecenMs);
