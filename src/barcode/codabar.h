#pragma once
// "Codabar". Character set and bar/space patterns are those of ANSI/AIM BC3 (EN 798); wide
// elements are 3 modules. The letters A-D are start and stop characters only, never data.

#include <QByteArray>

#include "symbology.h"

namespace codabar {

// Seven element widths (bar first) of a data character or of A-D; nullptr for anything else.
const char* pattern(char c);
// Each character's elements followed by a 1-module gap, also after the last one.
ElementWidths elementWidths(const QByteArray& displayText);

}  // namespace codabar

class TFTCodabar : public TFTLinearSymbology {
 public:
  static QString SymbologyName() { return QStringLiteral("Codabar"); }
  QString GetSymbologyName() const override { return SymbologyName(); }
  QByteArray GetSampleCaption() const override { return QByteArrayLiteral("0123456789"); }
  // Digits and - $ : / . + only; EInvalidText "Invalid character: %s" otherwise.
  void ValidateCaption(QByteArray& text) override;
  // StartChar, the caption, StopChar (Codabar has no check character).
  QByteArray GetDisplayText() override;
  int GetSymbolWidth() override;
  void Draw() override;

  ElementWidths Elements() { return codabar::elementWidths(GetDisplayText()); }

  // Upper-cased; anything but A, B, C or D is ignored.
  char StartChar() const { return startChar_; }
  void SetStartChar(char value) { setGuard(startChar_, value); }
  char StopChar() const { return stopChar_; }
  void SetStopChar(char value) { setGuard(stopChar_, value); }

 private:
  void setGuard(char& field, char value);

  char startChar_ = 'A';
  char stopChar_ = 'B';
};
