#include "code39.h"

#include <array>
#include <cstring>

#include "cp1254.h"
#include "errors.h"

namespace {

// ISO/IEC 16388, character set table: the 43 data characters in value order, then the start/stop
// character "*".
constexpr char kCharacters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";
constexpr int kStartStop = 43;

// ISO/IEC 16388, character set table: element widths of each character above, bar first.
constexpr std::array<const char*, 44> kPatterns{
    "111331311", "311311113", "113311113", "313311111", "111331113", "311331111", "113331111",
    "111311313", "311311311", "113311311", "311113113", "113113113", "313113111", "111133113",
    "311133111", "113133111", "111113313", "311113311", "113113311", "111133311", "311111133",
    "113111133", "313111131", "111131133", "311131131", "113131131", "111111333", "311111331",
    "113111331", "111131331", "331111113", "133111113", "333111111", "131131113", "331131111",
    "133131111", "131111313", "331111311", "133111311", "131313111", "131311131", "131113131",
    "111313131", "131131311",
};
static_assert(sizeof(kCharacters) - 1 == kPatterns.size());

// Every character has nine elements, three of them wide.
constexpr bool everyPatternIsThreeOfNine() {
  for (const char* p : kPatterns) {
    int n = 0, wide = 0;
    for (; p[n]; ++n) wide += p[n] == '3';
    if (n != 9 || wide != 3) return false;
  }
  return true;
}
static_assert(everyPatternIsThreeOfNine());

// ISO/IEC 16388, full ASCII table: the sequence of each byte 0-127.
constexpr std::array<const char*, 128> kFullAscii{
    "%U", "$A", "$B", "$C", "$D", "$E", "$F", "$G", "$H", "$I", "$J", "$K", "$L", "$M", "$N", "$O",
    "$P", "$Q", "$R", "$S", "$T", "$U", "$V", "$W", "$X", "$Y", "$Z", "%A", "%B", "%C", "%D", "%E",
    " ",  "/A", "/B", "/C", "/D", "/E", "/F", "/G", "/H", "/I", "/J", "/K", "/L", "-",  ".",  "/O",
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "/Z", "%F", "%G", "%H", "%I", "%J",
    "%V", "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",  "K",  "L",  "M",  "N",  "O",
    "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",  "X",  "Y",  "Z",  "%K", "%L", "%M", "%N", "%O",
    "%W", "+A", "+B", "+C", "+D", "+E", "+F", "+G", "+H", "+I", "+J", "+K", "+L", "+M", "+N", "+O",
    "+P", "+Q", "+R", "+S", "+T", "+U", "+V", "+W", "+X", "+Y", "+Z", "%P", "%Q", "%R", "%S", "%T",
};

int indexOf(char c) {
  if (c == '\0') return -1;
  const char* at = std::strchr(kCharacters, c);
  return at ? int(at - kCharacters) : -1;
}

bool isLower(char c) {
  return c >= 'a' && c <= 'z';
}

QString invalidCharacter(char c) {
  return QStringLiteral("Invalid character: %1").arg(barcode::fromCp1254(QByteArray(1, c)));
}

}  // namespace

namespace code39 {

int value(char c) {
  const int i = indexOf(c);
  return i == kStartStop ? -1 : i;
}

char character(int value) {
  return kCharacters[value];
}

const char* pattern(char c) {
  const int i = indexOf(c);
  return i < 0 ? nullptr : kPatterns[i];
}

QByteArray fullAsciiSequence(unsigned char c) {
  return c < kFullAscii.size() ? QByteArray(kFullAscii[c]) : QByteArray();
}

QByteArray encodedText(const QByteArray& caption, bool fullAscii) {
  // A caption validated in the other mode may still hold what this mode cannot encode (the mode
  // was switched after validation); such characters are left out rather than drawn wrongly.
  QByteArray out;
  for (char c : caption) {
    if (fullAscii) {
      out += fullAsciiSequence(static_cast<unsigned char>(c));
    } else {
      const char upper = isLower(c) ? char(c - 'a' + 'A') : c;
      if (value(upper) >= 0) out += upper;
    }
  }
  return out;
}

char checkCharacter(const QByteArray& encoded) {
  int sum = 0;
  for (char c : encoded) sum += value(c);
  return character(sum % 43);
}

ElementWidths elementWidths(const QByteArray& encodedWithCheck) {
  ElementWidths out;
  const QByteArray symbol = '*' + encodedWithCheck + '*';
  for (qsizetype i = 0; i < symbol.size(); ++i) {
    if (i > 0) out.push_back(1);  // gap between characters
    appendPattern(out, pattern(symbol[i]));
  }
  return out;
}

}  // namespace code39

void TFTCode39::ValidateCaption(QByteArray& text) {
  if (text.size() > kMaxCaptionLength) text.truncate(kMaxCaptionLength);
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Full ASCII reaches bytes 0-127 only; a byte above would be printed but not encoded.
    const bool ok =
        FullAscii() ? byte < 128
                    : c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || isLower(c);
    if (!ok) throw EInvalidText(invalidCharacter(c));
  }
}

QByteArray TFTCode39::EncodedText() const {
  return code39::encodedText(caption(), FullAscii());
}

QByteArray TFTCode39::symbolText() const {
  QByteArray text = EncodedText();
  if (UseCheckDigit()) text += code39::checkCharacter(text);
  return text;
}

ElementWidths TFTCode39::Elements() const {
  return code39::elementWidths(symbolText());
}

QByteArray TFTCode39::GetDisplayText() {
  // The caption says what the bars say: without Full ASCII a lower-case letter is encoded as its
  // capital, so it is shown as one.
  QByteArray text = FullAscii() ? caption() : EncodedText();
  if (UseCheckDigit()) text += code39::checkCharacter(EncodedText());
  return DisplayStartStopChars() ? '*' + text + '*' : text;
}

int TFTCode39::GetSymbolWidth() {
  return ((int(symbolText().size()) + 2) * 16 - 1) * ModuleWidth();
}

void TFTCode39::Draw() {
  DrawLinear(Elements());
}

void TFTCode39::setOption(Option bit, bool on) {
  if (bool(options_ & bit) == on) return;
  options_ = on ? options_ | bit : options_ & ~bit;
  Changed();
}
