/*
 * Wraps a TFTBarcodeRenderer in a widget, with the renderer reaching back to the widget only
 * through TQRBarcodeAdapter. The text is kept twice: sourceText_ holds what the program set and
 * text_ what the renderer accepted. Before every paint or print, prepareText applies OnGetText to
 * sourceText_ and makes the result the caption, with preparing_ keeping that drawing-time caption
 * out of sourceText_. The painting_, printing_ and deferredUpdate_ flags drop update requests the
 * renderer makes while printing and postpone those made inside a paint event. BeginUpdate and
 * EndUpdate hold back auto-size and repaint until the outermost EndUpdate.
 */
#include "qrbarcode.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include "barcode/cp1254.h"
#include "barcode/errors.h"
#include "barcode/symbology.h"

// ---------------------------------------------------------------- adapter

QPaintDevice* TQRBarcodeAdapter::GetCanvas() {
  // Outside of PaintTo the renderer draws on the widget itself.
  return &control_;
}
QColor TQRBarcodeAdapter::GetColor() {
  // color_ is written only through SetColor below, so Color() reads what the renderer last set.
  return control_.color_;
}
void TQRBarcodeAdapter::SetColor(const QColor& color) {
  control_.color_ = color;
}
QFont TQRBarcodeAdapter::GetFont() {
  return control_.font();
}
int TQRBarcodeAdapter::GetHeight() {
  return control_.height();
}
int TQRBarcodeAdapter::GetWidth() {
  return control_.width();
}
QByteArray TQRBarcodeAdapter::GetText() {
  // The renderer works on Windows-1254 bytes; these two convert at the edge to and from QString.
  return barcode::toCp1254(control_.text_);
}
void TQRBarcodeAdapter::SetText(const QByteArray& text) {
  control_.text_ = barcode::fromCp1254(text);
  // A caption replaced by the kit (sample, normalised form) becomes the control's text; the one
  // made for drawing does not.
  if (!control_.preparing_) control_.sourceText_ = control_.text_;
}

void TQRBarcodeAdapter::UpdateControl() {
  if (control_.printing_) return;  // a page is being drawn with the page's bounds
  if (control_.painting_) {
    control_.deferredUpdate_ = true;  // no resizing from inside a paint event
    return;
  }
  control_.UpdateDisplay();
}

void TQRBarcodeAdapter::ReportInvalidText(const QByteArray&, const QString& message) {
  throw EInvalidText(message);
}

// ---------------------------------------------------------------- control

TFTQRBarcode::TFTQRBarcode(QWidget* parent) : QWidget(parent) {
  resize(100, 50);
  QFont f(QStringLiteral("Courier New"));
  f.setPointSize(8);
  setFont(f);
  renderer_.SetAdapter(&adapter_);
  // Starts from the renderer's own caption so Text() matches what is drawn.
  text_ = sourceText_ = barcode::fromCp1254(renderer_.Caption());
  UpdateDisplay();
}

TFTQRBarcode::~TFTQRBarcode() {
  // The visual-change handler captures this, so it and the adapter are detached before the members
  // go.
  renderer_.OnVisualChange = nullptr;
  renderer_.SetAdapter(nullptr);
}

void TFTQRBarcode::SetText(const QString& text) {
  text_ = sourceText_ = text;
  bool ok = false;
  const QByteArray bytes = barcode::toCp1254(text, &ok);
  // A character outside the code page cannot be encoded: the symbology's sample is shown, as for
  // any refused text.
  if (!ok && renderer_.Symbology())
    renderer_.SetCaption(renderer_.Symbology()->GetSampleCaption());
  else
    renderer_.SetCaption(bytes);
  // Read back from the renderer so Text() gives what it accepted, such as the sample after a
  // refusal.
  text_ = sourceText_ = barcode::fromCp1254(renderer_.Caption());
  UpdateDisplay();
}

void TFTQRBarcode::SetColor(const QColor& value) {
  // The renderer's back colour reaches color_ only through the adapter.
  renderer_.SetBackColor(value);
}

void TFTQRBarcode::SetAutoSize(bool value) {
  // Setting the same value does nothing, so no repaint.
  if (autoSize_ == value) return;
  autoSize_ = value;
  UpdateDisplay();
}

void TFTQRBarcode::SetOnVisualChange(std::function<void(TFTQRBarcode&)> handler) {
  if (!handler) {
    renderer_.OnVisualChange = nullptr;
    return;
  }
  // Wraps the handler so it receives the control instead of the renderer.
  renderer_.OnVisualChange = [this, handler = std::move(handler)](TFTBarcodeRenderer&) {
    handler(*this);
  };
}

void TFTQRBarcode::UpdateDisplay() {
  if (autoSize_) {
    int w = width(), h = height();
    // CanAutoSize may adjust w and h; the widget is resized only when it agrees and the size
    // really differs, so an unchanged size does not trigger another layout.
    if (renderer_.CanAutoSize(w, h) && (w != width() || h != height())) resize(w, h);
  }
  update();
}

void TFTQRBarcode::BeginUpdate() {
  renderer_.BeginUpdate();
}

void TFTQRBarcode::EndUpdate() {
  renderer_.EndUpdate();
  // An inner EndUpdate leaves the pending flags for the outermost one.
  if (renderer_.UpdateCount() != 0) return;
  const bool autoSize = renderer_.IsPending(TFTBarcodeRenderer::ufAutoSizePending);
  const bool repaint = renderer_.IsPending(TFTBarcodeRenderer::ufRepaintPending);
  // Flags are cleared before acting, so updates requested while acting start a fresh state.
  renderer_.SetPending(TFTBarcodeRenderer::ufAutoSizePending, false);
  renderer_.SetPending(TFTBarcodeRenderer::ufRepaintPending, false);
  if (autoSize) UpdateDisplay();
  if (repaint) update();
}

void TFTQRBarcode::prepareText() {
  // Starts from sourceText_ every time, so a handler that appends does not append again on the
  // next paint.
  QString text = sourceText_;
  if (OnGetText) OnGetText(*this, text);
  // While set, a caption the renderer writes back through the adapter does not replace
  // sourceText_; reset clears the flag even when validation throws.
  preparing_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{preparing_};
  bool ok = false;
  QByteArray bytes = barcode::toCp1254(text, &ok);
  if (!ok) throw EInvalidText(QStringLiteral("Invalid character: %1").arg(text));
  renderer_.ValidateCaption(bytes);
  renderer_.SetCaption(bytes);
}

void TFTQRBarcode::paintEvent(QPaintEvent*) {
  // While set, renderer update requests are deferred instead of resizing inside the paint event.
  painting_ = true;
  try {
    prepareText();
  } catch (const std::exception&) {
    // A refused text is drawn as the symbology's sample.
    if (renderer_.Symbology()) renderer_.SetCaption(renderer_.Symbology()->GetSampleCaption());
  }
  if (renderer_.IsUpdating()) {
    // Inside BeginUpdate nothing is drawn; the repaint is left for EndUpdate.
    renderer_.SetPending(TFTBarcodeRenderer::ufRepaintPending, true);
  } else {
    QPainter painter(this);
    try {
      renderer_.Draw(painter);
    } catch (const EFTBarcodeError&) {
      // nothing drawable; the background stays
    }
  }
  painting_ = false;
  if (deferredUpdate_) {
    deferredUpdate_ = false;
    // Queued, so UpdateDisplay runs after this paint event has returned.
    QMetaObject::invokeMethod(this, &TFTQRBarcode::UpdateDisplay, Qt::QueuedConnection);
  }
}

bool TFTQRBarcode::PaintTo(QPainter& painter, const QRect& target) {
  // printing_ refuses re-entry; done gives the renderer back the widget as canvas and clears the
  // flag on every exit, including when Draw throws.
  if (printing_) return false;
  printing_ = true;
  struct Done {
    TFTQRBarcode& c;
    ~Done() {
      c.renderer_.SetCanvas(&c);
      c.printing_ = false;
    }
  } done{*this};
  try {
    prepareText();
  } catch (const std::exception&) {
    return false;  // the rest of the page goes on
  }
  renderer_.SetCanvas(painter.device());
  renderer_.SetBounds(target.x(), target.y(), target.width(), target.height());
  renderer_.Draw(painter);
  return true;
}

void TFTQRBarcode::CopyToClipboard() {
  // The clipboard may be null, in which case nothing is copied.
  if (QClipboard* clipboard = QGuiApplication::clipboard()) renderer_.AssignTo(*clipboard);
}
