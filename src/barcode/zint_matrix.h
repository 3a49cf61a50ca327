#pragma once
// The one place the kit talks to libzint: it encodes data into zint's module matrix and reads the
// matrix back. zint never draws anything for us; the renderer does.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace barcode {

// Dark and light modules row by row, as zint laid them out.
struct ModuleMatrix {
  int rows = 0;
  int cols = 0;
  std::vector<std::uint8_t> dark;  // rows * cols, row-major, 1 = dark

  bool isEmpty() const { return rows == 0 || cols == 0; }
  bool at(int row, int col) const { return dark[size_t(row) * size_t(cols) + size_t(col)] != 0; }
  // One line per row, "1" dark and "0" light.
  QString toText() const;
  friend bool operator==(const ModuleMatrix&, const ModuleMatrix&) = default;
};

// What zint is asked for. Values are zint's own (BARCODE_*, option_1..3); -1/0 mean zint's
// automatic choice, as in zint.
struct ZintRequest {
  int symbology = 0;
  bool gs1 = false;  // GS1 data with bracketed AIs, checked by zint (warnings are errors)
  int option1 = -1;
  int option2 = 0;
  int option3 = 0;
  friend bool operator==(const ZintRequest&, const ZintRequest&) = default;
};

// Encodes `text` (UTF-8; for GS1, "(AI)data..." in printable ASCII). Non-GS1 text is encoded with
// ECI 26 (UTF-8) set explicitly, so readers never have to guess the character set. Throws
// EInvalidText with zint's reason when zint refuses the data or only warns about it.
ModuleMatrix zintEncode(const ZintRequest& request, const QByteArray& text);

// Checks GS1 element strings written with round brackets, "(01)08691234567890(10)LOT42", with
// zint's verifier (check digits, dates, lengths, characters; warnings count as errors). Returns
// zint's reason, or an empty string when the text is valid.
QString zintGs1Problem(const QByteArray& text);

}  // namespace barcode
