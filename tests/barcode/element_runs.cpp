/*
 * Reads drawn bars back for tests: rowRuns measures dark and light runs along one row, rowModules
 * scales those runs to a module string, narrowWide collapses that string into narrow and wide
 * elements, and upright turns a rotated image back first.
 */
#include "element_runs.h"

#include <QTransform>

namespace {

bool dark(const QImage& image, int x, int y) {
  return qGray(image.pixel(x, y)) < 128;
}

}  // namespace

std::vector<int> rowRuns(const QImage& image, int y) {
  // An all-light row leaves first past last, so no runs are returned.
  int first = 0, last = image.width() - 1;
  while (first <= last && !dark(image, first, y)) ++first;
  while (last >= first && !dark(image, last, y)) --last;
  std::vector<int> runs;
  for (int x = first; x <= last; ++x) {
    if (x == first || dark(image, x, y) != dark(image, x - 1, y))
      runs.push_back(1);
    else
      ++runs.back();
  }
  return runs;
}

QString rowModules(const QImage& image, int y, int module) {
  QString out;
  bool bar = true;
  for (int run : rowRuns(image, y)) {
    // A 5-pixel run at module 2 gives 2.5, which qRound makes 3 modules.
    out += QString(qRound(double(run) / module), bar ? QLatin1Char('1') : QLatin1Char('0'));
    bar = !bar;
  }
  return out;
}

QString narrowWide(const QString& modules) {
  QString out;
  for (qsizetype i = 0; i < modules.size();) {
    qsizetype j = i;
    while (j < modules.size() && modules[j] == modules[i]) ++j;
    out += j - i == 1 ? QLatin1Char('n') : QLatin1Char('w');
    i = j;
  }
  return out;
}

QImage upright(const QImage& image, TFTBarcodeOrientation orientation) {
  // Each orientation step turns the symbol a quarter counter-clockwise; turn it back clockwise.
  return image.transformed(QTransform().rotate(90.0 * int(orientation)));
}
