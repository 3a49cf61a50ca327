/*
 * Records what a renderer paints on an off-screen device whose engine stores each fill, path and
 * text with the transform and clip in force, then replays it all on the real painter in bitir. On
 * replay, consecutive plain solid rectangle fills of one colour go out as a single drawRects.
 * Fills in the first plain fill's colour that lie inside it are dropped, unless something of
 * another colour was painted there before. The order of calls is basla, painting on the returned
 * painter, then bitir. basla clears the previous recording.
 */
#include "dolgu_birlestirici.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>
#include <variant>
#include <vector>

namespace {

// One painting call as the renderer made it, with the painter state it depends on.
struct Durum {
  QTransform donusum;
  // When kirpma is false, kirpmaBolgesi is left empty and is not used.
  bool kirpma = false;
  QRegion kirpmaBolgesi;
};

struct Dolgu {
  QRect rect;  // device pixels when the state is plain
  QColor renk;
  Durum durum;
};

struct Yol {
  QPainterPath yol;
  QBrush firca;
  QPen kalem;
  Durum durum;
};

struct Yazi {
  QPointF nokta;
  QString metin;
  QFont font;
  QPen kalem;
  Durum durum;
};

using Islem = std::variant<Dolgu, Yol, Yazi>;

// Only fills in this state are merged, or dropped as spaces, in bitir.
bool duz(const Durum& d) {
  return d.donusum.isIdentity() && !d.kirpma;
}

// A clip of one rectangle that leaves a fill or a text whole, or cuts a fill to a rectangle, is
// dropped: vector output then carries no clip path for it.
void sadelestir(Islem& islem, QPaintDevice& cihaz) {
  // Applies only to a translation with a clip of exactly one rectangle. Paths are never changed.
  std::visit(
      [&](auto& i) {
        Durum& d = i.durum;
        const bool kaydirma = d.donusum.type() <= QTransform::TxTranslate;
        if (!d.kirpma || !kaydirma || d.kirpmaBolgesi.rectCount() != 1) return;
        // Clip and painting share the logical coordinates of a translation.
        const QRect kirpma = d.kirpmaBolgesi.boundingRect();
        using T = std::decay_t<decltype(i)>;
        if constexpr (std::is_same_v<T, Dolgu>) {
          // The fill is cut to the clip in logical coordinates, then moved to device pixels, so it
          // becomes plain and can merge. For example, rect (0,0,10,10) with clip (5,0,10,10) and
          // translation (100,0) becomes (105,0,5,10).
          i.rect = d.donusum.mapRect(i.rect & kirpma);
          d.donusum.reset();
          d.kirpma = false;
        } else if constexpr (std::is_same_v<T, Yazi>) {
          const QFontMetricsF fm(i.font, &cihaz);
          const QRectF kapsam = fm.boundingRect(i.metin).translated(i.nokta);
          // The text keeps its clip unless its measured bounds lie wholly inside the clip.
          if (kirpma.contains(kapsam.toAlignedRect())) d.kirpma = false;
        }
      },
      islem);
}

}  // namespace

struct DolguBirlestirici::Motor final : QPaintEngine {
  // Claims all features so QPainter hands primitives to this engine as they are.
  Motor() : QPaintEngine(AllFeatures) {}
  std::vector<Islem> islemler;

  // The engine keeps no state of its own: durum() reads the transform and clip from the painter at
  // each call.
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  Type type() const override { return User; }

  Durum durum() const {
    const QPainter* p = painter();
    return {p->transform(), p->hasClipping(), p->hasClipping() ? p->clipRegion() : QRegion()};
  }

  void drawRects(const QRect* r, int n) override {
    const QPainter* p = painter();
    // Only rectangles with no pen and a solid brush become fills. Others become paths that keep
    // their pen and brush.
    const bool solid = p->pen().style() == Qt::NoPen && p->brush().style() == Qt::SolidPattern;
    for (int i = 0; i < n; ++i) {
      if (solid) {
        islemler.push_back(Dolgu{r[i], p->brush().color(), durum()});
      } else {
        QPainterPath y;
        y.addRect(r[i]);
        islemler.push_back(Yol{y, p->brush(), p->pen(), durum()});
      }
    }
  }
  // Float rectangles always go through drawPath, so they are never merged.
  void drawRects(const QRectF* r, int n) override {
    for (int i = 0; i < n; ++i) {
      QPainterPath y;
      y.addRect(r[i]);
      drawPath(y);
    }
  }
  void drawPath(const QPainterPath& y) override {
    islemler.push_back(Yol{y, painter()->brush(), painter()->pen(), durum()});
  }
  // A polyline gets no brush and stays open. Other modes are closed, and winding mode also sets
  // the winding fill rule.
  void drawPolygon(const QPointF* n, int adet, PolygonDrawMode mod) override {
    QPainterPath y;
    y.addPolygon(QPolygonF(QList<QPointF>(n, n + adet)));
    if (mod != PolylineMode) y.closeSubpath();
    if (mod == WindingMode) y.setFillRule(Qt::WindingFill);
    islemler.push_back(
        Yol{y, mod == PolylineMode ? QBrush() : painter()->brush(), painter()->pen(), durum()});
  }
  void drawTextItem(const QPointF& nokta, const QTextItem& ti) override {
    // Glyphs drawn without their characters cannot be drawn again as text.
    if (ti.text().isEmpty()) tasinamaz = true;
    islemler.push_back(Yazi{nokta, ti.text(), ti.font(), painter()->pen(), durum()});
  }
  bool tasinamaz = false;
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
};

DolguBirlestirici::DolguBirlestirici() : motor_(std::make_unique<Motor>()) {}
DolguBirlestirici::~DolguBirlestirici() = default;

QPaintEngine* DolguBirlestirici::paintEngine() const {
  return motor_.get();
}

// Each side is 1 << 24 pixels, so the device size clips nothing. Millimetres follow from the dpi:
// at 96 dpi, 16777216*25.4/96 gives 4438971.
int DolguBirlestirici::metric(PaintDeviceMetric m) const {
  switch (m) {
    case PdmWidth:
    case PdmHeight:
      return 1 << 24;
    case PdmWidthMM:
      return static_cast<int>((1 << 24) * 25.4 / dpiX_);
    case PdmHeightMM:
      return static_cast<int>((1 << 24) * 25.4 / dpiY_);
    case PdmDpiX:
    case PdmPhysicalDpiX:
      return dpiX_;
    case PdmDpiY:
    case PdmPhysicalDpiY:
      return dpiY_;
    case PdmDevicePixelRatioScaled:
      return static_cast<int>(devicePixelRatioFScale());
    default:
      return QPaintDevice::metric(m);
  }
}

QPainter& DolguBirlestirici::basla(QPainter& hedef) {
  hedef_ = &hedef;
  // The target's dpi and font are copied so that text is measured as it will be on the target.
  dpiX_ = hedef.device()->logicalDpiX();
  dpiY_ = hedef.device()->logicalDpiY();
  motor_->islemler.clear();
  motor_->tasinamaz = false;
  // The painter begins on this device at once, so the recording starts here.
  ressam_ = std::make_unique<QPainter>(this);
  ressam_->setFont(hedef.font());
  return *ressam_;
}

bool DolguBirlestirici::bitir() {
  // Ending first stops any further recording. basla must have been called, because ressam_ is used
  // without a check.
  ressam_->end();
  ressam_.reset();
  // Nothing reaches the target, and the caller must paint directly.
  if (motor_->tasinamaz) {
    hedef_ = nullptr;
    return false;
  }
  QPainter& p = *hedef_;
  const auto& islemler = motor_->islemler;

  // The first plain fill is the background; a later plain fill of its colour inside it is a
  // space and is left out, unless something of another colour was painted under it.
  std::optional<Dolgu> zemin;
  std::vector<QRect> boyali;  // painted since the background in another colour
  QList<QRect> bekleyen;      // plain fills of one colour, painted with a single fill
  QColor bekleyenRenk;
  // One drawRects per run of one colour, with the pen off, inside save and restore so the target's
  // pen and brush are left as they were.
  auto bosalt = [&] {
    if (bekleyen.isEmpty()) return;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(bekleyenRenk);
    p.drawRects(bekleyen);
    p.restore();
    bekleyen.clear();
  };
  auto altindaBoyaVar = [&](const QRect& r) {
    for (const QRect& b : boyali)
      if (b.intersects(r)) return true;
    return false;
  };

  // Each operation is copied because sadelestir changes it. The recording itself stays as it is.
  for (Islem islem : islemler) {
    sadelestir(islem, *p.device());
    // For example, a white (0,0,200,100) becomes the background. A black bar (10,0,2,100) is
    // queued and marked in boyali. A later white (12,0,3,100) meets no marked area, so it is
    // skipped.
    if (const auto* d = std::get_if<Dolgu>(&islem); d && duz(d->durum)) {
      if (!zemin) {
        zemin = *d;
      } else if (d->renk == zemin->renk && zemin->rect.contains(d->rect) &&
                 !altindaBoyaVar(d->rect)) {
        continue;  // a space on the background
      }
      // A colour change flushes the queue, so colours keep their painting order.
      if (!bekleyen.isEmpty() && d->renk != bekleyenRenk) bosalt();
      bekleyenRenk = d->renk;
      bekleyen.append(d->rect);
      // Only fills of another colour mark an area as painted.
      if (zemin && d->renk != zemin->renk) boyali.push_back(d->rect);
      continue;
    }
    // Any operation that is not a plain fill flushes the queue first, so the painting order is
    // kept.
    bosalt();
    const Durum& durum = std::visit([](const auto& i) -> const Durum& { return i.durum; }, islem);
    p.save();
    p.setTransform(durum.donusum);
    if (durum.kirpma) p.setClipRegion(durum.kirpmaBolgesi);
    QRect kapsam;
    if (const auto* d = std::get_if<Dolgu>(&islem)) {
      p.fillRect(d->rect, d->renk);
      kapsam = durum.donusum.mapRect(d->rect);
    } else if (const auto* y = std::get_if<Yol>(&islem)) {
      p.setPen(y->kalem);
      p.setBrush(y->firca);
      p.drawPath(y->yol);
      // The area is widened by 2 units on each side, so the edge of a stroke counts as painted.
      kapsam = durum.donusum.mapRect(y->yol.boundingRect()).toAlignedRect().adjusted(-2, -2, 2, 2);
    } else if (const auto* t = std::get_if<Yazi>(&islem)) {
      p.setFont(t->font);
      p.setPen(t->kalem);
      p.drawText(t->nokta, t->metin);
      const QRectF yazi = QFontMetricsF(t->font, p.device()).boundingRect(t->metin);
      kapsam =
          durum.donusum.mapRect(yazi.translated(t->nokta)).toAlignedRect().adjusted(-2, -2, 2, 2);
    }
    // The painted area is cut to the bounds of the clip.
    if (durum.kirpma) kapsam &= durum.donusum.mapRect(durum.kirpmaBolgesi.boundingRect());
    // Marked areas keep later background-coloured fills over them from being skipped.
    if (!kapsam.isEmpty()) boyali.push_back(kapsam);
    p.restore();
  }
  bosalt();
  hedef_ = nullptr;
  return true;
}
