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

constexpr std::array<char16_t, 256> makeTable() {
  std::array<char16_t, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = char16_t(i);
  for (int i = 0; i < 32; ++i) t[0x80 + i] = kHigh80[i];
  for (const Turkish& tr : kTurkish) t[tr.byte] = tr.code;
  return t;
}

constexpr std::array<char16_t, 256> kToUnicode = makeTable();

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
    out.append(b < 0 ? '?' : char(b));
  }
  if (ok) *ok = all;
  return out;
}

}  // namespace barcode
