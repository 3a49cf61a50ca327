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

// Progress of long work on standard error ("<what> 1200/100000 (1%)"), when it is a terminal;
// an empty function otherwise.
std::function<void(int yapilan, int toplam)> terminal_ilerlemesi(QTextStream& err,
                                                                 const QString& ne);
