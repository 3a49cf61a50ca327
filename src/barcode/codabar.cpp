/*
 * Turns a Codabar display text into bar and space widths and checks captions against the data
 * characters. Each character of kCharacters has its seven-width pattern at the same index.
 * TFTCodabar wraps the caption in its start and stop characters, and both drawing and width use
 * the resulting element list.
 */
#include "codabar.h"

#include <array>
#include <cstring>

#include "cp1254.h"
#include "errors.h"

namespace {

// ANSI/AIM BC3 (EN 798), character table: the 16 data characters, then the start/stop
// characters A-D.
constexpr char kCharacters[] = "0123456789-$:/.+ABCD";
// Index in kCharacters of the first start/stop character; indices below it are data characters.
constexpr int kFirstGuard = 16;

// ANSI/AIM BC3 (EN 798), character table: element widths of each character above, bar first.
constexpr std::array<const char*, 20> kPatterns{
    "1111133", "1111331", "1113113", "3311111", "1131131", "3111131", "1311113",
    "1311311", "1331111", "3113111", "1113311", "1133111", "3111313", "3131113",
    "3131311", "1131313", "1133131", "1313113", "1113133", "1113331",
};
static_assert(sizeof(kCharacters) - 1 == kPatterns.size());

constexpr bool everyPatternHasSevenElements() {
  for (const char* p : kPatterns) {
    int n = 0;
    while (p[n]) ++n;
    if (n != 7) return false;
  }
  return true;
}
static_assert(everyPatternHasSevenElements());

int indexOf(char c) {
  // strchr also finds the terminating null, which would give index 20, past the last pattern.
  if (c == '\0') return -1;
  const char* at = std::strchr(kCharacters, c);
  return at ? int(at - kCharacters) : -1;
}

}  // namespace

namespace codabar {

const char* pattern(char c) {
  const int i = indexOf(c);
  return i < 0 ? nullptr : kPatterns[i];
}

ElementWidths elementWidths(const QByteArray& displayText) {
  ElementWidths out;
  for (char c : displayText) {
    const char* p = pattern(c);
    // A character without a pattern adds neither elements nor gap.
    if (!p) continue;
    appendPattern(out, p);
    out.push_back(1);
  }
  return out;
}

}  // namespace codabar

void TFTCodabar::ValidateCaption(QByteArray& text) {
  for (char c : text) {
    const int i = indexOf(c);
    // Rejects A-D as well as unknown bytes; the text itself is never changed.
    if (i < 0 || i >= kFirstGuard)
      throw EInvalidText(
          QStringLiteral("Invalid character: %1").arg(barcode::fromCp1254(QByteArray(1, c))));
  }
}

QByteArray TFTCodabar::GetDisplayText() {
  return startChar_ + caption() + stopChar_;
}

int TFTCodabar::GetSymbolWidth() {
  return int(modules(Elements())) * ModuleWidth();
}

void TFTCodabar::Draw() {
  DrawLinear(Elements());
}

void TFTCodabar::setGuard(char& field, char value) {
  // For example 'c' is stored as 'C'; any other value is ignored without error, and Changed fires
  // only when the stored value really differs.
  if (value >= 'a' && value <= 'd') value = char(value - 'a' + 'A');
  if (value < 'A' || value > 'D' || field == value) return;
  field = value;
  Changed();
}
