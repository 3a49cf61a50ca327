#pragma once
// Reading bars back out of drawn images, and comparing element sequences with zint's (which
// draws some symbologies with other wide-to-narrow ratios than ours).

#include <QImage>
#include <QString>
#include <vector>

#include "barcode/geometry.h"

// Lengths of the dark and light runs along row `y`, from the first dark pixel to the last (bar
// first).
std::vector<int> rowRuns(const QImage& image, int y);
// The same runs as a module string ("1" bar, "0" space), each run divided by `module` pixels.
QString rowModules(const QImage& image, int y, int module);
// A module string as narrow and wide elements: "n" for a one-module run, "w" for a longer one.
QString narrowWide(const QString& modules);
// The image turned back so that a symbol drawn in `orientation` reads left to right.
QImage upright(const QImage& image, TFTBarcodeOrientation orientation);
