#pragma once
// The options users set on two-dimensional symbols, as text: the command line's values and a
// label design's stored fields go through these same functions, so both accept and refuse the
// same values with the same reasons.

#include <QString>
#include <QStringList>

class TFTBarcodeSymbology;

namespace barcode {

// The families of two-dimensional symbologies; a GS1 form belongs to its plain form's family.
enum class MatrixFamily { None, QRCode, DataMatrix, Pdf417, Aztec };
MatrixFamily matrixFamily(const TFTBarcodeSymbology& s);
// The family of the symbology registered as `name` (ignoring case); None for an unknown name.
MatrixFamily matrixFamily(const QString& name);

enum class MatrixOption {
  Ecc,          // QR Code L, M, Q or H; PDF417 0-8; Aztec 10, 23, 36 or 50 (percent)
  Size,         // QR Code version 1-40; Data Matrix ROWSxCOLS; Aztec layers 1-32 or C1-C4
  Columns,      // PDF417 data columns 1-30
  Rectangular,  // Data Matrix: a rectangular symbol ("1"/"true") or a square one
};

// Whether the symbology has the option.
bool hasOption(const TFTBarcodeSymbology& s, MatrixOption o);

// Sets the option from its text; an empty text restores the symbology's own choice. Returns why
// the value is refused ("<name> must be L, M, Q or H for QR Code"), empty when it was set.
// `name` names the option in the reason (the command line's "--ecc", a design's field).
QString setMatrixOption(TFTBarcodeSymbology& s, MatrixOption o, const QString& value,
                        const QString& name);

// The values a window offers for the option, in order (the empty default not included).
QStringList matrixOptionChoices(MatrixFamily f, MatrixOption o);

}  // namespace barcode
