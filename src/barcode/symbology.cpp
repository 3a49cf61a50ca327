#include "symbology.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <cmath>
#include <memory>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <vector>

#include "cp1254.h"
#include "renderer.h"

using barcode::Rect;

QString TFTBarcodeSymbology::GetSymbologyName() const {
  throw std::logic_error("GetSymbologyName must be overriden in descendants.");
}

void TFTBarcodeSymbology::AttachTo(TFTBarcodeRenderer* renderer) {
  renderer_ = renderer;
  UpdateMetrics();
}

void TFTBarcodeSymbology::Changed() {
  if (renderer_) renderer_->Changed();
}

QByteArray TFTBarcodeSymbology::caption() const {
  return renderer_ ? renderer_->Caption() : QByteArray();
}

double modules(const ElementWidths& widths) {
  return std::accumulate(widths.begin(), widths.end(), 0.0);
}

void appendPattern(ElementWidths& out, const char* digits) {
  for (const char* d = digits; *d; ++d) out.push_back(*d - '0');
}

QString toModuleString(const ElementWidths& widths) {
  QString out;
  bool bar = true;
  for (double w : widths) {
    out += QString(int(std::lround(w)), bar ? QLatin1Char('1') : QLatin1Char('0'));
    bar = !bar;
  }
  return out;
}

// ---------------------------------------------------------------- TFTLinearSymbology

namespace {

// Only outline fonts rotate; a bitmap face is swapped for "Arial" (which fontconfig resolves to a
// metric-compatible outline face).
QFont rotatableFont(QFont font) {
  // The font database answer is slow to get and never changes while the program runs.
  thread_local QHash<QString, bool> scalable;
  auto it = scalable.constFind(font.family());
  if (it == scalable.constEnd()) {
    const QFontInfo info(font);
    it = scalable.insert(font.family(),
                         QFontDatabase::isSmoothlyScalable(info.family(), info.styleName()));
  }
  if (!*it) font.setFamily(QStringLiteral("Arial"));
  return font;
}

int roundHalfEven(double v) {
  return int(std::nearbyint(v));
}

}  // namespace

void TFTLinearSymbology::SetXDimension(double value) {
  if (xDimension_ == value) return;
  xDimension_ = value;
  UpdateMetrics();
  Changed();
}

void TFTLinearSymbology::SetDisplayCaption(bool value) {
  if (!HasDisplayCaption() || displayCaption_ == value) return;
  displayCaption_ = value;
  Changed();
}

void TFTLinearSymbology::UpdateMetrics() {
  QPaintDevice* device = Renderer() ? Renderer()->GetCanvas() : nullptr;
  moduleWidth_ = device ? roundHalfEven(device->logicalDpiX() / (1000.0 / xDimension_)) : 1;
}

namespace {

// A font as drawn on one device: its metrics, and its glyphs for laying out a line without the
// general text engine (captions are short single lines of one script, and bulk output draws
// thousands of them). The last few combinations are kept.
struct DeviceFont {
  QFont font;
  int dpiX, dpiY;
  QFontMetrics metrics;
  QRawFont raw;
};

const DeviceFont& deviceFont(const QFont& font, QPaintDevice* device) {
  thread_local std::vector<std::unique_ptr<DeviceFont>> cache;
  const int dpiX = device ? device->logicalDpiX() : 0, dpiY = device ? device->logicalDpiY() : 0;
  for (const auto& e : cache)
    if (e->dpiX == dpiX && e->dpiY == dpiY && e->font == font) return *e;
  if (cache.size() >= 8) cache.erase(cache.begin());
  const QFont sized = device ? QFont(font, device) : font;
  cache.push_back(std::make_unique<DeviceFont>(
      DeviceFont{font, dpiX, dpiY, device ? QFontMetrics(font, device) : QFontMetrics(font),
                 QRawFont::fromFont(sized)}));
  return *cache.back();
}

const QFontMetrics& metricsFor(const QFont& font, QPaintDevice* device) {
  return deviceFont(font, device).metrics;
}

// One line of text: its width in pixels and, when the font has a glyph for every character,
// the glyphs placed from x 0 on the baseline.
struct TextLine {
  int width = 0;
  std::optional<QGlyphRun> glyphs;
};

TextLine layOut(const QString& text, const DeviceFont& f) {
  TextLine line;
  if (f.raw.isValid() && !text.isEmpty()) {
    const QList<quint32> indexes = f.raw.glyphIndexesForString(text);
    if (indexes.size() == text.size() && !indexes.contains(0u)) {
      const QList<QPointF> advances = f.raw.advancesForGlyphIndexes(indexes);
      QList<QPointF> positions;
      positions.reserve(advances.size());
      qreal x = 0;
      for (const QPointF& a : advances) {
        positions.append(QPointF(x, 0));
        x += a.x();
      }
      QGlyphRun run;
      run.setRawFont(f.raw);
      run.setGlyphIndexes(indexes);
      run.setPositions(positions);
      line.glyphs = run;
      line.width = qRound(x);
      return line;
    }
  }
  line.width = f.metrics.horizontalAdvance(text);  // fallback fonts, surrogates: the full engine
  return line;
}

}  // namespace

int TFTLinearSymbology::TextWidth(const QString& text) const {
  QPaintDevice* device = Renderer() ? Renderer()->GetCanvas() : nullptr;
  return layOut(text, deviceFont(Renderer() ? Renderer()->CaptionFont() : QFont(), device)).width;
}

int TFTLinearSymbology::TextHeight(const QString&) const {
  QPaintDevice* device = Renderer() ? Renderer()->GetCanvas() : nullptr;
  return metricsFor(Renderer() ? Renderer()->CaptionFont() : QFont(), device).height();
}

int TFTLinearSymbology::PixelWidth(const ElementWidths& widths) const {
  int sum = 0;
  for (double w : widths) sum += roundHalfEven(w * moduleWidth_);
  return sum;
}

void TFTLinearSymbology::DrawModule(bool isBar, double widthInModules) {
  TFTBarcodeRenderer* r = Renderer();
  const int width = roundHalfEven(widthInModules * moduleWidth_);
  // Draw filled the bounds with the background first, so a space of that colour is already
  // there; skipping it halves the fills of a symbol.
  if (!isBar && r->SpaceColor() == r->BackColor()) {
    cursor_ += width;
    return;
  }
  const Rect area = r->MapRect({cursor_, barArea_.top, cursor_ + width, barArea_.bottom});
  if (!area.isEmpty())
    r->Painter()->fillRect(area.toQRect(), isBar ? r->BarColor() : r->SpaceColor());
  cursor_ += width;
}

void TFTLinearSymbology::DrawElements(const ElementWidths& widths, bool startWithBar) {
  bool bar = startWithBar;
  for (double w : widths) {
    DrawModule(bar, w);
    bar = !bar;
  }
}

void TFTLinearSymbology::CalcStartX() {
  const int s = GetSymbolWidth();
  switch (Renderer()->Alignment()) {
    case taLeftJustify:
      cursor_ = barArea_.left;
      break;
    case taRightJustify:
      cursor_ = barArea_.right - s;
      break;
    case taCenter:
      cursor_ = barArea_.left + (barArea_.right - barArea_.left) / 2 - s / 2;
      break;
  }
}

void TFTLinearSymbology::DrawCaption(Rect& rect) {
  TFTBarcodeRenderer* r = Renderer();
  r->Painter()->setFont(r->CaptionFont());
  const QString text = barcode::fromCp1254(GetDisplayText());
  const int h = TextHeight(text);
  const Rect box{rect.left, rect.bottom - h - 1, rect.right, rect.bottom};
  rect.bottom = box.top - 1;
  DrawText(box, text, r->Alignment());
}

int TFTLinearSymbology::DrawText(const Rect& rect, const QString& text, TAlignment alignment) {
  TFTBarcodeRenderer* r = Renderer();
  QPainter& p = *r->Painter();
  const Rect clip = r->MapRect(rect);
  const int refX = alignment == taLeftJustify    ? rect.left
                   : alignment == taRightJustify ? rect.right
                                                 : rect.left + (rect.right - rect.left) / 2;
  const QPoint ref = r->MapPoint({refX, rect.bottom});
  const QFont font = rotatableFont(p.font());
  const DeviceFont& df = deviceFont(font, p.device());
  const QFontMetrics& fm = df.metrics;
  const TextLine line = layOut(text, df);
  const int w = line.width;
  const int h = fm.height();
  if (clip.isEmpty() || text.isEmpty()) return w;

  p.save();
  p.setClipRect(clip.toQRect());
  p.translate(ref);
  p.rotate(-90.0 * int(r->Orientation()));  // 90 degrees counter-clockwise per step
  p.setFont(font);
  const int x = alignment == taLeftJustify ? 0 : alignment == taRightJustify ? -w : -w / 2;
  const QRect box(x, -h, w, h);  // the box's bottom edge lies on the reference point
  p.fillRect(box, r->BackColor());
  p.setPen(r->TextColor());
  const QPoint baseline(x, -fm.descent());  // above the box's bottom edge
  if (line.glyphs)
    p.drawGlyphRun(baseline, *line.glyphs);
  else
    p.drawText(baseline, text);
  p.restore();
  return w;
}

void TFTLinearSymbology::DrawLinear(const ElementWidths& elements) {
  Rect rect = Renderer()->GetLogicalRect();
  if (DisplayCaption()) DrawCaption(rect);
  barArea_ = rect;
  CalcStartX();
  DrawElements(elements);
}
