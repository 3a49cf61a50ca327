#pragma once
// The 2 of 5 family: "Code 2 of 5" (industrial: all information in the bars, every space narrow)
// and "Interleaved 2 of 5" (ISO/IEC 16390: digit pairs, the first in the bars, the second in the
// spaces). Both use the 2 of 5 digit patterns of ISO/IEC 16390; wide elements are BarRatio modules,
// each rounded to whole pixels when drawn.

#include <QByteArray>

#include "symbology.h"

namespace twoOfFive {

// Five widths of a digit (1 narrow, 0 < ... wide = `ratio`), two of them wide.
void appendDigit(ElementWidths& out, char digit, double ratio);
// Code 2 of 5: start, every digit's five bars, stop; each bar followed by a 1-module space.
ElementWidths industrialElements(const QByteArray& digits, double ratio);
// Interleaved 2 of 5: start, the digit pairs, stop. `digits` must have even length.
ElementWidths interleavedElements(const QByteArray& digits, double ratio);
// Interleaved 2 of 5 check digit (weights 3 and 1, the rightmost digit weighing 3).
char interleavedCheckDigit(const QByteArray& digits);

}  // namespace twoOfFive

class TFTBasic2of5 : public TFTLinearSymbology {
 public:
  QByteArray GetSampleCaption() const override { return QByteArrayLiteral("0123456789"); }
  // Digits only; EInvalidText "Invalid character: %s" otherwise.
  void ValidateCaption(QByteArray& text) override;
  // The sum of the element widths as drawn, each rounded to whole pixels.
  int GetSymbolWidth() override { return PixelWidth(Elements()); }
  void Draw() override;

  virtual ElementWidths Elements() = 0;

  // Wide-to-narrow ratio (default 2.9).
  float BarRatio() const { return barRatio_; }
  void SetBarRatio(float value);

 private:
  float barRatio_ = 2.9f;
};

class TFTCode2of5 : public TFTBasic2of5 {
 public:
  static QString SymbologyName() { return QStringLiteral("Code 2 of 5"); }
  QString GetSymbologyName() const override { return SymbologyName(); }
  QByteArray GetDisplayText() override { return caption(); }
  ElementWidths Elements() override;
};

class TFTInterleaved2of5 : public TFTBasic2of5 {
 public:
  static QString SymbologyName() { return QStringLiteral("Interleaved 2 of 5"); }
  QString GetSymbologyName() const override { return SymbologyName(); }
  // The caption and the check digit (when on), with a leading "0" when that is of odd length.
  // This is also the text encoded.
  QByteArray GetDisplayText() override;
  ElementWidths Elements() override;
  void Draw() override;

  // Bars along the top and the bottom of the bar area (default on).
  bool BearerBars() const { return options_ & BearerBarsBit; }
  void SetBearerBars(bool value) { setOption(BearerBarsBit, value); }
  bool UseChecksum() const { return options_ & UseChecksumBit; }
  void SetUseChecksum(bool value) { setOption(UseChecksumBit, value); }

  // Height of each bearer bar in pixels.
  static constexpr int kBearerBarHeight = 3;

 private:
  enum Option : unsigned { BearerBarsBit = 1u << 0, UseChecksumBit = 1u << 1 };
  void setOption(Option bit, bool on);

  unsigned options_ = BearerBarsBit;
};
