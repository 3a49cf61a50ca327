/*
 * Builds the two modal search dialogs over data_'s search cursors. Tbar_arama_F shows
 * bar_bilgi_arama in a read-only grid and places it on bar_bilgi's current record when it opens.
 * It moves the cursor by exact number on every key release and toggles a filter with its filter
 * button. It publishes its state through arama_formu_acik, arama_suzgeci_acik, aramada_secildi and
 * data_.arama_formu, and every close runs kapanis once to drop the filter and clear that state.
 * Tdzyn_ara_F locates over bar_dzyn2 by design name and only sets dizayn_secildi; both are run
 * modally on the stack by a static ac.
 */
#include "arama_U.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "store/bayraklar.h"
#include "store/datam.h"
#include "ui/app/hata_yakala.h"
#include "ui/widgets/dataset_grid.h"
#include "ui/widgets/dataset_model.h"

namespace {

const QString AUTO_BARBILGI_NO = QStringLiteral("AUTO_BARBILGI_NO");

// A null owner, or one with no window, falls back to the application's display name as the title.
QString ana_baslik(QWidget* sahip) {
  QWidget* ana = sahip ? sahip->window() : nullptr;
  return ana ? ana->windowTitle() : QApplication::applicationDisplayName();
}

QLabel* baslik_paneli(const QString& yazi, QWidget* ust) {
  auto* l = new QLabel(yazi, ust);
  l->setAlignment(Qt::AlignCenter);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Raised);
  QFont f = l->font();
  f.setBold(true);
  // The heading is three points over the inherited size and bold; its minimum height is 34 pixels
  // whatever the font.
  f.setPointSize(f.pointSize() + 3);
  l->setFont(f);
  l->setMinimumHeight(34);
  return l;
}

// Runs a handler through hatalari_yakala, so an error from a dataset call is handled there and
// does not leave the slot; every caller here ignores the result.
bool calistir(const std::function<void()>& is) {
  return hatalari_yakala([&] {
    is();
    return true;
  });
}

}  // namespace

// ---------------------------------------------------------------- barcode search

Tbar_arama_F::Tbar_arama_F(TData& data, QWidget* sahip) : QDialog(sahip), data_(data) {
  setObjectName(QStringLiteral("bar_arama_F"));
  setWindowTitle(ana_baslik(sahip));
  auto* d = new QVBoxLayout(this);
  Panel_baslik = baslik_paneli(QStringLiteral("Barkod Etiket Arama Formu"), this);
  d->addWidget(Panel_baslik);
  auto* ust = new QHBoxLayout;
  ust->addWidget(new QLabel(QStringLiteral("  Aranacak Kelime veya Barkod"), this));
  Edit_ara = new QLineEdit(this);
  Edit_ara->setToolTip(QStringLiteral("Aranacak Bilgi.."));
  Edit_ara->setPlaceholderText(QStringLiteral("Aranacak Bilgi.."));
  ust->addWidget(Edit_ara, 1);
  Button_filtre = new QPushButton(QStringLiteral("Aramayı \nFiltrele"), this);
  Button_filtre->setToolTip(QStringLiteral("İçeriğinde, sadece yazılan kelime geçenleri göster.."));
  ust->addWidget(Button_filtre);
  d->addLayout(ust);

  // Each column is a field name with a width; the ten text columns are YAZI_METNI_1 to
  // YAZI_METNI_10, between the number and the group.
  std::vector<DatasetModel::Column> sutunlar{{QStringLiteral("Numarasi"), 27}};
  for (int n = 1; n <= 10; ++n) sutunlar.push_back({QStringLiteral("YAZI_METNI_%1").arg(n), 27});
  sutunlar.push_back({QStringLiteral("Grubu"), 10});
  sutunlar.push_back({QStringLiteral("Formati"), 27});
  sutunlar.push_back({QStringLiteral("ALPHA3"), 27});
  DBGrid1 = new DatasetGrid(this);
  model = new DatasetModel(data_.bar_bilgi_arama, sutunlar, DBGrid1);
  model->setReadOnly(true);
  DBGrid1->bind(model);
  DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  d->addWidget(DBGrid1, 1);

  auto* alt = new QHBoxLayout;
  Button_tamam = new QPushButton(QStringLiteral("TAMAM"), this);
  Button_iptal = new QPushButton(QStringLiteral("&İPTAL"), this);
  // With auto-default off, no button becomes the dialog's default; Enter is handled by the event
  // filter on the search box and grid.
  for (QPushButton* b : {Button_filtre, Button_tamam, Button_iptal}) b->setAutoDefault(false);
  alt->addStretch();
  alt->addWidget(Button_tamam);
  alt->addWidget(Button_iptal);
  d->addLayout(alt);

  guvenli_baglan(Button_filtre, &QPushButton::clicked, this,
                 [this] { calistir([this] { FiltreleClick(); }); });
  guvenli_baglan(Button_tamam, &QPushButton::clicked, this,
                 [this] { calistir([this] { TamamClick(); }); });
  guvenli_baglan(Button_iptal, &QPushButton::clicked, this, &Tbar_arama_F::IptalClick);
  guvenli_baglan(DBGrid1, &QAbstractItemView::doubleClicked, this,
                 [this] { calistir([this] { TamamClick(); }); });
  // Both widgets are filtered: key releases in the box drive the locate, and Enter in either one
  // confirms.
  Edit_ara->installEventFilter(this);
  DBGrid1->installEventFilter(this);
  resize(900, 520);

  // Opening: on the current barcode record, the cursor in the search box.
  arama_formu_acik = true;
  // aramada_secildi starts false, so a dialog left by İPTAL or Esc reports no choice;
  // data_.arama_formu points here until kapanis clears it.
  aramada_secildi = false;
  data_.arama_formu = this;
  calistir([this] {
    Dataset& bb = data_.bar_bilgi;
    Dataset& ara = data_.bar_bilgi_arama;
    if (ara.Active()) {
      // Refresh reloads the search cursor before it is placed on bar_bilgi's current record by
      // AUTO_BARBILGI_NO; when bar_bilgi is closed or empty, no locate is made.
      ara.Refresh();
      if (bb.Active() && !bb.IsEmpty())
        ara.Locate(AUTO_BARBILGI_NO, bb.FieldByName(AUTO_BARBILGI_NO).Value());
    }
  });
  Edit_ara->setFocus();
}

Tbar_arama_F::~Tbar_arama_F() {
  kapanis();
}

void Tbar_arama_F::ac(QWidget* sahip) {
  if (!Data) return;
  // The dialog lives on the stack for exec, so its destructor, and with it kapanis, runs as soon
  // as it closes; when Data is null, nothing opens.
  Tbar_arama_F f(*Data, sahip);
  f.exec();
}

QString Tbar_arama_F::arama_metni() const {
  return Edit_ara->text();
}

bool Tbar_arama_F::eventFilter(QObject* o, QEvent* e) {
  if (o == Edit_ara && e->type() == QEvent::KeyRelease) {
    calistir([this] { EditKeyUp(); });
  } else if (e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      calistir([this] { TamamClick(); });
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void Tbar_arama_F::EditKeyUp() {
  Dataset& ara = data_.bar_bilgi_arama;
  if (!ara.Active()) return;
  // Exactly the typed number: a part of a number does not move the grid.
  ara.Locate(QStringLiteral("Numarasi"), Edit_ara->text());
  // Focus goes back to the box after each locate, so typing can go on.
  Edit_ara->setFocus();
}

void Tbar_arama_F::FiltreleClick() {
  Dataset& ara = data_.bar_bilgi_arama;
  arama_suzgeci_acik = true;
  if (!ara.Active()) return;
  // Pressing again while filtered refreshes the filtered set rather than removing the filter;
  // either way the cursor then goes to the first record.
  if (ara.Filtered())
    ara.Refresh();
  else
    ara.setFiltered(true);
  ara.First();
}

void Tbar_arama_F::TamamClick() {
  aramada_secildi = true;
  Dataset& ara = data_.bar_bilgi_arama;
  if (ara.Active() && ara.Filtered()) {
    // The chosen record's number is read while the filtered cursor still sits on it, then found
    // again in the unfiltered set; an empty filtered set gives no locate.
    const QVariant no = ara.IsEmpty() ? QVariant() : ara.FieldByName(AUTO_BARBILGI_NO).Value();
    arama_suzgeci_acik = false;
    ara.setFiltered(false);
    if (no.isValid()) ara.Locate(AUTO_BARBILGI_NO, no);
  }
  accept();
}

void Tbar_arama_F::IptalClick() {
  arama_suzgeci_acik = false;
  reject();
}

void Tbar_arama_F::kapanis() {
  // kapandi_ makes kapanis run once, though both done and the destructor call it.
  if (kapandi_) return;
  kapandi_ = true;
  Dataset& ara = data_.bar_bilgi_arama;
  // Unfiltering goes through hatalari_yakala, so a dataset error cannot keep the flags and the
  // registration from being cleared.
  hatalari_yakala([&ara] {
    if (ara.Active()) ara.setFiltered(false);
    return true;
  });
  arama_suzgeci_acik = false;
  arama_formu_acik = false;
  // The registration is cleared only while it still points to this dialog.
  if (data_.arama_formu == this) data_.arama_formu = nullptr;
}

void Tbar_arama_F::done(int r) {
  if (r != QDialog::Accepted) arama_suzgeci_acik = false;
  // Every close, accepted or not, runs kapanis before QDialog::done hides the dialog and ends
  // exec.
  kapanis();
  QDialog::done(r);
}

// ---------------------------------------------------------------- design search

Tdzyn_ara_F::Tdzyn_ara_F(TData& data, QWidget* sahip) : QDialog(sahip), data_(data) {
  setObjectName(QStringLiteral("dzyn_ara_F"));
  setWindowTitle(ana_baslik(sahip));
  auto* d = new QVBoxLayout(this);
  Panel_baslik = baslik_paneli(QStringLiteral("Dizayn Arama"), this);
  d->addWidget(Panel_baslik);
  auto* ust = new QHBoxLayout;
  ust->addWidget(new QLabel(QStringLiteral("Aranacak Dizayn Adı :"), this));
  Edit_ara = new QLineEdit(this);
  ust->addWidget(Edit_ara, 1);
  d->addLayout(ust);
  DBGrid1 = new DatasetGrid(this);
  model = new DatasetModel(data_.bar_dzyn2,
                           {{QStringLiteral("DIZAYN_ADI"), 25},
                            {QStringLiteral("Syf_Etiket_Sayisi_Yatayda"), 10},
                            {QStringLiteral("Syf_Etiket_Sayisi_Dikeyde"), 10}},
                           DBGrid1);
  model->setReadOnly(true);
  DBGrid1->bind(model);
  DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  d->addWidget(DBGrid1, 1);
  auto* alt = new QHBoxLayout;
  Button_tamam = new QPushButton(QStringLiteral("&TAMAM"), this);
  Button_iptal = new QPushButton(QStringLiteral("İ&PTAL"), this);
  for (QPushButton* b : {Button_tamam, Button_iptal}) b->setAutoDefault(false);
  alt->addStretch();
  alt->addWidget(Button_tamam);
  alt->addWidget(Button_iptal);
  d->addLayout(alt);
  guvenli_baglan(Button_tamam, &QPushButton::clicked, this, &Tdzyn_ara_F::TamamClick);
  guvenli_baglan(Button_iptal, &QPushButton::clicked, this, &QDialog::reject);
  guvenli_baglan(DBGrid1, &QAbstractItemView::doubleClicked, this, &Tdzyn_ara_F::TamamClick);
  Edit_ara->installEventFilter(this);
  DBGrid1->installEventFilter(this);
  resize(520, 420);
  dizayn_secildi = false;
  Edit_ara->setFocus();
}

void Tdzyn_ara_F::ac(QWidget* sahip) {
  if (!Data) return;
  Tdzyn_ara_F f(*Data, sahip);
  f.exec();
}

bool Tdzyn_ara_F::eventFilter(QObject* o, QEvent* e) {
  if (o == Edit_ara && e->type() == QEvent::KeyRelease) {
    calistir([this] { EditKeyUp(); });
  } else if (e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      // Unlike the barcode dialog, Enter here calls TamamClick directly, not through calistir.
      TamamClick();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void Tdzyn_ara_F::EditKeyUp() {
  Dataset& d2 = data_.bar_dzyn2;
  // Each key release locates by DIZAYN_ADI with the whole typed text; a closed cursor is left
  // alone.
  if (d2.Active()) d2.Locate(QStringLiteral("DIZAYN_ADI"), Edit_ara->text());
}

void Tdzyn_ara_F::TamamClick() {
  // dizayn_secildi, reset in the constructor, is the only result this dialog leaves.
  dizayn_secildi = true;
  accept();
}
