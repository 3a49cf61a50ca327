/*
 * Two helpers shared by the object dialogs. One finds the dataset that F2 and F3 act on. The other
 * builds the dialogs' common bottom row of buttons.
 */
#include "odaktaki_tablo.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

#include "ui/app/kisayollu_dugme.h"
#include "ui/widgets/bound_controls.h"
#include "ui/widgets/data_source.h"

Dataset& odaktaki_tablo(QWidget* pencere, Dataset& varsayilan) {
  // The search walks up from the focus widget and stops before pencere. The first bound control
  // that has a source decides the dataset. For example, focus in an editor bound to bar_bilgi
  // gives bar_bilgi. With no focus or a null pencere, the result is varsayilan.
  for (QWidget* w = pencere ? pencere->focusWidget() : nullptr; w && w != pencere;
       w = w->parentWidget())
    if (auto* b = dynamic_cast<BoundControl*>(w); b && b->source()) return b->source()->dataset();
  return varsayilan;
}

// The row goes at the end of ana, with Çıkış pushed to the right by the stretch. The caller
// connects the buttons.
KayitDugmeleri kayit_dugmelerini_ekle(QWidget* pencere, QBoxLayout* ana) {
  KayitDugmeleri d;
  d.kaydet = kisayollu_dugme(pencere, QStringLiteral("Kaydet (F2)"),
                             QStringLiteral("Değişikliği Kaydet (F2)"), Qt::Key_F2);
  d.iptal = kisayollu_dugme(pencere, QStringLiteral("İptal Et (F3)"),
                            QStringLiteral("Son Yapılan İşlemi İptal Et (F3)"), Qt::Key_F3);
  d.cikis = kisayollu_dugme(pencere, QStringLiteral("Çıkış"), QStringLiteral("Çıkış (Esc)"));
  auto* satir = new QHBoxLayout;
  satir->addWidget(d.kaydet);
  satir->addWidget(d.iptal);
  satir->addStretch();
  satir->addWidget(d.cikis);
  ana->addLayout(satir);
  return d;
}
