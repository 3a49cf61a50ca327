/*
 * Builds the 85 column letters, A to CG, once; sutun_numarasi gives 0 for any absent text because
 * indexOf returns -1.
 */
#include "sutun.h"

const QStringList& sutun_harfleri() {
  static const QStringList harfler = [] {
    QStringList l;
    for (char c = 'A'; c <= 'Z'; ++c) l << QString(QLatin1Char(c));
    for (char on : {'A', 'B', 'C'})
      for (char c = 'A'; c <= (on == 'C' ? 'G' : 'Z'); ++c)
        l << QString(QLatin1Char(on)) + QLatin1Char(c);
    return l;
  }();
  return harfler;
}

int sutun_numarasi(const QString& harfler) {
  return static_cast<int>(sutun_harfleri().indexOf(harfler)) + 1;
}
