/*
 * Edits the password settings of the g_ayar record through a DataSource, with each control bound
 * to one of the record's fields. The password and answer boxes are secret boxes that write every
 * keystroke into the record. FormShow registers the form on the data module and sets
 * sifre_ayar_acik, and temizle undoes both once, called from done or the destructor. Saving posts
 * the record. Closing with unsaved edits asks whether to save, discard or stay, and a refused post
 * keeps the dialog open.
 */
#include "s_ayar_U.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gizli_kutu.h"
#include "i18n/mesajlar.h"
#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/errors.h"
#include "store/prompter.h"
#include "store/schema.h"
#include "store/sifre_kurallari.h"
#include "store/sifre_ozeti.h"
#include "ui/app/bekleme_imleci.h"
#include "ui/app/hata_yakala.h"
#include "ui/app/kisayollu_dugme.h"
#include "ui/widgets/bound_controls.h"
#include "ui/widgets/data_source.h"

namespace {

const QString buyuk_kucuk_ipucu =
    QStringLiteral("Şifrelemede Büyük-Küçük Harf Duyarlılığı Vardır  ");
const QString kayitli_yer_tutucu = QStringLiteral("(kayıtlı - değiştirmek için yazın)");

bool duzenleniyor(const Dataset& ds) {
  // Edit and Insert both count as unsaved changes; in any other state there is nothing to post or
  // cancel.
  return ds.State() == DatasetState::Edit || ds.State() == DatasetState::Insert;
}

}  // namespace

Ts_ayar_F::Ts_ayar_F(QWidget* sahip) : QDialog(sahip) {
  setObjectName(QStringLiteral("s_ayar_F"));
  auto* duzen = new QVBoxLayout(this);
  auto* baslik = new QLabel(QStringLiteral(" ŞİFRELEME AYARLARI"), this);
  QFont kalin = baslik->font();
  kalin.setBold(true);
  kalin.setPointSize(kalin.pointSize() + 3);
  baslik->setFont(kalin);
  duzen->addWidget(baslik);

  // g_ayar throws DatabaseError when there is no data module, so construction fails before any
  // control is bound.
  kaynak_ = new DataSource(g_ayar(), this);
  ACILISTA_SIFRELEMEAKTIF = new BoundCheckBox(QStringLiteral("Şifreleme Sistemi Aktif"), this);
  ACILISTA_SIFRELEMEAKTIF->setObjectName(QStringLiteral("ACILISTA_SIFRELEMEAKTIF"));
  ACILISTA_SIFRELEMEAKTIF->bind(*kaynak_, QStringLiteral("ACILISTA_SIFRELEMEAKTIF"));
  duzen->addWidget(ACILISTA_SIFRELEMEAKTIF);

  auto* sifreler = new QFormLayout;
  PWD = gizli_alan(this, "PWD");
  PWD->setToolTip(buyuk_kucuk_ipucu);
  sifreler->addRow(QStringLiteral("Yönetici Şifresi :"), PWD);
  PWDTEKRAR = gizli_alan(this, "PWDTEKRAR");
  PWDTEKRAR->setToolTip(buyuk_kucuk_ipucu);
  sifreler->addRow(QStringLiteral("Şifre Tekrar :"), PWDTEKRAR);
  duzen->addLayout(sifreler);

  auto* grup =
      new QGroupBox(QStringLiteral("       Olur ya(!) Şifrenizi Unuttunuz!               "), this);
  auto* soru = new QFormLayout(grup);
  PWDSORU = new BoundLineEdit(grup);
  // The question box also commits on every edit, so a short-cut save takes the whole question.
  PWDSORU->setCommitPolicy(BoundLineEdit::Commit::OnEveryEdit);
  PWDSORU->setObjectName(QStringLiteral("PWDSORU"));
  // The question's length is capped at the field size taken from the table definition.
  PWDSORU->setMaxLength(tableDef(TableId::g_ayar).field(QStringLiteral("PWDSORU"))->size);
  PWDSORU->setMinimumWidth(280);
  PWDSORU->bind(*kaynak_, QStringLiteral("PWDSORU"));
  soru->addRow(QStringLiteral("Sorulmasını İstediğiniz Soru :"), PWDSORU);
  PWDCEVAP = gizli_alan(grup, "PWDCEVAP");
  // The answer is lower-cased as it is typed, the same way the recovery dialog's answer box treats
  // input.
  kucuk_harfle_yazdir(PWDCEVAP);
  soru->addRow(QStringLiteral("Cevap :"), PWDCEVAP);
  duzen->addWidget(grup);

  auto* dugmeler = new QHBoxLayout;
  auto dugme = [&](const QString& yazi, const QString& ipucu, const QKeySequence& kisayol) {
    QPushButton* d = kisayollu_dugme(this, yazi, ipucu, kisayol);
    dugmeler->addWidget(d);
    return d;
  };
  kaydet_dugmesi =
      dugme(QStringLiteral("Kaydet (F2)"), QStringLiteral("Değişikliği Kaydet (F2)"), Qt::Key_F2);
  iptal_dugmesi = dugme(QStringLiteral("İptal Et "),
                        QStringLiteral("Son Yapılan İşlemi İptal Et (F3)"), Qt::Key_F3);
  dugmeler->addStretch();
  cikis_dugmesi = dugme(QStringLiteral(" ÇIKIŞ "), QStringLiteral("Formu Kapat..          (Esc)"),
                        {});  // Esc rejects the dialog
  duzen->addLayout(dugmeler);

  guvenli_baglan(kaydet_dugmesi, &QPushButton::clicked, this, &Ts_ayar_F::KaydetClick);
  guvenli_baglan(iptal_dugmesi, &QPushButton::clicked, this, &Ts_ayar_F::IptalClick);
  guvenli_baglan(cikis_dugmesi, &QPushButton::clicked, this, &QDialog::reject);
}

Ts_ayar_F::~Ts_ayar_F() {
  temizle();
}

Dataset& Ts_ayar_F::g_ayar() const {
  if (!Data) throw DatabaseError(QStringLiteral("g_ayar: no data module"));
  return Data->g_ayar;
}

BoundLineEdit* Ts_ayar_F::gizli_alan(QWidget* sahip, const char* alan) {
  auto* kutu = new BoundLineEdit(sahip);
  kutu->setObjectName(QLatin1String(alan));
  gizli_kutu_yap(kutu);
  // Every key stroke is written, so a save by its short-cut takes the whole entry.
  kutu->setCommitPolicy(BoundLineEdit::Commit::OnEveryEdit);
  kutu->setSecret(&ozet_mi, kayitli_yer_tutucu);
  kutu->bind(*kaynak_, QLatin1String(alan));
  return kutu;
}

void Ts_ayar_F::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (acildi_) return;
  FormShow();
}

void Ts_ayar_F::FormShow() {
  acildi_ = true;
  temizlendi_ = false;
  sifre_ayar_acik = true;
  // The data module points at this form while it is open; temizle clears the pointer again.
  Data->sifre_ayar_formu = this;
  if (parentWidget()) setWindowTitle(parentWidget()->window()->windowTitle());
  // Without a record the form edits a new one, as the bound controls cannot edit nothing.
  if (g_ayar().Active() && g_ayar().IsEmpty() && !duzenleniyor(g_ayar())) g_ayar().Insert();
  ACILISTA_SIFRELEMEAKTIF->setFocus();
}

bool Ts_ayar_F::kaydet() {
  Dataset& g = g_ayar();
  // Pending text of the bound controls is written first, so the state check below sees edits not
  // yet committed.
  kaynak_->commitEdited();
  // When nothing is being edited, the save counts as successful.
  if (!duzenleniyor(g)) return true;
  try {
    const BeklemeImleci bekle;  // hashing a new password takes a moment on purpose
    g.Post();
  } catch (const Abort&) {
    return false;  // a check refused and said why; the form stays
  }
  return true;
}

void Ts_ayar_F::KaydetClick() {
  kaydet();
}

void Ts_ayar_F::IptalClick() {
  Dataset& g = g_ayar();
  // Drops unsaved edits; in browse state nothing happens.
  if (duzenleniyor(g)) g.Cancel();
}

void Ts_ayar_F::alana_git(const QString& field) {
  for (QWidget* w : std::initializer_list<QWidget*>{PWD, PWDTEKRAR, PWDSORU, PWDCEVAP})
    if (w->objectName().compare(field, Qt::CaseInsensitive) == 0) w->setFocus();
}

bool Ts_ayar_F::kapanabilir() {
  // Without a data module or an open record there is nothing to lose, so closing goes ahead.
  if (!Data || !g_ayar().Active()) return true;
  kaynak_->commitEdited();
  if (!duzenleniyor(g_ayar())) return true;
  // Yes closes only if the post succeeds; No discards the edits and closes; Cancel, or dismissing
  // the question, keeps the dialog open.
  switch (prompter().question(QStringLiteral("Soru"), mesaj(2404), PromptIcon::Question,
                              PromptButton::Yes | PromptButton::No | PromptButton::Cancel)) {
    case PromptButton::Yes:
      return kaydet();
    case PromptButton::No:
      IptalClick();
      return true;
    default:
      return false;
  }
}

void Ts_ayar_F::done(int r) {
  // OK, reject and Esc all pass here; a refusal leaves the dialog open and the registration in
  // place.
  if (!kapanabilir()) return;
  temizle();
  QDialog::done(r);
}

void Ts_ayar_F::temizle() {
  // Runs at most once, and not at all if the form was never shown, since FormShow is what
  // registered it.
  if (temizlendi_ || !acildi_) return;
  temizlendi_ = true;
  sifre_ayar_acik = false;
  // The pointer is cleared only if it still names this form.
  if (Data && Data->sifre_ayar_formu == this) Data->sifre_ayar_formu = nullptr;
}
