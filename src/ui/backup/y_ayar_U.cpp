/*
 * Settings dialog whose controls are bound to d.g_ayar through the DataSource held in kaynak_.
 * kaydet commits pending edits and posts the record; it runs before each backup or restore and on
 * every close through done. Folder choices go through the replaceable klasor_sec, which by default
 * shows Tdir_bul_F, and each chosen folder is written into the record and posted at once. A
 * subscription on the record keeps the last-backup label current. OtomatikYedeklemeClick shows or
 * hides the automatic panel and switches between the two fixed heights.
 */
#include "y_ayar_U.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dir_bul_U.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "store/yedekleme.h"
#include "ui/app/enter_ilerler.h"
#include "ui/app/hata_yakala.h"
#include "ui/app/pencere_kayitlari.h"
#include "ui/widgets/bound_controls.h"
#include "ui/widgets/data_source.h"

namespace {

// Logical fields compare by their text form.
const QVariantList hayir_evet{QStringLiteral("False"), QStringLiteral("True")};

// A boy of 0 keeps the label's default point size.
QLabel* kalin_etiket(const QString& metin, QWidget* sahip, int boy = 0) {
  auto* l = new QLabel(metin, sahip);
  QFont f = l->font();
  f.setBold(true);
  if (boy > 0) f.setPointSize(boy);
  l->setFont(f);
  return l;
}

// Returns nullopt when the picker is not accepted, otherwise its chosen folder. g_ayar is passed
// so the picker's LOGICAL3 box is bound to the same record.
std::optional<QString> dir_bul(const KlasorSecimi& s, Dataset& g_ayar, QWidget* sahip) {
  Tdir_bul_F f(&g_ayar, sahip);
  f.basligi_ayarla(s.baslik, s.harici);
  f.harici_disk_sorusunu_goster(s.harici);
  f.klasore_git(s.baslangic);
  if (f.exec() != QDialog::Accepted) return std::nullopt;
  return f.secilen();
}

}  // namespace

Ty_ayar_F::Ty_ayar_F(TData& d, QWidget* sahip) : QDialog(sahip), d_(d) {
  if (sahip) setWindowTitle(sahip->windowTitle());
  kaynak_ = std::make_unique<DataSource>(d.g_ayar);
  auto* duzen = new QVBoxLayout(this);
  duzen->addWidget(kalin_etiket(QStringLiteral("YEDEKLEME AYARLARI"), this, 14), 0,
                   Qt::AlignHCenter);

  auto* son = new QHBoxLayout;
  son->addWidget(new QLabel(QStringLiteral("Son Yedekleme Tarihi :"), this));
  SONYEDEKTARIHI = kalin_etiket(QString(), this);
  son->addWidget(SONYEDEKTARIHI);
  son->addStretch();
  duzen->addLayout(son);

  auto* yer = new QGroupBox(QStringLiteral("BİLGİSAYARDA YEDEKLENECEĞİ YER"), this);
  auto* yer_duzeni = new QHBoxLayout(yer);
  YEDEKLENECEKDIZIN = new BoundLineEdit(yer);
  YEDEKLENECEKDIZIN->bind(*kaynak_, QStringLiteral("YEDEKLENECEKDIZIN"));
  sec_dugmesi = new QPushButton(QStringLiteral("seç"), yer);
  sec_dugmesi->setToolTip(QStringLiteral("Yedeklenecek Klasörü  Değiştir"));
  sec_dugmesi->setAutoDefault(false);
  yer_duzeni->addWidget(YEDEKLENECEKDIZIN, 1);
  yer_duzeni->addWidget(sec_dugmesi);
  duzen->addWidget(yer);

  TUMUNUYEDEKLE = new BoundRadioGroup(QStringLiteral("YEDEKLENECEK BİLGİLER"), this);
  // The first choice stores "False" and the second "True".
  TUMUNUYEDEKLE->setChoices({QStringLiteral("Sadece Aktif İşyerini Yedekle"),
                             QStringLiteral("Tüm İşyerleri Verilerini Yedekle")},
                            hayir_evet);
  TUMUNUYEDEKLE->bind(*kaynak_, QStringLiteral("TUMUNUYEDEKLE"));
  duzen->addWidget(TUMUNUYEDEKLE);

  OTOMATIKYEDEKLEME_AKTIF =
      new BoundCheckBox(QStringLiteral("Otomatik Yedekleme Sistemini Kullan"), this);
  OTOMATIKYEDEKLEME_AKTIF->bind(*kaynak_, QStringLiteral("OTOMATIKYEDEKLEME_AKTIF"));
  duzen->addWidget(OTOMATIKYEDEKLEME_AKTIF);

  otomatik_paneli = new QFrame(this);
  otomatik_paneli->setFrameShape(QFrame::StyledPanel);
  auto* panel_duzeni = new QVBoxLayout(otomatik_paneli);
  YEDEKLEMEARALIGI = new BoundRadioGroup(QStringLiteral("Yedekleme Aralığı"), otomatik_paneli);
  YEDEKLEMEARALIGI->setChoices(
      {QStringLiteral("Program açılışında"), QStringLiteral("Günlük yedekle"),
       QStringLiteral("Haftalık yedekle"), QStringLiteral("Aylık yedekle")},
      {0, 1, 7, 30});
  YEDEKLEMEARALIGI->bind(*kaynak_, QStringLiteral("YEDEKLEMEARALIGI"));
  AYNITARIHLIYEDEKTEUYAR = new BoundRadioGroup(
      QStringLiteral("Aynı Güne Ait Bir Yedekleme Kaydı Varsa"), otomatik_paneli);
  AYNITARIHLIYEDEKTEUYAR->setChoices(
      {QStringLiteral("Üzerine Yaz"), QStringLiteral("Uyarı Mesajı Ver")}, hayir_evet);
  AYNITARIHLIYEDEKTEUYAR->bind(*kaynak_, QStringLiteral("AYNITARIHLIYEDEKTEUYAR"));
  panel_duzeni->addWidget(YEDEKLEMEARALIGI);
  panel_duzeni->addWidget(AYNITARIHLIYEDEKTEUYAR);
  duzen->addWidget(otomatik_paneli);
  duzen->addStretch();

  auto* dugmeler = new QGridLayout;
  auto dugme = [this](const QString& yazi) {
    auto* b = new QPushButton(yazi, this);
    b->setAutoDefault(false);
    b->setMinimumHeight(34);
    return b;
  };
  simdi_yedekle_dugmesi = dugme(QStringLiteral("Şimdi Yedekle"));
  harici_disk_dugmesi = dugme(QStringLiteral("Harici Diske Yedekle"));
  geri_yukle_dugmesi = dugme(QStringLiteral("Yedekten Geri Yükle"));
  cikis_dugmesi = dugme(QStringLiteral(" ÇIKIŞ "));
  dugmeler->addWidget(simdi_yedekle_dugmesi, 0, 0);
  dugmeler->addWidget(harici_disk_dugmesi, 0, 1);
  dugmeler->addWidget(geri_yukle_dugmesi, 1, 0);
  dugmeler->addWidget(cikis_dugmesi, 1, 1);
  duzen->addLayout(dugmeler);

  // The default picker; anything that returns nullopt on cancel can replace it.
  klasor_sec = [this](const KlasorSecimi& s) { return dir_bul(s, d_.g_ayar, this); };

  guvenli_baglan(sec_dugmesi, &QPushButton::clicked, this, &Ty_ayar_F::SecClick);
  guvenli_baglan(OTOMATIKYEDEKLEME_AKTIF, &QCheckBox::toggled, this,
                 &Ty_ayar_F::OtomatikYedeklemeClick);
  guvenli_baglan(simdi_yedekle_dugmesi, &QPushButton::clicked, this, &Ty_ayar_F::SimdiYedekleClick);
  guvenli_baglan(harici_disk_dugmesi, &QPushButton::clicked, this,
                 &Ty_ayar_F::HariciDiskeYedekleClick);
  guvenli_baglan(geri_yukle_dugmesi, &QPushButton::clicked, this, &Ty_ayar_F::GeriYukleClick);
  guvenli_baglan(cikis_dugmesi, &QPushButton::clicked, this, &QDialog::reject);
  // The last backup date follows the record (a backup from here sets it).
  izleme_ = d.g_ayar.subscribe([this](Dataset&, const Dataset::Notice&) { son_tarihi_goster(); });
  son_tarihi_goster();

  enter_ile_ilerle(this);
  setFixedWidth(580);
  // Called once so the panel and height match the checkbox's bound value from the start.
  OtomatikYedeklemeClick();
}

Ty_ayar_F::~Ty_ayar_F() = default;

void Ty_ayar_F::kaydet() {
  Dataset& g = d_.g_ayar;
  // An inactive record is left alone. Widget edits are committed first, and the record is posted
  // only while editing or inserting.
  if (!g.Active()) return;
  kaynak_->commitEdited();
  if (g.State() == DatasetState::Edit || g.State() == DatasetState::Insert) g.Post();
}

void Ty_ayar_F::son_tarihi_goster() {
  Dataset& g = d_.g_ayar;
  // Blank when the record is inactive or empty.
  SONYEDEKTARIHI->setText(g.Active() && !g.IsEmpty()
                              ? g.FieldByName(QStringLiteral("SONYEDEKTARIHI")).AsString()
                              : QString());
}

void Ty_ayar_F::OtomatikYedeklemeClick() {
  const bool acik = OTOMATIKYEDEKLEME_AKTIF->isChecked();
  otomatik_paneli->setVisible(acik);
  setFixedHeight(acik ? acik_yukseklik : kapali_yukseklik);
}

void Ty_ayar_F::SecClick() {
  // The picker starts from the line edit's text, which may be an edit not yet committed.
  const QString simdiki = YEDEKLENECEKDIZIN->text();
  const auto secilen =
      klasor_sec({QStringLiteral("Yedeklemenin Yapılacağı Klasörü Seçiniz"), false, simdiki});
  if (!secilen) return;
  Dataset& g = d_.g_ayar;
  // Edit is called only from browse state; in edit or insert state the field joins the pending
  // change and is posted with it.
  if (g.State() == DatasetState::Browse) g.Edit();
  g.FieldByName(QStringLiteral("YEDEKLENECEKDIZIN")).setAsString(*secilen);
  g.Post();
}

void Ty_ayar_F::SimdiYedekleClick() {
  kaydet();
  // kaydet runs first, so a folder typed into the line edit is already in the record when it is
  // read.
  yedekle(d_, veri_dizini(), d_.g_ayar.FieldByName(QStringLiteral("YEDEKLENECEKDIZIN")).AsString());
}

void Ty_ayar_F::HariciDiskeYedekleClick() {
  Dataset& g = d_.g_ayar;
  // The picker starts from the stored external folder, and harici true gives the orange title and
  // the LOGICAL3 box.
  const auto secilen = klasor_sec({QStringLiteral("Yedeklenecek Harici Diski Seçiniz"), true,
                                   g.FieldByName(QStringLiteral("ALPHA20")).AsString()});
  if (!secilen) return;
  // Pending widget edits are committed first, so they are posted together with ALPHA20.
  kaynak_->commitEdited();
  if (g.State() == DatasetState::Browse) g.Edit();
  g.FieldByName(QStringLiteral("ALPHA20")).setAsString(*secilen);
  g.Post();
  yedekle(d_, veri_dizini(), *secilen);
}

void Ty_ayar_F::GeriYukleClick() {
  kaydet();
  // Pending edits are posted before the restore window opens.
  pencere_ac(Pencere::geri_yukle, this);
}

void Ty_ayar_F::done(int sonuc) {
  // done covers accept, reject, Escape and ÇIKIŞ, so the settings are saved on every way out.
  kaydet();
  QDialog::done(sonuc);
}
