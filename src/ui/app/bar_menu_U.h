#pragma once
// The main window: a launcher with a menu and picture buttons. Its show handler runs the
// start-up sequence; its activation handler checks the general settings and the backup due date.

#include <QColor>
#include <QMainWindow>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;

// " ZENTORIKA KARTELON v5.01.02      [ KENDİ BARKODUNU TASARLA, ... ] "
QString ana_pencere_basligi();

// The product web site (without scheme) and its training videos page.
inline const QString urun_web_adresi = QStringLiteral("www.kartelon.example");
inline const QString egitim_videolari_yolu = QStringLiteral("egitim-videolari/");

// Opens a web address (without scheme) in the desktop's browser; says so when it cannot.
bool internete_baglanim_talebi(const QString& adres);

// The two background colours of the main window (stored colour values, 0x00BBGGRR).
inline constexpr unsigned buyuk_pencere_rengi = 16773087;
inline constexpr unsigned normal_pencere_rengi = 9199360;
// The captions' colour on the wide window's pale background (white on the normal one).
inline const QColor buyuk_pencere_yazi_rengi = QColor(0x00, 0x2A, 0x55);
QColor tcolor(unsigned deger);

class Tbar_menu_F final : public QMainWindow {
 public:
  explicit Tbar_menu_F(QWidget* sahip = nullptr);
  ~Tbar_menu_F() override;

  // Menu.
  QMenu* Dizayn1;
  QAction* DizaynKaydi1;
  QAction* DizaynBul1;
  QAction* opluBarkodYazdr1;
  QAction* ExceldenBarkodNumaralarAl1;
  QMenu* Isyeri1;
  QAction* IsyeriKaydi1;
  QAction* CalisilanIsyeri1;
  QMenu* Ayarlar1;
  QAction* SifrelemeAyarlari1;
  QAction* YaziciAyarlari1;
  QAction* AyarlarAyirici1;
  QAction* YedeklemeAyarlari1;
  QAction* TumMenuleriGoster1;  // "Tüm Menüleri Göster": the menus built hidden, remembered
  QAction* DilSecimi1;          // "&Dil Seçimi": the language choice, as the flag button
  QMenu* Kullanici1;
  QAction* OturumAc1;
  QAction* KullaniciKontrol1;
  QAction* KullaniciKaydi1;
  QMenu* Hakkinda1;
  QAction* ProgramHakkinda1;
  QAction* WebSitesi1;
  QMenu* menuWEB;
  QAction* Cikis1;
  QAction* Cikis;  // Esc

  // Picture buttons, the picture and the labels.
  QLabel* Image1;
  QPushButton* oxButton1;
  QPushButton* oxButton2;
  QPushButton* oxButton3;
  QPushButton* oxButton4;
  QPushButton* oxButton5;
  QPushButton* oxButton8;
  QWidget* panel_LNG;             // the flag button's panel, top right
  QPushButton* oxButton_LNG_Sec;  // the current language's flag; opens the language choice
  QLabel* Label1;
  QLabel* isyeri_adi_etiketi;  // the working company

  // The session lock of the menu; `sifre_aktif` is "ACILISTA_SIFRELEMEAKTIF".
  void menu_kilit(bool sifre_aktif);
  void menu_kilit();  // reads "ACILISTA_SIFRELEMEAKTIF" through acilista_sifre_aktif
  // Whether `OturumAc1` reads "&Oturumu Kapat" (the session is open, or the lock has not run).
  bool oturum_acik() const;
  std::function<bool()> acilista_sifre_aktif;
  // The flag picture of the language button (hidden) for a language code.
  void dil_dugmesini_ayarla(const QString& dil_kodu);
  void isyeri_adini_goster(const QString& ad);
  // Shows or hides the menus the program builds hidden ("&İşyeri", "&Kullanıcı", "&Şifreleme
  // Ayarları", "&Yazıcı Ayarları") and remembers the choice in the user's settings. "&Kullanıcı"
  // shows whatever the choice while a password is active: it holds the way into the session.
  void tum_menuleri_goster(bool goster);

  // Commands.
  void DizaynKaydi1Click();
  void DizaynBul1Click();
  void opluBarkodYazdr1Click();
  void ExceldenBarkodNumaralarAl1Click();
  void IsyeriKaydi1Click();
  void CalisilanIsyeri1Click();
  void SifrelemeAyarlari1Click();
  void YaziciAyarlari1Click();
  void YedeklemeAyarlari1Click();
  void OturumAc1Click();
  void KullaniciKontrol1Click();
  void ProgramHakkinda1Click();
  void oxButton_LNG_SecClick();
  void Dizayn1Popup();  // before the "Barkod" menu shows its items

  // The start-up sequence and the activation check; the program entry supplies them, so a test
  // can build the window without running them.
  std::function<void(Tbar_menu_F&)> FormShow;
  std::function<void(Tbar_menu_F&)> FormActivate;
  std::function<void(Tbar_menu_F&)> FormDeactivate;  // another window became the active one
  // The tables a command's window works on. `tablolar_hazir` says whether they are open and,
  // when they are not (the start-up stopped on an error), tells the user why the window does not
  // open; a window on closed tables would only look empty. Unset: always ready.
  enum class Tablolar { Katalog, Isyerleri, Ayarlar };
  std::function<bool(Tablolar)> tablolar_hazir;
  // Whether the active company's barcode table is empty ("Barkod Bul" hides itself then).
  std::function<bool()> barkod_tablosu_bos;
  // After the search dialog closed with a record chosen: move the barcode table to it.
  std::function<void()> aranan_kayda_git;
  // Windows of this shell (company forms), set by the program entry.
  std::function<void(QWidget*)> isyeri_formu;
  std::function<void(QWidget*)> isyeri_secimi;

  bool acilis_calisti() const { return acilis_calisti_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void bilesenleri_kur();
  void menuyu_kur();
  void kullanici_menusunu_goster();
  bool hazir(Tablolar t) const { return !tablolar_hazir || tablolar_hazir(t); }
  bool sifre_aktif_ = false;
  bool acilis_calisti_ = false;
  bool barkod_bul_gizlendi_ = false;
};
