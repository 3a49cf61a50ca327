#include "png_writer.h"

#include <zlib.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <QFile>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

namespace barcode {

namespace {

void put32(QByteArray& out, quint32 v) {
  const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  out.append(b, 4);
}

// Appends one chunk: length, type, data, CRC of type and data.
void chunk(QByteArray& out, const char type[4], const QByteArray& data) {
  put32(out, quint32(data.size()));
  const qsizetype start = out.size();
  out.append(type, 4);
  out.append(data);
  const auto* p = reinterpret_cast<const Bytef*>(out.constData() + start);
  put32(out, quint32(crc32(crc32(0, nullptr, 0), p, uInt(out.size() - start))));
}

// A Huffman code bit-reversed for the least-significant-first bit stream, and its length.
struct Code {
  quint16 bits;
  quint8 length;
};

constexpr quint16 reversed(unsigned value, int length) {
  unsigned r = 0;
  for (int b = 0; b < length; ++b) r |= ((value >> b) & 1u) << (length - 1 - b);
  return quint16(r);
}

// Fixed literal/length codes (RFC 1951, 3.2.6).
constexpr std::array<Code, 288> makeLiteralCodes() {
  std::array<Code, 288> t{};
  for (int v = 0; v < 288; ++v) {
    if (v <= 143)
      t[v] = {reversed(0x30 + v, 8), 8};
    else if (v <= 255)
      t[v] = {reversed(0x190 + (v - 144), 9), 9};
    else if (v <= 279)
      t[v] = {reversed(v - 256, 7), 7};
    else
      t[v] = {reversed(0xC0 + (v - 280), 8), 8};
  }
  return t;
}
constexpr std::array<Code, 288> kLiteralCodes = makeLiteralCodes();

// Length codes 257-285 and distance codes 0-29 (RFC 1951, 3.2.5).
constexpr int kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kDistanceBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                   33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                   1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// How many bytes from `a` on equal those from `b` on, at most `limit`; eight at a time.
int matchLength(const uchar* a, const uchar* b, int limit) {
  int n = 0;
  for (; n + 8 <= limit; n += 8) {
    quint64 x, y;
    std::memcpy(&x, a + n, 8);
    std::memcpy(&y, b + n, 8);
    if (x != y) return n + std::countr_zero(x ^ y) / 8;  // little-endian: first differing byte
  }
  while (n < limit && a[n] == b[n]) ++n;
  return n;
}

// The zlib stream of the picture rows. A general deflate looks for matches everywhere and costs
// more than everything else of a barcode picture; these rows repeat either the byte before (runs)
// or the row above (distance one row), so a greedy search over just those two distances, coded
// with the fixed Huffman codes, compresses them about as well at a fraction of the time.
class RowDeflater {
 public:
  // `data` holds rows of `rowLength` bytes; `same[r]` says that row r repeats the row above
  // byte for byte after filtering, which a run of such rows turns into matches one row back
  // without comparing anything.
  QByteArray compress(const QByteArray& data, int rowLength, const std::vector<char>& same) {
    const auto* in = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    // Fixed codes never take more than 9 bits a byte; header, end and check add a few bytes.
    QByteArray out(n + n / 8 + 64, Qt::Uninitialized);
    out_ = reinterpret_cast<uchar*>(out.data());
    bits_ = 0;
    count_ = 0;
    *out_++ = 0x78;  // zlib header: deflate, 32K window
    *out_++ = 0x01;
    put(1, 1);  // final block
    put(1, 2);  // fixed Huffman codes
    const int rows = int(n / rowLength);
    qsizetype i = 0;
    // The zlib check sum, built row by row; a repeated row is folded in without reading it.
    uLong adler = adler32(0, nullptr, 0);
    for (int r = 0; r < rows; ++r) {
      if (same[size_t(r)] && rowLength <= 32768) {
        int k = 1;
        while (r + k < rows && same[size_t(r + k)]) ++k;
        // Runs are maximal, so the row above the run is the one they all repeat.
        const uLong rowAdler =
            adler32(adler32(0, nullptr, 0), in + qsizetype(r - 1) * rowLength, uInt(rowLength));
        for (int j = 0; j < k; ++j) adler = adler32_combine(adler, rowAdler, rowLength);
        qsizetype run = qsizetype(k) * rowLength;
        while (run >= 3) {
          int length = int(std::min<qsizetype>(258, run));
          if (run - length > 0 && run - length < 3) length = int(run - 3);  // keep a match's worth
          match(length, rowLength);
          run -= length;
          i += length;
        }
        while (run-- > 0) literal(in[i++]);
        r += k - 1;
        continue;
      }
      const qsizetype rowEnd = qsizetype(r + 1) * rowLength;
      adler = adler32(adler, in + i, uInt(rowEnd - i));
      // A row that differs from the one above is zero (after filtering) where they agree, so
      // runs within the row are all there is to find.
      while (i < rowEnd) {
        const int limit = int(std::min<qsizetype>(258, rowEnd - i));
        const int length = i > 0 ? matchLength(in + i, in + i - 1, limit) : 0;
        if (length >= 3) {
          match(length, 1);
          i += length;
        } else {
          literal(in[i++]);
        }
      }
    }
    if (i < n) adler = adler32(adler, in + i, uInt(n - i));
    while (i < n) literal(in[i++]);  // a partial row (not produced by packRows)
    literal(256);                    // end of block
    if (count_ > 0) *out_++ = uchar(bits_);
    for (int shift = 24; shift >= 0; shift -= 8) *out_++ = uchar(quint32(adler) >> shift);
    out.resize(out_ - reinterpret_cast<uchar*>(out.data()));
    return out;
  }

 private:
  // Appends `n` bits of `value`, least significant first.
  void put(quint32 value, int n) {
    bits_ |= quint64(value) << count_;
    count_ += n;
    while (count_ >= 8) {
      *out_++ = uchar(bits_);
      bits_ >>= 8;
      count_ -= 8;
    }
  }
  void literal(int v) { put(kLiteralCodes[v].bits, kLiteralCodes[v].length); }
  void match(int length, int distance) {
    int l = 28;
    while (kLengthBase[l] > length) --l;
    literal(257 + l);
    put(quint32(length - kLengthBase[l]), kLengthExtra[l]);
    int d = 29;
    while (kDistanceBase[d] > distance) --d;
    put(reversed(unsigned(d), 5), 5);
    put(quint32(distance - kDistanceBase[d]), kDistanceExtra[d]);
  }

  uchar* out_ = nullptr;
  quint64 bits_ = 0;
  int count_ = 0;
};

// Rows of one filter byte and the pixels packed 8 to a byte, most significant first. Every row
// but the first uses the "up" filter (byte minus the byte above), so the many identical rows of
// a barcode become zeros; they are recognised before packing and cost a memcmp, and a row that
// follows such a row is marked as a repeat for the deflater.
// Byte with its bit order reversed (movemask gives the first pixel in the lowest bit; PNG wants
// it in the highest).
constexpr std::array<uchar, 256> makeReversedBits() {
  std::array<uchar, 256> t{};
  for (int v = 0; v < 256; ++v) t[v] = uchar(reversed(unsigned(v), 8));
  return t;
}
[[maybe_unused]] constexpr std::array<uchar, 256> kReversedBits = makeReversedBits();

struct PackedRows {
  QByteArray data;
  int rowLength = 0;
  std::vector<char> same;  // row r equals row r - 1 after filtering
};

PackedRows packRows(const QImage& source) {
  const QImage grey = source.format() == QImage::Format_Grayscale8
                          ? source
                          : source.convertToFormat(QImage::Format_Grayscale8);
  const int w = grey.width(), h = grey.height();
  const int rowBytes = (w + 7) / 8;
  PackedRows packed;
  packed.rowLength = rowBytes + 1;
  packed.data = QByteArray(qsizetype(h) * packed.rowLength, '\0');
  packed.same.assign(size_t(h), 0);
  std::vector<uchar> previous(size_t(rowBytes), 0), current(size_t(rowBytes), 0);
  auto* d = reinterpret_cast<uchar*>(packed.data.data());
  const uchar* above = nullptr;
  bool aboveRepeated = false;  // the row above was itself a repeat, so filtered rows are equal
  for (int y = 0; y < h; ++y, d += packed.rowLength) {
    const uchar* s = grey.constScanLine(y);
    d[0] = y == 0 ? 0 : 2;
    if (above && std::memcmp(s, above, size_t(w)) == 0) {  // all zero after filtering
      packed.same[size_t(y)] = aboveRepeated;
      aboveRepeated = true;
      continue;
    }
    above = s;
    aboveRepeated = false;
    int x = 0;
    uchar* p = current.data();
#ifdef __SSE2__
    // Sixteen pixels at a time: the sign bits of the grey bytes are the white bits.
    for (; x + 16 <= w; x += 16, s += 16) {
      const auto m =
          unsigned(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s))));
      *p++ = kReversedBits[m & 0xFF];
      *p++ = kReversedBits[m >> 8];
    }
#endif
    for (; x + 8 <= w; x += 8, s += 8)
      *p++ = uchar((s[0] >> 7) << 7 | (s[1] >> 7) << 6 | (s[2] >> 7) << 5 | (s[3] >> 7) << 4 |
                   (s[4] >> 7) << 3 | (s[5] >> 7) << 2 | (s[6] >> 7) << 1 | (s[7] >> 7));
    if (x < w) {
      uchar b = 0;
      for (int k = 0; x + k < w; ++k) b |= uchar((s[k] >> 7) << (7 - k));
      *p = b;
    }
    for (int i = 0; i < rowBytes; ++i) d[1 + i] = uchar(current[i] - previous[i]);
    previous.swap(current);
  }
  return packed;
}

}  // namespace

bool writeBlackWhitePng(const QImage& image, const QString& path, QString* error) {
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  if (image.isNull()) return fail(QStringLiteral("empty picture"));
  thread_local RowDeflater deflater;
  const PackedRows rows = packRows(image);
  const QByteArray idat = deflater.compress(rows.data, rows.rowLength, rows.same);

  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  QByteArray header;
  put32(header, quint32(image.width()));
  put32(header, quint32(image.height()));
  header.append("\x01\x00\x00\x00\x00", 5);  // 1 bit, grey, deflate, no filter, no interlace
  chunk(png, "IHDR", header);
  QByteArray phys;
  put32(phys, quint32(image.dotsPerMeterX()));
  put32(phys, quint32(image.dotsPerMeterY()));
  phys.append('\x01');  // per metre
  chunk(png, "pHYs", phys);
  chunk(png, "IDAT", idat);
  chunk(png, "IEND", QByteArray());

  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return fail(file.errorString());
  if (file.write(png) != png.size()) return fail(file.errorString());
  return true;
}

}  // namespace barcode
