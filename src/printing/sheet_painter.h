#pragma once
// Paints a sheet on any painter: preview, printer, PDF, PNG. Report units are converted to the
// device's own pixels, so barcodes get whole device modules and text its true point size.

#include <QPainter>

#include "sheet.h"

class QPagedPaintDevice;
class QPrinter;

class SheetPainter {
 public:
  // The painter's origin must be the paper's top-left corner (a full page).
  static void paint(QPainter& p, const Sheet& sheet);
  // A report rectangle in device pixels of a device with the given resolution: position and size
  // each rounded once to the device's pixels (at 96 ppi, birim::tam).
  static QRect cihaz_dikdortgeni(const QRectF& r, double dpiX, double dpiY);
};

// Page set-up before a sheet is drawn: paper, paper source (printers only) and orientation, and
// no margins so the origin is the paper's corner. A paper, source or orientation that the device
// refuses shows its error box (1014 + name + 1015, 1020, 1021) and the device keeps what it had.
void sayfa_kur(QPagedPaintDevice& cihaz, const SheetPage& sayfa, QPrinter* yazici = nullptr);
