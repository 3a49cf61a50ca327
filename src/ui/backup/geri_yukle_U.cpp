/*
 * Builds and drives the restore window: the constructor lays out the folder line, the backup list,
 * the scope choice, a progress bar and the buttons, then lists the given folder or, when that is
 * empty, yedek_klasoru(). listele finds the backups, sorts them and stores each row's path,
 * shared-table flag and company codes in item data roles, which secim_degisti reads back to set up
 * the scope controls. GeriYukleClick and GeriAlClick each ask for confirmation and then go through
 * calistir. calistir runs geri_yukle, reports any failure, keeps the last report and company for
 * the undo, and relists the folder.
 */
#include "geri_yukle_U.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "store/prompter.h"
#include "ui/app/hata_yakala.h"

namespace {

// Joins only the parts the backup holds with " + "; e.g. shared tables plus companies A and B give
// "Ortak tablolar + 2 işyeri (A, B)", and a backup holding neither gives an empty string.
QString icerik_metni(const YedekIcerigi& i) {
  QStringList parcalar;
  if (i.ortak_tablolar) parcalar << QStringLiteral("Ortak tablolar");
  if (!i.isyerleri.isEmpty())
    parcalar << QStringLiteral("%1 işyeri (%2)")
                    .arg(i.isyerleri.size())
                    .arg(i.isyerleri.join(QStringLiteral(", ")));
  return parcalar.join(QStringLiteral(" + "));
}

// Two more roles past yol_rolu (UserRole + 1), so all three values sit on column 0 of a row
// without overwriting one another.
constexpr int ortak_rolu = Qt::UserRole + 2;
constexpr int isyeri_rolu = Qt::UserRole + 3;

// A backup folder paired with what yedek_icerigi read from it, held only while the rows are sorted
// and built.
struct Bulunan {
  QString yol;
  YedekIcerigi icerik;
};

}  // namespace

Tgeri_yukle_F::Tgeri_yukle_F(TData& d, const QString& yedek_dizini, QWidget* sahip)
    : QDialog(sahip), d_(d) {
  if (sahip) setWindowTitle(sahip->windowTitle());
  auto* duzen = new QVBoxLayout(this);
  auto* baslik = new QLabel(QStringLiteral("YEDEKTEN GERİ YÜKLEME"), this);
  QFont f = baslik->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 4);
  baslik->setFont(f);
  duzen->addWidget(baslik, 0, Qt::AlignHCenter);
  auto* aciklama = new QLabel(
      QStringLiteral("Geri yüklenecek yedeği seçiniz. Yedekteki her tablo önce denetlenir; şu "
                     "anki verileriniz ayrı bir klasöre alınır, böylece geri yükleme sonradan geri "
                     "alınabilir."),
      this);
  aciklama->setWordWrap(true);
  duzen->addWidget(aciklama);

  auto* klasor_satiri = new QHBoxLayout;
  klasor_satiri->addWidget(new QLabel(QStringLiteral("Yedeklerin Bulunduğu Klasör:"), this));
  klasor = new QLabel(this);
  klasor->setTextInteractionFlags(Qt::TextSelectableByMouse);
  klasor_satiri->addWidget(klasor, 1);
  klasor_sec_dugmesi = new QPushButton(QStringLiteral("Başka Klasör Seç.."), this);
  klasor_sec_dugmesi->setAutoDefault(false);
  klasor_satiri->addWidget(klasor_sec_dugmesi);
  duzen->addLayout(klasor_satiri);

  yedekler = new QTreeWidget(this);
  yedekler->setColumnCount(3);
  yedekler->setHeaderLabels(
      {QStringLiteral("Yedek"), QStringLiteral("Tarihi"), QStringLiteral("İçindekiler")});
  yedekler->setRootIsDecorated(false);
  yedekler->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  yedekler->header()->setStretchLastSection(true);
  duzen->addWidget(yedekler, 1);

  auto* kapsam = new QHBoxLayout;
  tumu = new QRadioButton(QStringLiteral("Yedekteki Tüm Veriler"), this);
  tek_isyeri = new QRadioButton(QStringLiteral("Sadece Bu İşyeri:"), this);
  isyerleri = new QComboBox(this);
  kapsam->addWidget(tumu);
  kapsam->addWidget(tek_isyeri);
  kapsam->addWidget(isyerleri, 1);
  duzen->addLayout(kapsam);

  ilerleme = new QProgressBar(this);
  // A 0..1 range with value 0 shows an empty bar until the restore's step callback sets the real
  // range.
  ilerleme->setRange(0, 1);
  ilerleme->setValue(0);
  ilerleme->setTextVisible(false);
  duzen->addWidget(ilerleme);

  auto* dugmeler = new QHBoxLayout;
  geri_yukle_dugmesi = new QPushButton(QStringLiteral("GERİ YÜKLE"), this);
  geri_al_dugmesi = new QPushButton(QStringLiteral("Geri Yüklemeyi Geri Al"), this);
  // Stays off until a restore reports a folder the previous data was kept in.
  geri_al_dugmesi->setEnabled(false);
  cikis_dugmesi = new QPushButton(QStringLiteral(" ÇIKIŞ "), this);
  // With autoDefault off, focusing a button does not make it the dialog's default button.
  for (QPushButton* b : {geri_yukle_dugmesi, geri_al_dugmesi, cikis_dugmesi}) {
    b->setAutoDefault(false);
    b->setMinimumHeight(32);
    b->setMinimumWidth(b->sizeHint().width() + 24);  // room around the caption
  }
  dugmeler->addWidget(geri_yukle_dugmesi);
  dugmeler->addWidget(geri_al_dugmesi);
  dugmeler->addStretch();
  dugmeler->addWidget(cikis_dugmesi);
  duzen->addLayout(dugmeler);

  guvenli_baglan(klasor_sec_dugmesi, &QPushButton::clicked, this, &Tgeri_yukle_F::KlasorSecClick);
  guvenli_baglan(yedekler, &QTreeWidget::currentItemChanged, this, &Tgeri_yukle_F::secim_degisti);
  // A double-click goes to the same handler as the button, so it asks for confirmation too.
  guvenli_baglan(yedekler, &QTreeWidget::itemDoubleClicked, this, &Tgeri_yukle_F::GeriYukleClick);
  // The company list is usable only while the single-company choice is checked.
  guvenli_baglan(tek_isyeri, &QRadioButton::toggled, isyerleri, &QWidget::setEnabled);
  guvenli_baglan(geri_yukle_dugmesi, &QPushButton::clicked, this, &Tgeri_yukle_F::GeriYukleClick);
  guvenli_baglan(geri_al_dugmesi, &QPushButton::clicked, this, &Tgeri_yukle_F::GeriAlClick);
  guvenli_baglan(cikis_dugmesi, &QPushButton::clicked, this, &QDialog::reject);

  resize(640, 460);
  listele(yedek_dizini.isEmpty() ? yedek_klasoru() : yedek_dizini);
}

void Tgeri_yukle_F::listele(const QString& yer) {
  // Kept so the folder chooser starts here and calistir can relist the same folder after a
  // restore.
  liste_klasoru_ = yer;
  klasor->setText(QDir::toNativeSeparators(yer));
  std::vector<Bulunan> bulunan;
  const QDir d(yer);
  // Each direct subfolder for which yedek_icerigi returns a value becomes a row; any other
  // subfolder is skipped.
  for (const QString& ad : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    if (auto i = yedek_icerigi(d.filePath(ad))) bulunan.push_back({d.filePath(ad), *i});
  // The chosen folder itself is tried only when none of its subfolders is a backup, so picking a
  // backup folder directly still lists it.
  if (bulunan.empty())
    if (auto i = yedek_icerigi(yer)) bulunan.push_back({yer, *i});
  // Backups newest first by when they were taken, whatever their name, then the data earlier
  // restores kept aside.
  std::sort(bulunan.begin(), bulunan.end(), [](const Bulunan& a, const Bulunan& b) {
    // Folders from before a restore sort last: when exactly one of the two is one, a comes first
    // only if b is it. Then the later date wins, then the larger folder name.
    const bool a_once = geri_yukleme_oncesi_mi(a.yol), b_once = geri_yukleme_oncesi_mi(b.yol);
    if (a_once != b_once) return b_once;
    if (a.icerik.tarih != b.icerik.tarih) return a.icerik.tarih > b.icerik.tarih;
    return QFileInfo(a.yol).fileName() > QFileInfo(b.yol).fileName();
  });
  // Cleared first because the list is rebuilt after every restore and folder change.
  yedekler->clear();
  for (const Bulunan& b : bulunan) {
    QString icerik = icerik_metni(b.icerik);
    if (geri_yukleme_oncesi_mi(b.yol)) icerik += QStringLiteral("  (geri yükleme öncesi veriler)");
    auto* satir = new QTreeWidgetItem(
        yedekler, {QFileInfo(b.yol).fileName(),
                   yedek_tarihi_metni(b.icerik.tarih, b.icerik.sadece_gun), icerik});
    // Path, shared flag and company codes ride on the row for secim_degisti, GeriYukleClick and
    // calistir.
    satir->setData(0, yol_rolu, b.yol);
    satir->setData(0, ortak_rolu, b.icerik.ortak_tablolar);
    satir->setData(0, isyeri_rolu, b.icerik.isyerleri);
  }
  // The first row is the newest backup. The explicit call still sets the controls up when the list
  // is empty.
  if (yedekler->topLevelItemCount() > 0) yedekler->setCurrentItem(yedekler->topLevelItem(0));
  secim_degisti();
}

void Tgeri_yukle_F::secim_degisti() {
  const QTreeWidgetItem* s = yedekler->currentItem();
  // With no current row, ortak is false and kodlar is empty, so both choices and the restore
  // button end up disabled.
  const bool ortak = s && s->data(0, ortak_rolu).toBool();
  const QStringList kodlar = s ? s->data(0, isyeri_rolu).toStringList() : QStringList();
  isyerleri->clear();
  isyerleri->addItems(kodlar);
  tumu->setEnabled(ortak);
  tek_isyeri->setEnabled(!kodlar.isEmpty());
  (ortak ? tumu : tek_isyeri)->setChecked(true);
  // Set directly because setChecked signals toggled only on a change, and the combo was refilled
  // above.
  isyerleri->setEnabled(tek_isyeri->isChecked());
  geri_yukle_dugmesi->setEnabled(s != nullptr);
}

void Tgeri_yukle_F::KlasorSecClick() {
  const QString secilen =
      prompter().chooseFolder(QStringLiteral("Yedeklerin Bulunduğu Klasör"), liste_klasoru_);
  // An empty answer means the chooser was cancelled, and the current list stays.
  if (!secilen.isEmpty()) listele(secilen);
}

void Tgeri_yukle_F::GeriYukleClick() {
  const QTreeWidgetItem* s = yedekler->currentItem();
  if (!s) return;
  // An empty company name stands for everything the backup holds, both here and in calistir.
  const QString isyeri = tek_isyeri->isChecked() ? isyerleri->currentText() : QString();
  const QString ne = isyeri.isEmpty() ? QStringLiteral("tüm veriler")
                                      : QStringLiteral("\"%1\" işyerinin verileri").arg(isyeri);
  // Everything a backup holds includes the general settings: the opening password and the
  // backup settings go back to what they were then, which the user must know before saying yes.
  const QStringList kodlar = s->data(0, isyeri_rolu).toStringList();
  // The scope text differs by choice; e.g. codes A and B under the whole-backup choice give "2
  // işyerinin verileri (A, B)".
  const QString kapsam =
      isyeri.isEmpty()
          ? QStringLiteral(
                "Geri yüklenecekler:\r- Ortak tablolar: işyeri listesi, çalışılan işyeri "
                "ve genel ayarlar (açılış şifresi, yedekleme ve dil ayarları yedekteki "
                "hâline döner)\r- %1 işyerinin verileri (%2)\r\r")
                .arg(kodlar.size())
                .arg(kodlar.join(QStringLiteral(", ")))
          : QStringLiteral(
                "Yalnız bu işyerinin barkod ve dizayn tabloları geri yüklenir; genel "
                "ayarlar değişmez.\r\r");
  // Column 1 holds the date text and column 0 the folder name; "\r" breaks lines in the prompts.
  const QString soru = QStringLiteral("%1 tarihli \"%2\" yedeğinden %3 geri yüklenecek.\r\r")
                           .arg(s->text(1), s->text(0), ne) +
                       kapsam +
                       QStringLiteral(
                           "Şu anki verileriniz önce ayrı bir klasöre alınacak; geri yükleme "
                           "sonradan geri alınabilir.\r\rDevam Etmek İstiyor Musunuz?");
  // No is the default button, and any answer other than Yes leaves the data untouched.
  if (prompter().question(QStringLiteral("Onayla"), soru, PromptIcon::Question,
                          PromptButton::Yes | PromptButton::No,
                          PromptButton::No) != PromptButton::Yes)
    return;
  calistir(s->data(0, yol_rolu).toString(), isyeri);
}

void Tgeri_yukle_F::GeriAlClick() {
  // Without a kept-aside folder from the last restore there is nothing to undo.
  if (son_.ayrilan_klasor.isEmpty()) return;
  const QString soru =
      QStringLiteral(
          "Son geri yükleme geri alınacak: önceki verileriniz\r%1\rklasöründen geri "
          "yüklenecek.\r\rDevam Etmek İstiyor Musunuz?")
          .arg(QDir::toNativeSeparators(son_.ayrilan_klasor));
  if (prompter().question(QStringLiteral("Onayla"), soru, PromptIcon::Question,
                          PromptButton::Yes | PromptButton::No,
                          PromptButton::No) != PromptButton::Yes)
    return;
  // The undo restores the kept-aside folder with the same company scope as the last restore. The
  // button is turned off only when this succeeds, overriding the state calistir set, so a failed
  // undo can be tried again.
  if (calistir(son_.ayrilan_klasor, son_isyeri_)) geri_al_dugmesi->setEnabled(false);
}

bool Tgeri_yukle_F::calistir(const QString& yedek, const QString& isyeri) {
  // The step callback is left empty here and filled in next.
  GeriYuklemeIstegi istek{yedek, veri_dizini(), yedek_klasoru(), isyeri, {}};
  // The bar spans three units per table, at least 1; e.g. toplam 10 gives 0..30, and
  // geri_yukleme_ilerlemesi places the step and position in it. repaint draws at once because
  // geri_yukle runs inside this call.
  istek.adim = [this](GeriYuklemeAdimi adim, int sira, int toplam) {
    ilerleme->setRange(0, 3 * std::max(1, toplam));
    ilerleme->setValue(geri_yukleme_ilerlemesi(adim, sira, toplam));
    ilerleme->repaint();
  };
  GeriYuklemeRaporu r;
  // Each of the three caught errors empties the bar, shows its message and returns false before
  // son_ changes, so an undo still targets the previous restore. Any other exception passes on.
  try {
    r = geri_yukle(d_, istek);
  } catch (const VeriKlasoruKullanimda& e) {
    ilerleme->setValue(0);
    prompter().warning(QStringLiteral("Uyarı"), e.message());
    return false;
  } catch (const GeriYuklemeReddi& e) {
    ilerleme->setValue(0);
    prompter().warning(QStringLiteral("Hata"),
                       QStringLiteral("Bu yedek geri yüklenemez; verilerinizde hiçbir değişiklik "
                                      "yapılmadı.\r\r") +
                           e.sorunlar.join(QLatin1Char('\r')));
    return false;
  } catch (const DatabaseError& e) {
    ilerleme->setValue(0);
    prompter().error(QStringLiteral("Hata"),
                     QStringLiteral("Geri yükleme yapılamadı:\r\r") + e.message());
    return false;
  }
  // Marks this window and the flag veriler_geri_yuklendi; son_ and son_isyeri_ are what
  // GeriAlClick replays.
  geri_yuklendi_ = true;
  veriler_geri_yuklendi = true;
  son_ = r;
  son_isyeri_ = isyeri;
  QString ozet = geri_yukleme_ozeti(r);
  // A failure to reopen the tables still counts as a restore; it only adds a line to the summary.
  if (!r.yeniden_acma_hatasi.isEmpty())
    ozet += QStringLiteral("\r\rTablolar yeniden açılamadı; programı kapatıp açınız:\r") +
            r.yeniden_acma_hatasi;
  prompter().information(QStringLiteral("Bilgi"), ozet);
  geri_al_dugmesi->setEnabled(!r.ayrilan_klasor.isEmpty());
  // Relisting shows the folder the data just restored over was kept in.
  listele(liste_klasoru_);
  return true;
}
