#pragma once
// TFTQRBarcode: the barcode control. A widget that paints itself through its own renderer; the
// label preview places it, and a page can have it paint itself at any position through PaintTo
// (printing code that holds no control uses a TFTBarcodeRenderer directly).
//
// Its text is a QString at this edge and Windows-1254 bytes inside the kit.

#include <QWidget>
#include <functional>

#include "barcode/renderer.h"

class QSvgGenerator;
class TFTQRBarcode;

// The renderer's view of the control.
class TQRBarcodeAdapter : public IBarcodeControlAdapter {
 public:
  explicit TQRBarcodeAdapter(TFTQRBarcode& control) : control_(control) {}
  QPaintDevice* GetCanvas() override;
  QColor GetColor() override;
  void SetColor(const QColor& color) override;
  QFont GetFont() override;
  int GetHeight() override;
  int GetWidth() override;
  QByteArray GetText() override;
  void SetText(const QByteArray& text) override;
  void UpdateControl() override;
  // Throws EInvalidText with the message.
  void ReportInvalidText(const QByteArray& caption, const QString& message) override;

 private:
  TFTQRBarcode& control_;
};

class TFTQRBarcode : public QWidget {
 public:
  explicit TFTQRBarcode(QWidget* parent = nullptr);
  ~TFTQRBarcode() override;

  static QString Version() { return QStringLiteral("1.10"); }

  // The text to encode. Reading gives the text after validation (a refused text reads back as
  // the symbology's sample, a normalised one in its normalised form).
  QString Text() const { return text_; }
  void SetText(const QString& text);

  QString SymbologyName() const { return renderer_.SymbologyName(); }
  // Throws ESymbologyError for an unknown name.
  void SetSymbologyName(const QString& name) { renderer_.SetSymbologyName(name); }
  TFTBarcodeSymbology* Symbology() const { return renderer_.Symbology(); }
  TAlignment Alignment() const { return renderer_.Alignment(); }
  void SetAlignment(TAlignment value) { renderer_.SetAlignment(value); }
  QColor BarColor() const { return renderer_.BarColor(); }
  void SetBarColor(const QColor& value) { renderer_.SetBarColor(value); }
  QColor SpaceColor() const { return renderer_.SpaceColor(); }
  void SetSpaceColor(const QColor& value) { renderer_.SetSpaceColor(value); }
  // Background of the control (the renderer's BackColor).
  QColor Color() const { return color_; }
  void SetColor(const QColor& value);
  TFTBarcodeOrientation Orientation() const { return renderer_.Orientation(); }
  void SetOrientation(TFTBarcodeOrientation value) { renderer_.SetOrientation(value); }
  TFTBarcodeMargins& Margins() { return renderer_.Margins(); }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);

  // May change the text just before it is drawn or printed. It is given the text the program
  // set, every time, so a handler that adds to the text does not add again on the next paint.
  std::function<void(TFTQRBarcode&, QString&)> OnGetText;
  // Raised after every visual change of the renderer.
  void SetOnVisualChange(std::function<void(TFTQRBarcode&)> handler);

  TFTBarcodeRenderer& Renderer() { return renderer_; }

  // Re-runs auto-size, then repaints.
  void UpdateDisplay();
  void BeginUpdate();
  // At the outermost level runs the auto-size and the repaint that were held back.
  void EndUpdate();

  // Paints the control into `target` (device pixels of the painter's device) as a page would
  // print it: modules sized for that device, no frame. A text the symbology refuses prints
  // nothing there and returns false. Re-entry does nothing.
  bool PaintTo(QPainter& painter, const QRect& target);
  void DrawToBitmap(QImage& bitmap) { renderer_.DrawToBitmap(bitmap); }
  void DrawToMetafile(QSvgGenerator& metafile) { renderer_.DrawToMetafile(metafile); }
  // Puts a bitmap and an SVG picture of the symbol on the clipboard.
  void CopyToClipboard();

  QSize sizeHint() const override { return QSize(100, 50); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  friend class TQRBarcodeAdapter;
  // The text to draw: OnGetText applied, validated and made the caption. Throws what validation
  // throws.
  void prepareText();

  QString text_;        // the caption as validated (what Text() reads)
  QString sourceText_;  // what the program set; OnGetText starts from it on every paint
  bool preparing_ = false;
  QColor color_ = Qt::white;
  bool autoSize_ = true;
  bool painting_ = false;
  bool printing_ = false;
  bool deferredUpdate_ = false;
  TQRBarcodeAdapter adapter_{*this};
  TFTBarcodeRenderer renderer_;  // after the adapter: destroyed first
};
