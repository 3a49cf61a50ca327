#pragma once
// Small value types shared by the renderer and the symbologies.

#include <QRect>

// Rotation of the whole symbol. Stored by position, so the order is fixed.
enum TFTBarcodeOrientation { boNormal, bo90Degrees, bo180Degrees, bo270Degrees };

// Horizontal placement of the symbol and its caption. Stored by position, so the order is fixed.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

namespace barcode {

// A rectangle given by its edges, right and bottom exclusive: (0, 0, 10, 5) covers 10 x 5 pixels.
// The geometry rules are written in edges, so this avoids QRect's inclusive right/bottom.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool isEmpty() const { return right <= left || bottom <= top; }
  QRect toQRect() const { return QRect(left, top, right - left, bottom - top); }
  friend bool operator==(const Rect&, const Rect&) = default;
};

inline bool isVertical(TFTBarcodeOrientation o) {
  return o == bo90Degrees || o == bo270Degrees;
}

}  // namespace barcode
