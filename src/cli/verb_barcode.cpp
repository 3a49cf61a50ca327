#include "verbs.h"

int verb_barcode(const QStringList&, QTextStream&, QTextStream& err) {
  err << "kartelon barcode: not available in this build yet\n";
  return 2;
}
