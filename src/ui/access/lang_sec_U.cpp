/*
 * Builds the language dialog as a grid of flag buttons, one for each entry of dil_secenekleri and
 * four to a row. A click goes through DilClick, which loads that language into the data module and
 * then passes the code to dil_secildi.
 */
#include "lang_sec_U.h"

#include <QGridLayout>
#include <QPushButton>

#include "i18n/dil.h"
#include "store/datam.h"
#include "store/dil_secimi.h"
#include "ui/app/hata_yakala.h"
#include "ui/app/resimler.h"

namespace {
const QSize bayrak_boyu(72, 48);
}

TLang_Sec_F::TLang_Sec_F(QWidget* sahip) : QDialog(sahip) {
  setObjectName(QStringLiteral("Lang_Sec_F"));
  auto* izgara = new QGridLayout(this);
  QPushButton** dugmeler[] = {&Lang_Img_TUR, &Lang_Img_ENG, &Lang_Img_ESP, &Lang_Img_DEU,
                              &Lang_Img_FRA, &Lang_Img_ITA, &Lang_Img_ARB, &Lang_Img_PC};
  // The named button fields must match the option list one to one, or this does not compile.
  static_assert(std::size(dugmeler) == std::size(dil_secenekleri));
  for (size_t i = 0; i < std::size(dil_secenekleri); ++i) {
    const QString kod = QString::fromLatin1(dil_secenekleri[i]);
    auto* d = new QPushButton(this);
    d->setObjectName(QStringLiteral("Lang_Img_") + kod);
    d->setIcon(QIcon(dil_bayragi(kod, bayrak_boyu)));
    d->setIconSize(bayrak_boyu);
    d->setText(kod);
    d->setToolTip(kod);
    d->setAutoDefault(false);
    d->setMinimumHeight(bayrak_boyu.height() + 16);
    guvenli_baglan(d, &QPushButton::clicked, this, [this, kod] { DilClick(kod); });
    // Index i goes to row i/4, column i%4: the sixth option (i=5) lands in row 1, column 1.
    izgara->addWidget(d, int(i / 4), int(i % 4));
    *dugmeler[i] = d;
  }
}

void TLang_Sec_F::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The caption is copied from the owner's top window on every show.
  if (parentWidget()) setWindowTitle(parentWidget()->window()->windowTitle());
}

void TLang_Sec_F::DilClick(const QString& kod) {
  // A file that cannot be loaded has its warning; any other error of the load is dropped.
  try {
    dil_sec(*Data, kod);
  } catch (const std::exception&) {
  }
  // The callback runs even when the load threw.
  if (dil_secildi) dil_secildi(kod);
}
