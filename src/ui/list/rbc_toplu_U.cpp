/*
 * Builds the bulk update dialog over a Trbc_lst_F list, with ten text rows and a barcode format
 * box. Each row's button and the format box lead to a handler that first asks for confirmation. On
 * a yes, the handler passes a field name and the new value to the list's alan_degistir with
 * TopluKosul::Hepsi. The confirmation counts the listed records of bar_bilgi, so the question
 * states how many records change. Handlers run inside hatalari_yakala, so an exception from one
 * click goes to the error handler.
 */
#include "rbc_toplu_U.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "i18n/mesajlar.h"
#include "rbc_lst_U.h"
#include "store/barkod_kurallari.h"
#include "store/datam.h"
#include "store/prompter.h"
#include "store/toplu_guncelleme.h"
#include "ui/app/enter_ilerler.h"
#include "ui/app/hata_yakala.h"

// The dialog is parented to the list window and keeps liste_ as a reference, so the list must
// outlive it.
Trbc_toplu_F::Trbc_toplu_F(Trbc_lst_F& liste) : QDialog(&liste), liste_(liste) {
  setObjectName(QStringLiteral("rbc_toplu_F"));
  setWindowTitle(QStringLiteral("KAYITLARI TOPLU GÜNCELLEME EKRANI"));
  auto* d = new QGridLayout(this);
  for (int i = 0; i < 10; ++i) {
    // Rows are 0-based in the arrays but numbered 1-10 for the list: row index 0 takes caption
    // yazi_basligi(1), and its button calls YaziGuncelleClick(1).
    Label_yazi[i] = new QLabel(liste.yazi_basligi(i + 1) + QStringLiteral(" :"), this);
    Edit_yazi[i] = new QLineEdit(this);
    Edit_yazi[i]->setMinimumWidth(260);
    Button_yazi[i] = new QPushButton(QStringLiteral("Bu Alanı Toplu Güncelle.."), this);
    // With autoDefault off, a focused button does not become the dialog's default, so Enter does
    // not press it.
    Button_yazi[i]->setAutoDefault(false);
    d->addWidget(Label_yazi[i], i, 0);
    d->addWidget(Edit_yazi[i], i, 1);
    d->addWidget(Button_yazi[i], i, 2);
    // i is captured by value, so each button keeps its own row number.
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
  // Index -1 leaves the box empty, and FormatSecildi returns early on empty text.
  ComboBox_format->setCurrentIndex(-1);
  ComboBox_format->lineEdit()->setMaxLength(20);
  d->addWidget(new QLabel(QStringLiteral("Barkod Formatı :"), this), 10, 0);
  d->addWidget(ComboBox_format, 10, 1);
  // activated is emitted only by user interaction, so resetting the index to -1 after a refusal
  // does not ask again.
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

// n is 1-based and at() checks bounds. For example, n = 3 reads Edit_yazi[2] and writes the column
// YAZI_METNI_3.
void Trbc_toplu_F::YaziGuncelleClick(int n) {
  const QString metin = Edit_yazi.at(n - 1)->text();
  // An empty line is not skipped: confirming writes the empty text to every listed record.
  const QString soru = mesaj(1064) + mesaj(1066) + QStringLiteral("-%1 ").arg(n) + mesaj(1067) +
                       QStringLiteral(" : \"") + metin + QStringLiteral("\" ") + mesaj(1065);
  if (!onaylandi(soru)) return;
  liste_.alan_degistir(QStringLiteral("YAZI_METNI_%1").arg(n), metin,
                       static_cast<int>(TopluKosul::Hepsi));
}

// Every listed record changes: the question names how many, and Enter alone changes nothing.
bool Trbc_toplu_F::onaylandi(const QString& soru) {
  const int adet = listelenen_sayisi(liste_.data().bar_bilgi);
  // Only Yes returns true; No, Cancel or closing the box all leave the records unchanged.
  return prompter().question(QStringLiteral("Onayla"),
                             soru + QStringLiteral("\r\rDeğişecek kayıt sayısı: %1").arg(adet),
                             PromptIcon::Question,
                             PromptButton::Yes | PromptButton::No | PromptButton::Cancel,
                             PromptButton::No) == PromptButton::Yes;
}

void Trbc_toplu_F::FormatSecildi() {
  const QString metin = ComboBox_format->currentText();
  if (metin.isEmpty()) return;
  // Choosing an entry (an arrow key does) would otherwise change every listed record at once.
  if (!onaylandi(mesaj(1064) + QStringLiteral("Barkod Formatı : \"") + metin +
                 QStringLiteral("\" ") + mesaj(1065))) {
    // After a refusal the box is emptied, so it never shows a format that was not written.
    ComboBox_format->setCurrentIndex(-1);
    return;
  }
  liste_.alan_degistir(QStringLiteral("Formati"), metin, static_cast<int>(TopluKosul::Hepsi));
}
