/*
 * Shows the password prompt: an editable user box holding only the administrator entry, a password
 * box, and a recovery button that is visible only while the user box shows the administrator. OK
 * checks the password only for that user and sets the shared sifre_dogru flag on a right answer.
 * It accepts the dialog in every case, so callers read the flag after exec. The recovery button
 * runs kurtarma_penceresi and rejects the prompt unless a new password was set there.
 */
#include "sifre_U.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gizli_kutu.h"
#include "i18n/mesajlar.h"
#include "p_soru_U.h"
#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/prompter.h"
#include "store/sifre_kurallari.h"
#include "ui/app/bekleme_imleci.h"
#include "ui/app/hata_yakala.h"

Tsifre_F::Tsifre_F(QWidget* sahip) : QDialog(sahip) {
  setObjectName(QStringLiteral("sifre_F"));
  auto* duzen = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setEditable(true);
  ComboBox1->addItem(yonetici);
  // The user name is capped at 10 characters, the same as the password box.
  ComboBox1->lineEdit()->setMaxLength(10);
  ComboBox1->setMinimumWidth(180);
  form->addRow(QStringLiteral("Kullanıcı Adı "), ComboBox1);
  Edit1 = gizli_kutu(this, "Edit1");
  auto* parola = new QHBoxLayout;
  parola->addWidget(Edit1);
  kurtarma_dugmesi = new QPushButton(QStringLiteral("?"), this);
  kurtarma_dugmesi->setObjectName(QStringLiteral("kurtarma_dugmesi"));
  kurtarma_dugmesi->setToolTip(QStringLiteral("Yöneticiyim..Şifremi Unuttum.."));
  kurtarma_dugmesi->setAccessibleName(kurtarma_dugmesi->toolTip());
  kurtarma_dugmesi->setAutoDefault(false);
  kurtarma_dugmesi->setFixedWidth(28);
  parola->addWidget(kurtarma_dugmesi);
  form->addRow(QStringLiteral("Parola  "), parola);
  duzen->addLayout(form);

  auto* dugmeler = new QHBoxLayout;
  tamam_dugmesi = new QPushButton(QStringLiteral("&TAMAM"), this);
  tamam_dugmesi->setDefault(true);  // Enter
  iptal_dugmesi = new QPushButton(QStringLiteral("İ&PTAL"), this);
  iptal_dugmesi->setAutoDefault(false);  // Esc rejects the dialog
  dugmeler->addStretch();
  dugmeler->addWidget(tamam_dugmesi);
  dugmeler->addWidget(iptal_dugmesi);
  duzen->addLayout(dugmeler);

  guvenli_baglan(tamam_dugmesi, &QPushButton::clicked, this, &Tsifre_F::TamamClick);
  guvenli_baglan(iptal_dugmesi, &QPushButton::clicked, this, &QDialog::reject);
  guvenli_baglan(kurtarma_dugmesi, &QPushButton::clicked, this, &Tsifre_F::KurtarmaClick);
  // Every change of the user text decides again whether the recovery button is shown.
  guvenli_baglan(ComboBox1, &QComboBox::currentTextChanged, this,
                 &Tsifre_F::kurtarma_dugmesini_ayarla);
  // The default recovery window reads the question from the data module, so Data must be set when
  // it runs.
  kurtarma_penceresi = [](QWidget* s) {
    Tp_soru_F f(s);
    f.soruyu_goster(sifre_sorusu(*Data));
    f.exec();
  };
}

void Tsifre_F::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // FormShow runs on the first show only.
  if (acildi_) return;
  FormShow();
}

void Tsifre_F::kullaniciyi_sabitle() {
  ComboBox1->setCurrentText(yonetici);
  // Disabled, so neither typing nor the list can change the user.
  ComboBox1->setEnabled(false);
  // The parent's colour, so it reads as a label rather than an empty box.
  QPalette p = ComboBox1->palette();
  p.setColor(QPalette::Base, palette().color(QPalette::Window));
  p.setColor(QPalette::Button, palette().color(QPalette::Window));
  ComboBox1->setPalette(p);
}

void Tsifre_F::kurtarma_dugmesini_ayarla() {
  kurtarma_dugmesi->setVisible(ComboBox1->currentText() == yonetici);
}

void Tsifre_F::FormShow() {
  acildi_ = true;
  if (parentWidget()) setWindowTitle(parentWidget()->window()->windowTitle());
  // sifre_dogru is shared, so it is reset here and a result from an earlier prompt cannot carry
  // over.
  sifre_dogru = false;
  kurtarma_dugmesini_ayarla();
  // An empty user box takes the focus first; otherwise the password box does.
  if (ComboBox1->currentText().isEmpty())
    ComboBox1->setFocus();
  else
    Edit1->setFocus();
}

void Tsifre_F::TamamClick() {
  // Any other user name skips the check, so sifre_dogru stays false while the dialog still
  // accepts.
  if (ComboBox1->currentText() == yonetici) {
    bool dogru = false;
    {
      const BeklemeImleci bekle;  // checking a hash takes a moment on purpose
      dogru = sifre_dogrula(*Data, Edit1->text());
    }
    if (dogru)
      sifre_dogru = true;
    else
      prompter().warning(QStringLiteral("Uyarı"), mesaj(2410));
  }
  // The password is cleared whatever the result.
  Edit1->clear();
  accept();
}

void Tsifre_F::KurtarmaClick() {
  // Cleared before the recovery window opens, so only a password set during this call counts.
  cevap_dogru = false;
  // Without a stored password there is nothing to recover; the message is shown and the prompt is
  // then rejected.
  if (sifre_kayitli(*Data)) {
    if (kurtarma_penceresi) kurtarma_penceresi(this);
  } else {
    prompter().information(QStringLiteral("Bilgi"), mesaj(2411));
  }
  // A cancelled recovery, a wrong answer, or a replacement window that never sets the flag all end
  // the prompt here.
  if (!cevap_dogru) {
    reject();
    return;
  }
  // A new password was set: the prompt stays for typing it.
  Edit1->clear();
  Edit1->setFocus();
}
