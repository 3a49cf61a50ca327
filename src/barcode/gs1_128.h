#pragma once
// "GS1-128": GS1 element strings in Code 128 with FNC1. The caption is written with bracketed
// Application Identifiers, "(01)08691234567890(17)271231(10)LOT42"; zint's GS1 verifier checks it
// (check digits, dates, lengths, characters; warnings count as errors) and the symbol is built by
// the kit's own Code 128 tables: FNC1 after the start, an FNC1 separator after every element
// whose AI has no predefined length unless it is the last, and Code C for runs of digits. The
// text under the bars shows the brackets.

#include <vector>

#include "symbology.h"

namespace gs1 {

// One element string: its Application Identifier and data.
struct Element {
  QByteArray ai;
  QByteArray data;
};

// Splits "(AI)data(AI)data..." into elements. Expects text that passed the verifier.
std::vector<Element> elements(const QByteArray& bracketed);
// Whether an AI's length is predefined (no separator needed after it): the AIs starting with
// 00-04, 11-20, 31-36 and 41 (the GS1 standard's table of predefined lengths, figure 7.8.5-2).
bool predefinedLength(const QByteArray& ai);
// Code 128 symbol values, start symbol first, without check symbol and stop.
std::vector<int> symbolValues(const std::vector<Element>& elements);

}  // namespace gs1

class TFTGS1128 : public TFTLinearSymbology {
 public:
  static QString SymbologyName() { return QStringLiteral("GS1-128"); }
  QString GetSymbologyName() const override { return SymbologyName(); }
  QByteArray GetSampleCaption() const override { return QByteArrayLiteral("(01)08691234567890"); }
  // Throws EInvalidText with zint's reason.
  void ValidateCaption(QByteArray& text) override;
  QByteArray GetDisplayText() override { return caption(); }
  int GetSymbolWidth() override;
  void Draw() override;

  // The element widths of the current caption (empty for a refused one).
  ElementWidths Elements();

 private:
  QByteArray cachedCaption_;
  ElementWidths cachedElements_;
  bool cached_ = false;
};
