#include "sheet_painter.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <QRegion>
#include <array>
#include <cmath>
#include <optional>

#include "barkod_cizimi.h"
#include "birim.h"
#include "i18n/mesajlar.h"
#include "kagit.h"
#include "store/prompter.h"

namespace {

struct Cihaz {
  double sx;
  double sy;
  QRect r(const QRectF& q) const { return SheetPainter::cihaz_dikdortgeni(q, sx * 96, sy * 96); }
  // Unrounded: lines need no whole pixels, and a vector device keeps the exact place.
  QRectF kesin(const QRectF& q) const {
    return QRectF(q.x() * sx, q.y() * sy, q.width() * sx, q.height() * sy);
  }
};

Qt::Alignment yatayHiza(Hizalama h) {
  switch (h) {
    case Hizalama::Orta:
      return Qt::AlignHCenter;
    case Hizalama::Sag:
      return Qt::AlignRight;
    case Hizalama::Sol:
      break;
  }
  return Qt::AlignLeft;
}

void ciz(QPainter& p, const Cihaz& c, const TextItem& t) {
  if (t.metin.isEmpty()) return;
  const QRect kutu = c.r(t.rect);
  p.setFont(t.font);  // point sizes follow the device's resolution
  p.setPen(t.renk);
  int bayrak = Qt::AlignTop | yatayHiza(t.hizalama);
  if (t.kaydir) bayrak |= Qt::TextWordWrap;
  QRect alan = kutu;
  if (t.uzar) alan.setHeight(std::max(kutu.height(), 1 << 20));  // grows downwards
  // Most texts fit their box: they are drawn without a clip, which keeps vector output small.
  if (t.sigar) {
    if (t.hizalama == Hizalama::Sol) {
      // One line from the top-left corner: no layout needed.
      p.drawText(QPointF(kutu.left(), kutu.top() + p.fontMetrics().ascent()), t.metin);
      return;
    }
    p.drawText(alan, bayrak | Qt::TextDontClip, t.metin);
    return;
  }
  p.save();
  p.setClipRect(QRect(kutu.left(), kutu.top(), kutu.width(), alan.height()));
  p.drawText(alan, bayrak, t.metin);
  p.restore();
}

void ciz(QPainter& p, const Cihaz& c, const PictureItem& r) {
  if (r.resim.isNull()) return;
  const QRect kutu = c.r(r.rect);
  if (r.sigdir) {
    p.drawImage(kutu, r.resim);
    return;
  }
  // Own size: the picture's pixels are screen pixels, so it scales like any report length.
  p.save();
  p.setClipRect(kutu);
  p.drawImage(QRect(kutu.topLeft(), c.r(QRect(QPoint(), r.resim.size())).size()), r.resim);
  p.restore();
}

void ciz(QPainter& p, const Cihaz& c, const ShapeItem& s) {
  const QRect kutu = c.r(s.rect);
  const int k = std::max(1, static_cast<int>(std::lround(s.kalinlik * c.sx)));
  p.save();
  QPen kalem(s.renk, k, s.cizgi);
  kalem.setJoinStyle(Qt::MiterJoin);
  p.setPen(kalem);
  p.setBrush(Qt::NoBrush);
  const QRectF ic = QRectF(kutu).adjusted(k / 2.0, k / 2.0, -k / 2.0, -k / 2.0);
  switch (s.tur) {
    case SekilTuru::Dikdortgen:
      p.drawRect(ic);
      break;
    case SekilTuru::Daire:
      p.drawEllipse(ic);
      break;
    case SekilTuru::DikeyCizgi:
      p.drawLine(QPointF(ic.center().x(), ic.top()), QPointF(ic.center().x(), ic.bottom()));
      break;
    case SekilTuru::YatayCizgi:
      p.drawLine(QPointF(ic.left(), ic.center().y()), QPointF(ic.right(), ic.center().y()));
      break;
    case SekilTuru::UstAlt:
      p.drawLine(ic.topLeft(), ic.topRight());
      p.drawLine(ic.bottomLeft(), ic.bottomRight());
      break;
    case SekilTuru::SagSol:
      p.drawLine(ic.topLeft(), ic.bottomLeft());
      p.drawLine(ic.topRight(), ic.bottomRight());
      break;
  }
  p.restore();
}

// The outline stands where the label is, to the device's precision: it is what a sheet of bought
// labels is checked against.
void ciz(QPainter& p, const Cihaz& c, const FrameItem& f) {
  p.save();
  QPen kalem(Qt::black, std::max(1.0, c.sx));
  kalem.setJoinStyle(Qt::MiterJoin);
  p.setPen(kalem);
  p.setBrush(Qt::NoBrush);
  p.drawRect(c.kesin(f.rect));
  p.restore();
}

void ciz(QPainter& p, const Cihaz& c, const BarcodeItem& b) {
  p.save();
  barkod_ciz(p, c.r(b.rect), b);
  p.restore();
}

}  // namespace

QRect SheetPainter::cihaz_dikdortgeni(const QRectF& r, double dpiX, double dpiY) {
  const double sx = dpiX / 96.0;
  const double sy = dpiY / 96.0;
  return QRect(birim::R(r.x() * sx), birim::R(r.y() * sy), birim::R(r.width() * sx),
               birim::R(r.height() * sy));
}

void SheetPainter::paint(QPainter& p, const Sheet& sheet) {
  const QPaintDevice* d = p.device();
  const Cihaz c{d->logicalDpiX() / 96.0, d->logicalDpiY() / 96.0};
  // Lines and outlines keep out of every barcode's quiet zone: an outline drawn there is read as
  // a bar and the symbol does not scan.
  QRegion bolgeler;
  for (const SheetItem& item : sheet.items)
    if (const auto* b = std::get_if<BarcodeItem>(&item); b && !b->sessizBolge.isEmpty())
      bolgeler += c.kesin(b->sessizBolge).toAlignedRect();
  const auto cizgi_kutusu = [&](const SheetItem& item) -> std::optional<QRect> {
    if (const auto* f = std::get_if<FrameItem>(&item)) return c.kesin(f->rect).toAlignedRect();
    if (const auto* s = std::get_if<ShapeItem>(&item)) return c.kesin(s->rect).toAlignedRect();
    return std::nullopt;
  };
  // An outline's pen reaches half its width (a device pixel, a report unit) beyond its box.
  const int pay = static_cast<int>(std::ceil(c.sx)) + 1;
  for (const SheetItem& item : sheet.items) {
    const std::optional<QRect> kutu = bolgeler.isEmpty() ? std::nullopt : cizgi_kutusu(item);
    const QRect genis = kutu ? kutu->adjusted(-pay, -pay, pay, pay) : QRect();
    if (kutu && bolgeler.intersects(genis)) {
      p.save();
      // Within a clip already set (the paper), not in place of it.
      p.setClipRegion(QRegion(genis) - bolgeler, Qt::IntersectClip);
      std::visit([&](const auto& i) { ciz(p, c, i); }, item);
      p.restore();
      continue;
    }
    std::visit([&](const auto& i) { ciz(p, c, i); }, item);
  }
}

namespace {

struct KaynakSatiri {
  const char* ad;
  QPrinter::PaperSource kaynak;
};

// Windows bin names and the Qt source of the same meaning ("First" and "Upper" are one bin
// there, as are "Last" and the form source).
constexpr std::array kaynaklar{
    KaynakSatiri{"Auto", QPrinter::Auto},
    KaynakSatiri{"Cassette", QPrinter::Cassette},
    KaynakSatiri{"Envelope", QPrinter::Envelope},
    KaynakSatiri{"EnvManual", QPrinter::EnvelopeManual},
    KaynakSatiri{"First", QPrinter::Upper},
    KaynakSatiri{"LargeCapacity", QPrinter::LargeCapacity},
    KaynakSatiri{"LargeFormat", QPrinter::LargeFormat},
    KaynakSatiri{"Last", QPrinter::FormSource},
    KaynakSatiri{"Lower", QPrinter::Lower},
    KaynakSatiri{"Manual", QPrinter::Manual},
    KaynakSatiri{"Middle", QPrinter::Middle},
    KaynakSatiri{"SmallFormat", QPrinter::SmallFormat},
    KaynakSatiri{"Tractor", QPrinter::Tractor},
    KaynakSatiri{"Upper", QPrinter::Upper},
};

}  // namespace

void sayfa_kur(QPagedPaintDevice& cihaz, const SheetPage& sayfa, QPrinter* yazici) {
  if (yazici) {
    yazici->setFullPage(true);
    // The job's name in the printing system's queue.
    if (!sayfa.baslik.isEmpty()) yazici->setDocName(sayfa.baslik);
  }
  cihaz.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  if (!sayfa.kagitAdi.isEmpty() && sayfa.kagitMm) {
    // A named paper becomes the printing system's paper of that size, so printers know it; a
    // custom one keeps its exact size.
    const QPageSize boyut(
        *sayfa.kagitMm, QPageSize::Millimeter, sayfa.kagitAdi,
        standart_kagit_mi(sayfa.kagitAdi) ? QPageSize::FuzzyMatch : QPageSize::ExactMatch);
    if (!boyut.isValid() || !cihaz.setPageSize(boyut))
      prompter().message(QStringLiteral("HATA"), mesaj(1014) + sayfa.kagitAdi + mesaj(1015),
                         PromptIcon::Error);
  }
  if (yazici && sayfa.kaynak) {
    for (const KaynakSatiri& k : kaynaklar) {
      if (sayfa.kaynak->compare(QLatin1String(k.ad), Qt::CaseInsensitive) != 0) continue;
      yazici->setPaperSource(k.kaynak);
      if (yazici->paperSource() != k.kaynak)
        prompter().message(QStringLiteral("HATA"), mesaj(1020), PromptIcon::Error);
      break;
    }
  }
  if (sayfa.yon == SayfaYonu::Yatay && !cihaz.setPageOrientation(QPageLayout::Landscape))
    prompter().message(QStringLiteral("HATA"), mesaj(1021), PromptIcon::Error);
  if (sayfa.yon == SayfaYonu::Dikey) cihaz.setPageOrientation(QPageLayout::Portrait);
}
