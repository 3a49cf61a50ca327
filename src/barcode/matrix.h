#pragma once
// Two-dimensional symbologies: "QR Code", "Data Matrix", "PDF417", "Aztec", "GS1 QR Code" and
// "GS1 DataMatrix". zint encodes the caption into a module matrix (zint_matrix.h); the symbol is
// drawn here through the renderer's geometry like the linear ones, so orientation, margins and
// alignment behave the same.
//
// Size: the height the renderer gives the symbol (its logical rectangle's height) is the
// symbol's height, quiet zone included; each module is a whole number of device pixels, the
// largest that fits (at least one). The symbol's width follows from its shape: a square symbol
// is as wide as it is high. So a label design's barcode height sets the printed size of a QR
// code on every device, and a larger module never crosses the box the design gives it.
//
// Text: captions are the kit's Windows-1254 bytes; they are turned into UTF-8 and encoded with
// ECI 26, so Turkish letters read back as written. The GS1 forms take bracketed Application
// Identifiers, "(01)08691234567890(17)271231", checked by zint with warnings as errors.

#include <QSize>
#include <optional>

#include "symbology.h"
#include "zint_matrix.h"

class TFTMatrixSymbology : public TFTBarcodeSymbology {
 public:
  // The symbol's width for the renderer's current height (see above); without a height, one
  // pixel per module.
  int GetSymbolWidth() override;
  // 0: the symbol takes the height it is given.
  int GetSymbolHeight() override { return 0; }
  void Draw() override;
  void UpdateMetrics() override {}
  // Throws EInvalidText with zint's reason.
  void ValidateCaption(QByteArray& text) override;

  // Quiet zone in modules on every side, as the symbology's standard asks.
  virtual int QuietZone() const = 0;
  // Height of one matrix row in modules (PDF417 rows are three modules high).
  virtual int RowHeight() const { return 1; }

  // The matrix of the current caption (empty for a caption zint refuses).
  const barcode::ModuleMatrix& Matrix();
  // Pixels per module for the renderer's current height.
  int ModuleSize();
  // Where the last Draw put the symbol's modules, quiet zone excluded (logical coordinates).
  const barcode::Rect& SymbolArea() const { return symbolArea_; }

 protected:
  // What zint is asked for, from the class's properties.
  virtual barcode::ZintRequest Request() const = 0;
  // Whether the caption holds GS1 element strings rather than text.
  virtual bool IsGs1() const { return false; }
  // The caption as zint gets it.
  QByteArray zintText(const QByteArray& caption) const;
  // Encodes through zint; throws EInvalidText. Classes whose options need more than one try
  // (Data Matrix rectangles) override it.
  virtual barcode::ModuleMatrix encode(const QByteArray& caption) const;
  // A property that changes the symbol: forget the cached matrix and notify.
  void optionChanged();

 private:
  int totalRows(const barcode::ModuleMatrix& m) const {
    return m.rows * RowHeight() + 2 * QuietZone();
  }
  int totalCols(const barcode::ModuleMatrix& m) const { return m.cols + 2 * QuietZone(); }

  struct Cached {
    QByteArray caption;
    barcode::ModuleMatrix matrix;
  };
  std::optional<Cached> cache_;
  barcode::Rect symbolArea_;
};

// QR Code (ISO/IEC 18004). Quiet zone 4 modules.
class TFTQRCode : public TFTMatrixSymbology {
 public:
  static QString SymbologyName() { return QStringLiteral("QR Code"); }
  QString GetSymbologyName() const override { return SymbologyName(); }
  QByteArray GetSampleCaption() const override { return QByteArrayLiteral("0123456789"); }
  int QuietZone() const override { return 4; }

  // Error-correction level 'L', 'M', 'Q' or 'H'; 0 lets zint choose (at least 'L', raised while
  // the version has room). Anything else throws EFTBarcodeError.
  char EccLevel() const { return eccLevel_; }
  void SetEccLevel(char level);
  // Version 1-40 (21 x 21 to 177 x 177 modules); 0 = the smallest that holds the data.
  int Version() const { return version_; }
  void SetVersion(int version);

 protected:
  barcode::ZintRequest Request() const override;

 private:
  char eccLevel_ = 0;
  int version_ = 0;
};

class TFTGS1QRCode : public TFTQRCode {
 public:
  static QString SymbologyName() { return QStringLiteral("GS1 QR Code"); }
  QString GetSymbologyName() const override { return SymbologyName(); }
  QByteArray GetSampleCaption() const override { return QByteArrayLiteral("(01)08691234567890"); }

 protected:
  bool IsGs1() const override { return true; }
};

// Data Matrix ECC 200 (ISO/IEC 16022). Quiet zone 1 module.
class TFTDataMatrix : public TFTMatrixSymbology {
 public:
  enum Shape { Square, Rectangular };

  static QString SymbologyName() { return QStringLiteral("Data Matrix"); }
  QString GetSymbologyName() const override { return SymbologyName(); }
  QByteArray GetSampleCaption() const override { return QByteArrayLiteral("0123456789"); }
  int QuietZone() const override { return 1; }

  // Square (default) or rectangular symbols, chosen by the smallest that holds the data.
  Shape SymbolShape() const { return shape_; }
  void SetSymbolShape(Shape shape);
  // A fixed size, rows x columns (QSize width = rows, height = columns) of ISO/IEC 16022 table 7
  // (e.g. 24 x 24, 12 x 36); an empty size
  // chooses automatically. A size the standard does not have throws EFTBarcodeError. A fixed
  // size decides the shape.
  QSize FixedSize() const { return fixedSize_; }
  void SetFixedSize(const QSize& rowsByCols);
  // The ECC 200 sizes, rows x columns, in zint's numbering order (1-24 square, 25-30 rectangles).
  static const std::vector<QSize>& Sizes();

 protected:
  barcode::ZintRequest Request() const override;
  barcode::ModuleMatrix encode(const QByteArray& caption) const override;

 private:
  Shape shape_ = Square;
  QSize fixedSize_;
};

class TFTGS1DataMatrix : public TFTDataMatrix {
 public:
  static QString SymbologyName() { return QStringLiteral("GS1 DataMatrix"); }
  QString GetSymbologyName() const override { return SymbologyName(); }
  QByteArray GetSampleCaption() const override { return QByteArrayLiteral("(01)08691234567890"); }

 protected:
  bool IsGs1() const override { return true; }
};

// PDF417 (ISO/IEC 15438). Quiet zone 2 modules, rows 3 modules high.
class TFTPdf417 : public TFTMatrixSymbology {
 public:
  static QString SymbologyName() { return QStringLiteral("PDF417"); }
  QString GetSymbologyName() const override { return SymbologyName(); }
  QByteArray GetSampleCaption() const override { return QByteArrayLiteral("0123456789"); }
  int QuietZone() const override { return 2; }
  int RowHeight() const override { return 3; }

  // Error-correction level 0-8; -1 = by data length, as the standard recommends.
  int EccLevel() const { return eccLevel_; }
  void SetEccLevel(int level);
  // Data columns 1-30; 0 = chosen by zint.
  int Columns() const { return columns_; }
  void SetColumns(int columns);

 protected:
  barcode::ZintRequest Request() const override;

 private:
  int eccLevel_ = -1;
  int columns_ = 0;
};

// Aztec Code (ISO/IEC 24778). It needs no quiet zone; one module keeps it apart from neighbours.
class TFTAztec : public TFTMatrixSymbology {
 public:
  static QString SymbologyName() { return QStringLiteral("Aztec"); }
  QString GetSymbologyName() const override { return SymbologyName(); }
  QByteArray GetSampleCaption() const override { return QByteArrayLiteral("0123456789"); }
  int QuietZone() const override { return 1; }

  // Share of error-correction codewords in percent: 10, 23, 36 or 50; 0 = 23 % (zint's default).
  int EccPercent() const { return eccPercent_; }
  void SetEccPercent(int percent);
  // Layers: 1-4 compact (Compact() true) or 1-32 full range; 0 = the smallest that holds the data.
  int Layers() const { return layers_; }
  bool Compact() const { return compact_; }
  void SetLayers(int layers, bool compact);

 protected:
  barcode::ZintRequest Request() const override;

 private:
  int eccPercent_ = 0;
  int layers_ = 0;
  bool compact_ = false;
};
