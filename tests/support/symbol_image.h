#pragma once
// Shared helpers for the symbology tests: draw a renderer's symbol into an image at a chosen
// resolution, read it back in every orientation and resolution, and ask zint (an independent
// encoder) for the module sequence of the same data.

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <vector>

#include "barcode/renderer.h"
#include "decode.h"

// Draws the renderer's current symbol into a fresh image of `dpi` dots per inch: margins of
// `quietModules` modules on every side (the quiet zone) and bars `barLength` pixels long (half an
// inch when 0), in the renderer's orientation. Leaves the renderer without an explicit canvas.
QImage renderSymbol(TFTBarcodeRenderer& renderer, int dpi, int quietModules = 12,
                    int barLength = 0);

// Draws the renderer's symbol in each of the four orientations at each resolution of `dpis` and
// reads it back with the independent reader; `check` sees what was found, inside a trace that
// names the resolution and orientation. Leaves the renderer in normal orientation.
void decodeInEveryOrientation(TFTBarcodeRenderer& renderer, std::initializer_list<int> dpis,
                              const std::function<void(const std::vector<DecodedSymbol>&)>& check,
                              const DecodeOptions& read = {});
// The usual check: exactly one symbol, of zxing's `format`, reading `text`.
void expectOneSymbol(const std::vector<DecodedSymbol>& found, const QString& format,
                     const QString& text);

// An image of `dpi` dots per inch (QImage keeps resolution as dots per metre).
QImage imageAtDpi(int width, int height, int dpi);

// zint's module sequence ("1" bar, "0" space) for barcode type `type`, without trailing spaces;
// empty when zint refuses the data.
QString zintModules(int type, const QByteArray& data, const QStringList& extraArgs = {});
