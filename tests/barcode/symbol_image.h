#pragma once
// Helpers for the barcode tests: draw a renderer's symbol into an image at a chosen resolution,
// and ask zint (an independent encoder) for the module sequence of the same data.

#include <QImage>
#include <QString>
#include <QStringList>

#include "barcode/renderer.h"

// Draws the renderer's current symbol into a fresh image of `dpi` dots per inch: margins of
// `quietModules` modules on every side (the quiet zone) and bars `barLength` pixels long (half an
// inch when 0), in the renderer's orientation. Leaves the renderer without an explicit canvas.
QImage renderSymbol(TFTBarcodeRenderer& renderer, int dpi, int quietModules = 12,
                    int barLength = 0);

// An image of `dpi` dots per inch (QImage keeps resolution as dots per metre).
QImage imageAtDpi(int width, int height, int dpi);

// zint's module sequence ("1" bar, "0" space) for barcode type `type`, without trailing spaces;
// empty when zint refuses the data.
QString zintModules(int type, const QByteArray& data, const QStringList& extraArgs = {});
