/*
 * Builds the main window: the menu bar, a clickable main picture, six picture buttons, the
 * language button and a link label, and routes each command to a window opened through pencere_ac.
 * Most commands first ask hazir whether the tables they work on are open and do nothing when it
 * declines. Start-up, activation and the session lock run through hooks assigned from outside
 * (FormShow, FormActivate, FormDeactivate, acilista_sifre_aktif and the others), each called only
 * when set. Showing the first time runs the start-up once, after the first paint. Closing ends the
 * program only after every open box has closed.
 */
#include "bar_menu_U.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include "masaustu.h"
#include "pencere_kayitlari.h"
#include "resimler.h"
#include "store/bayraklar.h"
#include "store/surum.h"
#include "ui/excel/excel_islemleri.h"

namespace {

// The session command's caption doubles as the session state: oturum_acik and menu_kilit compare
// the action's text with this string, so changing either caption changes what counts as an open
// session.
const QString oturumu_kapat = QStringLiteral("&Oturumu Kapat");
// The QSettings key for the "Tüm Menüleri Göster" choice; it is read when the menus are built and
// written only when the value differs.
const QString tum_menuler_anahtari = QStringLiteral("bar_menu/tum_menuleri_goster");
const QString oturumu_ac = QStringLiteral("&Oturumu Aç");

// A picture that acts on a click.
class TiklanirResim final : public QLabel {
 public:
  using QLabel::QLabel;
  // Called after the base press handling; when unset, a click does only what QLabel does.
  std::function<void()> tiklaninca;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    QLabel::mousePressEvent(e);
    if (tiklaninca) tiklaninca();
  }
};

// The caption is drawn into the icon, which is the button's size less 10 pixels each way: a
// 225×160 button gets a 215×150 picture, leaving a margin for the frame.
QPushButton* resim_dugmesi(QWidget* sahip, DugmeResmi tur, const QString& yazi, const QRect& yer,
                           const QString& ad) {
  auto* d = new QPushButton(sahip);
  d->setObjectName(ad);
  d->setGeometry(yer);
  d->setIcon(QIcon(dugme_resmi(tur, yazi, yer.size() - QSize(10, 10))));
  d->setIconSize(yer.size() - QSize(10, 10));
  d->setAccessibleName(yazi);  // the caption is part of the picture
  d->setToolTip(yazi);
  return d;
}

// Closing the main window ends the program. A box still open at that moment (the automatic
// backup that came due, the upgrade's closing messages) would otherwise keep the process running
// unseen, holding the data folder's lock; so once no box is open any more, the program ends.
void kutular_kapaninca_bitir() {
  // Checks again every 50 ms while a modal or popup widget is still open, and quits only on the
  // first check that finds neither.
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
    QTimer::singleShot(50, qApp, &kutular_kapaninca_bitir);
    return;
  }
  QCoreApplication::quit();
}

}  // namespace

// The caption the start-up's title hook puts on the window; it carries the program version between
// the fixed texts.
QString ana_pencere_basligi() {
  return QStringLiteral(" ZENTORIKA ") + QStringLiteral("KARTELON") + QStringLiteral(" ") +
         program_surumu +
         QStringLiteral("      [ KENDİ BARKODUNU TASARLA, ÜRÜNLERİNE BARKOD ETİKETİ YAPIŞTIR ] ");
}

bool internete_baglanim_talebi(const QString& adres) {
  // Only ever a URL handed to the desktop; the address is never run as a command.
  QUrl url(QStringLiteral("http://") + adres, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return false;
  return masaustunde_goster(url);
}

// Reads red from the lowest byte, green from the next and blue from the third; the top byte is
// dropped. For example 0x00FF8000 gives red 0x00, green 0x80, blue 0xFF.
QColor tcolor(unsigned deger) {
  return QColor(int(deger & 0xFF), int((deger >> 8) & 0xFF), int((deger >> 16) & 0xFF));
}

// The menus are built before the widgets; the window is centred on the primary screen's available
// area only when a primary screen exists.
Tbar_menu_F::Tbar_menu_F(QWidget* sahip) : QMainWindow(sahip) {
  setObjectName(QStringLiteral("bar_menu_F"));
  menuyu_kur();
  bilesenleri_kur();
  // 935×474 stays under the 940×480 limit that resizeEvent uses, so the window opens in its normal
  // colours.
  resize(935, 474);
  if (const QScreen* ekran = QGuiApplication::primaryScreen())
    move(ekran->availableGeometry().center() - rect().center());
}

Tbar_menu_F::~Tbar_menu_F() = default;

void Tbar_menu_F::menuyu_kur() {
  QMenuBar* mb = menuBar();
  // Adds a named action and connects it to the given member; a null handler leaves it unconnected,
  // as for the option toggle and the user record item.
  auto eylem = [this](QMenu* m, const QString& yazi, const char* ad, void (Tbar_menu_F::*f)()) {
    QAction* a = m->addAction(yazi);
    a->setObjectName(QLatin1String(ad));
    if (f) connect(a, &QAction::triggered, this, f);
    return a;
  };

  Dizayn1 = mb->addMenu(QStringLiteral("Barkod"));
  Dizayn1->setObjectName(QStringLiteral("Dizayn1"));
  DizaynKaydi1 = eylem(Dizayn1, QStringLiteral("Barkod Yazdırma Formu"), "DizaynKaydi1",
                       &Tbar_menu_F::DizaynKaydi1Click);
  DizaynBul1 =
      eylem(Dizayn1, QStringLiteral("Barkod Bul"), "DizaynBul1", &Tbar_menu_F::DizaynBul1Click);
  opluBarkodYazdr1 = eylem(Dizayn1, QStringLiteral("Toplu Barkod Yazdır"), "opluBarkodYazdr1",
                           &Tbar_menu_F::opluBarkodYazdr1Click);
  Dizayn1->addSeparator();
  ExceldenBarkodNumaralarAl1 =
      eylem(Dizayn1, QStringLiteral("Excelden Barkod Numaraları Al"), "ExceldenBarkodNumaralarAl1",
            &Tbar_menu_F::ExceldenBarkodNumaralarAl1Click);
  // Each time the Barkod menu opens, Dizayn1Popup may hide the search item.
  connect(Dizayn1, &QMenu::aboutToShow, this, &Tbar_menu_F::Dizayn1Popup);

  Isyeri1 = mb->addMenu(QStringLiteral("&İşyeri"));
  Isyeri1->setObjectName(QStringLiteral("Isyeri1"));
  IsyeriKaydi1 = eylem(Isyeri1, QStringLiteral("&İşyeri Kaydı"), "IsyeriKaydi1",
                       &Tbar_menu_F::IsyeriKaydi1Click);
  CalisilanIsyeri1 = eylem(Isyeri1, QStringLiteral("&Çalışılan İşyeri"), "CalisilanIsyeri1",
                           &Tbar_menu_F::CalisilanIsyeri1Click);

  Ayarlar1 = mb->addMenu(QStringLiteral("&Ayarlar"));
  Ayarlar1->setObjectName(QStringLiteral("Ayarlar1"));
  SifrelemeAyarlari1 = eylem(Ayarlar1, QStringLiteral("&Şifreleme Ayarları"), "SifrelemeAyarlari1",
                             &Tbar_menu_F::SifrelemeAyarlari1Click);
  YaziciAyarlari1 = eylem(Ayarlar1, QStringLiteral("&Yazıcı Ayarları"), "YaziciAyarlari1",
                          &Tbar_menu_F::YaziciAyarlari1Click);
  // Kept so tum_menuleri_goster can hide this separator together with the two settings items above
  // it.
  AyarlarAyirici1 = Ayarlar1->addSeparator();
  YedeklemeAyarlari1 = eylem(Ayarlar1, QStringLiteral("&Yedekleme Sistemi"), "YedeklemeAyarlari1",
                             &Tbar_menu_F::YedeklemeAyarlari1Click);
  DilSecimi1 = eylem(Ayarlar1, QStringLiteral("&Dil Seçimi"), "DilSecimi1",
                     &Tbar_menu_F::oxButton_LNG_SecClick);
  Ayarlar1->addSeparator();
  TumMenuleriGoster1 =
      eylem(Ayarlar1, QStringLiteral("Tüm Menüleri Göster"), "TumMenuleriGoster1", nullptr);
  TumMenuleriGoster1->setCheckable(true);
  connect(TumMenuleriGoster1, &QAction::toggled, this, &Tbar_menu_F::tum_menuleri_goster);

  Kullanici1 = mb->addMenu(QStringLiteral("&Kullanıcı"));
  Kullanici1->setObjectName(QStringLiteral("Kullanici1"));
  // Starts with the close caption, so until menu_kilit runs the session counts as open.
  OturumAc1 = eylem(Kullanici1, oturumu_kapat, "OturumAc1", &Tbar_menu_F::OturumAc1Click);
  KullaniciKontrol1 = eylem(Kullanici1, QStringLiteral("Kullanıcı K&ontrol"), "KullaniciKontrol1",
                            &Tbar_menu_F::KullaniciKontrol1Click);
  KullaniciKaydi1 = eylem(Kullanici1, QStringLiteral("Kullanıcı K&aydı"), "KullaniciKaydi1",
                          nullptr);  // does nothing

  Hakkinda1 = mb->addMenu(QStringLiteral("&Hakkında"));
  Hakkinda1->setObjectName(QStringLiteral("Hakkinda1"));
  ProgramHakkinda1 = eylem(Hakkinda1, QStringLiteral("&Program Hakkında"), "ProgramHakkinda1",
                           &Tbar_menu_F::ProgramHakkinda1Click);
  WebSitesi1 = Hakkinda1->addAction(urun_web_adresi);
  WebSitesi1->setObjectName(QStringLiteral("WebSitesi1"));
  connect(WebSitesi1, &QAction::triggered, this,
          [] { internete_baglanim_talebi(urun_web_adresi); });

  menuWEB = mb->addMenu(QStringLiteral("&WEB"));
  menuWEB->setObjectName(QStringLiteral("menuWEB"));
  QAction* web = menuWEB->addAction(urun_web_adresi);
  connect(web, &QAction::triggered, this, [] { internete_baglanim_talebi(urun_web_adresi); });

  Cikis1 = mb->addAction(QStringLiteral("Çı&kış"));
  Cikis1->setObjectName(QStringLiteral("Cikis1"));
  connect(Cikis1, &QAction::triggered, this, &QWidget::close);
  // A second close action without a menu entry, added to the window itself so that Escape closes
  // the main window.
  Cikis = new QAction(this);
  Cikis->setObjectName(QStringLiteral("Cikis"));
  Cikis->setShortcut(Qt::Key_Escape);
  addAction(Cikis);
  connect(Cikis, &QAction::triggered, this, &QWidget::close);

  // Hidden as built; "Tüm Menüleri Göster" shows them for those who need the companies, the
  // password and the printer calibration.
  menuWEB->menuAction()->setVisible(false);
  // When the stored value is true, setChecked fires the toggled slot; the direct call that follows
  // also covers false, which emits no toggle, so the Kullanıcı menu's visibility is always set.
  const bool goster = QSettings().value(tum_menuler_anahtari, false).toBool();
  TumMenuleriGoster1->setChecked(goster);
  tum_menuleri_goster(goster);
}

// Shows or hides the İşyeri menu, the two settings items and their separator. The check mark and
// the stored value change only when they differ, so the call that setChecked triggers through
// toggled finds nothing left to change and does not recurse again.
void Tbar_menu_F::tum_menuleri_goster(bool goster) {
  for (QAction* a : {Isyeri1->menuAction(), SifrelemeAyarlari1, YaziciAyarlari1, AyarlarAyirici1})
    a->setVisible(goster);
  if (TumMenuleriGoster1->isChecked() != goster) TumMenuleriGoster1->setChecked(goster);
  // The Kullanıcı menu follows the option too, but stays visible while a password is active.
  kullanici_menusunu_goster();
  if (QSettings().value(tum_menuler_anahtari, false).toBool() != goster)
    QSettings().setValue(tum_menuler_anahtari, goster);
}

void Tbar_menu_F::bilesenleri_kur() {
  auto* orta = new QWidget(this);
  orta->setAutoFillBackground(true);
  setCentralWidget(orta);

  // Clicking the main picture does what the first large button does.
  auto* resim = new TiklanirResim(orta);
  resim->setObjectName(QStringLiteral("Image1"));
  resim->setGeometry(12, 34, 440, 330);
  resim->setPixmap(ana_resim(resim->size()));
  resim->setCursor(Qt::PointingHandCursor);
  resim->tiklaninca = [this] { DizaynKaydi1Click(); };
  Image1 = resim;

  isyeri_adi_etiketi = new QLabel(orta);
  isyeri_adi_etiketi->setObjectName(QStringLiteral("isyeri_adi_etiketi"));
  isyeri_adi_etiketi->setGeometry(12, 6, 600, 24);
  QFont kalin = isyeri_adi_etiketi->font();
  kalin.setBold(true);
  kalin.setPointSize(kalin.pointSize() + 2);
  isyeri_adi_etiketi->setFont(kalin);
  QPalette beyaz = isyeri_adi_etiketi->palette();
  beyaz.setColor(QPalette::WindowText, Qt::white);
  isyeri_adi_etiketi->setPalette(beyaz);

  // Four large buttons in a two-by-two grid 6 pixels apart (466 + 225 + 6 = 697 across, 34 + 160 +
  // 6 = 200 down), with two short ones below at y 372.
  const QSize buyuk(225, 160);
  oxButton1 = resim_dugmesi(orta, DugmeResmi::BarkodKarti, QStringLiteral("BARKOD ETİKET KARTI"),
                            QRect(QPoint(466, 34), buyuk), QStringLiteral("oxButton1"));
  oxButton2 = resim_dugmesi(orta, DugmeResmi::BarkodListesi, QStringLiteral("BARKOD LİSTESİ"),
                            QRect(QPoint(697, 34), buyuk), QStringLiteral("oxButton2"));
  oxButton3 = resim_dugmesi(orta, DugmeResmi::BarkodArama, QStringLiteral("BARKOD ARA"),
                            QRect(QPoint(466, 200), buyuk), QStringLiteral("oxButton3"));
  oxButton4 = resim_dugmesi(orta, DugmeResmi::ExcelGiris, QStringLiteral("EXCELDEN AL"),
                            QRect(QPoint(697, 200), buyuk), QStringLiteral("oxButton4"));
  oxButton5 = resim_dugmesi(orta, DugmeResmi::EgitimVideolari, QStringLiteral("Eğitim Videoları"),
                            QRect(466, 372, 225, 44), QStringLiteral("oxButton5"));
  oxButton8 = resim_dugmesi(orta, DugmeResmi::Cikis, QStringLiteral("Çıkış"),
                            QRect(697, 372, 225, 44), QStringLiteral("oxButton8"));
  connect(oxButton1, &QPushButton::clicked, this, &Tbar_menu_F::DizaynKaydi1Click);
  connect(oxButton2, &QPushButton::clicked, this, &Tbar_menu_F::opluBarkodYazdr1Click);
  connect(oxButton3, &QPushButton::clicked, this, &Tbar_menu_F::DizaynBul1Click);
  connect(oxButton4, &QPushButton::clicked, this, &Tbar_menu_F::ExceldenBarkodNumaralarAl1Click);
  // Opens the training videos page under the product address.
  connect(oxButton5, &QPushButton::clicked, this, [] {
    internete_baglanim_talebi(urun_web_adresi + QLatin1Char('/') + egitim_videolari_yolu);
  });
  connect(oxButton8, &QPushButton::clicked, this, &QWidget::close);

  panel_LNG = new QWidget(orta);
  panel_LNG->setObjectName(QStringLiteral("panel_LNG"));
  panel_LNG->setGeometry(870, 6, 52, 28);
  oxButton_LNG_Sec = new QPushButton(panel_LNG);
  oxButton_LNG_Sec->setObjectName(QStringLiteral("oxButton_LNG_Sec"));
  oxButton_LNG_Sec->setGeometry(0, 0, 52, 28);
  oxButton_LNG_Sec->setIconSize(QSize(40, 22));
  // Starts on the TUR flag; the start-up's language hook may set another.
  dil_dugmesini_ayarla(QStringLiteral("TUR"));
  connect(oxButton_LNG_Sec, &QPushButton::clicked, this, &Tbar_menu_F::oxButton_LNG_SecClick);

  Label1 = new QLabel(orta);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(12, 380, 440, 30);
  // The link colour sits in the markup as well as in the palette; resizeEvent rewrites both when
  // the window changes size.
  Label1->setText(
      QStringLiteral("<a href=\"web\" style=\"color:#ffffd2\">%1</a>").arg(urun_web_adresi));
  Label1->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  QPalette acik = Label1->palette();
  acik.setColor(QPalette::Link, QColor(255, 255, 210));
  acik.setColor(QPalette::WindowText, Qt::white);
  Label1->setPalette(acik);
  Label1->setCursor(Qt::PointingHandCursor);
  // The href value is ignored; any activation of the link opens the product address.
  connect(Label1, &QLabel::linkActivated, this, [] { internete_baglanim_talebi(urun_web_adresi); });
}

void Tbar_menu_F::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // Later show events, for instance after the window was hidden and shown again, do not rerun the
  // start-up.
  if (acilis_calisti_) return;
  acilis_calisti_ = true;
  // After the first paint, so the window is on screen while the start-up asks its questions.
  QTimer::singleShot(0, this, [this] {
    if (FormShow) FormShow(*this);
  });
}

void Tbar_menu_F::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  // Either dimension past the limit counts as large: 941×300 does, 935×474 does not. The colour
  // constants go through tcolor, so they are in its byte order.
  const bool buyuk = width() > 940 || height() > 480;
  QPalette p = centralWidget()->palette();
  p.setColor(QPalette::Window, tcolor(buyuk ? buyuk_pencere_rengi : normal_pencere_rengi));
  centralWidget()->setPalette(p);
  // The captions are white on the dark blue of the normal size; on the pale colour of the wide
  // window white would all but vanish, so they turn dark there.
  const QColor yazi = buyuk ? buyuk_pencere_yazi_rengi : QColor(Qt::white);
  const QColor baglanti = buyuk ? buyuk_pencere_yazi_rengi : QColor(255, 255, 210);
  for (QLabel* l : {isyeri_adi_etiketi, Label1}) {
    QPalette lp = l->palette();
    lp.setColor(QPalette::WindowText, yazi);
    lp.setColor(QPalette::Link, baglanti);
    l->setPalette(lp);
  }
  Label1->setText(QStringLiteral("<a href=\"web\" style=\"color:%1\">%2</a>")
                      .arg(baglanti.name(), urun_web_adresi));
}

void Tbar_menu_F::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  // Gaining activation calls FormActivate and losing it calls FormDeactivate, each only when set;
  // the automatic-backup guard in the wiring relies on this pair.
  if (e->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    if (FormActivate) FormActivate(*this);
  } else if (FormDeactivate) {
    FormDeactivate(*this);
  }
}

void Tbar_menu_F::keyPressEvent(QKeyEvent* e) {
  // Return and Enter move focus to the next widget instead of reaching the base handler.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    focusNextChild();
    return;
  }
  QMainWindow::keyPressEvent(e);
}

void Tbar_menu_F::kullanici_menusunu_goster() {
  // With a password the session command is the only way back into the locked menus, and the
  // option that shows it sits in one of them: it stays in sight whatever the option says.
  Kullanici1->menuAction()->setVisible(TumMenuleriGoster1->isChecked() || sifre_aktif_);
}

void Tbar_menu_F::closeEvent(QCloseEvent* e) {
  QMainWindow::closeEvent(e);
  // Only an accepted close starts the wait for open boxes; the queued call lets the close finish
  // before the first check.
  if (e->isAccepted()) QTimer::singleShot(0, qApp, &kutular_kapaninca_bitir);
}

// With a password active, each call flips the lock: while the caption reads Kapat the menus lock
// and it turns to Aç; a call while it reads Aç unlocks them and turns it back, unless
// sifre_ayar_acik holds the lock. Without a password nothing is locked, the caption reads Aç and
// the command is disabled.
void Tbar_menu_F::menu_kilit(bool sifre_aktif) {
  sifre_aktif_ = sifre_aktif;
  kullanici_menusunu_goster();
  const bool kilitli = sifre_aktif && (OturumAc1->text() == oturumu_kapat || sifre_ayar_acik);
  for (QAction* a : {Dizayn1->menuAction(), Isyeri1->menuAction(), Ayarlar1->menuAction(),
                     Hakkinda1->menuAction(), KullaniciKaydi1, KullaniciKontrol1})
    a->setEnabled(!kilitli);
  OturumAc1->setText(kilitli || !sifre_aktif ? oturumu_ac : oturumu_kapat);
  OturumAc1->setEnabled(sifre_aktif);
  isyeri_adi_etiketi->setEnabled(!kilitli);
}

// The session state is read back from the caption that menu_kilit sets.
bool Tbar_menu_F::oturum_acik() const {
  return OturumAc1->text() == oturumu_kapat;
}

// Without the hook the password counts as off, so this call leaves the menus unlocked.
void Tbar_menu_F::menu_kilit() {
  menu_kilit(acilista_sifre_aktif && acilista_sifre_aktif());
}

void Tbar_menu_F::dil_dugmesini_ayarla(const QString& dil_kodu) {
  oxButton_LNG_Sec->setIcon(QIcon(dil_bayragi(dil_kodu, QSize(40, 22))));
  oxButton_LNG_Sec->setToolTip(dil_kodu);
}

void Tbar_menu_F::isyeri_adini_goster(const QString& ad) {
  isyeri_adi_etiketi->setText(ad);
}

// Each catalogue command returns without opening anything when hazir for the barcode tables is
// false.
void Tbar_menu_F::DizaynKaydi1Click() {
  if (!hazir(Tablolar::Katalog)) return;
  pencere_ac(Pencere::bar_kart, this);
}

// aramada_secildi is cleared before the search window opens and read after it closes; only a
// chosen record moves to that record and opens the label card, and a false result from pencere_ac
// ends the command.
void Tbar_menu_F::DizaynBul1Click() {
  if (!hazir(Tablolar::Katalog)) return;
  aramada_secildi = false;
  if (!pencere_ac(Pencere::bar_arama, this)) return;
  if (!aramada_secildi) return;
  if (aranan_kayda_git) aranan_kayda_git();
  pencere_ac(Pencere::bar_kart, this);
}

void Tbar_menu_F::opluBarkodYazdr1Click() {
  if (!hazir(Tablolar::Katalog)) return;
  pencere_ac(Pencere::rbc_lst, this);
}

void Tbar_menu_F::ExceldenBarkodNumaralarAl1Click() {
  if (!hazir(Tablolar::Katalog)) return;
  excel_girisini_ac(this);
}

void Tbar_menu_F::IsyeriKaydi1Click() {
  if (!hazir(Tablolar::Isyerleri)) return;
  if (isyeri_formu) isyeri_formu(this);
}

void Tbar_menu_F::CalisilanIsyeri1Click() {
  if (!hazir(Tablolar::Isyerleri)) return;
  if (isyeri_secimi) isyeri_secimi(this);
}

void Tbar_menu_F::SifrelemeAyarlari1Click() {
  if (!hazir(Tablolar::Ayarlar)) return;
  pencere_ac(Pencere::s_ayar, this);
}
// Printer settings open without any table check, as do the session, user control and about
// commands below.
void Tbar_menu_F::YaziciAyarlari1Click() {
  pencere_ac(Pencere::yazici_ayar, this);
}
void Tbar_menu_F::YedeklemeAyarlari1Click() {
  if (!hazir(Tablolar::Ayarlar)) return;
  pencere_ac(Pencere::y_ayar, this);
}
void Tbar_menu_F::OturumAc1Click() {
  pencere_ac(Pencere::oturum, this);
}
void Tbar_menu_F::KullaniciKontrol1Click() {
  pencere_ac(Pencere::sifre, this);
}
void Tbar_menu_F::ProgramHakkinda1Click() {
  pencere_ac(Pencere::program_hakkinda, this);
}
// Reached from both the language button and the menu item, so both need the settings table.
void Tbar_menu_F::oxButton_LNG_SecClick() {
  if (!hazir(Tablolar::Ayarlar)) return;
  pencere_ac(Pencere::lang_sec, this);
}

// Hides Barkod Bul the first time the menu opens on an empty barcode table; nothing here shows it
// again, even after records are added.
void Tbar_menu_F::Dizayn1Popup() {
  if (barkod_bul_gizlendi_) return;
  if (barkod_tablosu_bos && barkod_tablosu_bos()) {
    DizaynBul1->setVisible(false);
    barkod_bul_gizlendi_ = true;
  }
}
