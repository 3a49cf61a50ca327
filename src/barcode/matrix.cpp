#include "matrix.h"

#include <zint.h>

#include <QPainter>
#include <algorithm>

#include "cp1254.h"
#include "errors.h"
#include "renderer.h"

using barcode::ModuleMatrix;
using barcode::Rect;
using barcode::ZintRequest;

// ---------------------------------------------------------------- TFTMatrixSymbology

QByteArray TFTMatrixSymbology::zintText(const QByteArray& caption) const {
  // GS1 data is printable ASCII, the same bytes in both code pages; zint refuses anything else.
  return IsGs1() ? caption : barcode::fromCp1254(caption).toUtf8();
}

ModuleMatrix TFTMatrixSymbology::encode(const QByteArray& caption) const {
  ZintRequest r = Request();
  r.gs1 = IsGs1();
  return barcode::zintEncode(r, zintText(caption));
}

void TFTMatrixSymbology::ValidateCaption(QByteArray& text) {
  ModuleMatrix m = encode(text);
  cache_ = Cached{text, std::move(m)};
}

void TFTMatrixSymbology::optionChanged() {
  cache_.reset();
  Changed();
}

const ModuleMatrix& TFTMatrixSymbology::Matrix() {
  const QByteArray text = caption();
  if (!cache_ || cache_->caption != text) {
    ModuleMatrix m;
    try {
      m = encode(text);
    } catch (const EInvalidText&) {
      // The renderer swaps a refused caption for the sample before drawing; until then there
      // is nothing to draw.
    }
    cache_ = Cached{text, std::move(m)};
  }
  return cache_->matrix;
}

int TFTMatrixSymbology::ModuleSize() {
  const ModuleMatrix& m = Matrix();
  if (m.isEmpty() || !Renderer()) return 1;
  const Rect rect = Renderer()->GetLogicalRect();
  const int module = std::max(1, rect.height() / totalRows(m));
  // A box sized at another resolution, or with margins of another size, can be narrower than
  // the height's proportions: the module shrinks rather than crossing it. (While the box is
  // measured it has no width yet.)
  if (rect.width() > 0) return std::max(1, std::min(module, rect.width() / totalCols(m)));
  return module;
}

int TFTMatrixSymbology::GetSymbolWidth() {
  const ModuleMatrix& m = Matrix();
  if (m.isEmpty()) return 0;
  const int module = ModuleSize();
  const int height = Renderer() ? Renderer()->GetLogicalRect().height() : 0;
  // The width that keeps the symbol's proportions at this height, rounded up, so a box sized at
  // one resolution still holds the symbol drawn with whole pixels at another.
  const long long proportional =
      (static_cast<long long>(std::max(height, 0)) * totalCols(m) + totalRows(m) - 1) /
      totalRows(m);
  return std::max(module * totalCols(m), int(proportional));
}

void TFTMatrixSymbology::Draw() {
  TFTBarcodeRenderer* r = Renderer();
  const ModuleMatrix& m = Matrix();
  symbolArea_ = {};
  if (m.isEmpty()) return;
  const int module = ModuleSize();
  const int rowPixels = module * RowHeight();
  const int width = module * totalCols(m);
  const Rect rect = r->GetLogicalRect();
  int left = rect.left;
  switch (r->Alignment()) {
    case taLeftJustify:
      break;
    case taRightJustify:
      left = rect.right - width;
      break;
    case taCenter:
      left = rect.left + (rect.right - rect.left) / 2 - width / 2;
      break;
  }
  const int x0 = left + QuietZone() * module;
  const int y0 = rect.top + QuietZone() * module;
  symbolArea_ = {x0, y0, x0 + m.cols * module, y0 + m.rows * rowPixels};
  QPainter& p = *r->Painter();
  // Draw filled the bounds with the background; the quiet zone and light modules are painted
  // only when their colour differs from it.
  if (r->SpaceColor() != r->BackColor()) {
    const Rect area = r->MapRect({left, rect.top, left + width, rect.top + module * totalRows(m)});
    if (!area.isEmpty()) p.fillRect(area.toQRect(), r->SpaceColor());
  }
  // Runs of dark modules along a row are one rectangle each.
  for (int row = 0; row < m.rows; ++row) {
    const int top = y0 + row * rowPixels;
    for (int col = 0; col < m.cols;) {
      if (!m.at(row, col)) {
        ++col;
        continue;
      }
      int end = col + 1;
      while (end < m.cols && m.at(row, end)) ++end;
      const Rect area = r->MapRect({x0 + col * module, top, x0 + end * module, top + rowPixels});
      if (!area.isEmpty()) p.fillRect(area.toQRect(), r->BarColor());
      col = end;
    }
  }
}

// ---------------------------------------------------------------- QR Code

void TFTQRCode::SetEccLevel(char level) {
  if (level != 0 && level != 'L' && level != 'M' && level != 'Q' && level != 'H')
    throw EFTBarcodeError(QStringLiteral("QR Code error correction must be L, M, Q or H"));
  if (eccLevel_ == level) return;
  eccLevel_ = level;
  optionChanged();
}

void TFTQRCode::SetVersion(int version) {
  if (version < 0 || version > 40)
    throw EFTBarcodeError(QStringLiteral("QR Code version must be 1 to 40"));
  if (version_ == version) return;
  version_ = version;
  optionChanged();
}

ZintRequest TFTQRCode::Request() const {
  ZintRequest r;
  r.symbology = BARCODE_QRCODE;
  static const char levels[] = "LMQH";
  for (int i = 0; i < 4; ++i)
    if (eccLevel_ == levels[i]) r.option1 = i + 1;
  r.option2 = version_;
  return r;
}

// ---------------------------------------------------------------- Data Matrix

const std::vector<QSize>& TFTDataMatrix::Sizes() {
  // ISO/IEC 16022 table 7, rows x columns, in zint's numbering (option_2 = index + 1).
  static const std::vector<QSize> sizes{
      {10, 10}, {12, 12}, {14, 14}, {16, 16}, {18, 18},   {20, 20},   {22, 22},   {24, 24},
      {26, 26}, {32, 32}, {36, 36}, {40, 40}, {44, 44},   {48, 48},   {52, 52},   {64, 64},
      {72, 72}, {80, 80}, {88, 88}, {96, 96}, {104, 104}, {120, 120}, {132, 132}, {144, 144},
      {8, 18},  {8, 32},  {12, 26}, {12, 36}, {16, 36},   {16, 48}};
  return sizes;
}

void TFTDataMatrix::SetSymbolShape(Shape shape) {
  if (shape_ == shape) return;
  shape_ = shape;
  optionChanged();
}

void TFTDataMatrix::SetFixedSize(const QSize& rowsByCols) {
  if (!rowsByCols.isEmpty() &&
      std::find(Sizes().begin(), Sizes().end(), rowsByCols) == Sizes().end())
    throw EFTBarcodeError(QStringLiteral("Data Matrix has no %1 x %2 size")
                              .arg(rowsByCols.width())
                              .arg(rowsByCols.height()));
  if (fixedSize_ == rowsByCols) return;
  fixedSize_ = rowsByCols;
  optionChanged();
}

ZintRequest TFTDataMatrix::Request() const {
  ZintRequest r;
  r.symbology = BARCODE_DATAMATRIX;
  if (!fixedSize_.isEmpty()) {
    const auto& s = Sizes();
    r.option2 = int(std::find(s.begin(), s.end(), fixedSize_) - s.begin()) + 1;
  } else if (shape_ == Square) {
    r.option3 = DM_SQUARE;
  }
  return r;
}

ModuleMatrix TFTDataMatrix::encode(const QByteArray& caption) const {
  if (!fixedSize_.isEmpty() || shape_ == Square) return TFTMatrixSymbology::encode(caption);
  // zint chooses among squares only or squares and rectangles together; for rectangles alone
  // the six sizes are tried from the smallest.
  ZintRequest r = Request();
  r.gs1 = IsGs1();
  const QByteArray text = zintText(caption);
  QString last;
  for (int option = 25; option <= 30; ++option) {
    r.option2 = option;
    try {
      return barcode::zintEncode(r, text);
    } catch (const EInvalidText& e) {
      last = e.message();
      // Only a lack of room is worth a larger rectangle; bad data stays bad.
      if (!last.contains(QLatin1String("too long"), Qt::CaseInsensitive)) throw;
    }
  }
  throw EInvalidText(last);
}

// ---------------------------------------------------------------- PDF417

void TFTPdf417::SetEccLevel(int level) {
  if (level < -1 || level > 8)
    throw EFTBarcodeError(QStringLiteral("PDF417 error correction must be 0 to 8"));
  if (eccLevel_ == level) return;
  eccLevel_ = level;
  optionChanged();
}

void TFTPdf417::SetColumns(int columns) {
  if (columns < 0 || columns > 30)
    throw EFTBarcodeError(QStringLiteral("PDF417 columns must be 1 to 30"));
  if (columns_ == columns) return;
  columns_ = columns;
  optionChanged();
}

ZintRequest TFTPdf417::Request() const {
  ZintRequest r;
  r.symbology = BARCODE_PDF417;
  r.option1 = eccLevel_;
  r.option2 = columns_;
  return r;
}

// ---------------------------------------------------------------- Aztec

void TFTAztec::SetEccPercent(int percent) {
  if (percent != 0 && percent != 10 && percent != 23 && percent != 36 && percent != 50)
    throw EFTBarcodeError(QStringLiteral("Aztec error correction must be 10, 23, 36 or 50 %"));
  if (eccPercent_ == percent) return;
  eccPercent_ = percent;
  optionChanged();
}

void TFTAztec::SetLayers(int layers, bool compact) {
  if (layers < 0 || layers > (compact ? 4 : 32))
    throw EFTBarcodeError(compact ? QStringLiteral("compact Aztec has 1 to 4 layers")
                                  : QStringLiteral("Aztec has 1 to 32 layers"));
  if (layers == 0) compact = false;
  if (layers_ == layers && compact_ == compact) return;
  layers_ = layers;
  compact_ = compact;
  optionChanged();
}

ZintRequest TFTAztec::Request() const {
  ZintRequest r;
  r.symbology = BARCODE_AZTEC;
  static const int percents[] = {10, 23, 36, 50};
  for (int i = 0; i < 4; ++i)
    if (eccPercent_ == percents[i]) r.option1 = i + 1;
  // zint numbers sizes 1-4 compact and 5-36 full range; a fixed size overrides the ECC share.
  if (layers_ > 0) r.option2 = compact_ ? layers_ : layers_ + 4;
  return r;
}
