/*
 * Wraps libzint behind two calls that each create their own zint symbol, owned by a unique_ptr
 * whose deleter frees it on every exit, including exceptions. Both calls fill the symbol from a
 * ZintRequest through encode. zintEncode throws on a refusal and otherwise unpacks zint's
 * bit-packed rows into a ModuleMatrix with one byte per module. zintGs1Problem runs the same step
 * with a GS1-128 request and returns zint's reason instead of throwing.
 */
#include "zint_matrix.h"

#include <zint.h>

#include <memory>

#include "errors.h"

namespace barcode {

namespace {

struct ZintDeleter {
  void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};
using ZintSymbol = std::unique_ptr<zint_symbol, ZintDeleter>;

ZintSymbol newSymbol() {
  ZintSymbol s(ZBarcode_Create());
  if (!s) throw EFTBarcodeError(QStringLiteral("zint: out of memory"));
  return s;
}

constexpr int kUtf8Eci = 26;

// Runs zint's encoder; the reason for a refusal, or an empty string.
QString encode(zint_symbol& s, const ZintRequest& r, const QByteArray& text) {
  s.symbology = r.symbology;
  s.option_1 = r.option1;
  s.option_2 = r.option2;
  s.option_3 = r.option3;
  // WARN_FAIL_ALL makes zint return a failure code for data it would only warn about, so warnings
  // reach the caller as refusals.
  s.warn_level = WARN_FAIL_ALL;
  if (r.gs1) {
    s.input_mode = GS1_MODE | GS1PARENS_MODE;
  } else {
    s.input_mode = UNICODE_MODE;
    s.eci = kUtf8Eci;
  }
  // Empty text is refused before zint runs, with a fixed reason.
  if (text.isEmpty()) return QStringLiteral("No input data");
  const int rc = ZBarcode_Encode(&s, reinterpret_cast<const unsigned char*>(text.constData()),
                                 int(text.size()));
  if (rc == 0) return {};
  const QString reason = QString::fromUtf8(s.errtxt);
  // If zint leaves errtxt empty, the code itself is reported, so a failure never comes back as the
  // empty string that callers read as success.
  return reason.isEmpty() ? QStringLiteral("zint error %1").arg(rc) : reason;
}

}  // namespace

QString ModuleMatrix::toText() const {
  QString out;
  out.reserve(rows * (cols + 1));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) out += at(r, c) ? QLatin1Char('1') : QLatin1Char('0');
    out += QLatin1Char('\n');
  }
  return out;
}

ModuleMatrix zintEncode(const ZintRequest& request, const QByteArray& text) {
  ZintSymbol s = newSymbol();
  const QString problem = encode(*s, request, text);
  if (!problem.isEmpty()) throw EInvalidText(problem);
  ModuleMatrix m;
  m.rows = s->rows;
  m.cols = s->width;
  // The size_t product keeps rows*cols from overflowing int. Below, column 10 is read from byte
  // 10>>3 = 1 of its row, bit 10&7 = 2.
  m.dark.resize(size_t(m.rows) * size_t(m.cols));
  // zint keeps each row as bits, least significant first within a byte.
  for (int r = 0; r < m.rows; ++r)
    for (int c = 0; c < m.cols; ++c)
      m.dark[size_t(r) * size_t(m.cols) + size_t(c)] = (s->encoded_data[r][c >> 3] >> (c & 7)) & 1;
  return m;
}

QString zintGs1Problem(const QByteArray& text) {
  ZintSymbol s = newSymbol();
  ZintRequest r;
  r.symbology = BARCODE_GS1_128;
  r.gs1 = true;
  return encode(*s, r, text);
}

}  // namespace barcode
