/*
 * Keeps a per-printer offset and scale in the user's settings, applies them to a painter, and
 * draws and prints a page to measure them with. Reading filters the scales; saving writes four
 * values, or removes the printer's group when nothing is corrected. Applying translates before
 * scaling. The calibration page is drawn in device pixels from the paper's corner, so printing it
 * first sets a full page with no margins.
 */
#include "yazici_kalibrasyonu.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QSettings>
#include <QUrl>

namespace {

// Printer names may hold '/' and '\', which settings take as group separators.
QString grup(const QString& yazici) {
  // Percent-encoding turns '/' and '\' into escapes, so each printer gets one flat group: "a/b"
  // becomes "a%2Fb".
  return QStringLiteral("yazici_kalibrasyonu/") +
         QString::fromLatin1(QUrl::toPercentEncoding(yazici));
}

double olcek(const QVariant& v) {
  bool ok = false;
  const double d = v.toDouble(&ok);
  // A value that is not a number, or lies outside 0.5 to 2, reads as 1: "3" gives 1.0, "1.02"
  // gives 1.02.
  return ok && d >= 0.5 && d <= 2 ? d : 1.0;
}

}  // namespace

YaziciKalibrasyonu yazici_kalibrasyonu(const QString& yazici) {
  QSettings s;
  s.beginGroup(grup(yazici));
  YaziciKalibrasyonu k;
  // Offsets are not range-checked; a missing key reads 0.
  k.yatayMm = s.value(QStringLiteral("yatay_mm"), 0.0).toDouble();
  k.dikeyMm = s.value(QStringLiteral("dikey_mm"), 0.0).toDouble();
  k.yatayOlcek = olcek(s.value(QStringLiteral("yatay_olcek"), 1.0));
  k.dikeyOlcek = olcek(s.value(QStringLiteral("dikey_olcek"), 1.0));
  return k;
}

void yazici_kalibrasyonunu_kaydet(const QString& yazici, const YaziciKalibrasyonu& k) {
  QSettings s;
  // An empty calibration leaves no group behind, so a later read finds the defaults.
  if (k.bos()) {
    s.remove(grup(yazici));
    return;
  }
  s.beginGroup(grup(yazici));
  s.setValue(QStringLiteral("yatay_mm"), k.yatayMm);
  s.setValue(QStringLiteral("dikey_mm"), k.dikeyMm);
  s.setValue(QStringLiteral("yatay_olcek"), k.yatayOlcek);
  s.setValue(QStringLiteral("dikey_olcek"), k.dikeyOlcek);
}

void kalibrasyonu_uygula(QPainter& p, const YaziciKalibrasyonu& k) {
  if (k.bos()) return;
  const QPaintDevice* d = p.device();
  // Millimetres to device pixels: at 600 dpi, 1 mm becomes 600 / 25.4, about 23.6 pixels.
  p.translate(k.yatayMm * d->logicalDpiX() / 25.4, k.dikeyMm * d->logicalDpiY() / 25.4);
  // Scaling after translating: a point at x lands at offset + scale * x, and the offset itself is
  // not scaled.
  p.scale(k.yatayOlcek, k.dikeyOlcek);
}

void kalibrasyon_sayfasini_ciz(QPainter& p, QSizeF kagitMm, const QString& yazici,
                               const QDateTime& zaman) {
  const QPaintDevice* d = p.device();
  // Pixels per millimetre on each axis; every length below is written in millimetres through
  // these.
  const double kx = d->logicalDpiX() / 25.4, ky = d->logicalDpiY() / 25.4;
  auto nokta = [&](double xMm, double yMm) { return QPointF(xMm * kx, yMm * ky); };
  p.save();
  // A 0.2 mm line at any resolution; flat caps end each mark exactly at its length.
  QPen kalem(Qt::black, 0.2 * kx);
  kalem.setCapStyle(Qt::FlatCap);
  p.setPen(kalem);
  QFont yazi(QStringLiteral("Liberation Sans"));
  yazi.setPointSizeF(7);
  p.setFont(yazi);

  // Rulers from the paper's corner: 2 mm marks, 4 mm every 5, 6 mm with the number every 10.
  auto isaret = [](int mm) { return mm % 10 == 0 ? 6.0 : mm % 5 == 0 ? 4.0 : 2.0; };
  // One mark per whole millimetre up to the paper's width; starting at 1 leaves the edge itself
  // unmarked.
  for (int x = 1; x <= int(kagitMm.width()); ++x) {
    p.drawLine(nokta(x, 0), nokta(x, isaret(x)));
    // A number is drawn only when its box, x - 5 to x + 5 mm, ends before the right edge: on 210
    // mm paper the last is 200.
    if (x % 10 == 0 && x + 5 < kagitMm.width())
      p.drawText(QRectF(nokta(x - 5, 6.5), nokta(x + 5, 10)), Qt::AlignHCenter | Qt::AlignTop,
                 QString::number(x));
  }
  for (int y = 1; y <= int(kagitMm.height()); ++y) {
    p.drawLine(nokta(0, y), nokta(isaret(y), y));
    if (y % 10 == 0 && y + 5 < kagitMm.height())
      p.drawText(QRectF(nokta(6.5, y - 2), nokta(16, y + 2)), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::number(y));
  }

  // Crosshairs with a circle, so their centre is easy to find on paper.
  const double a = kalibrasyon_artisi;
  // A is 50 mm from the top-left corner and B 50 mm from the bottom-right: on A4 (210 x 297) B is
  // at 160, 247 mm.
  const QPointF artilar[] = {nokta(a, a), nokta(kagitMm.width() - a, kagitMm.height() - a)};
  QFont harf = yazi;
  harf.setPointSizeF(12);
  harf.setBold(true);
  p.setFont(harf);
  for (int i = 0; i < 2; ++i) {
    const QPointF& m = artilar[i];
    p.drawLine(m - QPointF(10 * kx, 0), m + QPointF(10 * kx, 0));
    p.drawLine(m - QPointF(0, 10 * ky), m + QPointF(0, 10 * ky));
    p.drawEllipse(m, 4 * kx, 4 * ky);
    // A for the first cross, B for the second, in a box above and right of the centre, clear of
    // the 4 mm circle.
    p.drawText(QRectF(m + QPointF(5 * kx, -11 * ky), QSizeF(8 * kx, 6 * ky)),
               Qt::AlignLeft | Qt::AlignBottom, QString(QChar(u'A' + i)));
  }

  QFont baslik = yazi;
  baslik.setPointSizeF(14);
  baslik.setBold(true);
  p.setFont(baslik);
  // On A4 the text block spans 65 to 190 mm across and 45 to 110 mm down.
  const QRectF metin(nokta(a + 15, a - 5), nokta(kagitMm.width() - 20, a + 60));
  p.drawText(QRectF(metin.topLeft(), QSizeF(metin.width(), 9 * ky)), Qt::AlignLeft,
             QStringLiteral("Yazıcı Kalibrasyon Sayfası"));
  yazi.setPointSizeF(10);
  p.setFont(yazi);
  const QString aciklama =
      QStringLiteral(
          "Yazıcı: %1\nTarih: %2\n\n"
          "Cetveller kağıdın sol ve üst kenarından başlar (mm). Artı işaretlerinin merkezini "
          "kağıdın kenarlarından ölçün:\n"
          "A: soldan %3 mm, üstten %3 mm olmalıdır.\n"
          "B: soldan %4 mm, üstten %5 mm olmalıdır.\n"
          "Fark, Yazıcı Ayarları penceresinde yatay ve dikey kaydırma olarak girilir; A ile B "
          "arasındaki uzaklık farklıysa ölçek düzeltilir.")
          .arg(yazici.isEmpty() ? QStringLiteral("-") : yazici,
               zaman.toString(QStringLiteral("dd.MM.yyyy HH:mm")))
          .arg(a)
          .arg(kagitMm.width() - a)
          .arg(kagitMm.height() - a);
  // The explanation starts 10 mm below the title's top, under its 9 mm box.
  p.drawText(QRectF(metin.left(), metin.top() + 10 * ky, metin.width(), metin.height()),
             Qt::AlignLeft | Qt::TextWordWrap, aciklama);
  p.restore();
}

QString kalibrasyon_sayfasini_yazdir(QPrinter& yazici, const QString& ad,
                                     const YaziciKalibrasyonu* k, const QDateTime& zaman) {
  // Full page and zero margins put the painter's origin at the paper's corner, which the rulers
  // and crosshairs assume.
  yazici.setFullPage(true);
  yazici.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  QPainter p;
  // With no printer name, the message names the output file instead.
  if (!p.begin(&yazici))
    return QStringLiteral("cannot print on '%1'").arg(ad.isEmpty() ? yazici.outputFileName() : ad);
  // Applied before drawing, so the printed page shows whether the calibration holds.
  if (k) kalibrasyonu_uygula(p, *k);
  // The size comes from the printer's current layout in millimetres, margins ignored.
  kalibrasyon_sayfasini_ciz(p, yazici.pageLayout().fullRect(QPageLayout::Millimeter).size(), ad,
                            zaman);
  // An empty string means printed.
  if (!p.end()) return QStringLiteral("printing on '%1' failed").arg(ad);
  return {};
}
