/*
 * Runs the barcode list's bulk delete. Each button asks first, then deletes through
 * listelenenleri_sil on bar_bilgi with the list's progress bar, renews the list's buttons and
 * reports. The selected-records button asks once and the delete-all button asks twice, both with
 * No as the default answer. A failed delete reports the error and how many records went, and
 * leaves the window open.
 */
#include "barkodsil_U.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "i18n/mesajlar.h"
#include "rbc_lst_U.h"
#include "store/datam.h"
#include "store/prompter.h"
#include "store/toplu_guncelleme.h"
#include "ui/app/bekleme_imleci.h"
#include "ui/app/hata_yakala.h"

namespace {

// Names what is at stake; Enter alone never deletes.
bool evet_mi(int no, int adet) {
  // Only an explicit Yes counts: No is the default button, and Cancel or closing the box also
  // count as a refusal; the number of records at stake is added to the message.
  return prompter().question(QStringLiteral("Onayla"),
                             mesaj(no) + QStringLiteral("\r\rSilinecek kayıt sayısı: %1").arg(adet),
                             PromptIcon::Question,
                             PromptButton::Yes | PromptButton::No | PromptButton::Cancel,
                             PromptButton::No) == PromptButton::Yes;
}

}  // namespace

Tbarkodsil_F::Tbarkodsil_F(Trbc_lst_F& liste) : QDialog(&liste), liste_(liste) {
  setObjectName(QStringLiteral("barkodsil_F"));
  setWindowTitle(QStringLiteral("HANGİ HAYITLAR SİLİNSİN ?"));
  auto* d = new QHBoxLayout(this);
  Button_secilenler = new QPushButton(QStringLiteral("SADECE\nSEÇİLEN KAYITLARI\nSİL"), this);
  Button_tumu = new QPushButton(QStringLiteral("GÖRÜNTÜLENEN\nTÜM KAYITLARI\nSİL"), this);
  for (QPushButton* b : {Button_secilenler, Button_tumu}) {
    b->setMinimumSize(190, 90);
    b->setAutoDefault(false);
    d->addWidget(b);
  }
  guvenli_baglan(Button_secilenler, &QPushButton::clicked, this, [this] {
    hatalari_yakala([this] {
      SecilenleriSilClick();
      return true;
    });
  });
  guvenli_baglan(Button_tumu, &QPushButton::clicked, this, [this] {
    hatalari_yakala([this] {
      TumunuSilClick();
      return true;
    });
  });
}

bool Tbarkodsil_F::sil(int kosul, int& silinen) {
  TopluSonuc s;
  {
    BeklemeImleci imlec;
    // The int condition is cast back to TopluKosul; progress goes to the list's bar as records
    // done and total.
    s = listelenenleri_sil(liste_.data(), liste_.data().bar_bilgi, static_cast<TopluKosul>(kosul),
                           [this](int y, int t) { liste_.ilerleme(y, t); });
    // The bar is cleared and the wait cursor ends before the buttons are renewed and any error is
    // shown.
    liste_.ilerleme(0, 0);
  }
  liste_.butonlari_ayarla();
  // silinen holds the count deleted even on failure, the same number the error text gives.
  silinen = s.kaydedilen;
  if (!s.tamam())
    prompter().error(QStringLiteral("Hata"),
                     QStringLiteral("%1\r%2 kayıt silindi; diğerleri yerinde kaldı.")
                         .arg(s.hata)
                         .arg(s.kaydedilen));
  return s.tamam();
}

void Tbarkodsil_F::SecilenleriSilClick() {
  if (!evet_mi(1030, listelenen_sayisi(liste_.data().bar_bilgi, TopluKosul::Secili))) return;
  int silinen = 0;
  if (!sil(static_cast<int>(TopluKosul::Secili), silinen)) return;
  // Message 1032 follows a delete of at least one record, 1031 one of none.
  prompter().information(QStringLiteral("Bilgi"), mesaj(silinen > 0 ? 1032 : 1031));
  accept();
}

void Tbarkodsil_F::TumunuSilClick() {
  const int adet = listelenen_sayisi(liste_.data().bar_bilgi);
  // Both questions must be answered Yes; after a No the second is not asked.
  if (!evet_mi(1027, adet) || !evet_mi(1028, adet)) return;
  int silinen = 0;
  if (!sil(static_cast<int>(TopluKosul::Hepsi), silinen)) return;
  prompter().information(QStringLiteral("Bilgi"), mesaj(1029));
  accept();
}
