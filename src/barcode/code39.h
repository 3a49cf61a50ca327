#pragma once
// "Code 39" with its Full ASCII extension. Character set, bar/space patterns, check character
// values and the Full ASCII table are those of ISO/IEC 16388.
//
// Without Full ASCII the caption holds the space, digits and letters; lower-case letters are
// encoded as capitals but printed as typed. With Full ASCII every byte 0-127 is encoded, the ones
// outside the 43-character set as their two-character sequence.

#include <QByteArray>

#include "symbology.h"

namespace code39 {

// Value 0-42 of a character of the 43-character set ("0"-"9" 0-9, "A"-"Z" 10-35, "-" 36, "." 37,
// space 38, "$" 39, "/" 40, "+" 41, "%" 42), or -1.
int value(char c);
// The character of value 0-42.
char character(int value);
// Nine element widths (bar first, wide = 3 modules) of a character of the set or of "*".
const char* pattern(char c);
// Full ASCII sequence of a byte 0-127: one character for the digits, capitals, space, "-" and
// ".", two for the rest; empty for bytes 128-255.
QByteArray fullAsciiSequence(unsigned char c);
// Caption (already validated) to the characters that are put in bars.
QByteArray encodedText(const QByteArray& caption, bool fullAscii);
// Modulo-43 check character of an encoded text.
char checkCharacter(const QByteArray& encoded);
// "*", the text, "*" in elements: each character's nine elements and a 1-module gap between
// characters.
ElementWidths elementWidths(const QByteArray& encodedWithCheck);

}  // namespace code39

class TFTCode39 : public TFTLinearSymbology {
 public:
  static QString SymbologyName() { return QStringLiteral("Code 39"); }
  QString GetSymbologyName() const override { return SymbologyName(); }
  QByteArray GetSampleCaption() const override { return QByteArrayLiteral("ABCDE12345"); }
  // Cuts the caption to 32 characters, then refuses a character it cannot encode with
  // EInvalidText "Invalid character: %s".
  void ValidateCaption(QByteArray& text) override;
  // The caption and the check character (when on), between asterisks (when on).
  QByteArray GetDisplayText() override;
  int GetSymbolWidth() override;
  void Draw() override;

  // The characters put in bars, without "*" and without the check character.
  QByteArray EncodedText() const;
  ElementWidths Elements() const;

  bool DisplayStartStopChars() const { return options_ & DisplayStartStopBit; }
  void SetDisplayStartStopChars(bool value) { setOption(DisplayStartStopBit, value); }
  bool FullAscii() const { return options_ & FullAsciiBit; }
  void SetFullAscii(bool value) { setOption(FullAsciiBit, value); }
  bool UseCheckDigit() const { return options_ & UseCheckDigitBit; }
  void SetUseCheckDigit(bool value) { setOption(UseCheckDigitBit, value); }

  static constexpr int kMaxCaptionLength = 32;

 private:
  // Bit 0, DisplayCaption, is kept by the linear base.
  enum Option : unsigned {
    DisplayStartStopBit = 1u << 1,
    FullAsciiBit = 1u << 2,
    UseCheckDigitBit = 1u << 3,
  };
  void setOption(Option bit, bool on);
  // The encoded text followed by the check character when it is on.
  QByteArray symbolText() const;

  unsigned options_ = DisplayStartStopBit;
};
