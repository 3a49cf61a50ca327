#pragma once
// "Code 128" and "EAN 128" (Code 128 with a leading FNC1). Symbol values, patterns, start, stop
// and the modulo-103 check are those of ISO/IEC 15417.
//
// The caption is encoded in the one code set chosen by CharacterSet; the set changes only where
// the caption holds one of the reserved bytes 128-136:
//   128 SHIFT to A, 129 SHIFT to B (one character), 130 CODE A, 131 CODE B, 132 CODE C (switch),
//   133 FNC1, 134 FNC2, 135 FNC3, 136 FNC4.
// There is no automatic optimisation: digits go into Code C only when the caption says so. Code C
// runs of odd length are padded with a leading "0" (the caption itself changes).

#include <QByteArray>
#include <vector>

#include "symbology.h"

enum TFTCode128CharSet { CodeA, CodeB, CodeC };

// Name of a code set as used in messages: "Code A", "Code B", "Code C".
QString code128SetName(TFTCode128CharSet set);

class TFTCode128SegmentList;

// One code-set episode of the caption.
struct TFTCode128Segment {
  enum Kind { skStart, skShift, skReturn, skSwitch };  // what opens the segment

  TFTCode128CharSet codeSet = CodeB;  // set in force for `text`
  QByteArray text;                    // data bytes of the caption
  TFTCode128SegmentList* owner = nullptr;
  QByteArray prefix;  // symbols before the text (EAN 128 puts FNC1 here)
  QByteArray suffix;  // symbols after the text
  Kind kind = skStart;
};

class TFTCode128SegmentList {
 public:
  void Clear() { items_.clear(); }
  int Count() const { return int(items_.size()); }
  TFTCode128Segment& Item(int index) { return items_.at(index); }
  const TFTCode128Segment& Item(int index) const { return items_.at(index); }
  // Rebuilds the list from a caption, starting in `startSet`. Throws EInvalidText (the segments
  // built so far stay). Pads odd Code C runs in the segments; returns the caption as it must
  // read afterwards.
  QByteArray Parse(const QByteArray& caption, TFTCode128CharSet startSet);

 private:
  std::vector<TFTCode128Segment> items_;
};

namespace code128 {

// Element widths of symbol value 0-105 (six digits, bar first), ISO/IEC 15417 table 1.
const char* pattern(int value);
constexpr const char* kStopPattern = "2331112";
// Every symbol in drawing order (start, leading symbols, prefix, text, suffix), without check.
std::vector<int> symbolValues(const TFTCode128SegmentList& segments);
// Start value + sum of position x value over the later symbols, modulo 103.
int checkValue(const std::vector<int>& values);
// The whole symbol: the symbols, the check symbol and the stop pattern.
ElementWidths elementWidths(const std::vector<int>& values);

}  // namespace code128

class TFTCode128 : public TFTLinearSymbology {
 public:
  static QString SymbologyName() { return QStringLiteral("Code 128"); }
  QString GetSymbologyName() const override { return SymbologyName(); }
  QByteArray GetSampleCaption() const override { return QByteArrayLiteral("0123456789"); }
  void ValidateCaption(QByteArray& text) override;
  // The segments' texts without control bytes: no FNC1 of EAN 128, padded Code C runs.
  QByteArray GetDisplayText() override;
  int GetSymbolWidth() override;
  void Draw() override;

  // Code set of the start symbol (default CodeB). Takes effect for the first segment at once and
  // for the rest at the next validation.
  TFTCode128CharSet CharacterSet() const { return characterSet_; }
  void SetCharacterSet(TFTCode128CharSet value);
  // Print the display text under the bars (default true).

  // The segments of the last validated caption.
  const TFTCode128SegmentList& Segments() const { return segments_; }
  ElementWidths Elements() const {
    return code128::elementWidths(code128::symbolValues(segments_));
  }

 protected:
  TFTCode128SegmentList segments_;

 private:
  TFTCode128CharSet characterSet_ = CodeB;
};

class TFTEAN128 : public TFTCode128 {
 public:
  static QString SymbologyName() { return QStringLiteral("EAN 128"); }
  QString GetSymbologyName() const override { return SymbologyName(); }
  void ValidateCaption(QByteArray& text) override;
};
