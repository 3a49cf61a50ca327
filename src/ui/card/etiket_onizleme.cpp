#include "etiket_onizleme.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <set>

#include "barcode/cp1254.h"
#include "printing/barkod_cizimi.h"
#include "printing/sheet_painter.h"
#include "ui/widgets/qrbarcode.h"

namespace {

QRect cihazda(const QRectF& r, double ppi) {
  return SheetPainter::cihaz_dikdortgeni(r, ppi, ppi);
}

QString nesne_adi(int slot) {
  if (slot <= 21) return QStringLiteral("lbl_yazi%1_onizleme").arg(slot);
  return QStringLiteral("img_Rsm%1_onizleme").arg(slot);
}

// What a text covers of its box (device pixels): its lines as the sheet painter lays them out,
// cut where the painter clips. A control of that size is what a click finds.
QRect metin_alani(const TextItem& t, const QRect& kutu, QWidget& w) {
  const QFontMetrics fm(t.font, &w);
  int bayrak = Qt::AlignTop;
  bayrak |= t.hizalama == Hizalama::Orta  ? Qt::AlignHCenter
            : t.hizalama == Hizalama::Sag ? Qt::AlignRight
                                          : Qt::AlignLeft;
  if (t.kaydir) bayrak |= Qt::TextWordWrap;
  QRect alan = kutu;
  if (t.uzar) alan.setHeight(1 << 20);
  QRect r = fm.boundingRect(alan, bayrak, t.metin);
  if (!t.sigar) r &= QRect(kutu.left(), kutu.top(), kutu.width(), alan.height());
  return r;
}

}  // namespace

// ---------------------------------------------------------------- object control

EtiketNesnesiKutusu::EtiketNesnesiKutusu(int slot, QWidget* parent)
    : QWidget(parent), slot_(slot), item_(FrameItem{}) {
  setObjectName(nesne_adi(slot));
  setProperty("slot", slot);
  hide();
}

void EtiketNesnesiKutusu::goster(const SheetItem& item, double ppi) {
  item_ = item;
  QRect r = std::visit([&](const auto& i) { return cihazda(i.rect, ppi); }, item_);
  if (const auto* t = std::get_if<TextItem>(&item_)) r = metin_alani(*t, r, *this);
  setGeometry(r);
  yer_ = r.topLeft();
  show();
  update();
}

void EtiketNesnesiKutusu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The sheet painter draws at the item's place on the label, where this control was put; a
  // control dragged away takes its drawing along.
  p.translate(-yer_);
  Sheet s;
  s.items.push_back(item_);
  SheetPainter::paint(p, s);
}

// ---------------------------------------------------------------- surface

const std::vector<int>& EtiketOnizleme::slotlar() {
  static const std::vector<int> s{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 21,
                                  31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
  return s;
}

EtiketOnizleme::EtiketOnizleme(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Panel12"));
  setAutoFillBackground(false);
  for (int s : slotlar()) kutular_[s] = new EtiketNesnesiKutusu(s, this);
  barkod_ = new TFTQRBarcode(this);
  barkod_->setObjectName(QStringLiteral("FTQRBarcode_Onizleme"));
  barkod_->setProperty("slot", 0);
}

double EtiketOnizleme::ppi() const {
  return logicalDpiX();
}

void EtiketOnizleme::sifirla() {
  for (auto& [s, k] : kutular_) k->hide();
}

void EtiketOnizleme::goster(const QRectF& cerceve, const std::vector<EtiketNesnesi>& nesneler) {
  const double p = ppi();
  cerceve_ = cihazda(cerceve, p);
  // Objects shown again are not hidden in between: a hidden control loses the keyboard focus.
  std::set<int> gosterilen;
  bool barkodVar = false;
  for (const EtiketNesnesi& n : nesneler) {
    if (const auto* b = std::get_if<BarcodeItem>(&n.item)) {
      try {
        barkodu_uygula(*barkod_, *b, p);
        barkodVar = true;
      } catch (const std::exception&) {
        // An unknown symbology prints no barcode; the preview shows none either.
      }
      if (barkodVar) barkod_->raise();
      continue;
    }
    auto it = kutular_.find(n.slot);
    if (it == kutular_.end()) continue;
    if (const auto* t = std::get_if<TextItem>(&n.item); t && t->metin.isEmpty()) continue;
    it->second->goster(n.item, p);
    it->second->raise();  // the list is in stacking order
    gosterilen.insert(n.slot);
  }
  for (auto& [s, k] : kutular_)
    if (!gosterilen.count(s)) k->hide();
  barkod_->setVisible(barkodVar);
  barkod_->setEnabled(barkodVar);
  update();
}

QWidget* EtiketOnizleme::nesne(int slot) const {
  if (slot == 0) return barkod_;
  auto it = kutular_.find(slot);
  return it == kutular_.end() ? nullptr : it->second;
}

int EtiketOnizleme::slot_at(const QPoint& p) const {
  QWidget* w = childAt(p);
  while (w && w != this) {
    const QVariant s = w->property("slot");
    if (s.isValid()) return s.toInt();
    w = w->parentWidget();
  }
  return -1;
}

std::vector<int> EtiketOnizleme::gorunen_slotlar() const {
  std::vector<int> out;
  for (QObject* o : children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && !w->isHidden() && w->property("slot").isValid())
      out.push_back(w->property("slot").toInt());
  }
  return out;  // children() lists from the back to the front
}

void EtiketOnizleme::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  if (cerceve_.isEmpty()) return;
  // CIZGI_onizleme: the label's outline.
  p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
  p.drawRect(cerceve_.adjusted(0, 0, -1, -1));
  // The object the arrow keys move gets a frame just outside its own box.
  QWidget* odak = QApplication::focusWidget();
  if (odak && odak != this && odak->parentWidget() == this && odak->isVisible()) {
    p.setPen(QPen(QColor(0, 120, 215), 1, Qt::DotLine));
    p.drawRect(odak->geometry().adjusted(-2, -2, 1, 1));
  }
}

void barkodu_uygula(TFTQRBarcode& kontrol, const BarcodeItem& b, double ppi) {
  kontrol.BeginUpdate();
  struct Son {
    TFTQRBarcode& k;
    ~Son() { k.EndUpdate(); }
  } son{kontrol};
  kontrol.SetAutoSize(false);  // the item's box already has the size the control takes
  kontrol.SetSymbologyName(b.symbology);
  sembol_seceneklerini_uygula(*kontrol.Symbology(), b.secenekler);
  kontrol.SetText(barcode::fromCp1254(b.caption));
  kontrol.SetOrientation(barkod_yonu(b.yon));
  kontrol.SetAlignment(barkod_hizasi(b.hizalama));
  kontrol.Margins().SetLeft(b.solMargin);
  kontrol.Margins().SetTop(b.ustMargin);
  kontrol.Margins().SetRight(b.sagMargin);
  kontrol.Margins().SetBottom(b.altMargin);
  kontrol.setFont(b.font);
  kontrol.Renderer().SetTextColor(b.fontRengi);
  kontrol.SetColor(b.arkaPlan);
  kontrol.setGeometry(cihazda(b.rect, ppi));
}
