/*
 * Builds and places the card's preview area by hand, without a layout. At the top are a caption
 * button and the label surface; below them come a separator, the refresh button, a caption and the
 * page frame holding the page preview. yuzeyi_boyutla sets the surface size and the vertical
 * places below it, sayfa_yonu sizes the page frame and panel, and both end by calling yerlestir,
 * which also runs on every resize and centres things horizontally. A 200 ms timer plays a short
 * hint animation of two captions over the surface.
 */
#include "onizleme_alani.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "etiket_onizleme.h"
#include "sayfa_onizleme.h"
#include "ui/widgets/qrbarcode.h"

namespace {

// Surface sizes and the fixed tops below a small label (pixels of the area).
constexpr int enAzGenislik = 235;
constexpr int kucukYukseklik = 114;
// Outlines lower than 115 px count as small: the surface stays 114 px high and the controls below
// keep the fixed tops of SabitUstler.
constexpr int kucukEtiketSiniri = 115;
struct SabitUstler {
  int ayirici = 135, dugme = 140, baslik = 162, cerceve = 167, panel = 185;
};

// Portrait sizes of the page panel and its frame; landscape uses them transposed, so a landscape
// frame is 389 x 234.
constexpr QSize dikeyPanel{223, 365}, dikeyCerceve{234, 389};

}  // namespace

OnizlemeAlani::OnizlemeAlani(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Panel_onizleme_alt"));
  Label_barkod_onizleme = new QToolButton(this);
  Label_barkod_onizleme->setObjectName(QStringLiteral("Label_barkod_onizleme"));
  Label_barkod_onizleme->setText(QStringLiteral("Barkod Önizleme"));
  Label_barkod_onizleme->setAutoRaise(true);
  Label_barkod_onizleme->setToolTip(QStringLiteral("Önizlemeyi yenilemek için tıklayın"));
  Panel12 = new EtiketOnizleme(this);
  Bevel_ayirici = new QFrame(this);
  Bevel_ayirici->setFrameShape(QFrame::HLine);
  Bevel_ayirici->setFrameShadow(QFrame::Sunken);
  buton_onizleme = new QPushButton(QStringLiteral("Göster / Yenile"), this);
  buton_onizleme->setObjectName(QStringLiteral("buton_onizleme"));
  Label_sayfa_onizleme = new QLabel(QStringLiteral("Sayfa Önizleme"), this);
  Label_sayfa_onizleme->setAlignment(Qt::AlignHCenter);
  Panel_sayfa = new QFrame(this);
  Panel_sayfa->setFrameShape(QFrame::StyledPanel);
  QRPreview1 = new SayfaOnizleme(this);
  yatay_sablon = new TFTQRBarcode(this);
  yatay_sablon->setObjectName(QStringLiteral("FTQRBarcode_Onizleme_yatay_sablon"));
  yatay_sablon->hide();

  auto ipucu = [this](const char* metin) {
    auto* l = new QLabel(QString::fromUtf8(metin), this);
    l->setStyleSheet(QStringLiteral("QLabel { background: #ffffc0; color: #800000; border: 1px "
                                    "solid #800000; padding: 1px; }"));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);  // the objects below stay draggable
    l->adjustSize();
    l->hide();
    return l;
  };
  Label_surukle_ipucu = ipucu("  sürükle - bırak dizayn imkanı..");
  Label_sag_tik_ipucu = ipucu(" sağ tıklayıp özellikleri girin..");
  Timer_surukle_birak = new QTimer(this);
  // Each tick of Timer_surukle_birakTimer moves a caption 3 px, so the whole hint of 33 ticks
  // lasts about 6.6 s.
  Timer_surukle_birak->setInterval(200);
  connect(Timer_surukle_birak, &QTimer::timeout, this, &OnizlemeAlani::Timer_surukle_birakTimer);

  // The portrait frame's height is the landscape frame's width, so 397 px keeps a landscape page
  // frame inside the area.
  setMinimumWidth(dikeyCerceve.height() + 8);
  // The page panel is sized first because the minimum height set in yuzeyi_boyutla adds
  // QRPreview1's height.
  sayfa_yonu(false);
  yuzeyi_boyutla(QSize(0, 0));
}

void OnizlemeAlani::yuzeyi_boyutla(QSize cerceve) {
  // Narrow outlines keep 235 px and wider ones get 2 px extra; an outline of 300 x 200 gives a
  // surface of 302 x 202, and 100 x 80 gives 235 x 114.
  const int en = cerceve.width() < enAzGenislik ? enAzGenislik : cerceve.width() + 2;
  const bool kucuk = cerceve.height() < kucukEtiketSiniri;
  const int boy = kucuk ? kucukYukseklik : cerceve.height() + 2;
  Panel12->setGeometry(Panel12->x(), yuzeyUstu, en, boy);
  SabitUstler u;
  // For a 300 x 200 outline the separator lands at 20 + 202 + 2 = 224, the button at 229, the
  // caption at 251, the frame at 256 and the panel at 274.
  if (!kucuk) {
    u.ayirici = yuzeyUstu + boy + 2;
    u.dugme = u.ayirici + 5;
    u.baslik = u.ayirici + 27;
    u.cerceve = u.dugme + 27;
    u.panel = u.cerceve + 18;
  }
  Bevel_ayirici->move(Bevel_ayirici->x(), u.ayirici);
  buton_onizleme->move(buton_onizleme->x(), u.dugme);
  Label_sayfa_onizleme->move(Label_sayfa_onizleme->x(), u.baslik);
  Panel_sayfa->move(Panel_sayfa->x(), u.cerceve);
  QRPreview1->move(QRPreview1->x(), u.panel);
  // Leaves 30 px below the page panel; with the panel top at 274 and a portrait panel of 365 this
  // asks for 669 px.
  setMinimumHeight(u.panel + QRPreview1->height() + 30);
  // Keeps room for both a landscape page frame and a wide surface.
  setMinimumWidth(std::max(dikeyCerceve.height() + 8, en));
  yerlestir();
}

void OnizlemeAlani::sayfa_yonu(bool yatay) {
  const QSize panel = yatay ? dikeyPanel.transposed() : dikeyPanel;
  const QSize cerceve = yatay ? dikeyCerceve.transposed() : dikeyCerceve;
  QRPreview1->resize(panel);
  Panel_sayfa->resize(cerceve);
  // Uses the panel's current top, so the minimum height stays right after yuzeyi_boyutla has moved
  // it.
  setMinimumHeight(QRPreview1->y() + panel.height() + 30);
  yerlestir();
}

void OnizlemeAlani::yerlestir() {
  const int alan = width();
  // Centred, but clamped at 0 so a surface wider than the area starts at its left edge; the
  // caption then sits flush with the surface in the 18 px above it.
  Panel12->move(std::max(0, (alan - Panel12->width()) / 2), yuzeyUstu);
  Label_barkod_onizleme->setGeometry(Panel12->x(), 0, Label_barkod_onizleme->sizeHint().width(),
                                     yuzeyUstu - 2);
  Panel_sayfa->move((alan - Panel_sayfa->width()) / 2, Panel_sayfa->y());
  // The panel sits 6 px inside the frame, and the refresh button follows the panel's x.
  QRPreview1->move(Panel_sayfa->x() + 6, QRPreview1->y());
  buton_onizleme->move(QRPreview1->x() + 42, buton_onizleme->y());
  buton_onizleme->resize(buton_onizleme->sizeHint());
  Label_sayfa_onizleme->setGeometry(2, Label_sayfa_onizleme->y(), alan - 4,
                                    Label_sayfa_onizleme->sizeHint().height());
  Bevel_ayirici->setGeometry(2, Bevel_ayirici->y(), alan - 4, 2);
}

void OnizlemeAlani::resizeEvent(QResizeEvent*) {
  yerlestir();
}

void OnizlemeAlani::ipucu_yerleri() {
  // Resting places over the label surface, wherever the area has centred it.
  Label_surukle_ipucu->move(Panel12->pos() + QPoint(70, 98));
  Label_sag_tik_ipucu->move(Panel12->pos() + QPoint(83, 3));
}

void OnizlemeAlani::ipucunu_baslat() {
  ipucu_sayaci = 0;
  ipucu_yerleri();
  Timer_surukle_birak->start();
}

void OnizlemeAlani::Timer_surukle_birakTimer() {
  ++ipucu_sayaci;
  // Ticks 1 to 19 slide the drag caption 3 px up and left, 57 px in all; ticks 20 to 32 hide it
  // and slide the right-click caption 39 px down.
  if (ipucu_sayaci < 20) {
    Label_surukle_ipucu->show();
    Label_surukle_ipucu->raise();
    Label_surukle_ipucu->move(Label_surukle_ipucu->pos() - QPoint(3, 3));
  } else if (ipucu_sayaci < 33) {
    Label_surukle_ipucu->hide();
    Label_sag_tik_ipucu->show();
    Label_sag_tik_ipucu->raise();
    Label_sag_tik_ipucu->move(Label_sag_tik_ipucu->pos() + QPoint(0, 3));
  } else {
    // Tick 33 puts both captions back at their resting places and stops the timer, so a new run
    // starts from there.
    ipucu_yerleri();
    Label_surukle_ipucu->hide();
    Label_sag_tik_ipucu->hide();
    Timer_surukle_birak->stop();
  }
}
