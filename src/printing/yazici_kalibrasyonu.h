#pragma once
// Printer calibration: a printer that shifts or stretches the page gets every sheet moved and
// scaled back by its own offsets and scales, kept per printer in the user's settings. PDF files
// are never calibrated unless a caller asks for it (a PDF made for one printer).

#include <QDateTime>
#include <QSizeF>
#include <QString>

class QPainter;
class QPrinter;

struct YaziciKalibrasyonu {
  double yatayMm = 0;     // moves the sheet right (negative: left)
  double dikeyMm = 0;     // moves the sheet down (negative: up)
  double yatayOlcek = 1;  // stretches across from the paper's left edge
  double dikeyOlcek = 1;  // stretches down from the paper's top edge

  bool bos() const { return yatayMm == 0 && dikeyMm == 0 && yatayOlcek == 1 && dikeyOlcek == 1; }
  bool operator==(const YaziciKalibrasyonu&) const = default;
};

// The calibration stored for a printer (none stored: no correction). Scales outside 0.5-2 are
// taken as no scale: a mistyped value must not shrink every label to nothing.
YaziciKalibrasyonu yazici_kalibrasyonu(const QString& yazici);
void yazici_kalibrasyonunu_kaydet(const QString& yazici, const YaziciKalibrasyonu& k);

// Sets the painter so that what is then drawn in device pixels from the paper's corner lands
// corrected: a point at x goes to offset + scale * x.
void kalibrasyonu_uygula(QPainter& p, const YaziciKalibrasyonu& k);

// The calibration page on a paper of `kagitMm` (drawn in device pixels from the paper's corner):
// millimetre rulers along the top and left edges (a mark every millimetre, longer every 5, the
// number every 10), a crosshair at kalibrasyon_artisi and another one kalibrasyon_artisi from the
// opposite corner, the printer's name, the date and what to measure.
inline constexpr double kalibrasyon_artisi = 50;  // millimetres from the paper's edges
void kalibrasyon_sayfasini_ciz(QPainter& p, QSizeF kagitMm, const QString& yazici,
                               const QDateTime& zaman);

// Prints the calibration page on `yazici` (its current paper), corrected by `k` when given (to
// check a calibration). Returns an error text, empty when printed.
QString kalibrasyon_sayfasini_yazdir(QPrinter& yazici, const QString& ad,
                                     const YaziciKalibrasyonu* k = nullptr,
                                     const QDateTime& zaman = QDateTime::currentDateTime());
