#include "verbs.h"

int verb_print(const QStringList&, QTextStream&, QTextStream& err) {
  err << "kartelon print: not available in this build yet\n";
  return 2;
}
