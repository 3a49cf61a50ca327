/*
 * Turns a bracketed GS1 caption into Code 128 symbol values and caches the resulting bar widths
 * per caption. elements splits the text into AI and data pairs. symbolValues lays them out with
 * FNC1 first and between elements, choosing code sets B and C, and code128::elementWidths turns
 * the values into widths. zintGs1Problem checks captions both when they are validated and before
 * they are encoded.
 */
#include "gs1_128.h"

#include "code128.h"
#include "errors.h"
#include "zint_matrix.h"

namespace gs1 {

std::vector<Element> elements(const QByteArray& bracketed) {
  std::vector<Element> out;
  qsizetype i = 0;
  while (i < bracketed.size()) {
    if (bracketed[i] != '(') throw EInvalidText(QStringLiteral("Data does not start with an AI"));
    // Data runs to the next '(' after the closing bracket, so a '(' inside data starts a new
    // element: "(01)12(10)AB" gives {01, 12} and {10, AB}.
    const qsizetype close = bracketed.indexOf(')', i);
    if (close < 0) throw EInvalidText(QStringLiteral("Malformed AI in input data"));
    qsizetype next = bracketed.indexOf('(', close);
    if (next < 0) next = bracketed.size();
    out.push_back(
        {bracketed.mid(i + 1, close - i - 1), bracketed.mid(close + 1, next - close - 1)});
    i = next;
  }
  return out;
}

bool predefinedLength(const QByteArray& ai) {
  static const char* const prefixes[] = {"00", "01", "02", "03", "04", "11", "12", "13",
                                         "14", "15", "16", "17", "18", "19", "20", "31",
                                         "32", "33", "34", "35", "36", "41"};
  for (const char* p : prefixes)
    if (ai.startsWith(p)) return true;
  return false;
}

std::vector<int> symbolValues(const std::vector<Element>& elements) {
  // The data as Code 128 sees it: -1 for FNC1, else the character.
  constexpr int kFnc1 = -1;
  std::vector<int> items{kFnc1};
  for (size_t e = 0; e < elements.size(); ++e) {
    for (char c : elements[e].ai + elements[e].data) items.push_back(static_cast<unsigned char>(c));
    // No FNC1 follows the last element, or an element whose AI starts with a prefix listed in
    // predefinedLength.
    if (e + 1 < elements.size() && !predefinedLength(elements[e].ai)) items.push_back(kFnc1);
  }
  auto digitsAt = [&](size_t i) {
    size_t n = 0;
    while (i + n < items.size() && items[i + n] >= '0' && items[i + n] <= '9') ++n;
    return n;
  };
  // ISO/IEC 15417: start B 104, start C 105, CODE B 100 and CODE C 99 (from the other set),
  // FNC1 102 in every set; Code B value = character - 32; Code C value = the digit pair.
  enum { B, C } set = digitsAt(1) >= 2 ? C : B;
  std::vector<int> values{set == C ? 105 : 104};
  for (size_t i = 0; i < items.size();) {
    if (items[i] == kFnc1) {
      values.push_back(102);
      ++i;
      continue;
    }
    const size_t digits = digitsAt(i);
    if (set == C) {
      if (digits >= 2) {
        values.push_back((items[i] - '0') * 10 + (items[i + 1] - '0'));
        i += 2;
        continue;
      }
      // With fewer than two digits left in C, this switches to B and falls through, so the same
      // character is then written in B.
      values.push_back(100);
      set = B;
    } else if (digits >= 4) {
      // An odd run of digits leaves one digit in B so that the rest pairs up in C: "A12345" gives
      // 33, 17, 99, 23, 45.
      if (digits % 2 != 0) values.push_back(items[i++] - 32);
      values.push_back(99);
      set = C;
      continue;
    }
    values.push_back(items[i] - 32);
    ++i;
  }
  return values;
}

}  // namespace gs1

void TFTGS1128::ValidateCaption(QByteArray& text) {
  const QString problem = barcode::zintGs1Problem(text);
  if (!problem.isEmpty()) throw EInvalidText(problem);
}

ElementWidths TFTGS1128::Elements() {
  const QByteArray text = caption();
  // cached_ keeps an empty caption from matching the default-empty cachedCaption_ before the first
  // build. An empty or refused caption caches an empty width list.
  if (!cached_ || cachedCaption_ != text) {
    cachedElements_.clear();
    if (!text.isEmpty() && barcode::zintGs1Problem(text).isEmpty())
      cachedElements_ = code128::elementWidths(gs1::symbolValues(gs1::elements(text)));
    cachedCaption_ = text;
    cached_ = true;
  }
  return cachedElements_;
}

int TFTGS1128::GetSymbolWidth() {
  return int(modules(Elements())) * ModuleWidth();
}

void TFTGS1128::Draw() {
  DrawLinear(Elements());
}
