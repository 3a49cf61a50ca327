/*
 * Converts between Windows-1254 bytes and Qt text with one 256-entry table built at compile time:
 * bytes to text reads the table directly, and text to bytes scans it. captionFromEscapes converts
 * one typed character at a time through toCp1254, so a failure can name that character.
 * escapedCaption goes the other way through fromCp1254, writing control bytes back as escapes.
 */
#include "cp1254.h"

#include <array>

namespace barcode {

namespace {

// Windows-1254 bytes 0x80-0x9F (the rest of 0x00-0xFF is Latin-1 except the six Turkish letters
// below). Undefined bytes keep their own C1 code point.
constexpr std::array<char16_t, 32> kHigh80{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,  // 98-9F
};

struct Turkish {
  unsigned char byte;
  char16_t code;
};
constexpr std::array<Turkish, 6> kTurkish{{
    {0xD0, 0x011E},  // Ğ
    {0xDD, 0x0130},  // İ
    {0xDE, 0x015E},  // Ş
    {0xF0, 0x011F},  // ğ
    {0xFD, 0x0131},  // ı
    {0xFE, 0x015F},  // ş
}};

// Later loops overwrite earlier ones: identity for all 256 bytes, then 0x80-0x9F from kHigh80,
// then the six Turkish letters.
constexpr std::array<char16_t, 256> makeTable() {
  std::array<char16_t, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = char16_t(i);
  for (int i = 0; i < 32; ++i) t[0x80 + i] = kHigh80[i];
  for (const Turkish& tr : kTurkish) t[tr.byte] = tr.code;
  return t;
}

constexpr std::array<char16_t, 256> kToUnicode = makeTable();

// Characters below 0x80 are their own byte. A code point whose byte the table gave to another
// character has no byte: U+00D0 gives -1, because byte 0xD0 holds the Turkish letter.
int byteFor(char16_t c) {
  if (c < 0x80) return c;
  // The reverse direction is rare and short (captions); a scan of the upper half is enough.
  for (int i = 0x80; i < 256; ++i)
    if (kToUnicode[i] == c) return i;
  return -1;
}

}  // namespace

QString fromCp1254(const QByteArray& bytes) {
  QString out;
  out.reserve(bytes.size());
  // The byte is read as unsigned to index the table, so the text has exactly as many characters as
  // the input has bytes.
  for (char b : bytes) out.append(QChar(kToUnicode[static_cast<unsigned char>(b)]));
  return out;
}

QByteArray toCp1254(QStringView text, bool* ok) {
  QByteArray out;
  out.reserve(text.size());
  bool all = true;
  for (QChar c : text) {
    const int b = byteFor(c.unicode());
    if (b < 0) all = false;
    // A character without a code still takes one byte, so the output is as long as the text.
    out.append(b < 0 ? '?' : char(b));
  }
  if (ok) *ok = all;
  return out;
}

namespace {

int hexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  return -1;
}

}  // namespace

bool captionFromEscapes(const QString& text, QByteArray& out, QString& error, bool& malformed) {
  out.clear();
  malformed = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    // A backslash as the last character is no escape; it is converted like any other character.
    if (c == QLatin1Char('\\') && i + 1 < text.size()) {
      const QChar next = text.at(i + 1);
      if (next == QLatin1Char('\\')) {
        out.append('\\');
        ++i;
        continue;
      }
      // Exactly two hexadecimal digits: a sign or a space ("\x-1", "\x 1") is no byte.
      if (next == QLatin1Char('x') && i + 3 < text.size()) {
        const int high = hexDigit(text.at(i + 2)), low = hexDigit(text.at(i + 3));
        if (high >= 0 && low >= 0) {
          out.append(char(high * 16 + low));
          i += 3;
          continue;
        }
      }
      // The position is 1-based in characters of --text and points at the backslash.
      error = QStringLiteral("bad escape in --text at position %1 (use \\xHH or \\\\)").arg(i + 1);
      malformed = true;
      return false;
    }
    bool ok = false;
    const QByteArray b = toCp1254(QStringView(&c, 1), &ok);
    if (!ok) {
      error = QStringLiteral("'%1' in --text has no Windows-1254 code").arg(c);
      return false;
    }
    out.append(b);
  }
  return true;
}

QString escapedCaption(const QByteArray& bytes) {
  QString out;
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 32 || b == 127 || (b >= 128 && b <= 136))
      out += QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0'));
    else if (ch == '\\')
      out += QStringLiteral("\\\\");
    else
      out += fromCp1254(QByteArray(1, ch));
  }
  return out;
}

}  // namespace barcode
