/*
 * Runs the recovery dialog in two stages on the same OK button. First it checks the typed answer
 * against the stored one; once that is confirmed, it reveals the new-password rows and saves the
 * new password. A wrong answer warns and rejects the dialog. A saved password sets cevap_dogru and
 * accepts the dialog, and the password prompt reads that flag after exec returns.
 */
#include "p_soru_U.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gizli_kutu.h"
#include "i18n/mesajlar.h"
#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/prompter.h"
#include "store/sifre_kurallari.h"
#include "ui/app/bekleme_imleci.h"
#include "ui/app/hata_yakala.h"

Tp_soru_F::Tp_soru_F(QWidget* sahip) : QDialog(sahip) {
  setObjectName(QStringLiteral("p_soru_F"));
  auto* duzen = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  soru_kutusu = new QLineEdit(this);
  soru_kutusu->setObjectName(QStringLiteral("soru_kutusu"));
  // The question is filled by soruyu_goster before exec and is never edited here.
  soru_kutusu->setReadOnly(true);
  soru_kutusu->setMinimumWidth(300);
  form->addRow(QStringLiteral("Soru :"), soru_kutusu);
  cevap_kutusu = gizli_kutu(this, "cevap_kutusu");
  form->addRow(QStringLiteral("Cevap :"), cevap_kutusu);
  duzen->addLayout(form);

  // Shown after a right answer, in the same columns as the question.
  dogru_cevap_etiketi =
      new QLabel(QStringLiteral("Cevabınız doğru. Yeni yönetici şifrenizi belirleyin."), this);
  form->addRow(dogru_cevap_etiketi);
  yeni_sifre_kutusu = gizli_kutu(this, "yeni_sifre_kutusu");
  yeni_sifre_kutusu->setToolTip(
      QStringLiteral("Şifrelemede Büyük-Küçük Harf Duyarlılığı Vardır  "));
  form->addRow(QStringLiteral("Yeni Şifre :"), yeni_sifre_kutusu);
  tekrar_kutusu = gizli_kutu(this, "tekrar_kutusu");
  tekrar_kutusu->setToolTip(yeni_sifre_kutusu->toolTip());
  form->addRow(QStringLiteral("Şifre Tekrar :"), tekrar_kutusu);
  yeni_sifre_satirlari_ = form;
  // The three new-password rows start hidden; setRowVisible hides each label together with its
  // field.
  yeni_sifre_bolumunu_goster(false);

  auto* dugmeler = new QHBoxLayout;
  tamam_dugmesi = new QPushButton(QStringLiteral("&TAMAM"), this);
  tamam_dugmesi->setDefault(true);
  iptal_dugmesi = new QPushButton(QStringLiteral("İ&PTAL"), this);
  iptal_dugmesi->setAutoDefault(false);
  dugmeler->addStretch();
  dugmeler->addWidget(tamam_dugmesi);
  dugmeler->addWidget(iptal_dugmesi);
  duzen->addLayout(dugmeler);

  guvenli_baglan(tamam_dugmesi, &QPushButton::clicked, this, &Tp_soru_F::TamamClick);
  guvenli_baglan(iptal_dugmesi, &QPushButton::clicked, this, &QDialog::reject);
  // The answer box converts letters to lower case as they are typed.
  kucuk_harfle_yazdir(cevap_kutusu);
}

void Tp_soru_F::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // acildi_ lets FormShow run on the first show only.
  if (acildi_) return;
  FormShow();
}

void Tp_soru_F::yeni_sifre_bolumunu_goster(bool goster) {
  for (QWidget* w :
       {static_cast<QWidget*>(dogru_cevap_etiketi), static_cast<QWidget*>(yeni_sifre_kutusu),
        static_cast<QWidget*>(tekrar_kutusu)})
    yeni_sifre_satirlari_->setRowVisible(w, goster);
  adjustSize();
}

bool Tp_soru_F::yeni_sifre_gorunur() const {
  // isVisibleTo reports whether the row is shown within this dialog, even before the dialog itself
  // is visible.
  return yeni_sifre_kutusu->isVisibleTo(this);
}

void Tp_soru_F::soruyu_goster(const QString& soru) {
  soru_kutusu->setText(soru);
}

void Tp_soru_F::FormShow() {
  acildi_ = true;
  QWidget* ana = parentWidget() ? parentWidget()->window() : nullptr;
  // The prompt took its caption from the main window; so does this dialog.
  if (ana) setWindowTitle(ana->windowTitle());
  // Cleared so that only a password saved in this dialog can set it.
  cevap_dogru = false;
  cevap_kutusu->setFocus();
}

void Tp_soru_F::TamamClick() {
  // cevap_onaylandi_ turns true only after a right answer, so the first click checks the answer
  // and later clicks save.
  if (cevap_onaylandi_)
    yeni_sifreyi_kaydet();
  else
    cevabi_denetle();
}

void Tp_soru_F::cevabi_denetle() {
  bool dogru = false;
  {
    const BeklemeImleci bekle;
    dogru = cevap_dogrula(*Data, cevap_kutusu->text());
  }
  // The answer is cleared whether it was right or wrong.
  cevap_kutusu->clear();
  if (!dogru) {
    prompter().error(QStringLiteral("Uyarı"), mesaj(2455));
    reject();
    return;
  }
  cevap_onaylandi_ = true;
  // The box is disabled so the confirmed answer cannot be changed before the save.
  cevap_kutusu->setEnabled(false);
  yeni_sifre_bolumunu_goster(true);
  yeni_sifre_kutusu->setFocus();
}

void Tp_soru_F::yeni_sifreyi_kaydet() {
  const int hata = yeni_sifre_hatasi(yeni_sifre_kutusu->text(), tekrar_kutusu->text());
  // yeni_sifre_hatasi returns 0 when both entries are acceptable; otherwise the dialog stays open
  // with that message code's warning.
  if (hata != 0) {
    prompter().warning(QStringLiteral("Uyarı"), mesaj(hata));
    (hata == 2427 ? yeni_sifre_kutusu : tekrar_kutusu)->setFocus();
    return;
  }
  {
    const BeklemeImleci bekle;
    sifreyi_degistir(*Data, yeni_sifre_kutusu->text());
  }
  // The boxes are cleared only after a successful change.
  yeni_sifre_kutusu->clear();
  tekrar_kutusu->clear();
  prompter().information(QStringLiteral("Bilgi"),
                         QStringLiteral("Yeni şifreniz kaydedildi. Şimdi bu şifreyle devam "
                                        "edebilirsiniz."));
  // This is the only place that sets cevap_dogru to true.
  cevap_dogru = true;
  accept();
}
