/*
 * Runs the company choice dialog over the shared Data tables. On first show the list is filled
 * from isyeri, each item carrying its AUTO_ISYERINO, and set on the company stored in aktif.
 * TamamClick checks that the chosen company's data exists, reopens aktif and isyeri on
 * veri_dizini(), calls aktif_isyerini_yaz and accepts. Every close, accepted or cancelled, first
 * passes kapanabilir, which keeps the dialog open until an active company is found and shows the
 * company form when the list is empty.
 */
#include "secim_U.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "i18n/mesajlar.h"
#include "isyeri_U.h"
#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "store/errors.h"
#include "store/prompter.h"
#include "store/server.h"
#include "ui/app/hata_yakala.h"

namespace {

const QString AUTO_ISYERINO = QStringLiteral("AUTO_ISYERINO");
const QString AKTIFISYERINO = QStringLiteral("AKTIFISYERINO");

qint64 aktif_no() {
  Dataset& a = Data->aktif;
  // Gives 0 when aktif is closed or has no row; listeyi_doldur then selects no item by number.
  return a.Active() && !a.IsEmpty() ? a.FieldByName(AKTIFISYERINO).AsInteger() : 0;
}

bool aktif_isyeri_bulunur() {
  return Data->isyeri.Locate(AUTO_ISYERINO, aktif_no());
}

}  // namespace

Tsecim_F::Tsecim_F(QWidget* sahip) : QDialog(sahip) {
  setObjectName(QStringLiteral("secim_F"));
  setWindowTitle(QStringLiteral("Çalışılacak İşyeri Seçimi"));
  auto* duzen = new QVBoxLayout(this);
  duzen->addWidget(new QLabel(QStringLiteral("Şu An Aktif  İşyeri ;"), this));
  aktif_isyeri_etiketi = new QLabel(this);
  QFont kalin = aktif_isyeri_etiketi->font();
  kalin.setBold(true);
  aktif_isyeri_etiketi->setFont(kalin);
  duzen->addWidget(aktif_isyeri_etiketi);
  duzen->addWidget(new QLabel(QStringLiteral("İşyeri Adı"), this));
  liste = new QListWidget(this);
  duzen->addWidget(liste);
  auto* dugmeler = new QHBoxLayout;
  tamam_dugmesi = new QPushButton(QStringLiteral("&TAMAM"), this);
  tamam_dugmesi->setToolTip(QStringLiteral("Belirtilen İşyerini Aktif Yap..(Enter)"));
  tamam_dugmesi->setDefault(true);
  iptal_dugmesi = new QPushButton(QStringLiteral("İ&PTAL"), this);
  iptal_dugmesi->setToolTip(QStringLiteral("İptal (Esc)"));
  iptal_dugmesi->setAutoDefault(false);
  dugmeler->addStretch();
  dugmeler->addWidget(tamam_dugmesi);
  dugmeler->addWidget(iptal_dugmesi);
  duzen->addLayout(dugmeler);

  guvenli_baglan(tamam_dugmesi, &QPushButton::clicked, this, &Tsecim_F::TamamClick);
  guvenli_baglan(liste, &QListWidget::itemDoubleClicked, this, &Tsecim_F::TamamClick);
  guvenli_baglan(iptal_dugmesi, &QPushButton::clicked, this, &QDialog::reject);
  isyeri_formu = [](QWidget* s) {
    Tisyeri_F f(s);
    f.exec();
  };
  resize(380, 360);
}

void Tsecim_F::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Only the first show fills the list; FormShow sets acildi_, so showing the dialog again keeps
  // the user's selection.
  if (acildi_) return;
  FormShow();
}

void Tsecim_F::listeyi_doldur() {
  liste->clear();
  Dataset& ds = Data->isyeri;
  if (!ds.Active()) return;
  // The current row is remembered and restored after the walk, so filling the list does not move
  // isyeri; a RowId of 0 is not restored.
  const qint64 yer = ds.RowId();
  for (ds.First(); !ds.Eof(); ds.Next()) {
    auto* oge = new QListWidgetItem(ds.FieldByName(QStringLiteral("ADI")).AsString(), liste);
    oge->setData(Qt::UserRole, ds.FieldByName(AUTO_ISYERINO).AsInteger());
  }
  if (yer) ds.GotoRowId(yer);
  const qint64 no = aktif_no();
  for (int i = 0; i < liste->count(); ++i)
    if (no && liste->item(i)->data(Qt::UserRole).toLongLong() == no) liste->setCurrentRow(i);
  // Falls back to the first company when the active one is not in the list.
  if (!liste->currentItem() && liste->count()) liste->setCurrentRow(0);
  const Dataset& a = Data->aktif;
  aktif_isyeri_etiketi->setText(a.Active() && !a.IsEmpty()
                                    ? Data->aktif.FieldByName(QStringLiteral("ADI")).AsString()
                                    : QString());
}

void Tsecim_F::FormShow() {
  acildi_ = true;
  // Takes the title of the window it is shown over.
  if (parentWidget()) setWindowTitle(parentWidget()->window()->windowTitle());
  listeyi_doldur();
  liste->setFocus();
}

void Tsecim_F::TamamClick() {
  TData& d = *Data;
  QListWidgetItem* oge = liste->currentItem();
  const qint64 no = oge ? oge->data(Qt::UserRole).toLongLong() : 0;
  if (oge) {
    // The folder of the chosen company, read from its record.
    const qint64 yer = d.isyeri.RowId();
    QString kodu;
    if (d.isyeri.Locate(AUTO_ISYERINO, no))
      kodu = d.isyeri.FieldByName(QStringLiteral("KODU")).AsString();
    if (yer) d.isyeri.GotoRowId(yer);
    if (kodu.isEmpty() || !companyDataExists(kodu)) {
      prompter().error(QStringLiteral("Hata"),
                       mesaj(2405) +
                           (kodu.isEmpty() ? isyeri_klasoru(kodu) : companyDataPlace(kodu)) +
                           mesaj(2406));
      return;
    }
  }
  // While acilis_suruyor is set the other tables are left alone; otherwise they are closed before
  // the switch and reopened after it.
  if (!acilis_suruyor) d.tablolari_kapat();
  for (Dataset* ds : {&d.aktif, &d.isyeri}) {
    ds->Close();
    ds->setDatabaseName(veri_dizini());
    ds->Open();
  }
  // With no item chosen, no is 0; aktif_isyerini_yaz runs only when isyeri has a record with that
  // number.
  if (d.isyeri.Locate(AUTO_ISYERINO, no)) d.aktif_isyerini_yaz();
  if (!acilis_suruyor) d.tablolari_ac();
  accept();
}

bool Tsecim_F::kapanabilir() {
  TData& d = *Data;
  if (!d.isyeri.Active()) return true;
  if (!d.isyeri.IsEmpty()) {
    if (aktif_isyeri_bulunur()) return true;
    prompter().warning(QStringLiteral("Uyarı"), mesaj(2409));
    return false;
  }
  prompter().information(QStringLiteral("Bilgi"), mesaj(2407));
  // A new record is started before the form is shown; afterwards one record becomes the active
  // company, and several mean the user must pick one.
  d.isyeri.Insert();
  if (isyeri_formu) isyeri_formu(this);
  if (d.isyeri.RecordCount() == 1) {
    d.isyeri.First();
    d.aktif_isyerini_yaz();
    if (!acilis_suruyor) d.tablolari_ac();
    return true;
  }
  if (d.isyeri.RecordCount() > 1 && !aktif_isyeri_bulunur()) {
    prompter().warning(QStringLiteral("Uyarı"), mesaj(2408));
    listeyi_doldur();
    return false;
  }
  return true;
}

void Tsecim_F::done(int r) {
  // When Data is null the dialog closes without the checks.
  if (Data && !kapanabilir()) return;
  QDialog::done(r);
}
