/*
 * Runs the label card's extra settings. It edits two fields of the general settings (the default
 * barcode format and number) and the design's date and time check boxes, and has a button that
 * opens the text dialog for slot 21. The controls are built in the constructor but bound to their
 * fields only on the first show. Ticking a box makes the label card refresh its object buttons.
 * Every way out (the Çıkış button, Esc or the window's close) ends in done, which writes pending
 * edits and posts the general settings.
 */
#include "bar_sys_U.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "store/barkod_kurallari.h"
#include "store/datam.h"
#include "ui/app/hata_yakala.h"
#include "ui/app/kisayollu_dugme.h"
#include "ui/app/pencere_kayitlari.h"
#include "ui/widgets/bound_controls.h"
#include "ui/widgets/data_source.h"

namespace {

// True while the dataset holds an edited or inserted record, the only states in which done posts
// the general settings.
bool duzenleniyor(const Dataset& ds) {
  return ds.State() == DatasetState::Edit || ds.State() == DatasetState::Insert;
}

}  // namespace

Tbar_sys_F::Tbar_sys_F(TData& data, QWidget* parent) : QDialog(parent), data_(data) {
  setObjectName(QStringLiteral("bar_sys_F"));
  // Both data sources are children of the dialog and die with it; FormShow binds the controls to
  // them.
  g_ayar_S = new DataSource(data_.g_ayar, this);
  bar_dzyn_S = new DataSource(data_.bar_dzyn, this);
  auto* ana = new QVBoxLayout(this);

  auto* varsayilan =
      new QGroupBox(QStringLiteral("Yeni Kayıtlarda, Barkod Default Bilgileri"), this);
  auto* vl = new QFormLayout(varsayilan);
  DBComboBox_format = new BoundComboBox(varsayilan);
  DBComboBox_format->setObjectName(QStringLiteral("DBComboBox_format"));
  DBComboBox_format->setChoices(barkod_formatlari);
  DBEdit_numara = new BoundLineEdit(varsayilan);
  DBEdit_numara->setObjectName(QStringLiteral("DBEdit_numara"));
  DBEdit_numara->setMinimumWidth(200);
  vl->addRow(QStringLiteral("FORMATI:"), DBComboBox_format);
  vl->addRow(QStringLiteral("BARKOD NO:"), DBEdit_numara);
  ana->addWidget(varsayilan);

  auto* tarih = new QGroupBox(QStringLiteral("Etikete Tarih ve Saat"), this);
  auto* tl = new QHBoxLayout(tarih);
  DBCheckBox_tarih = new BoundCheckBox(QStringLiteral("Tarih Ekle"), tarih);
  DBCheckBox_tarih->setObjectName(QStringLiteral("DBCheckBox_tarih"));
  DBCheckBox_saat = new BoundCheckBox(QStringLiteral("Saat Ekle"), tarih);
  DBCheckBox_saat->setObjectName(QStringLiteral("DBCheckBox_saat"));
  Button_tarih_ayarlari = new QToolButton(tarih);
  Button_tarih_ayarlari->setObjectName(QStringLiteral("Button_tarih_ayarlari"));
  Button_tarih_ayarlari->setText(QStringLiteral("..."));
  Button_tarih_ayarlari->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  Button_tarih_ayarlari->setToolTip(
      QStringLiteral("Yazının Fontu ve Yazının Etiketteki Olması Gereken Yeri Ayarla.. "));
  tl->addWidget(DBCheckBox_tarih);
  tl->addWidget(DBCheckBox_saat);
  tl->addWidget(Button_tarih_ayarlari);
  tl->addStretch();
  ana->addWidget(tarih);

  auto* dugmeler = new QHBoxLayout;
  Button_cikis = kisayollu_dugme(this, QStringLiteral("Çıkış"), QStringLiteral("Çıkış (Esc)"));
  dugmeler->addStretch();
  dugmeler->addWidget(Button_cikis);
  ana->addLayout(dugmeler);

  // A click and a space bar both arrive as clicked; the box has stored its state by then.
  guvenli_baglan(DBCheckBox_tarih, &QCheckBox::clicked, this, &Tbar_sys_F::TarihSaatClick);
  guvenli_baglan(DBCheckBox_saat, &QCheckBox::clicked, this, &Tbar_sys_F::TarihSaatClick);
  guvenli_baglan(Button_tarih_ayarlari, &QToolButton::clicked, this,
                 &Tbar_sys_F::TarihAyarlariClick);
  // Çıkış goes through reject, which calls done, so leaving by this button still saves the general
  // settings.
  guvenli_baglan(Button_cikis, &QPushButton::clicked, this, &QDialog::reject);
}

void Tbar_sys_F::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // FormShow binds the controls only on the first show; showing the same dialog again does not
  // rebind them.
  if (acildi_) return;
  acildi_ = true;
  hatalari_yakala([this] {
    FormShow();
    return true;
  });
}

void Tbar_sys_F::FormShow() {
  // The dialog takes the title of the window that owns it, when it has an owner.
  if (parentWidget()) setWindowTitle(parentWidget()->window()->windowTitle());
  DBComboBox_format->bind(*g_ayar_S, QStringLiteral("DEFAULT_BAR_FORMAT"));
  DBEdit_numara->bind(*g_ayar_S, QStringLiteral("DEFAULT_BAR_NO"));
  // Slot 21 of the design is the date object and slot 22 the time object; both are flags of the
  // design record.
  DBCheckBox_tarih->bind(*bar_dzyn_S, QStringLiteral("Yazi_Ekle_21"));
  DBCheckBox_saat->bind(*bar_dzyn_S, QStringLiteral("Yazi_Ekle_22"));
}

void Tbar_sys_F::TarihSaatClick() {
  hatalari_yakala([this] {
    // Without an open label card there is nothing to refresh, and the click only leaves the box's
    // stored value.
    if (EtiketKarti* k = data_.kart()) k->gereksiz_buton_gorunumleri_olmasin();
    return true;
  });
}

void Tbar_sys_F::TarihAyarlariClick() {
  hatalari_yakala([this] {
    Dataset& bb = data_.bar_bilgi;
    if (bb.Active() && bb.State() == DatasetState::Insert) {
      bb.Post();  // the text dialog edits a stored record
      // Edit reopens the now stored record, so the barcode record is still in edit mode after the
      // text dialog, as it was before.
      bb.Edit();
    }
    // The registry runs the text dialog modally, so the card's preview is redrawn only after that
    // dialog closes.
    nesne_penceresi_ac(NesnePenceresi::bar_dzyn_detay, this, 21);
    if (EtiketKarti* k = data_.kart()) k->etiket_onizlemesini_ciz();
    return true;
  });
}

void Tbar_sys_F::done(int r) {
  const bool kaydedildi = hatalari_yakala([this] {
    // Editors still holding typed text write it into their fields before anything is posted. The
    // design table is committed but not posted here.
    g_ayar_S->commitEdited();
    bar_dzyn_S->commitEdited();
    if (data_.g_ayar.Active() && duzenleniyor(data_.g_ayar)) data_.g_ayar.Post();
    return true;
  });
  if (!kaydedildi) return;  // a refused save keeps the dialog open
  QDialog::done(r);
}
