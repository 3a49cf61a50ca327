#pragma once
// The sheet's bridge to the barcode kit: barcodes are drawn by the kit's renderer at the device's
// own resolution, never as pictures.

#include <QByteArray>
#include <QRect>
#include <QString>

#include "barcode/geometry.h"
#include "sheet.h"

class QPainter;

// The kit's orientation and alignment of a sheet's barcode.
TFTBarcodeOrientation barkod_yonu(BarkodYonu y);
TAlignment barkod_hizasi(Hizalama h);

// A caption in the product's code page (Windows-1254).
QByteArray barkod_metni(const QString& metin);

// Draws `b` into `cihazRect` (device pixels of p's device).
void barkod_ciz(QPainter& p, const QRect& cihazRect, const BarcodeItem& b);

// The width in report units of the barcode drawn in normal orientation on a 96 ppi canvas: the
// symbol's natural length plus the left and right margins (what the control sizes itself to).
// An invalid caption is measured as the symbology's sample, as the control shows it.
int barkod_dogal_genislik(const QString& symbology, const QByteArray& caption, int solMargin,
                          int sagMargin);
