#pragma once
// Report units: designs are drawn with the screen conversion of a 96 pixels-per-inch screen, so
// one report unit is 1/96 inch. Millimetre values become report units through k pixels per
// millimetre; a sheet keeps them unrounded, and a device rounds them once to its own pixels,
// halves to the even neighbour (at 96 ppi that is the report's whole unit).

#include <QRect>
#include <QRectF>
#include <cmath>

namespace birim {

inline constexpr double rapor_ppi = 96.0;

// Pixels per millimetre at `ppi` logical pixels per inch.
inline constexpr double k(double ppi = rapor_ppi) {
  return ppi / 2.54 / 10.0;
}

// Rounds to the nearest whole number, halves to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
inline int R(double v) {
  const double f = std::floor(v);
  const double diff = v - f;
  if (diff > 0.5) return static_cast<int>(f) + 1;
  if (diff < 0.5) return static_cast<int>(f);
  return (static_cast<long long>(f) % 2 == 0) ? static_cast<int>(f) : static_cast<int>(f) + 1;
}

// A millimetre length in report units.
inline int mm(double v) {
  return R(v * k());
}

// A box in whole report units: its position and its size each rounded on their own, as the
// report places its controls (what a 96 ppi screen shows).
inline QRect tam(const QRectF& r) {
  return QRect(R(r.x()), R(r.y()), R(r.width()), R(r.height()));
}

// Report units back to millimetres.
inline double mmFromUnits(double units) {
  return units / k();
}

}  // namespace birim
