#include "resimler.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

// A row of bars with a varying width pattern, only for looks.
void barlar_ciz(QPainter& p, const QRectF& alan) {
  static constexpr std::array<int, 29> desen{1, 1, 2, 1, 3, 1, 1, 2, 2, 1, 1, 3, 2, 1, 1,
                                             2, 1, 1, 3, 1, 2, 2, 1, 1, 1, 3, 1, 1, 2};
  int toplam = 0;
  for (int w : desen) toplam += w;
  const double birim = alan.width() / toplam;
  double x = alan.left();
  bool siyah = true;
  for (int w : desen) {
    if (siyah) p.fillRect(QRectF(x, alan.top(), w * birim, alan.height()), Qt::black);
    x += w * birim;
    siyah = !siyah;
  }
}

void etiket_ciz(QPainter& p, const QRectF& r) {
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(r, 4, 4);
  const QRectF bar(r.left() + r.width() * 0.12, r.top() + r.height() * 0.18, r.width() * 0.76,
                   r.height() * 0.5);
  barlar_ciz(p, bar);
  QFont f = p.font();
  f.setPixelSize(std::max(6, int(r.height() * 0.14)));
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(QRectF(r.left(), bar.bottom(), r.width(), r.bottom() - bar.bottom()), Qt::AlignCenter,
             QStringLiteral("8 690000 000017"));
}

void amblem_ciz(QPainter& p, DugmeResmi tur, const QRectF& r) {
  p.setRenderHint(QPainter::Antialiasing);
  switch (tur) {
    case DugmeResmi::BarkodKarti:
      etiket_ciz(
          p, r.adjusted(r.width() * 0.1, r.height() * 0.15, -r.width() * 0.1, -r.height() * 0.15));
      break;
    case DugmeResmi::BarkodListesi:
      for (int i = 0; i < 3; ++i)
        etiket_ciz(
            p, QRectF(r.left() + r.width() * (0.05 + 0.12 * i),
                      r.top() + r.height() * (0.05 + 0.2 * i), r.width() * 0.65, r.height() * 0.5));
      break;
    case DugmeResmi::BarkodArama: {
      etiket_ciz(p, r.adjusted(0, r.height() * 0.1, -r.width() * 0.25, -r.height() * 0.3));
      p.setPen(QPen(QColor(40, 40, 40), r.width() * 0.06, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(QColor(200, 230, 255, 120));
      const QPointF m(r.left() + r.width() * 0.62, r.top() + r.height() * 0.5);
      const double yc = r.width() * 0.2;
      p.drawEllipse(m, yc, yc);
      p.drawLine(m + QPointF(yc * 0.7, yc * 0.7), m + QPointF(yc * 1.8, yc * 1.8));
      break;
    }
    case DugmeResmi::ExcelGiris: {
      const QRectF s =
          r.adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.1, -r.height() * 0.1);
      p.setPen(QPen(QColor(16, 124, 65), 2));
      p.setBrush(Qt::white);
      p.drawRect(s);
      for (int i = 1; i < 4; ++i) {
        p.drawLine(QPointF(s.left(), s.top() + s.height() * i / 4),
                   QPointF(s.right(), s.top() + s.height() * i / 4));
        p.drawLine(QPointF(s.left() + s.width() * i / 4, s.top()),
                   QPointF(s.left() + s.width() * i / 4, s.bottom()));
      }
      p.fillRect(QRectF(s.left(), s.top(), s.width(), s.height() / 4), QColor(16, 124, 65));
      break;
    }
    case DugmeResmi::EgitimVideolari: {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(200, 30, 30));
      p.drawRoundedRect(
          r.adjusted(r.width() * 0.1, r.height() * 0.2, -r.width() * 0.1, -r.height() * 0.2), 6, 6);
      QPainterPath ucgen;
      ucgen.moveTo(r.center() + QPointF(-r.width() * 0.12, -r.height() * 0.17));
      ucgen.lineTo(r.center() + QPointF(r.width() * 0.16, 0));
      ucgen.lineTo(r.center() + QPointF(-r.width() * 0.12, r.height() * 0.17));
      ucgen.closeSubpath();
      p.setBrush(Qt::white);
      p.drawPath(ucgen);
      break;
    }
    case DugmeResmi::Cikis: {
      p.setPen(QPen(QColor(150, 20, 20), r.width() * 0.08, Qt::SolidLine, Qt::RoundCap));
      const QRectF c =
          r.adjusted(r.width() * 0.25, r.height() * 0.25, -r.width() * 0.25, -r.height() * 0.25);
      p.drawArc(c, 120 * 16, 300 * 16);
      p.drawLine(QPointF(c.center().x(), r.top() + r.height() * 0.15), c.center());
      break;
    }
  }
}

}  // namespace

QPixmap dugme_resmi(DugmeResmi tur, const QString& yazi, const QSize& boyut) {
  QPixmap pm(boyut);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  const bool yatay = boyut.width() > boyut.height() * 2;
  const QRectF tum(QPointF(0, 0), QSizeF(boyut));
  QRectF amblem, yazi_alani;
  if (yatay) {
    amblem = QRectF(0, 0, boyut.height(), boyut.height());
    yazi_alani = tum.adjusted(boyut.height() + 4, 0, 0, 0);
  } else {
    amblem = QRectF(boyut.width() * 0.2, 4, boyut.width() * 0.6, boyut.height() * 0.62);
    yazi_alani = QRectF(0, boyut.height() * 0.66, boyut.width(), boyut.height() * 0.34);
  }
  amblem_ciz(p, tur, amblem);
  QFont f = p.font();
  f.setBold(true);
  f.setPixelSize(std::max(9, int((yatay ? boyut.height() * 0.32 : boyut.height() * 0.11))));
  p.setFont(f);
  p.setPen(QColor(20, 40, 90));
  p.drawText(yazi_alani, Qt::AlignCenter | Qt::TextWordWrap, yazi);
  return pm;
}

QPixmap ana_resim(const QSize& boyut) {
  QPixmap pm(boyut);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, boyut.height());
  g.setColorAt(0, QColor(235, 242, 250));
  g.setColorAt(1, QColor(190, 210, 235));
  p.fillRect(pm.rect(), g);
  // A sheet of labels, three across and four down, slightly turned.
  p.translate(boyut.width() * 0.5, boyut.height() * 0.47);
  p.rotate(-6);
  const double en = boyut.width() * 0.78, boy = boyut.height() * 0.8;
  const QRectF sayfa(-en / 2, -boy / 2, en, boy);
  p.setPen(QPen(QColor(120, 120, 120), 1));
  p.setBrush(QColor(252, 252, 252));
  p.drawRect(sayfa);
  const int sutun = 3, satir = 4;
  const double bosluk = en * 0.03;
  const double ew = (en - bosluk * (sutun + 1)) / sutun;
  const double eh = (boy - bosluk * (satir + 1)) / satir;
  for (int y = 0; y < satir; ++y)
    for (int x = 0; x < sutun; ++x)
      etiket_ciz(p, QRectF(sayfa.left() + bosluk + x * (ew + bosluk),
                           sayfa.top() + bosluk + y * (eh + bosluk), ew, eh));
  p.resetTransform();
  QFont f = p.font();
  f.setBold(true);
  f.setPixelSize(std::max(12, boyut.height() / 14));
  p.setFont(f);
  p.setPen(QColor(20, 40, 90));
  p.drawText(QRectF(0, boyut.height() * 0.88, boyut.width(), boyut.height() * 0.12),
             Qt::AlignCenter, QStringLiteral("KARTELON"));
  return pm;
}
