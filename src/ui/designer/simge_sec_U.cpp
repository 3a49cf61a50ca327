/*
 * Builds the symbol picker. The constructor lists each file of the given folder by name, with case
 * ignored in the sorting, and gives a 32x32 icon to each file the image reader can read.
 * TamamClick writes the selected name into the slot's SEMBOL_ADI_ field, passes the picture read
 * from that file to resim_secildi, and then closes the dialog with accept. Tag 40 writes to the
 * barcode record and any other tag to the design's detail record; that record is put into edit
 * first unless it is already being edited or inserted.
 */
#include "simge_sec_U.h"

#include <QDir>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QImageReader>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "store/datam.h"
#include "store/errors.h"
#include "ui/app/hata_yakala.h"

namespace {

// True while the dataset is in Edit or Insert state, so TamamClick calls Edit only when neither
// holds.
bool duzenleniyor(const Dataset& ds) {
  return ds.State() == DatasetState::Edit || ds.State() == DatasetState::Insert;
}

QImage oku(const QString& yol) {
  QImageReader r(yol);
  // Applies the file's own orientation so icons and previews appear upright; a file that cannot be
  // read gives a null image.
  r.setAutoTransform(true);
  return r.read();
}

}  // namespace

Tsimge_sec_F::Tsimge_sec_F(TData& data, int tag, const QString& klasor, QWidget* parent)
    : QDialog(parent), data_(data), tag_(tag), klasor_(klasor) {
  setObjectName(QStringLiteral("simge_sec_F"));
  if (parent) setWindowTitle(parent->window()->windowTitle());
  auto* ana = new QVBoxLayout(this);
  ListBox_simge = new QListWidget(this);
  ListBox_simge->setObjectName(QStringLiteral("ListBox_simge"));
  ListBox_simge->setIconSize(QSize(32, 32));
  ListBox_simge->setMinimumSize(300, 320);
  const QStringList dosyalar =
      QDir(klasor_).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString& ad : dosyalar) {
    auto* satir = new QListWidgetItem(ad, ListBox_simge);
    const QImage resim = oku(QDir(klasor_).filePath(ad));
    // An unreadable file still gets a row with its name, just without an icon.
    if (!resim.isNull())
      satir->setIcon(QIcon(QPixmap::fromImage(
          resim.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation))));
  }
  ana->addWidget(ListBox_simge);

  auto* dugmeler = new QHBoxLayout;
  Button_tamam = new QPushButton(QStringLiteral("&TAMAM"), this);
  Button_tamam->setToolTip(QStringLiteral("Tamam..(Enter)"));
  Button_tamam->setDefault(true);
  Button_iptal = new QPushButton(QStringLiteral("İ&PTAL"), this);
  Button_iptal->setToolTip(QStringLiteral("İptal..(Esc)"));
  Button_iptal->setAutoDefault(false);
  dugmeler->addStretch();
  dugmeler->addWidget(Button_tamam);
  dugmeler->addWidget(Button_iptal);
  ana->addLayout(dugmeler);

  guvenli_baglan(Button_tamam, &QPushButton::clicked, this, &Tsimge_sec_F::TamamClick);
  guvenli_baglan(ListBox_simge, &QListWidget::itemDoubleClicked, this, &Tsimge_sec_F::TamamClick);
  guvenli_baglan(Button_iptal, &QPushButton::clicked, this, &QDialog::reject);
}

void Tsimge_sec_F::TamamClick() {
  // accept runs only when hatalari_yakala yields true, which the lambda returns after the field
  // has been set; a thrown error such as "no symbol chosen" keeps the dialog open.
  const bool secildi = hatalari_yakala([this] {
    Dataset& ds = tag_ == 40 ? data_.bar_bilgi : data_.bar_dzyn_dty;
    if (!duzenleniyor(ds)) ds.Edit();
    const QListWidgetItem* secim = ListBox_simge->currentItem();
    // A current item that is not selected counts as no choice, so the row that merely has focus is
    // never taken.
    if (!secim || !secim->isSelected())
      throw DatabaseError(QStringLiteral("Simge seçilmedi: listeden bir simge seçip \"TAMAM\" "
                                         "düğmesine basınız."));
    const QString ad = secim->text();
    // The symbol field's rule refuses a name that is no plain file name of the folder.
    ds.FieldByName(QStringLiteral("SEMBOL_ADI_%1").arg(tag_)).setAsString(ad);
    // The picture is read again from the file at full size, not taken from the 32x32 icon; the
    // callback is optional and is skipped when unset.
    if (resim_secildi) resim_secildi(oku(QDir(klasor_).filePath(ad)));
    return true;
  });
  if (secildi) accept();
}
