/*
 * Builds the element widths of the two 2 of 5 symbologies from the digit patterns, making each
 * wide element BarRatio modules, and computes the Interleaved 2 of 5 check digit. The classes pass
 * the caption, or for Interleaved its padded display text, through these builders, and both
 * drawing and the reported width start from the same element list. Interleaved 2 of 5 then paints
 * bearer bars over the drawn bars.
 */
#include "code2of5.h"

#include <QPainter>
#include <array>

#include "cp1254.h"
#include "errors.h"
#include "renderer.h"

using barcode::Rect;

namespace {

// ISO/IEC 16390, table 1: the 2 of 5 pattern of each digit, 1 for a wide element.
constexpr std::array<const char*, 10> kDigits{"00110", "10001", "01001", "11000", "00101",
                                              "10100", "01100", "00011", "10010", "01010"};

constexpr bool everyDigitHasTwoWide() {
  for (const char* p : kDigits) {
    int n = 0, wide = 0;
    for (; p[n]; ++n) wide += p[n] == '1';
    if (n != 5 || wide != 2) return false;
  }
  return true;
}
static_assert(everyDigitHasTwoWide());

// Captions reach drawing validated; a stray byte (drawn while a check is pending) is left out.
QByteArray digitsOnly(const QByteArray& text) {
  QByteArray out;
  for (char c : text)
    if (c >= '0' && c <= '9') out += c;
  return out;
}

void appendBar(ElementWidths& out, double width) {
  out.push_back(width);
  out.push_back(1);  // the narrow space after every bar
}

}  // namespace

namespace twoOfFive {

void appendDigit(ElementWidths& out, char digit, double ratio) {
  // The digit indexes kDigits, so only '0' to '9' may be passed; for example '0' gives 1, 1,
  // ratio, ratio, 1.
  for (const char* p = kDigits[digit - '0']; *p; ++p) out.push_back(*p == '1' ? ratio : 1);
}

ElementWidths industrialElements(const QByteArray& digits, double ratio) {
  ElementWidths out;
  // Start bars ratio, ratio and 1, each followed by a narrow space.
  for (double w : {ratio, ratio, 1.0}) appendBar(out, w);  // start
  for (char d : digitsOnly(digits)) {
    ElementWidths bars;
    appendDigit(bars, d, ratio);
    // Each of the digit's five widths becomes a bar, so only the bars carry information.
    for (double w : bars) appendBar(out, w);
  }
  // The stop's last bar is also followed by a 1-module space.
  for (double w : {ratio, 1.0, ratio}) appendBar(out, w);  // stop
  return out;
}

ElementWidths interleavedElements(const QByteArray& text, double ratio) {
  const QByteArray digits = digitsOnly(text);
  ElementWidths out{1, 1, 1, 1};  // start
  // An unpaired last digit is dropped, which is why the display text is padded to even length.
  for (qsizetype i = 0; i + 1 < digits.size(); i += 2) {
    ElementWidths bars, spaces;
    appendDigit(bars, digits[i], ratio);
    appendDigit(spaces, digits[i + 1], ratio);
    // Bars and spaces alternate: the k-th width of the first digit, then the k-th of the second.
    for (size_t k = 0; k < bars.size(); ++k) {
      out.push_back(bars[k]);
      out.push_back(spaces[k]);
    }
  }
  // The stop's wide bar is 3 modules whatever the ratio.
  for (double w : {3.0, 1.0, 1.0}) out.push_back(w);
  return out;
}

char interleavedCheckDigit(const QByteArray& text) {
  const QByteArray digits = digitsOnly(text);
  // Weights run 3, 1, 3, ... from the rightmost digit.
  long long sum = 0;
  int weight = 3;
  // For "123": 3×3 + 2×1 + 1×3 = 14, giving (10 - 4) % 10 = 6; the outer % 10 turns a result of 10
  // into 0.
  for (qsizetype i = digits.size() - 1; i >= 0; --i) {
    sum += (digits[i] - '0') * weight;
    // Toggles the weight between 3 and 1.
    weight = 4 - weight;
  }
  return char('0' + (10 - sum % 10) % 10);
}

}  // namespace twoOfFive

// ---------------------------------------------------------------- TFTBasic2of5

void TFTBasic2of5::ValidateCaption(QByteArray& text) {
  for (char c : text)
    if (c < '0' || c > '9')
      throw EInvalidText(
          QStringLiteral("Invalid character: %1").arg(barcode::fromCp1254(QByteArray(1, c))));
}

void TFTBasic2of5::Draw() {
  DrawLinear(Elements());
}

void TFTBasic2of5::SetBarRatio(float value) {
  // Only a value that differs calls Changed.
  if (barRatio_ == value) return;
  barRatio_ = value;
  Changed();
}

// ---------------------------------------------------------------- TFTCode2of5

ElementWidths TFTCode2of5::Elements() {
  return twoOfFive::industrialElements(caption(), BarRatio());
}

// ---------------------------------------------------------------- TFTInterleaved2of5

QByteArray TFTInterleaved2of5::GetDisplayText() {
  QByteArray text = digitsOnly(caption());
  // The check digit is added before padding, so it counts toward the length: "12" gets 3 and
  // becomes "0123".
  if (UseChecksum()) text += twoOfFive::interleavedCheckDigit(text);
  if (text.size() % 2 != 0) text.prepend('0');
  return text;
}

ElementWidths TFTInterleaved2of5::Elements() {
  return twoOfFive::interleavedElements(GetDisplayText(), BarRatio());
}

void TFTInterleaved2of5::Draw() {
  TFTBasic2of5::Draw();
  if (!BearerBars()) return;
  // Across the symbol as wide as it reports itself, placed like it, over the bars.
  CalcStartX();
  const int left = cursor_;
  const int right = left + GetSymbolWidth();
  TFTBarcodeRenderer* r = Renderer();
  // One bar at the top and one at the bottom of barArea_, each kBearerBarHeight pixels high,
  // running GetSymbolWidth from the left edge.
  for (const Rect& bar : {Rect{left, barArea_.top, right, barArea_.top + kBearerBarHeight},
                          Rect{left, barArea_.bottom - kBearerBarHeight, right, barArea_.bottom}}) {
    const Rect area = r->MapRect(bar);
    // A bar that maps to an empty rectangle is not painted.
    if (!area.isEmpty()) r->Painter()->fillRect(area.toQRect(), r->BarColor());
  }
}

void TFTInterleaved2of5::setOption(Option bit, bool on) {
  // Changed is called only when the bit really changes.
  if (bool(options_ & bit) == on) return;
  options_ = on ? options_ | bit : options_ & ~bit;
  Changed();
}
