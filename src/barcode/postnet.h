#pragma once
// "POSTNET", the bar-height code of the United States Postal Service: bars of one width and two
// heights, patterns and check digit as in the USPS Domestic Mail Manual (DMM 708.4). It is not a
// bar-and-space symbology: no caption is drawn and it needs a height of its own.

#include <QByteArray>
#include <vector>

#include "symbology.h"

namespace postnet {

// Five bars of a digit, 1 for a full bar and 0 for a half bar.
const char* pattern(char digit);
// 10 minus the digit sum modulo 10, 0 for a multiple of 10.
char checkDigit(const QByteArray& digits);
// Full (true) and half (false) bars from frame bar to frame bar for an encoded text (the digits
// and their check digit).
std::vector<bool> bars(const QByteArray& encoded);

}  // namespace postnet

class TFTPostnet : public TFTBarcodeSymbology {
 public:
  static QString SymbologyName() { return QStringLiteral("POSTNET"); }
  QString GetSymbologyName() const override { return SymbologyName(); }
  QByteArray GetSampleCaption() const override { return QByteArrayLiteral("012345678"); }
  // Digits only; EInvalidText "Invalid character: %s" otherwise.
  void ValidateCaption(QByteArray& text) override;
  // Height of a full bar: 0.115 inch in whole pixels of the canvas; 0 without a canvas.
  int GetSymbolHeight() override;
  int GetSymbolWidth() override;
  void Draw() override;
  void UpdateMetrics() override;

  // The caption followed by its check digit.
  QByteArray EncodedText() const;
  std::vector<bool> Bars() const { return postnet::bars(EncodedText()); }

  // Bar width in thousandths of an inch (default 15); bars stand 3 bar widths apart.
  double XDimension() const { return xDimension_; }
  void SetXDimension(double value);
  // XDimension in device pixels of the current canvas (1 without one).
  int ModuleWidth() const { return moduleWidth_; }

  // Bar pitch in modules, start to start.
  static constexpr int kPitch = 3;

 private:
  double xDimension_ = 15;
  int moduleWidth_ = 1;
};
