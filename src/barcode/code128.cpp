/*
 * Splits a Code 128 caption into code-set segments, turns the segments into symbol values, and
 * those into bar and space widths. Parse walks the caption once, opening a segment at the start
 * and at each reserved shift or switch byte, and padding odd Code C runs. symbolValues reads the
 * segments in order, taking a switch's value from the previous segment's set. checkValue and
 * elementWidths then add the check symbol and the stop pattern. TFTCode128 reparses on every
 * validation, so segments_ is the state that drawing, width and display text share; TFTEAN128 adds
 * its FNC1 after that parse.
 */
#include "code128.h"

#include <array>
#include <cstring>

#include "cp1254.h"
#include "errors.h"
#include "renderer.h"

namespace {

// ISO/IEC 15417, table 1: bar/space widths of the symbol values 0-105 (103-105 are the starts).
constexpr std::array<const char*, 106> kPatterns{
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122", "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123", "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232",
};

// Six elements summing to 11 modules per symbol; GetSymbolWidth counts every symbol as 11 modules.
constexpr bool everyPatternIsElevenModules() {
  for (const char* p : kPatterns) {
    int sum = 0, n = 0;
    for (; p[n]; ++n) sum += p[n] - '0';
    if (n != 6 || sum != 11) return false;
  }
  return true;
}
static_assert(everyPatternIsElevenModules());

constexpr unsigned char kShiftA = 128, kShiftB = 129, kCodeA = 130, kCodeB = 131, kCodeC = 132;
constexpr unsigned char kFnc1 = 133, kFnc2 = 134, kFnc3 = 135, kFnc4 = 136;
// Both shifts use this one value; which set it shifts to follows from the set in force.
constexpr int kShiftValue = 98;
constexpr int kStartValue[3] = {103, 104, 105};

// Values of the reserved bytes per code set (-1: not available in that set), in the order
// SHIFT A, SHIFT B, CODE A, CODE B, CODE C, FNC1, FNC2, FNC3, FNC4.
constexpr int kControlValue[9][3] = {
    {-1, 98, -1},    {98, -1, -1}, {-1, 101, 101}, {100, -1, 100}, {99, 99, -1},
    {102, 102, 102}, {97, 97, -1}, {96, 96, -1},   {101, 100, -1},
};

bool isControl(unsigned char c) {
  return c >= kShiftA && c <= kFnc4;
}
bool isDigit(unsigned char c) {
  return c >= '0' && c <= '9';
}

// Value of a data byte (or FNC byte) in a set, -1 when it cannot be encoded there.
int dataValue(unsigned char c, TFTCode128CharSet set) {
  // FNC bytes take their row of kControlValue, so for example FNC4 in Code C gives -1.
  if (c >= kFnc1 && c <= kFnc4) return kControlValue[c - kShiftA][set];
  switch (set) {
    case CodeA:
      // For example byte 9 gives 73 and 'A' (65) gives 33.
      if (c < 32) return c + 64;
      return c <= 95 ? c - 32 : -1;
    case CodeB:
      // For example 'a' (97) gives 65.
      return c >= 32 && c <= 127 ? c - 32 : -1;
    case CodeC:
      return -1;  // digits go in pairs
  }
  return -1;
}

bool encodable(unsigned char c, TFTCode128CharSet set) {
  // Code C accepts single digits here; pairing and padding are done in Parse and symbolValues.
  return set == CodeC ? isDigit(c) : dataValue(c, set) >= 0;
}

QString setName(TFTCode128CharSet set) {
  return code128SetName(set);
}

}  // namespace

QString code128SetName(TFTCode128CharSet set) {
  static const char* const names[] = {"Code A", "Code B", "Code C"};
  return QString::fromLatin1(names[set]);
}

// ---------------------------------------------------------------- parsing

QByteArray TFTCode128SegmentList::Parse(const QByteArray& caption, TFTCode128CharSet startSet) {
  items_.clear();
  // An empty caption leaves no segments at all, not even a start segment.
  if (caption.isEmpty()) return caption;
  QByteArray out;       // the caption with Code C runs padded
  qsizetype runAt = 0;  // where the current segment's text starts in `out`
  // Opens a segment and records where its text will begin in out, after any control byte already
  // appended.
  auto append = [&](TFTCode128Segment::Kind kind, TFTCode128CharSet set) {
    TFTCode128Segment s;
    s.kind = kind;
    s.codeSet = set;
    s.owner = this;
    items_.push_back(s);
    runAt = out.size();
  };
  auto padCodeC = [&] {
    TFTCode128Segment& cur = items_.back();
    // Pads the segment text and, at runAt, the returned caption alike, so the two keep matching;
    // for example Code C text "123" becomes "0123".
    if (cur.codeSet == CodeC && cur.text.size() % 2 != 0) {
      cur.text.prepend('0');
      out.insert(runAt, '0');
    }
  };

  append(TFTCode128Segment::skStart, startSet);
  bool returnPending = false;
  TFTCode128CharSet returnSet = startSet;
  for (char ch : caption) {
    const auto c = static_cast<unsigned char>(ch);
    // The set in force is the last segment's, which a pending return has already restored after
    // the shifted byte.
    const TFTCode128CharSet current = items_.back().codeSet;
    if (c == kShiftA || c == kShiftB) {
      const TFTCode128CharSet target = c == kShiftA ? CodeA : CodeB;
      // Shifting is refused from Code C and to the set already in force.
      if (current == CodeC || current == target)
        throw EInvalidText(QStringLiteral("Invalid Character Set shift from %1 to %2.")
                               .arg(setName(current), setName(target)));
      returnSet = current;
      out.append(ch);
      append(TFTCode128Segment::skShift, target);
      // The return segment opens only after the next data byte, so the shift covers exactly one
      // character.
      returnPending = true;
    } else if (c == kCodeA || c == kCodeB || c == kCodeC) {
      // Works because CODE A, CODE B and CODE C are consecutive bytes in enum order: 130 gives
      // CodeA, 132 gives CodeC.
      const auto target = TFTCode128CharSet(c - kCodeA);
      if (current == target)
        throw EInvalidText(QStringLiteral("Invalid Character Set switch from %1 to %2.")
                               .arg(setName(current), setName(target)));
      // The closing run is padded before the switch byte is appended, while runAt still points at
      // that run's start.
      padCodeC();
      out.append(ch);
      append(TFTCode128Segment::skSwitch, target);
    } else {
      if (!encodable(c, current))
        throw EInvalidText(QStringLiteral("Invalid Character for %1 Character Set: %2")
                               .arg(setName(current), barcode::fromCp1254(QByteArray(1, ch))));
      // Data and FNC bytes accepted by the set go into both the segment text and the returned
      // caption.
      items_.back().text.append(ch);
      out.append(ch);
      if (returnPending) {
        // The return segment adds no symbol of its own; it only restores the set for what follows.
        append(TFTCode128Segment::skReturn, returnSet);
        returnPending = false;
      }
    }
  }
  padCodeC();
  return out;
}

// ---------------------------------------------------------------- encoding

namespace code128 {

const char* pattern(int value) {
  // at throws std::out_of_range for any value outside 0-105.
  return kPatterns.at(value);
}

std::vector<int> symbolValues(const TFTCode128SegmentList& segments) {
  std::vector<int> values;
  // Prefix and suffix bytes are FNC symbols, one each, valued in the segment's set.
  auto addSymbols = [&](const QByteArray& bytes, TFTCode128CharSet set) {
    for (char ch : bytes) {
      const int v = dataValue(static_cast<unsigned char>(ch), set);
      // A byte with no value in the set still yields one symbol, value 0, keeping one symbol per
      // byte as GetSymbolWidth counts them.
      values.push_back(v < 0 ? 0 : v);
    }
  };
  auto addText = [&](const QByteArray& text, TFTCode128CharSet set) {
    if (set != CodeC) return addSymbols(text, set);
    // Reads the text in pairs; an unpaired last digit adds no symbol.
    for (qsizetype i = 0; i + 1 < text.size(); i += 2) {
      const auto a = static_cast<unsigned char>(text[i]);
      const auto b = static_cast<unsigned char>(text[i + 1]);
      // A non-digit pair exists only between a change of CharacterSet and the next validation.
      values.push_back(isDigit(a) && isDigit(b) ? (a - '0') * 10 + (b - '0') : 0);
    }
  };
  for (int i = 0; i < segments.Count(); ++i) {
    const TFTCode128Segment& s = segments.Item(i);
    switch (s.kind) {
      case TFTCode128Segment::skStart:
        // 103, 104 or 105 for Code A, B or C.
        values.push_back(kStartValue[s.codeSet]);
        break;
      case TFTCode128Segment::skShift:
        values.push_back(kShiftValue);
        break;
      case TFTCode128Segment::skSwitch:
        // Rows 2-4 of kControlValue are CODE A-C, so the row is 2 plus the new set and the column
        // is the previous segment's set; switching from Code B to Code C gives 99. A switch never
        // opens the list, so index i - 1 exists.
        values.push_back(kControlValue[kCodeA - kShiftA + s.codeSet][segments.Item(i - 1).codeSet]);
        break;
      case TFTCode128Segment::skReturn:
        // A return emits nothing; its text follows directly.
        break;
    }
    addSymbols(s.prefix, s.codeSet);
    addText(s.text, s.codeSet);
    addSymbols(s.suffix, s.codeSet);
  }
  return values;
}

int checkValue(const std::vector<int>& values) {
  // The start symbol weighs 1, like the first symbol after it: values 104, 17, 18 give 104 + 17 +
  // 36 = 157, and 157 mod 103 = 54.
  long long sum = values.empty() ? 0 : values.front();
  for (size_t i = 1; i < values.size(); ++i) sum += static_cast<long long>(i) * values[i];
  return int(sum % 103);
}

ElementWidths elementWidths(const std::vector<int>& values) {
  ElementWidths out;
  // Six elements for each symbol, the check included, plus seven for the stop.
  out.reserve((values.size() + 1) * 6 + 7);
  for (int v : values) appendPattern(out, pattern(v));
  appendPattern(out, pattern(checkValue(values)));
  appendPattern(out, kStopPattern);
  return out;
}

}  // namespace code128

// ---------------------------------------------------------------- TFTCode128

void TFTCode128::ValidateCaption(QByteArray& text) {
  // Parse may pad the caption, so the text is replaced by its result.
  text = segments_.Parse(text, characterSet_);
}

void TFTEAN128::ValidateCaption(QByteArray& text) {
  TFTCode128::ValidateCaption(text);
  // Set only after parsing, because Parse rebuilds every segment; an empty caption has no segment
  // to take the FNC1.
  if (segments_.Count() > 0) segments_.Item(0).prefix = QByteArray(1, char(kFnc1));
}

QByteArray TFTCode128::GetDisplayText() {
  QByteArray out;
  for (int i = 0; i < segments_.Count(); ++i)
    for (char c : segments_.Item(i).text)
      if (!isControl(static_cast<unsigned char>(c))) out.append(c);
  return out;
}

int TFTCode128::GetSymbolWidth() {
  // 11 modules for the check symbol plus 13 for the stop pattern.
  int modules = 24;
  for (int i = 0; i < segments_.Count(); ++i) {
    const TFTCode128Segment& s = segments_.Item(i);
    // Start, shift and switch each add one 11-module symbol; a return adds none. Code B text "AB"
    // alone gives 24 + 11 + 22 = 57 modules.
    if (s.kind != TFTCode128Segment::skReturn) modules += 11;
    // Code C packs two digits into each symbol.
    const qsizetype textSymbols = s.codeSet == CodeC ? s.text.size() / 2 : s.text.size();
    modules += 11 * int(s.prefix.size() + textSymbols + s.suffix.size());
  }
  return modules * ModuleWidth();
}

void TFTCode128::Draw() {
  DrawLinear(Elements());
}

void TFTCode128::SetCharacterSet(TFTCode128CharSet value) {
  if (characterSet_ == value) return;
  characterSet_ = value;
  // The start symbol value is read from this segment, so it changes without reparsing; text
  // already parsed is not checked against the new set.
  if (segments_.Count() > 0) segments_.Item(0).codeSet = value;
  Changed();
}
