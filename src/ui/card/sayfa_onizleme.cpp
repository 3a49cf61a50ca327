/*
 * Computes where the barcodes of one printed page fall in a scaled miniature. It also provides a
 * widget that paints one barcode image into each of those boxes over a white page. The card fills
 * SayfaOnizleme through goster with the result of minyatur_barkodlar and empties it with temizle;
 * barkod_adi names the kept boxes by their label position.
 */
#include "sayfa_onizleme.h"

#include <QPainter>
#include <cmath>

#include "printing/birim.h"

using birim::R;

std::vector<MinyaturBarkod> minyatur_barkodlar(const SayfaDuzeni& duzen, int dikeyde,
                                               const QRect& barkod, const SayfaOlcegi& olcek,
                                               const QSize& panel) {
  // The miniature counts labels and gaps in whole millimetres.
  SayfaDuzeni tam = duzen;
  tam.etiketEni = R(duzen.etiketEni);
  tam.etiketBoyu = R(duzen.etiketBoyu);
  tam.araYatay = R(duzen.araYatay);
  tam.araDikey = R(duzen.araDikey);
  // Zero or negative counts still yield one column and one row; 3 across by 8 down gives positions
  // 1 to 24.
  const int yatayda = std::max(1, duzen.yatayda);
  const int adet = yatayda * std::max(1, dikeyde);
  const double k = birim::k();
  std::vector<MinyaturBarkod> out;
  for (int i = 1; i <= adet; ++i) {
    const EtiketKosesi kose = etiket_kosesi(tam, i);
    // The label corner is converted with birim::k(), the barcode's offset in the label is added,
    // and the sum is scaled to miniature pixels.
    const double x = (kose.x0 * k + barkod.x()) * olcek.sx;
    const double y = (kose.y0 * k + barkod.y()) * olcek.sy;
    const double w = barkod.width() * olcek.sx;
    const double h = barkod.height() * olcek.sy;
    // A page not measured yet (a design without sizes) scales to nothing drawable: no miniature
    // rather than a rectangle beyond int's range.
    const auto cizilebilir = [](double v) { return std::isfinite(v) && std::abs(v) < 1e6; };
    if (!cizilebilir(x) || !cizilebilir(y) || !cizilebilir(w) || !cizilebilir(h)) continue;
    const QRect r(R(x), R(y), R(w), R(h));
    // QRect's right is x + w - 1, so in a 223 px panel a box at x 200 that is 24 wide ends at 223
    // and is skipped, while one 23 wide is kept; skipped positions leave gaps in konum.
    if (r.right() >= panel.width() || r.bottom() >= panel.height()) continue;
    out.push_back({i, r});
  }
  return out;
}

SayfaOnizleme::SayfaOnizleme(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("QRPreview1"));
}

void SayfaOnizleme::goster(std::vector<MinyaturBarkod> barkodlar, const QImage& resim) {
  barkodlar_ = std::move(barkodlar);
  resim_ = resim;
  update();
}

void SayfaOnizleme::temizle() {
  barkodlar_.clear();
  resim_ = QImage();
  update();
}

QString SayfaOnizleme::barkod_adi(int i) const {
  // at() throws std::out_of_range for an index outside 0 to barkod_sayisi() - 1.
  return QStringLiteral("BAR%1").arg(barkodlar_.at(static_cast<size_t>(i)).konum);
}

void SayfaOnizleme::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setPen(Qt::gray);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  // The blank page and its border are drawn even without an image.
  if (resim_.isNull()) return;
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const MinyaturBarkod& b : barkodlar_) p.drawImage(b.rect, resim_);
}
