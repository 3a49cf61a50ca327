#include "rbc_toplu_U.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "i18n/mesajlar.h"
#include "rbc_lst_U.h"
#include "store/barkod_kurallari.h"
#include "store/prompter.h"
#include "store/toplu_guncelleme.h"
#include "ui/app/enter_ilerler.h"
#include "ui/app/hata_yakala.h"

Trbc_toplu_F::Trbc_toplu_F(Trbc_lst_F& liste) : QDialog(&liste), liste_(liste) {
  setObjectName(QStringLiteral("rbc_toplu_F"));
  setWindowTitle(QStringLiteral("KAYITLARI TOPLU GÜNCELLEME EKRANI"));
  auto* d = new QGridLayout(this);
  for (int i = 0; i < 10; ++i) {
    Label_yazi[i] = new QLabel(liste.yazi_basligi(i + 1) + QStringLiteral(" :"), this);
    Edit_yazi[i] = new QLineEdit(this);
    Edit_yazi[i]->setMinimumWidth(260);
    Button_yazi[i] = new QPushButton(QStringLiteral("Bu Alanı Toplu Güncelle.."), this);
    Button_yazi[i]->setAutoDefault(false);
    d->addWidget(Label_yazi[i], i, 0);
    d->addWidget(Edit_yazi[i], i, 1);
    d->addWidget(Button_yazi[i], i, 2);
    guvenli_baglan(Button_yazi[i], &QPushButton::clicked, this, [this, i] {
      hatalari_yakala([this, i] {
        YaziGuncelleClick(i + 1);
        return true;
      });
    });
  }
  ComboBox_format = new QComboBox(this);
  ComboBox_format->setEditable(true);
  ComboBox_format->addItems(barkod_formatlari);
  ComboBox_format->setCurrentIndex(-1);
  ComboBox_format->lineEdit()->setMaxLength(20);
  d->addWidget(new QLabel(QStringLiteral("Barkod Formatı :"), this), 10, 0);
  d->addWidget(ComboBox_format, 10, 1);
  guvenli_baglan(ComboBox_format, &QComboBox::activated, this, [this] {
    hatalari_yakala([this] {
      FormatSecildi();
      return true;
    });
  });
  auto* kapat = new QPushButton(QStringLiteral("Çıkış"), this);
  kapat->setAutoDefault(false);
  guvenli_baglan(kapat, &QPushButton::clicked, this, &QDialog::reject);
  d->addWidget(kapat, 11, 2);
  enter_ile_ilerle(this);
  Edit_yazi[0]->setFocus();
}

void Trbc_toplu_F::YaziGuncelleClick(int n) {
  const QString metin = Edit_yazi.at(n - 1)->text();
  const QString soru = mesaj(1064) + mesaj(1066) + QStringLiteral("-%1 ").arg(n) + mesaj(1067) +
                       QStringLiteral(" : \"") + metin + QStringLiteral("\" ") + mesaj(1065);
  if (prompter().question(QStringLiteral("Onayla"), soru, PromptIcon::Question,
                          PromptButton::Yes | PromptButton::No | PromptButton::Cancel) !=
      PromptButton::Yes)
    return;
  liste_.alan_degistir(QStringLiteral("YAZI_METNI_%1").arg(n), metin,
                       static_cast<int>(TopluKosul::Hepsi));
}

void Trbc_toplu_F::FormatSecildi() {
  const QString metin = ComboBox_format->currentText();
  if (metin.isEmpty()) return;
  liste_.alan_degistir(QStringLiteral("Formati"), metin, static_cast<int>(TopluKosul::Hepsi));
}
