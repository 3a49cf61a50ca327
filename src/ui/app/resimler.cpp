/*
 * Paints the program's pictures with QPainter into new pixmaps: button faces, the main picture and
 * language flags. barlar_ciz draws a bar pattern scaled to any width, and etiket_ciz draws one
 * rounded label with bars and a number under them; amblem_ciz and ana_resim reuse etiket_ciz at
 * different sizes. Flags come from the bayraklar table as stripes, with extra drawing for two
 * codes and a written code for others. Sizes are fractions of the given rectangle, so each picture
 * scales with the size asked for.
 */
#include "resimler.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A row of bars with a varying width pattern, only for looks.
void barlar_ciz(QPainter& p, const QRectF& alan) {
  static constexpr std::array<int, 29> desen{1, 1, 2, 1, 3, 1, 1, 2, 2, 1, 1, 3, 2, 1, 1,
                                             2, 1, 1, 3, 1, 2, 2, 1, 1, 1, 3, 1, 1, 2};
  // The pattern's widths add up to 45 units; for a 90-pixel-wide area one unit is 2 pixels, so a
  // width-3 bar is 6 pixels wide.
  int toplam = 0;
  for (int w : desen) toplam += w;
  const double birim = alan.width() / toplam;
  double x = alan.left();
  // Bars and gaps alternate, starting with a bar; with 29 entries the row also ends on a bar,
  // giving 15 bars.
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
  // Bars take the middle 76% of the width and the band from 18% to 68% of the height; the number
  // is centred in the space below them.
  const QRectF bar(r.left() + r.width() * 0.12, r.top() + r.height() * 0.18, r.width() * 0.76,
                   r.height() * 0.5);
  barlar_ciz(p, bar);
  QFont f = p.font();
  // Text height is 14% of the label but at least 6 pixels: a 30-pixel label gives int(4.2) = 4,
  // raised to 6.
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
      // Three labels stepped right by 12% and down by 20% of the area each, later ones drawn over
      // earlier ones.
      for (int i = 0; i < 3; ++i)
        etiket_ciz(
            p, QRectF(r.left() + r.width() * (0.05 + 0.12 * i),
                      r.top() + r.height() * (0.05 + 0.2 * i), r.width() * 0.65, r.height() * 0.5));
      break;
    case DugmeResmi::BarkodArama: {
      etiket_ciz(p, r.adjusted(0, r.height() * 0.1, -r.width() * 0.25, -r.height() * 0.3));
      p.setPen(QPen(QColor(40, 40, 40), r.width() * 0.06, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(QColor(200, 230, 255, 120));
      // The lens is a circle of radius 20% of the width at 62% across, with a handle from 0.7 to
      // 1.8 radii along the diagonal.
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
      // The top quarter is filled over the grid lines as a header row.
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
      // Qt arc angles are in sixteenths of a degree: the arc starts at 120° and runs 300°, ending
      // at 60° and leaving a gap at the top, where the line from above the circle to its centre
      // goes.
      p.drawArc(c, 120 * 16, 300 * 16);
      p.drawLine(QPointF(c.center().x(), r.top() + r.height() * 0.15), c.center());
      break;
    }
  }
}

// A flag of stripes: colours with their share of the width (vertical) or height.
struct Bayrak {
  const char* kod;
  bool dikey;
  // Each pair is a colour and its share; shares are relative, so shares 1, 2, 1 make the middle
  // stripe half of the flag.
  std::initializer_list<std::pair<QRgb, int>> seritler;
};
const Bayrak bayraklar[] = {
    {"TUR", false, {{0xE30A17, 1}}},
    {"ENG", false, {{0x012169, 1}}},
    {"ESP", false, {{0xAA151B, 1}, {0xF1BF00, 2}, {0xAA151B, 1}}},
    {"DEU", false, {{0x000000, 1}, {0xDD0000, 1}, {0xFFCE00, 1}}},
    {"FRA", true, {{0x0055A4, 1}, {0xFFFFFF, 1}, {0xEF4135, 1}}},
    {"ITA", true, {{0x009246, 1}, {0xFFFFFF, 1}, {0xCE2B37, 1}}},
    {"ARB", false, {{0x006C35, 1}}},
    {"PC", false, {{0x5A6E82, 1}}},
};

void seritleri_ciz(QPainter& p, const Bayrak& b, const QRectF& r) {
  int toplam = 0;
  for (const auto& s : b.seritler) toplam += s.second;
  double yer = 0;
  for (const auto& [renk, pay] : b.seritler) {
    // A stripe's size is its share of the whole: with shares 1, 2, 1 on a 40-pixel-high flag the
    // stripes are 10, 20 and 10 pixels.
    const double boy = (b.dikey ? r.width() : r.height()) * pay / toplam;
    p.fillRect(b.dikey ? QRectF(r.left() + yer, r.top(), boy, r.height())
                       : QRectF(r.left(), r.top() + yer, r.width(), boy),
               QColor(renk));
    yer += boy;
  }
}

// The crescent and star on the Turkish flag.
void ay_yildiz_ciz(QPainter& p, const QRectF& r) {
  const double h = r.height();
  const QPointF merkez(r.left() + r.width() * 0.38, r.center().y());
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(merkez, h * 0.25, h * 0.25);
  p.setBrush(QColor(0xE30A17));
  // A disc in the flag's stripe colour, shifted right over the white disc, leaves only a white
  // crescent.
  p.drawEllipse(merkez + QPointF(h * 0.0625, 0), h * 0.2, h * 0.2);
  QPolygonF yildiz;
  const QPointF y(merkez.x() + h * 0.33, merkez.y());
  // Ten points 36° apart, alternating between an outer radius of 12.5% and an inner radius of 5%
  // of the height, make a five-pointed star.
  for (int i = 0; i < 10; ++i) {
    const double a = M_PI / 5 * i;
    const double yaricap = (i % 2 ? 0.05 : 0.125) * h;
    yildiz << y + QPointF(yaricap * std::cos(a), yaricap * std::sin(a));
  }
  p.setBrush(Qt::white);
  p.drawPolygon(yildiz);
}

// The crosses of the Union Flag, simplified.
void capraz_haclar_ciz(QPainter& p, const QRectF& r) {
  const double h = r.height();
  // Wide white diagonals first, then narrower coloured ones over them, then the white and coloured
  // centre bands on top.
  p.setPen(QPen(Qt::white, h * 0.2));
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.bottomLeft(), r.topRight());
  p.setPen(QPen(QColor(0xC8102E), h * 0.07));
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.bottomLeft(), r.topRight());
  p.fillRect(QRectF(r.left(), r.center().y() - h * 0.17, r.width(), h * 0.34), Qt::white);
  p.fillRect(QRectF(r.center().x() - h * 0.17, r.top(), h * 0.34, h), Qt::white);
  p.fillRect(QRectF(r.left(), r.center().y() - h * 0.1, r.width(), h * 0.2), QColor(0xC8102E));
  p.fillRect(QRectF(r.center().x() - h * 0.1, r.top(), h * 0.2, h), QColor(0xC8102E));
}

}  // namespace

QPixmap dil_bayragi(const QString& kod, const QSize& boyut) {
  QPixmap pm(boyut);
  pm.fill(QColor(230, 230, 230));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // SPA has no entry of its own and is drawn with the ESP stripes.
  const QString ad = kod == QLatin1String("SPA") ? QStringLiteral("ESP") : kod;
  const QRectF alan(0, 0, boyut.width(), boyut.height());
  for (const Bayrak& b : bayraklar) {
    if (ad != QLatin1String(b.kod)) continue;
    seritleri_ciz(p, b, alan);
    if (ad == QLatin1String("TUR")) ay_yildiz_ciz(p, alan);
    if (ad == QLatin1String("ENG")) capraz_haclar_ciz(p, alan);
  }
  // Languages without a flag of their own carry their code.
  const bool bilinen = std::any_of(std::begin(bayraklar), std::end(bayraklar),
                                   [&](const Bayrak& b) { return ad == QLatin1String(b.kod); });
  // The code is written in dark grey on the plain grey face for unknown codes, and in white on the
  // single-stripe ARB and PC flags.
  if (!bilinen || ad == QLatin1String("ARB") || ad == QLatin1String("PC")) {
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(std::max(8, boyut.height() / 3));
    p.setFont(f);
    p.setPen(bilinen ? Qt::white : Qt::darkGray);
    p.drawText(alan, Qt::AlignCenter, ad);
  }
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(Qt::NoBrush);
  // The half-pixel inset keeps the one-pixel frame fully inside the pixmap instead of half cut off
  // at the edges.
  p.drawRect(alan.adjusted(0.5, 0.5, -0.5, -0.5));
  return pm;
}

QPixmap dugme_resmi(DugmeResmi tur, const QString& yazi, const QSize& boyut) {
  QPixmap pm(boyut);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  // Wider than twice the height means a row layout: a square emblem on the left with the caption
  // to its right; otherwise the emblem is on top and the caption below.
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
  // A 200×60 face is horizontal, so the font is int(19.2) = 19 pixels; a 100×120 face is not, and
  // int(13.2) gives 13.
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
  // Labels leave a gap of 3% of the sheet width around and between them: four gaps across three
  // columns, five down four rows.
  const double ew = (en - bosluk * (sutun + 1)) / sutun;
  const double eh = (boy - bosluk * (satir + 1)) / satir;
  for (int y = 0; y < satir; ++y)
    for (int x = 0; x < sutun; ++x)
      etiket_ciz(p, QRectF(sayfa.left() + bosluk + x * (ew + bosluk),
                           sayfa.top() + bosluk + y * (eh + bosluk), ew, eh));
  // Reset so the title below is drawn upright, in pixmap coordinates.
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
