#include "verbs.h"

int verb_generate(const QStringList&, QTextStream&, QTextStream& err) {
  err << "kartelon generate: not available in this build yet\n";
  return 2;
}
