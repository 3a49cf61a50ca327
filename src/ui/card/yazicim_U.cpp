/*
 * Asks which kind of printer a new design is for, using two picture buttons drawn in code, and
 * leaves the answer in the shared yazici_tipi. Each button sets its code and accepts;
 * yazici_tipini_sor runs the dialog modally and returns the value.
 */
#include "yazicim_U.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "i18n/mesajlar.h"
#include "store/bayraklar.h"

namespace {

// The two faces: a roll of labels on a small printer, and an A4 sheet of labels.
QPixmap yazici_resmi(bool barkod_yazici) {
  // A transparent 96 x 96 canvas, matching the button's icon size.
  QPixmap pm(96, 96);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::darkGray, 2));
  if (barkod_yazici) {
    p.setBrush(QColor(70, 90, 120));
    p.drawRoundedRect(QRectF(12, 40, 72, 40), 6, 6);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(28, 18, 40, 30));
  } else {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(22, 8, 52, 78));
    p.setPen(QPen(Qt::gray, 1));
    // Six rows by three columns of small label outlines on the sheet.
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 3; ++c) p.drawRect(QRectF(26 + c * 16, 12 + r * 12, 13, 9));
  }
  p.setPen(QPen(Qt::black, 1));
  const QRectF etiket = barkod_yazici ? QRectF(32, 22, 32, 18) : QRectF(27, 13, 11, 7);
  // Nine bars inside the first label: every third one a twelfth of the label wide, the rest half
  // that, stepping 1.2 widths; on the printer's 32 px label they start at 33, 36.2, 39.4 and so
  // on.
  for (int x = 0; x < 9; ++x) {
    const double w = etiket.width() / 12;
    p.fillRect(QRectF(etiket.left() + 1 + x * w * 1.2, etiket.top() + 1, w * (x % 3 == 0 ? 1 : 0.5),
                      etiket.height() - 2),
               Qt::black);
  }
  return pm;
}

QToolButton* secenek(const QString& yazi, bool barkod_yazici, QWidget* sahip) {
  auto* b = new QToolButton(sahip);
  b->setText(yazi);
  b->setIcon(QIcon(yazici_resmi(barkod_yazici)));
  b->setIconSize(QSize(96, 96));
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setMinimumWidth(150);
  return b;
}

}  // namespace

Tyazicim_F::Tyazicim_F(QWidget* parent) : QDialog(parent) {
  // Falls back to the application's display name without a parent.
  setWindowTitle(parent ? parent->window()->windowTitle() : QApplication::applicationDisplayName());
  // Cleared first, so closing the window without a choice leaves it empty.
  yazici_tipi.clear();
  Label_baslik = new QLabel(mesaj(2001), this);
  QFont f = Label_baslik->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.2);
  Label_baslik->setFont(f);
  Label_baslik->setAlignment(Qt::AlignCenter);
  Button_barkod_yazici = secenek(mesaj(2002), true, this);
  Button_a4_yazici = secenek(mesaj(2003), false, this);
  connect(Button_barkod_yazici, &QToolButton::clicked, this, [this] {
    yazici_tipi = QStringLiteral("BP-1X1");
    accept();
  });
  connect(Button_a4_yazici, &QToolButton::clicked, this, [this] {
    yazici_tipi = QStringLiteral("A4-3X8");
    accept();
  });
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addWidget(Button_barkod_yazici);
  dugmeler->addWidget(Button_a4_yazici);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(Label_baslik);
  ana->addLayout(dugmeler);
}

QString yazici_tipini_sor(QWidget* sahip) {
  Tyazicim_F f(sahip);
  f.exec();
  // The constructor cleared the value, so what comes back is only this run's choice, or empty.
  return yazici_tipi;
}
