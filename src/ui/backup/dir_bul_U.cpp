/*
 * Builds a folder picker for backups: a combo box of mounted disks, a QFileSystemModel tree
 * showing folders only, a path label and OK/Cancel buttons. Every current-item change in the tree
 * goes through sec, which stores secilen_ and shows the path, and OK accepts only once a folder is
 * set. klasore_git puts a target folder in bekleyen_; because the model loads folders in the
 * background, the directoryLoaded handler retries selecting it until the user presses in the tree.
 * The hidden LOGICAL3 check box is bound to g_ayar when that dataset is given and active.
 */
#include "dir_bul_U.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include "store/dataset.h"
#include "ui/app/hata_yakala.h"
#include "ui/widgets/bound_controls.h"
#include "ui/widgets/data_source.h"

namespace {

const QString mavi_baslik = QStringLiteral("background-color: #1f4e8c; color: white;");
const QString turuncu_baslik = QStringLiteral("background-color: #f28c28; color: black;");

// Real disks only: the system's own file systems are no place for a backup.
bool surucu_mu(const QStorageInfo& s) {
  if (!s.isValid() || !s.isReady() || s.bytesTotal() <= 0) return false;
  for (const char* sistem : {"/proc", "/sys", "/dev", "/run"})
    if (s.rootPath().startsWith(QLatin1String(sistem))) return false;
  return true;
}

}  // namespace

Tdir_bul_F::Tdir_bul_F(Dataset* g_ayar, QWidget* sahip) : QDialog(sahip) {
  setWindowTitle(varsayilan_baslik);
  auto* duzen = new QVBoxLayout(this);

  baslik = new QLabel(varsayilan_baslik, this);
  baslik->setMargin(6);
  QFont kalin = baslik->font();
  kalin.setBold(true);
  baslik->setFont(kalin);
  baslik->setStyleSheet(mavi_baslik);
  duzen->addWidget(baslik);

  suruculer = new QComboBox(this);
  for (const QStorageInfo& s : QStorageInfo::mountedVolumes())
    if (surucu_mu(s))
      suruculer->addItem(
          QStringLiteral("%1  (%2)").arg(QDir::toNativeSeparators(s.rootPath()), s.displayName()),
          s.rootPath());
  duzen->addWidget(suruculer);

  model_ = new QFileSystemModel(this);
  // Drives keeps the roots listed; files are filtered out, so only folders show.
  model_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Drives);
  model_->setRootPath(QDir::rootPath());
  agac = new QTreeView(this);
  agac->setModel(model_);
  // Only the name column stays; size, type and date columns are hidden.
  for (int sutun = 1; sutun < model_->columnCount(); ++sutun) agac->hideColumn(sutun);
  agac->header()->hide();
  agac->setMinimumSize(360, 280);
  duzen->addWidget(agac, 1);

  yol = new QLabel(this);
  yol->setFrameShape(QFrame::StyledPanel);
  yol->setTextInteractionFlags(Qt::TextSelectableByMouse);
  duzen->addWidget(yol);

  LOGICAL3 = new BoundCheckBox(
      QStringLiteral("Bilgisayara Otomatik Yedekleme Yapılırken, \nHarici Disk Takılıysa Yedek "
                     "Alınsın Mı diye sor.."),
      this);
  LOGICAL3->hide();
  duzen->addWidget(LOGICAL3);
  // Without an active dataset the check box is left unbound.
  if (g_ayar && g_ayar->Active()) {
    kaynak_ = std::make_unique<DataSource>(*g_ayar);
    LOGICAL3->bind(*kaynak_, QStringLiteral("LOGICAL3"));
  }

  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch();
  tamam_dugmesi = new QPushButton(QStringLiteral("TAMAM "), this);
  tamam_dugmesi->setDefault(true);
  iptal_dugmesi = new QPushButton(QStringLiteral("İPTAL "), this);
  dugmeler->addWidget(tamam_dugmesi);
  dugmeler->addWidget(iptal_dugmesi);
  duzen->addLayout(dugmeler);

  // The tree reads folders in the background: reach the starting folder as its parents arrive.
  guvenli_baglan(model_, &QFileSystemModel::directoryLoaded, this, [this] {
    // bekleyen_ is cleared once the user presses in the tree, so later loads no longer pull the
    // selection back.
    if (bekleyen_.isEmpty()) return;
    const QModelIndex i = model_->index(bekleyen_);
    // The index is invalid until every parent of the folder has been loaded; each load signal
    // tries again.
    if (!i.isValid()) return;
    agac->setCurrentIndex(i);
    agac->scrollTo(i, QAbstractItemView::PositionAtCenter);
  });
  guvenli_baglan(agac, &QTreeView::pressed, this, [this] { bekleyen_.clear(); });
  guvenli_baglan(suruculer, &QComboBox::activated, this,
                 [this](int i) { klasore_git(suruculer->itemData(i).toString()); });
  guvenli_baglan(agac->selectionModel(), &QItemSelectionModel::currentChanged, this,
                 [this](const QModelIndex& i) { sec(model_->filePath(i)); });
  guvenli_baglan(tamam_dugmesi, &QPushButton::clicked, this, [this] {
    // OK does nothing until a folder has been chosen.
    if (!secilen_.isEmpty()) accept();
  });
  guvenli_baglan(iptal_dugmesi, &QPushButton::clicked, this, &QDialog::reject);
  resize(440, 480);
}

Tdir_bul_F::~Tdir_bul_F() = default;

void Tdir_bul_F::basligi_ayarla(const QString& metin, bool turuncu) {
  baslik->setText(metin);
  baslik->setStyleSheet(turuncu ? turuncu_baslik : mavi_baslik);
  setWindowTitle(metin);
}

void Tdir_bul_F::harici_disk_sorusunu_goster(bool goster) {
  LOGICAL3->setVisible(goster);
}

void Tdir_bul_F::klasore_git(const QString& klasor) {
  // Empty names, and anything that is not an existing folder, are ignored, and the current choice
  // stays.
  if (klasor.isEmpty() || !QFileInfo(klasor).isDir()) return;
  const QString tam = QFileInfo(klasor).absoluteFilePath();
  bekleyen_ = tam;
  // If the model already knows the folder it is selected now; otherwise the directoryLoaded
  // handler selects it later, while sec records it at once.
  const QModelIndex i = model_->index(tam);
  if (i.isValid()) {
    agac->setCurrentIndex(i);
    agac->scrollTo(i, QAbstractItemView::PositionAtCenter);
  }
  sec(tam);
}

void Tdir_bul_F::sec(const QString& klasor) {
  secilen_ = klasor;
  yol->setText(QDir::toNativeSeparators(klasor));
  yol->setToolTip(QDir::toNativeSeparators(klasor));
}
