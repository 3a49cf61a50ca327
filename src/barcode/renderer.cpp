/*
 * Holds a barcode's caption, colours, font, margins, orientation and bounds, and draws the current
 * symbology onto a paint device. The symbology is attached to the renderer and calls back into it
 * for the canvas, the painter, the logical rect and MapRect. MapRect turns rects in an unrotated
 * logical space into device rects inside the margins. The canvas is either one set directly, with
 * its own bounds, or the adapter's. drawPicture temporarily swaps in a picture's canvas and bounds
 * to render a fitted image or SVG. Setters call Changed only on a real change, and
 * BeginUpdate/EndUpdate defer caption validation.
 */
#include "renderer.h"

#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <optional>

#include "errors.h"
#include "registry.h"
#include "symbology.h"

using barcode::Rect;

namespace {

// Restores the painter's pen, brush, font and the rest when drawing ends, also on an exception.
class TCanvasProperties {
 public:
  // save and restore are paired by this object's lifetime, and copying is deleted so restore runs
  // exactly once.
  explicit TCanvasProperties(QPainter& p) : p_(p) { p_.save(); }
  ~TCanvasProperties() { p_.restore(); }
  TCanvasProperties(const TCanvasProperties&) = delete;
  TCanvasProperties& operator=(const TCanvasProperties&) = delete;

 private:
  QPainter& p_;
};

// Sets a value for the length of a scope.
template <class T>
class ScopedValue {
 public:
  // The old value is captured before the assignment and written back on every exit, including
  // exceptions; used for painter_ and inNotification_.
  ScopedValue(T& ref, T value) : ref_(ref), old_(ref) { ref_ = value; }
  ~ScopedValue() { ref_ = old_; }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& ref_;
  T old_;
};

}  // namespace

void TFTBarcodeMargins::set(int& field, int value) {
  if (field == value) return;
  field = value;
  owner_.Changed();
}

// The default is "Code 128", falling back to the first registered class. With an empty registry,
// symbology_ stays null.
TFTBarcodeRenderer::TFTBarcodeRenderer() : font_(QStringLiteral("Courier New"), 8) {
  int index = IndexOfSymbology(QStringLiteral("Code 128"));
  if (index < 0 && SymbologyCount() > 0) index = 0;
  if (index >= 0) {
    symbology_ = SymbologyClass(index).create();
    symbology_->AttachTo(this);
    caption_ = symbology_->GetSampleCaption();
    UpdateCaption();
  }
}

TFTBarcodeRenderer::~TFTBarcodeRenderer() {
  OnVisualChange = nullptr;
  adapter_ = nullptr;
}

void TFTBarcodeRenderer::SetAlignment(TAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  Changed();
}

void TFTBarcodeRenderer::setColor(int index, const QColor& value) {
  if (colors_[index] == value) return;
  colors_[index] = value;
  Changed();
}

QColor TFTBarcodeRenderer::BackColor() const {
  // With an adapter, the adapter owns the background colour; otherwise colors_[2] holds it.
  return adapter_ ? adapter_->GetColor() : colors_[2];
}

void TFTBarcodeRenderer::SetBackColor(const QColor& value) {
  if (BackColor() == value) return;
  if (adapter_)
    adapter_->SetColor(value);
  else
    colors_[2] = value;
  Changed();
}

void TFTBarcodeRenderer::SetFont(const QFont& value) {
  if (font_ == value) return;
  font_ = value;
  Changed();
}

QFont TFTBarcodeRenderer::CaptionFont() const {
  return adapter_ ? adapter_->GetFont() : font_;
}

void TFTBarcodeRenderer::SetTextColor(const QColor& value) {
  if (textColor_ == value) return;
  textColor_ = value;
  Changed();
}

void TFTBarcodeRenderer::SetOrientation(TFTBarcodeOrientation value) {
  if (orientation_ == value) return;
  // Switching between horizontal and vertical swaps width and height, so a 200×50 area becomes
  // 50×200 and keeps its shape.
  if (barcode::isVertical(orientation_) != barcode::isVertical(value))
    SetBounds(Left(), Top(), Height(), Width());
  orientation_ = value;
  Changed();
}

// ---------------------------------------------------------------- caption

void TFTBarcodeRenderer::SetCaption(const QByteArray& text) {
  if (text == caption_) return;
  caption_ = text;
  if (adapter_) adapter_->SetText(text);
  UpdateCaption();
  Changed();
}

// While an update is open this only marks the caption as pending, and EndUpdate runs it later.
// Validation works on a copy. An invalid caption is replaced by the symbology's sample, and
// SetCaption then re-enters here with a caption that validates unchanged, which ends the loop.
void TFTBarcodeRenderer::UpdateCaption() {
  if (IsUpdating()) {
    flags_ |= ufCaptionPending;
    return;
  }
  flags_ &= ~ufCaptionPending;
  QByteArray copy = caption_;
  try {
    ValidateCaption(copy);
  } catch (const EInvalidText&) {
    copy = symbology_ ? symbology_->GetSampleCaption() : QByteArray();
  }
  if (copy != caption_) SetCaption(copy);
}

void TFTBarcodeRenderer::ValidateCaption(QByteArray& text) {
  if (symbology_) symbology_->ValidateCaption(text);
}

// ---------------------------------------------------------------- symbology

void TFTBarcodeRenderer::SetSymbology(std::unique_ptr<TFTBarcodeSymbology> symbology) {
  // Assigning the new pointer destroys the previous symbology.
  if (symbology.get() == symbology_.get()) return;
  symbology_ = std::move(symbology);
  if (symbology_) symbology_->AttachTo(this);
  try {
    UpdateCaption();
  } catch (const EInvalidText&) {
    SetCaption(symbology_->GetSampleCaption());
  }
  Changed();
}

QString TFTBarcodeRenderer::SymbologyName() const {
  return symbology_ ? symbology_->GetSymbologyName() : QString();
}

void TFTBarcodeRenderer::SetSymbologyName(const QString& name) {
  // A matching name is a no-op. The lookup ignores case, and an unknown name throws before the
  // current symbology is touched.
  if (symbology_ && name == SymbologyName()) return;
  const int index = IndexOfSymbologyNoCase(name);
  if (index < 0)
    throw ESymbologyError(QStringLiteral("%1 is not a valid symbology name.").arg(name));
  SetSymbology(SymbologyClass(index).create());
}

// ---------------------------------------------------------------- canvas and bounds

void TFTBarcodeRenderer::setCanvasQuietly(QPaintDevice* canvas) {
  // Passing the adapter's own canvas stores null, so GetCanvas and the bound getters fall back to
  // the adapter. Any other device makes the renderer use left_, top_, width_ and height_.
  canvas_ = (adapter_ && canvas == adapter_->GetCanvas()) ? nullptr : canvas;
}

void TFTBarcodeRenderer::SetCanvas(QPaintDevice* canvas) {
  setCanvasQuietly(canvas);
  // Module widths depend on the device DPI, so metrics are recomputed after every canvas change.
  updateMetrics();
}

void TFTBarcodeRenderer::SetAdapter(IBarcodeControlAdapter* adapter) {
  adapter_ = adapter;
  updateMetrics();
}

void TFTBarcodeRenderer::updateMetrics() {
  if (symbology_) symbology_->UpdateMetrics();
}

QPaintDevice* TFTBarcodeRenderer::GetCanvas() const {
  if (canvas_) return canvas_;
  return adapter_ ? adapter_->GetCanvas() : nullptr;
}

int TFTBarcodeRenderer::Left() const {
  return canvas_ ? left_ : 0;
}
int TFTBarcodeRenderer::Top() const {
  return canvas_ ? top_ : 0;
}

int TFTBarcodeRenderer::Width() const {
  if (canvas_) return width_;
  return adapter_ ? adapter_->GetWidth() : 0;
}

int TFTBarcodeRenderer::Height() const {
  if (canvas_) return height_;
  return adapter_ ? adapter_->GetHeight() : 0;
}

void TFTBarcodeRenderer::SetLeft(int value) {
  if (left_ == value) return;
  // Moving the left edge keeps the right edge fixed: left 10 with width 100, set to 20, gives
  // width 90 and the right edge stays at 110.
  width_ += left_ - value;
  left_ = value;
  Changed();
}

void TFTBarcodeRenderer::SetTop(int value) {
  if (top_ == value) return;
  height_ += top_ - value;
  top_ = value;
  Changed();
}

void TFTBarcodeRenderer::SetWidth(int value) {
  if (width_ == value) return;
  width_ = value;
  Changed();
}

void TFTBarcodeRenderer::SetHeight(int value) {
  if (height_ == value) return;
  height_ = value;
  Changed();
}

void TFTBarcodeRenderer::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed();
}

void TFTBarcodeRenderer::Changed() {
  if (inNotification_) return;
  // A handler that changes a property reaches Changed again while notifying; the flag makes that
  // inner call return at once.
  ScopedValue guard(inNotification_, true);
  if (adapter_) adapter_->UpdateControl();
  if (OnVisualChange) OnVisualChange(*this);
}

// ---------------------------------------------------------------- geometry

Rect TFTBarcodeRenderer::GetInnerRect() const {
  // Bounds 0,0,200,80 with margins of 10 give the inner rect 10,10,190,70.
  const int x = Left(), y = Top();
  return {x + margins_.Left(), y + margins_.Top(), x + Width() - margins_.Right(),
          y + Height() - margins_.Bottom()};
}

Rect TFTBarcodeRenderer::GetLogicalRect() const {
  const int w = Width() - margins_.Left() - margins_.Right();
  const int h = Height() - margins_.Top() - margins_.Bottom();
  // The logical rect is always at 0,0, and vertical orientations swap its sides so symbologies
  // always lay out horizontally. An inner area 60 wide and 180 high becomes a logical rect 180
  // wide and 60 high.
  return barcode::isVertical(orientation_) ? Rect{0, 0, h, w} : Rect{0, 0, w, h};
}

Rect TFTBarcodeRenderer::MapRect(const Rect& r) const {
  const Rect p = GetInnerRect();
  Rect m;
  switch (orientation_) {
    case boNormal:
      m = {p.left + r.left, p.top + r.top, p.left + r.right, p.top + r.bottom};
      break;
    case bo90Degrees:
      // Logical x runs upward from the inner bottom and logical y runs rightward. With inner
      // 10,10,70,190, the logical bar {0,0,3,60} maps to {10,187,70,190}.
      m = {p.left + r.top, p.bottom - r.right, p.left + r.bottom, p.bottom - r.left};
      break;
    case bo180Degrees:
      m = {p.right - r.right, p.bottom - r.bottom, p.right - r.left, p.bottom - r.top};
      break;
    case bo270Degrees:
      m = {p.right - r.bottom, p.top + r.left, p.right - r.top, p.top + r.right};
      break;
  }
  // The result is clipped to the inner rect. A rect lying wholly outside collapses to zero width
  // or height instead of turning inside out.
  m.left = std::max(m.left, p.left);
  m.top = std::max(m.top, p.top);
  m.right = std::min(m.right, p.right);
  m.bottom = std::min(m.bottom, p.bottom);
  if (m.right < m.left) m.left = m.right;
  if (m.bottom < m.top) m.top = m.bottom;
  return m;
}

QPoint TFTBarcodeRenderer::MapPoint(QPoint pt) const {
  const Rect p = GetInnerRect();
  QPoint m;
  switch (orientation_) {
    case boNormal:
      m = {p.left + pt.x(), p.top + pt.y()};
      break;
    case bo90Degrees:
      m = {p.left + pt.y(), p.bottom - pt.x()};
      break;
    case bo180Degrees:
      m = {p.right - pt.x(), p.bottom - pt.y()};
      break;
    case bo270Degrees:
      m = {p.right - pt.y(), p.top + pt.x()};
      break;
  }
  // Unlike MapRect, points are clamped to the whole bounds rather than the inner rect. std::max
  // keeps the clamp range valid when the width or height is negative.
  const int x = Left(), y = Top();
  return {std::clamp(m.x(), x, std::max(x, x + Width())),
          std::clamp(m.y(), y, std::max(y, y + Height()))};
}

// ---------------------------------------------------------------- drawing

void TFTBarcodeRenderer::Draw() {
  QPaintDevice* device = GetCanvas();
  if (!device) throw EInvalidCanvas(QStringLiteral("Invalid Canvas"));
  std::optional<QPainter> own;
  // An active painter already on this device is reused, as set by Draw(QPainter&) or drawPicture;
  // otherwise a local painter is opened. own is declared before saved, so the state is restored
  // before that painter ends.
  QPainter* p = painter_;
  if (!p || p->device() != device) {
    own.emplace();
    if (!own->begin(device)) throw EInvalidCanvas(QStringLiteral("Invalid Canvas"));
    p = &*own;
  }
  ScopedValue<QPainter*> active(painter_, p);
  TCanvasProperties saved(*p);
  p->setPen(Qt::NoPen);
  p->fillRect(QRect(Left(), Top(), Width(), Height()), BackColor());
  if (symbology_) symbology_->Draw();
}

void TFTBarcodeRenderer::Draw(QPainter& painter) {
  QPaintDevice* const previous = canvas_;
  // The painter's device becomes the canvas only for this call. On both the normal and the
  // exception path the previous canvas is restored, or the adapter's if there was none.
  const bool switched = painter.device() != GetCanvas();
  if (switched) SetCanvas(painter.device());
  ScopedValue<QPainter*> active(painter_, &painter);
  try {
    Draw();
  } catch (...) {
    if (switched) SetCanvas(previous ? previous : (adapter_ ? adapter_->GetCanvas() : nullptr));
    throw;
  }
  if (switched) SetCanvas(previous ? previous : (adapter_ ? adapter_->GetCanvas() : nullptr));
}

TFTBarcodeRenderer::PictureSize TFTBarcodeRenderer::pictureSize() {
  // A height of 0 means the symbol fills the height between the margins.
  const int w = symbology_->GetSymbolWidth();
  const int h = symbology_->GetSymbolHeight();
  const auto& m = margins_;
  if (barcode::isVertical(orientation_))
    return {m.Left() + (h == 0 ? Width() - m.Left() - m.Right() : h) + m.Right(),
            m.Top() + w + m.Bottom()};
  return {m.Left() + w + m.Right(),
          m.Top() + (h == 0 ? Height() - m.Top() - m.Bottom() : h) + m.Bottom()};
}

// Works in two passes. First, the probe device's resolution at the shown size gives the metrics
// for measuring the picture. Then the real device is made at that size and the metrics are
// recomputed for drawing. Restore puts back the canvas and bounds and recomputes the metrics on
// every exit.
void TFTBarcodeRenderer::drawPicture(QPaintDevice& metrics,
                                     const std::function<QPaintDevice&(QSize)>& makeDevice) {
  // Canvas and bounds are the picture's only for this call.
  struct Restore {
    TFTBarcodeRenderer& r;
    QPaintDevice* canvas;
    int bounds[4];
    ~Restore() {
      r.canvas_ = canvas;
      r.left_ = bounds[0];
      r.top_ = bounds[1];
      r.width_ = bounds[2];
      r.height_ = bounds[3];
      r.updateMetrics();
    }
  } restore{*this, canvas_, {left_, top_, width_, height_}};
  const int shownWidth = Width(), shownHeight = Height();
  canvas_ = &metrics;  // the picture's resolution decides the module width and text size
  left_ = top_ = 0;
  width_ = shownWidth;
  height_ = shownHeight;
  updateMetrics();
  const PictureSize size = pictureSize();
  // Clamped to at least 1×1 so the created device always has a size.
  width_ = std::max(1, size.width);
  height_ = std::max(1, size.height);
  QPaintDevice& device = makeDevice(QSize(width_, height_));
  canvas_ = &device;
  updateMetrics();
  QPainter p(&device);
  ScopedValue<QPainter*> active(painter_, &p);
  Draw();
}

void TFTBarcodeRenderer::DrawToBitmap(QImage& bitmap) {
  if (!symbology_) return;
  const bool fresh = bitmap.isNull();
  // A null bitmap gets 96 dpi and RGB32. An existing bitmap keeps its resolution and format.
  const int dpmX = fresh ? 3780 : bitmap.dotsPerMeterX();  // 3780 dots per metre = 96 dpi
  const int dpmY = fresh ? 3780 : bitmap.dotsPerMeterY();
  const QImage::Format format = fresh ? QImage::Format_RGB32 : bitmap.format();
  QImage probe(1, 1, format);
  probe.setDotsPerMeterX(dpmX);
  probe.setDotsPerMeterY(dpmY);
  QImage target;
  // target lives in this function, so the reference returned by the lambda stays valid while
  // drawPicture draws.
  drawPicture(probe, [&](QSize size) -> QPaintDevice& {
    target = QImage(size, format);
    target.setDotsPerMeterX(dpmX);
    target.setDotsPerMeterY(dpmY);
    return target;
  });
  bitmap = target;
}

void TFTBarcodeRenderer::DrawToMetafile(QSvgGenerator& metafile) {
  if (!symbology_) return;
  QPaintDevice* const current = GetCanvas();
  // Without a canvas 96 dpi is used; 96 / 0.0254 = 3779.5, which rounds to 3780 dots per metre.
  const int dpiX = current ? current->logicalDpiX() : 96;
  const int dpiY = current ? current->logicalDpiY() : 96;
  QImage probe(1, 1, QImage::Format_RGB32);
  probe.setDotsPerMeterX(qRound(dpiX / 0.0254));
  probe.setDotsPerMeterY(qRound(dpiY / 0.0254));
  drawPicture(probe, [&](QSize size) -> QPaintDevice& {
    metafile.setResolution(dpiX);
    metafile.setSize(size);
    metafile.setViewBox(QRect(QPoint(0, 0), size));
    return metafile;
  });
}

void TFTBarcodeRenderer::AssignTo(QClipboard& clipboard) {
  QByteArray svg;
  {
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    DrawToMetafile(generator);
  }
  QImage bitmap;
  DrawToBitmap(bitmap);
  auto* data = new QMimeData;  // the clipboard takes ownership
  data->setImageData(bitmap);
  data->setData(QStringLiteral("image/svg+xml"), svg);
  clipboard.setMimeData(data);
}

bool TFTBarcodeRenderer::CanAutoSize(int& newWidth, int& newHeight) {
  // During an update only the pending flag is set and false is returned. Afterwards, a size is
  // written only where the symbology reports at least 1, so a zero height leaves the caller's
  // value.
  if (IsUpdating()) {
    flags_ |= ufAutoSizePending;
    return false;
  }
  if (!symbology_) return false;
  const int w = symbology_->GetSymbolWidth();
  const int h = symbology_->GetSymbolHeight();
  const auto& m = margins_;
  if (barcode::isVertical(orientation_)) {
    if (w >= 1) newHeight = m.Top() + m.Bottom() + w;
    if (h >= 1) newWidth = m.Left() + m.Right() + h;
  } else {
    if (w >= 1) newWidth = m.Left() + m.Right() + w;
    if (h >= 1) newHeight = m.Top() + m.Bottom() + h;
  }
  return true;
}

// ---------------------------------------------------------------- update nesting

void TFTBarcodeRenderer::BeginUpdate() {
  // Entering the outermost update drops any stale pending flags.
  if (!IsUpdating()) flags_ = ufUpdating;
  ++updateCount_;
}

void TFTBarcodeRenderer::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate just clears all flags.
  if (!IsUpdating()) {
    flags_ = 0;
    return;
  }
  if (--updateCount_ > 0) return;
  updateCount_ = 0;
  flags_ &= ~ufUpdating;
  // Only the pending caption is acted on here; ufAutoSizePending stays set.
  if (flags_ & ufCaptionPending) UpdateCaption();
}

void TFTBarcodeRenderer::SetPending(UpdateFlag flag, bool on) {
  if (on)
    flags_ |= flag;
  else
    flags_ &= ~flag;
}
