#include "barkod_cizimi.h"

#include <QPainter>

// Until the kit's renderer is linked in, barcodes are drawn as an outline of their box.
void barkod_ciz(QPainter& p, const QRect& cihazRect, const BarcodeItem&) {
  p.save();
  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  p.drawRect(cihazRect);
  p.restore();
}

int barkod_dogal_genislik(const QString&, const QByteArray& caption, int solMargin, int sagMargin) {
  return solMargin + sagMargin + 11 * static_cast<int>(caption.size()) + 35;
}

QByteArray barkod_metni(const QString& metin) {
  QByteArray out;
  out.reserve(metin.size());
  for (QChar c : metin) {
    switch (c.unicode()) {
      case 0x011E:
        out += char(0xD0);
        break;
      case 0x0130:
        out += char(0xDD);
        break;
      case 0x015E:
        out += char(0xDE);
        break;
      case 0x011F:
        out += char(0xF0);
        break;
      case 0x0131:
        out += char(0xFD);
        break;
      case 0x015F:
        out += char(0xFE);
        break;
      default:
        out += c.unicode() < 256 ? char(c.unicode()) : '?';
    }
  }
  return out;
}
