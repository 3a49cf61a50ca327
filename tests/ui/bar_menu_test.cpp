// The main window: menu captions and visibility, the session lock, colours and commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "gecici_ayarlar.h"
#include "scripted_prompter.h"
#include "store/bayraklar.h"
#include "store/tarih.h"
#include "ui/app/bar_menu_U.h"
#include "ui/app/masaustu.h"
#include "ui/app/pencere_kayitlari.h"

namespace {

// Collects the captions of a menu's visible actions in menu order, skipping separators, so a test
// compares only what a user sees when the menu drops down.
QStringList gorunen(const QMenu* m) {
  QStringList out;
  for (QAction* a : m->actions())
    if (a->isVisible() && !a->isSeparator()) out << a->text();
  return out;
}

// Registers a recording opener for `p` and removes it afterwards.
struct SahtePencere {
  // The window kind this fake opener answers for; the constructor registers the opener under it
  // and the destructor registers nullptr to remove it again.
  Pencere p;
  // Counts calls to the opener, so a test can check how many commands reached this window.
  int acildi = 0;
  // Optional hook run inside the opener after the count goes up, so a test can read or set global
  // state at the moment the window counts as open.
  std::function<void()> icinde;
  explicit SahtePencere(Pencere pp) : p(pp) {
    // The lambda captures this, so the registration must not outlive the object; the destructor
    // removes it before the object is gone.
    pencere_kaydet(p, [this](QWidget*) {
      ++acildi;
      if (icinde) icinde();
    });
  }
  ~SahtePencere() { pencere_kaydet(p, nullptr); }
};

}  // namespace

// With fresh settings, only four top-level menus show, but the hidden menus still hold their
// items, and the window starts at 935 by 474.
TEST(BarMenu, MenuCaptionsAndWhatIsHidden) {
  GeciciAyarlar ayarlar;
  Tbar_menu_F f;
  QStringList ust;
  for (QAction* a : f.menuBar()->actions())
    if (a->isVisible()) ust << a->text();
  EXPECT_EQ(ust, (QStringList{"Barkod", "&Ayarlar", "&Hakkında", "Çı&kış"}));
  EXPECT_EQ(gorunen(f.Dizayn1),
            (QStringList{"Barkod Yazdırma Formu", "Barkod Bul", "Toplu Barkod Yazdır",
                         "Excelden Barkod Numaraları Al"}));
  EXPECT_EQ(gorunen(f.Ayarlar1),
            (QStringList{"&Yedekleme Sistemi", "&Dil Seçimi", "Tüm Menüleri Göster"}));
  EXPECT_FALSE(f.TumMenuleriGoster1->isChecked());
  // The separator in the settings menu stays hidden while "show all menus" is off.
  EXPECT_FALSE(f.AyarlarAyirici1->isVisible());
  EXPECT_EQ(gorunen(f.Isyeri1), (QStringList{"&İşyeri Kaydı", "&Çalışılan İşyeri"}));
  EXPECT_FALSE(f.Isyeri1->menuAction()->isVisible());
  EXPECT_EQ(gorunen(f.Kullanici1),
            (QStringList{"&Oturumu Kapat", "Kullanıcı K&ontrol", "Kullanıcı K&aydı"}));
  EXPECT_FALSE(f.Kullanici1->menuAction()->isVisible());
  EXPECT_FALSE(f.menuWEB->menuAction()->isVisible());
  EXPECT_EQ(gorunen(f.Hakkinda1).first(), "&Program Hakkında");
  EXPECT_EQ(f.size(), QSize(935, 474));
  EXPECT_FALSE(f.panel_LNG->isHidden()) << "the flag button is in sight";
}

// Three windows are built one after another under the same settings, so each one reads the checked
// state that the one before it wrote.
TEST(BarMenu, ShowAllMenusShowsTheHiddenOnesAndIsRememberedAcrossARestart) {
  GeciciAyarlar ayarlar;
  auto ust = [](Tbar_menu_F& f) {
    QStringList out;
    for (QAction* a : f.menuBar()->actions())
      if (a->isVisible()) out << a->text();
    return out;
  };
  const QStringList gizli{"Barkod", "&Ayarlar", "&Hakkında", "Çı&kış"};
  const QStringList hepsi{"Barkod", "&İşyeri", "&Ayarlar", "&Kullanıcı", "&Hakkında", "Çı&kış"};
  {
    Tbar_menu_F f;
    EXPECT_EQ(ust(f), gizli);
    // trigger() flips a checkable action and emits its signals, so the menus update as they would
    // after a real click.
    f.TumMenuleriGoster1->trigger();  // as a click on the check item does
    EXPECT_TRUE(f.TumMenuleriGoster1->isChecked());
    EXPECT_EQ(ust(f), hepsi);
    EXPECT_EQ(gorunen(f.Ayarlar1),
              (QStringList{"&Şifreleme Ayarları", "&Yazıcı Ayarları", "&Yedekleme Sistemi",
                           "&Dil Seçimi", "Tüm Menüleri Göster"}));
    EXPECT_TRUE(f.AyarlarAyirici1->isVisible());
  }
  {
    // Built only after the first window is destroyed, so its checked state can come only from the
    // stored settings.
    Tbar_menu_F f;  // the program started again
    EXPECT_TRUE(f.TumMenuleriGoster1->isChecked());
    EXPECT_EQ(ust(f), hepsi);
    f.TumMenuleriGoster1->trigger();
    EXPECT_EQ(ust(f), gizli);
    EXPECT_EQ(gorunen(f.Ayarlar1),
              (QStringList{"&Yedekleme Sistemi", "&Dil Seçimi", "Tüm Menüleri Göster"}));
  }
  // A third window confirms that unchecking is stored too.
  Tbar_menu_F f;
  EXPECT_FALSE(f.TumMenuleriGoster1->isChecked());
  EXPECT_EQ(ust(f), gizli);
}

TEST(BarMenu, CaptionAndDate) {
  EXPECT_EQ(ana_pencere_basligi(),
            " ZENTORIKA KARTELON v5.01.02      [ KENDİ BARKODUNU TASARLA, ÜRÜNLERİNE BARKOD "
            "ETİKETİ YAPIŞTIR ] ");
  // Month and day are zero padded, so 5 January 2024 gives "20240105" and not "202415".
  EXPECT_EQ(tarihi_yil_ay_gun_dondur(QDate(2024, 1, 5)), "20240105");
  EXPECT_EQ(tarihi_yil_ay_gun_dondur(QDate(1999, 12, 31)), "19991231");
}

// The rows place the colour switch between widths 940 and 941 and between heights 480 and 481: 940
// by 480 stays dark blue, while 941 by 474 or 935 by 481 turns pale.
TEST(BarMenu, ResizeColours) {
  Tbar_menu_F f;
  f.show();
  const struct {
    QSize boyut;
    QColor renk;
  } satirlar[] = {
      {{935, 474}, QColor(0x00, 0x5F, 0x8C)},  // 9199360
      {{941, 474}, QColor(0xDF, 0xEF, 0xFF)},  // 16773087
      {{935, 481}, QColor(0xDF, 0xEF, 0xFF)},
      {{940, 480}, QColor(0x00, 0x5F, 0x8C)},
  };
  for (const auto& s : satirlar) {
    f.resize(s.boyut);
    // The width is streamed on failure because it tells the rows apart.
    EXPECT_EQ(f.centralWidget()->palette().color(QPalette::Window), s.renk) << s.boyut.width();
  }
}

// The captions stay readable on both background colours: white on the dark blue, dark on the
// pale colour of the wide window (contrast ratio by WCAG 2.x, at least 4.5 for normal text).
TEST(BarMenu, CaptionsAreReadableOnBothBackgrounds) {
  // Relative luminance: each channel is scaled to 0..1, linearised, then weighted, green most
  // heavily.
  const auto parlaklik = [](const QColor& c) {
    const auto kanal = [](double v) {
      v /= 255.0;
      // Values at or below 0.03928 use the linear segment; 255 gives 1.0 and
      // ((1.0+0.055)/1.055)^2.4 = 1, so white has luminance 1.
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(c.red()) + 0.7152 * kanal(c.green()) + 0.0722 * kanal(c.blue());
  };
  const auto karsitlik = [&](const QColor& a, const QColor& b) {
    const double la = parlaklik(a), lb = parlaklik(b);
    // Taking the max and min makes the argument order irrelevant; white against black gives
    // (1+0.05)/(0+0.05) = 21, the highest possible ratio.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
  };
  Tbar_menu_F f;
  f.show();
  // 935 by 474 gives the dark blue background, while 1200 by 700 is past both thresholds and gives
  // the pale one.
  for (const QSize boyut : {QSize(935, 474), QSize(1200, 700)}) {
    f.resize(boyut);
    const QColor zemin = f.centralWidget()->palette().color(QPalette::Window);
    for (const QLabel* l : {f.isyeri_adi_etiketi, f.Label1})
      EXPECT_GE(karsitlik(l->palette().color(QPalette::WindowText), zemin), 4.5)
          << l->objectName().toStdString() << " at " << boyut.width();
    EXPECT_GE(karsitlik(f.Label1->palette().color(QPalette::Link), zemin), 4.5) << boyut.width();
  }
}

// A web page the desktop cannot open is reported with its address, not dropped.
TEST(BarMenu, AWebPageThatDoesNotOpenIsReported) {
  ScriptedPrompter sp;
  Tbar_menu_F f;
  f.show();
  QList<QUrl> acilan;
  // The previous opener is restored right after the click, before any ASSERT can return early, so
  // later tests never keep this fake.
  const auto onceki = masaustu_acici();
  masaustu_acici() = [&](const QUrl& u) {
    acilan << u;
    // Returning false stands for the desktop failing to open the address.
    return false;
  };
  QTest::mouseClick(f.oxButton5, Qt::LeftButton);
  masaustu_acici() = onceki;
  ASSERT_EQ(acilan.size(), 1);
  EXPECT_EQ(acilan[0].toString(), "http://www.kartelon.example/egitim-videolari/");
  ASSERT_EQ(sp.shown.size(), 1u);
  EXPECT_EQ(sp.last().icon, PromptIcon::Warning);
  // The message puts a \r between the fixed text and the address.
  EXPECT_TRUE(sp.last().text.startsWith("Web sayfası açılamadı:\rhttp://www.kartelon.example/"))
      << sp.last().text.toStdString();
}

// Columns: whether the password is active, the session caption before, whether the password
// settings are open, whether the menus end up locked, the caption after, and whether the session
// item stays enabled.
TEST(BarMenu, SessionLockTable) {
  const struct {
    bool sifre_aktif;
    const char* once;
    bool ayar_acik;
    bool kilitli;
    const char* sonra;
    bool oturum_etkin;
  } satirlar[] = {
      {true, "&Oturumu Kapat", false, true, "&Oturumu Aç", true},
      {true, "&Oturumu Aç", true, true, "&Oturumu Aç", true},
      {true, "&Oturumu Aç", false, false, "&Oturumu Kapat", true},
      {false, "&Oturumu Kapat", false, false, "&Oturumu Aç", false},
      {false, "&Oturumu Aç", true, false, "&Oturumu Aç", false},
  };
  // Row one locks and flips the caption to "Aç". Row two stays locked because the settings are
  // open. Row three unlocks and flips back to "Kapat". Without a password nothing locks and the
  // session item is disabled, though "Kapat" still turns into "Aç".
  for (const auto& s : satirlar) {
    SCOPED_TRACE(std::string(s.once) + (s.sifre_aktif ? " active" : " inactive"));
    Tbar_menu_F f;
    f.OturumAc1->setText(s.once);
    // The global flag is set only around the call and cleared right after, so the next row and
    // later tests start with it false.
    sifre_ayar_acik = s.ayar_acik;
    f.menu_kilit(s.sifre_aktif);
    sifre_ayar_acik = false;
    // (The hidden "&İşyeri" menu is locked alike; a hidden action always reads as disabled.)
    for (QAction* a : {f.Dizayn1->menuAction(), f.Ayarlar1->menuAction(), f.Hakkinda1->menuAction(),
                       f.KullaniciKaydi1, f.KullaniciKontrol1})
      EXPECT_EQ(a->isEnabled(), !s.kilitli) << a->text().toStdString();
    EXPECT_EQ(f.isyeri_adi_etiketi->isEnabled(), !s.kilitli);
    EXPECT_EQ(f.OturumAc1->text(), s.sonra);
    EXPECT_EQ(f.OturumAc1->isEnabled(), s.oturum_etkin);
    EXPECT_TRUE(f.oxButton1->isEnabled());  // picture buttons are not locked
  }
}

// Each window can be reached from a picture button and from a menu item, so each opener is
// expected to be called twice.
TEST(BarMenu, CommandsOpenRegisteredWindows) {
  Tbar_menu_F f;
  SahtePencere kart(Pencere::bar_kart), liste(Pencere::rbc_lst);
  f.oxButton1->click();
  f.DizaynKaydi1->trigger();
  f.oxButton2->click();
  f.opluBarkodYazdr1->trigger();
  EXPECT_EQ(kart.acildi, 2);
  EXPECT_EQ(liste.acildi, 2);
  // Without a registered window a command does nothing.
  f.YedeklemeAyarlari1->trigger();
}

TEST(BarMenu, ExcelEntrySetsItsFlagOnlyWhileTheCardIsOpen) {
  Tbar_menu_F f;
  SahtePencere kart(Pencere::bar_kart);
  bool icerde = false;
  // Reads the flag from inside the opener, the only moment it is expected to be true.
  kart.icinde = [&] { icerde = excel_giris_modu; };
  f.oxButton4->click();
  EXPECT_EQ(kart.acildi, 1);
  EXPECT_TRUE(icerde);
  EXPECT_FALSE(excel_giris_modu);
  // With the card already open the command does nothing.
  kart_acik = true;
  f.ExceldenBarkodNumaralarAl1->trigger();
  kart_acik = false;
  EXPECT_EQ(kart.acildi, 1);
}

TEST(BarMenu, SearchOpensTheCardOnlyWhenARecordWasChosen) {
  Tbar_menu_F f;
  SahtePencere arama(Pencere::bar_arama), kart(Pencere::bar_kart);
  int gidildi = 0;
  // Counts jumps to the chosen record; the jump is expected only after the search reports a
  // choice.
  f.aranan_kayda_git = [&] { ++gidildi; };
  f.oxButton3->click();
  EXPECT_EQ(kart.acildi, 0);
  // The search opener marks a record as chosen, so the next search both jumps to it and opens the
  // card.
  arama.icinde = [] { aramada_secildi = true; };
  f.DizaynBul1->trigger();
  EXPECT_EQ(gidildi, 1);
  EXPECT_EQ(kart.acildi, 1);
  // Resets the global so later searches start with nothing chosen.
  aramada_secildi = false;
}

// Once the catalogue is seen empty, the find item stays hidden even after the table has rows
// again.
TEST(BarMenu, FindItemHidesForGoodWhenTheCatalogueIsEmpty) {
  Tbar_menu_F f;
  bool bos = false;
  f.barkod_tablosu_bos = [&] { return bos; };
  f.Dizayn1Popup();
  EXPECT_TRUE(f.DizaynBul1->isVisible());
  bos = true;
  f.Dizayn1Popup();
  EXPECT_FALSE(f.DizaynBul1->isVisible());
  bos = false;
  f.Dizayn1Popup();
  EXPECT_FALSE(f.DizaynBul1->isVisible());
}

TEST(BarMenu, ExitClosesTheWindow) {
  // Each pass builds a new window and closes it by one of three routes: a menu item, a picture
  // button and a second action.
  for (int yol = 0; yol < 3; ++yol) {
    Tbar_menu_F f;
    f.show();
    if (yol == 0) f.Cikis1->trigger();
    if (yol == 1) f.oxButton8->click();
    if (yol == 2) f.Cikis->trigger();
    EXPECT_FALSE(f.isVisible()) << yol;
  }
}

// When the main window closes while a box is open (the program closing itself after the
// upgrade's messages, or an automatic backup that came due), the program must not stay behind
// unseen with its data lock: it ends once the box is answered.
TEST(BarMenu, ClosingWhileABoxIsOpenEndsTheProgramOnceItIsAnswered) {
  // The close is queued from inside the outer callback, so it runs while the box's exec() loop is
  // spinning, the case the test is about.
  Tbar_menu_F f;
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  bool cevaplandi = false, kutu_acikken_bitti = false;
  QTimer::singleShot(0, &f, [&] {
    // The program's own close arrives while the box runs its loop, as the upgrade's does.
    QTimer::singleShot(0, &f, &QWidget::close);
    QMessageBox kutu(QMessageBox::Information, "Bilgi", "Yeni alanlar eklendi.", QMessageBox::Ok,
                     &f);
    // After 300 ms the box should still be open with the main window already hidden; clicking OK
    // then ends the box's loop.
    QTimer::singleShot(300, &kutu, [&] {
      kutu_acikken_bitti = !kutu.isVisible();
      EXPECT_FALSE(f.isVisible()) << "the main window is closed behind the box";
      QTest::mouseClick(kutu.button(QMessageBox::Ok), Qt::LeftButton);
    });
    kutu.exec();
    cevaplandi = true;
  });
  // A guard that exits with 7 after ten seconds, so a program that never quits fails the test
  // instead of hanging it.
  QTimer guvenlik;
  guvenlik.setSingleShot(true);
  QObject::connect(&guvenlik, &QTimer::timeout, [] { QCoreApplication::exit(7); });
  guvenlik.start(10000);
  // A normal quit after the last window closes returns 0; the guard's exit returns 7.
  EXPECT_EQ(QApplication::exec(), 0) << "the program kept running after the box was answered";
  EXPECT_TRUE(cevaplandi);
  EXPECT_FALSE(kutu_acikken_bitti) << "the box stays until it is answered";
}

TEST(BarMenu, ShowRunsTheStartUpOnce) {
  Tbar_menu_F f;
  int acilis = 0;
  // The start-up hook is replaced before the first show, so every run of it is counted.
  f.FormShow = [&](Tbar_menu_F&) { ++acilis; };
  f.show();
  QCoreApplication::processEvents();
  f.hide();
  // Showing again after a hide must not run the start-up a second time.
  f.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(acilis, 1);
  EXPECT_TRUE(f.acilis_calisti());
}
