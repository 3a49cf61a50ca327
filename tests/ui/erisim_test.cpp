// The password prompt, the recovery question, the password settings, the session command and
// the language choice, driven through their controls on a program folder of their own.
#include "ui/access/erisim.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "gecici_ayarlar.h"
#include "i18n/mesajlar.h"
#include "kurulum.h"
#include "scripted_prompter.h"
#include "store/bayraklar.h"
#include "store/sifre_kurallari.h"
#include "store/sifre_ozeti.h"
#include "ui/access/lang_sec_U.h"
#include "ui/access/p_soru_U.h"
#include "ui/access/s_ayar_U.h"
#include "ui/access/sifre_U.h"
#include "ui/app/bar_menu_U.h"
#include "ui/app/pencere_kayitlari.h"
#include "ui/widgets/bound_controls.h"

namespace {

// Runs `eylem` on the modal dialog the next exec() shows (with `sart`, only when there is one).
// A dialog still open five seconds later is closed, so a test that went wrong fails instead of
// hanging.
void modalda(std::function<void(QWidget*)> eylem, bool sart = false) {
  QTimer::singleShot(0, [eylem, sart] {
    QPointer<QWidget> w = QApplication::activeModalWidget();
    if (!w) {
      if (!sart) ADD_FAILURE() << "no modal dialog";
      return;
    }
    QTimer::singleShot(5000, w, [w] { w->close(); });
    eylem(w);
  });
}

// Types `metin` into the box key by key, Turkish letters included (QTest::keyClicks takes
// Latin-1 only).
void yaz(QLineEdit* kutu, const QString& metin) {
  kutu->setFocus();
  for (const QChar c : metin)
    QTest::sendKeyEvent(QTest::Click, kutu, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A key pressed on the window as a user would, so the window's shortcuts see it.
void tus(QWidget& pencere, Qt::Key tus) {
  pencere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
  QTest::keyClick(pencere.windowHandle(), tus);
}

// Opens `menu` from the menu bar and clicks `eylem` in it, with the mouse, as a user does.
void menuden_sec(Tbar_menu_F& ana, QMenu* menu, QAction* eylem) {
  QMenuBar* cubuk = ana.menuBar();
  ASSERT_TRUE(menu->menuAction()->isVisible()) << menu->title().toStdString();
  const QRect yer = cubuk->actionGeometry(menu->menuAction());
  ASSERT_TRUE(yer.isValid());
  QTest::mouseClick(cubuk, Qt::LeftButton, {}, yer.center());
  ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000))
      << menu->title().toStdString() << " did not open";
  const QRect satir = menu->actionGeometry(eylem);
  ASSERT_TRUE(satir.isValid()) << eylem->text().toStdString();
  QTest::mouseClick(menu, Qt::LeftButton, {}, satir.center());
}

class Erisim : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
    FormActivate(*k.d, k.p(), QDateTime::currentDateTime());  // the general settings record
    ana.setWindowTitle(ana_pencere_basligi());
    ana.acilista_sifre_aktif = [this] { return sifre_aktif(*k.d); };
    k.d->menu_kilit = [this] { ana.menu_kilit(); };
    erisim_pencerelerini_kaydet();
    sp.shown.clear();
  }
  void TearDown() override {
    for (Pencere p : {Pencere::s_ayar, Pencere::sifre, Pencere::oturum, Pencere::lang_sec})
      pencere_kaydet(p, nullptr);
    sifre_dogru = cevap_dogru = sifre_ayar_acik = false;
    mesajlari_sifirla();
  }

  // Stores the password settings as an earlier save of the settings form left them.
  void sifre_koy(bool aktif, const QString& sifre, const QString& soru, const QString& cevap) {
    Dataset& g = k.d->g_ayar;
    g.Edit();
    g.FieldByName("ACILISTA_SIFRELEMEAKTIF").setAsBoolean(aktif);
    g.FieldByName("PWD").setAsString(sifre);
    g.FieldByName("PWDSORU").setAsString(soru);
    g.FieldByName("PWDCEVAP").setAsString(cevap);
    g.Post();
  }
  QString alan(const char* ad) { return k.d->g_ayar.FieldByName(ad).AsString(); }
  bool menuler_acik() {
    for (QAction* a : {ana.Dizayn1->menuAction(), ana.Ayarlar1->menuAction(),
                       ana.Hakkinda1->menuAction(), ana.KullaniciKaydi1, ana.KullaniciKontrol1})
      if (!a->isEnabled()) return false;
    return true;
  }

  ScriptedPrompter sp;
  GeciciAyarlar ayarlar;  // "Tüm Menüleri Göster" starts off
  Kurulum k;
  Tbar_menu_F ana;
};

TEST_F(Erisim, PromptRightAndWrongPasswords) {
  sifre_koy(true, "Gizli1", "Kedimin adı?", "kedi");
  struct Case {
    const char* kullanici;
    const char* parola;
    bool dogru;
    bool uyari;  // message 2410
  };
  const Case cases[] = {
      {"Yönetici", "Gizli1", true, false},  {"Yönetici", "gizli1", false, true},
      {"Yönetici", "GIZLI1", false, true},  {"Yönetici", "", false, true},
      {"Yönetici", "Gizli12", false, true}, {"Misafir", "Gizli1", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kullanici) + " / " + c.parola);
    sp.shown.clear();
    sifre_dogru = !c.dogru;  // the prompt resets it on show
    Tsifre_F f(&ana);
    f.show();
    EXPECT_EQ(f.windowTitle(), ana.windowTitle());
    EXPECT_EQ(f.focusWidget(), f.Edit1);
    EXPECT_EQ(f.Edit1->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f.Edit1->maxLength(), 10);
    f.ComboBox1->setCurrentText(c.kullanici);
    EXPECT_EQ(f.kurtarma_dugmesi->isVisibleTo(&f), QString(c.kullanici) == "Yönetici");
    yaz(f.Edit1, c.parola);
    QTest::mouseClick(f.tamam_dugmesi, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible()) << "the prompt closes in every case";
    EXPECT_EQ(sifre_dogru, c.dogru);
    if (c.uyari) {
      ASSERT_EQ(sp.shown.size(), 1u);
      EXPECT_EQ(sp.last().caption, "Uyarı");
      EXPECT_EQ(sp.last().icon, PromptIcon::Warning);
      EXPECT_EQ(sp.last().text, "Parola Geçersiz!");
    } else {
      EXPECT_TRUE(sp.shown.empty());
    }
  }

  // Cancel leaves the flag false; the fixed user cannot be changed.
  Tsifre_F f(&ana);
  f.kullaniciyi_sabitle();
  f.show();
  EXPECT_FALSE(f.ComboBox1->isEnabled());
  EXPECT_EQ(f.ComboBox1->currentText(), "Yönetici");
  yaz(f.Edit1, "Gizli1");
  QTest::mouseClick(f.iptal_dugmesi, Qt::LeftButton);
  EXPECT_FALSE(sifre_dogru);
}

TEST_F(Erisim, RecoveryWithoutAStoredPasswordTellsWhereToSetIt) {
  Tsifre_F f(&ana);
  f.show();
  int acildi = 0;
  f.kurtarma_penceresi = [&](QWidget*) { ++acildi; };
  QTest::mouseClick(f.kurtarma_dugmesi, Qt::LeftButton);
  EXPECT_EQ(acildi, 0);
  ASSERT_EQ(sp.shown.size(), 1u);
  EXPECT_EQ(sp.last().caption, "Bilgi");
  EXPECT_EQ(sp.last().icon, PromptIcon::Information);
  EXPECT_EQ(sp.last().text, mesaj(2411));
  EXPECT_TRUE(sp.last().text.startsWith("Henüz Yönetici Şifrenizi Girmediniz!"));
  EXPECT_FALSE(f.isVisible());
}

TEST_F(Erisim, WrongRecoveryAnswerClosesBothDialogs) {
  sifre_koy(true, "Gizli1", "Kedimin adı?", "kedi");
  Tsifre_F f(&ana);
  f.show();
  modalda([](QWidget* w) {
    auto* soru = dynamic_cast<Tp_soru_F*>(w);
    ASSERT_NE(soru, nullptr);
    EXPECT_EQ(soru->soru_kutusu->text(), "Kedimin adı?");
    EXPECT_TRUE(soru->soru_kutusu->isReadOnly());
    EXPECT_EQ(soru->focusWidget(), soru->cevap_kutusu);
    yaz(soru->cevap_kutusu, "köpek");
    QTest::mouseClick(soru->tamam_dugmesi, Qt::LeftButton);
  });
  QTest::mouseClick(f.kurtarma_dugmesi, Qt::LeftButton);
  ASSERT_EQ(sp.shown.size(), 1u);
  EXPECT_EQ(sp.last().caption, "Uyarı");
  EXPECT_EQ(sp.last().icon, PromptIcon::Error);
  EXPECT_EQ(sp.last().text, "Yanlış Cevap");
  EXPECT_FALSE(cevap_dogru);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(sifre_dogrula(*k.d, "Gizli1")) << "nothing changed";
}

TEST_F(Erisim, RightRecoveryAnswerSetsANewPasswordAndKeepsThePromptOpen) {
  sifre_koy(true, "Gizli1", "Kedimin adı?", "kedi");
  Tsifre_F f(&ana);
  f.show();
  modalda([this](QWidget* w) {
    auto* soru = dynamic_cast<Tp_soru_F*>(w);
    ASSERT_NE(soru, nullptr);
    EXPECT_FALSE(soru->yeni_sifre_gorunur());
    yaz(soru->cevap_kutusu, "KEDİ");  // typed in capitals
    EXPECT_EQ(soru->cevap_kutusu->text(), "kedi") << "typed letters become lower case";
    QTest::mouseClick(soru->tamam_dugmesi, Qt::LeftButton);
    EXPECT_TRUE(sp.shown.empty()) << sp.texts().join(" | ").toStdString();
    ASSERT_TRUE(soru->isVisible());
    EXPECT_TRUE(soru->yeni_sifre_gorunur());
    EXPECT_EQ(soru->focusWidget(), soru->yeni_sifre_kutusu);
    // The new entries are checked like the settings form's.
    yaz(soru->yeni_sifre_kutusu, "Yeni9");
    yaz(soru->tekrar_kutusu, "yeni9");
    QTest::mouseClick(soru->tamam_dugmesi, Qt::LeftButton);
    ASSERT_EQ(sp.shown.size(), 1u);
    EXPECT_EQ(sp.last().text, mesaj(2431));
    EXPECT_TRUE(soru->isVisible());
    soru->tekrar_kutusu->clear();
    yaz(soru->tekrar_kutusu, "Yeni9");
    QTest::mouseClick(soru->tamam_dugmesi, Qt::LeftButton);
    EXPECT_FALSE(soru->isVisible());
  });
  QTest::mouseClick(f.kurtarma_dugmesi, Qt::LeftButton);
  ASSERT_EQ(sp.shown.size(), 2u);
  EXPECT_EQ(sp.last().caption, "Bilgi");
  EXPECT_EQ(sp.last().icon, PromptIcon::Information);
  EXPECT_FALSE(sp.last().text.contains("Gizli1")) << "the old password is never shown";
  EXPECT_TRUE(cevap_dogru);
  ASSERT_TRUE(f.isVisible()) << "the prompt stays for the new password";
  EXPECT_EQ(f.focusWidget(), f.Edit1);

  yaz(f.Edit1, "Yeni9");
  QTest::mouseClick(f.tamam_dugmesi, Qt::LeftButton);
  EXPECT_TRUE(sifre_dogru);
  EXPECT_FALSE(sifre_dogrula(*k.d, "Gizli1"));
  EXPECT_TRUE(ozet_mi(alan("PWD")));
}

TEST_F(Erisim, SettingsFormChecksWhatItSaves) {
  Ts_ayar_F f(&ana);
  f.show();
  EXPECT_TRUE(sifre_ayar_acik);
  EXPECT_EQ(f.windowTitle(), ana.windowTitle());
  for (QLineEdit* e : {f.PWD, f.PWDTEKRAR, f.PWDCEVAP}) {
    EXPECT_EQ(e->echoMode(), QLineEdit::Password) << e->objectName().toStdString();
    EXPECT_EQ(e->maxLength(), 10);
  }
  QTest::keyClick(f.ACILISTA_SIFRELEMEAKTIF, Qt::Key_Space);
  ASSERT_TRUE(f.ACILISTA_SIFRELEMEAKTIF->isChecked());

  struct Step {
    QLineEdit* kutu;  // typed into before saving
    const char* metin;
    int mesaj;  // refused with this message, focus on `odak`; 0: saved
    QLineEdit* odak;
  };
  const Step steps[] = {
      {nullptr, "", 2427, f.PWD},
      {f.PWD, "Abc123", 2428, f.PWDTEKRAR},
      {f.PWDTEKRAR, "abc123", 2429, f.PWDSORU},  // the question comes before the difference
      {f.PWDSORU, "İlk okulum?", 2430, f.PWDCEVAP},
      {f.PWDCEVAP, "ATATÜRK", 2431, f.PWDTEKRAR},  // the two entries differ in case
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.mesaj);
    if (s.kutu) yaz(s.kutu, s.metin);
    sp.shown.clear();
    tus(f, Qt::Key_F2);
    ASSERT_EQ(sp.shown.size(), 1u);
    EXPECT_EQ(sp.last().caption, "Uyarı");
    EXPECT_EQ(sp.last().text, mesaj(s.mesaj));
    EXPECT_EQ(f.focusWidget(), s.odak);
    EXPECT_TRUE(f.isVisible());
  }
  EXPECT_EQ(f.PWDCEVAP->text(), "atatürk") << "typed letters become lower case";

  // Matching entries save; the lock closes the session at once.
  f.PWDTEKRAR->clear();
  yaz(f.PWDTEKRAR, "Abc123");
  sp.shown.clear();
  QTest::mouseClick(f.kaydet_dugmesi, Qt::LeftButton);
  EXPECT_TRUE(sp.shown.empty()) << sp.texts().join(" | ").toStdString();
  EXPECT_EQ(k.d->g_ayar.State(), DatasetState::Browse);
  EXPECT_TRUE(ozet_mi(alan("PWD")));
  EXPECT_TRUE(ozet_mi(alan("PWDCEVAP")));
  EXPECT_EQ(alan("PWDTEKRAR"), "");
  EXPECT_EQ(alan("PWDSORU"), "İlk okulum?");
  EXPECT_TRUE(sifre_dogrula(*k.d, "Abc123"));
  EXPECT_TRUE(cevap_dogrula(*k.d, "ATATÜRK"));
  EXPECT_FALSE(menuler_acik());
  EXPECT_EQ(ana.OturumAc1->text(), "&Oturumu Aç");
  // What is stored is never shown: the boxes are empty and say a value is kept.
  for (QLineEdit* e : {f.PWD, f.PWDTEKRAR, f.PWDCEVAP}) EXPECT_EQ(e->text(), "");
  EXPECT_FALSE(f.PWD->placeholderText().isEmpty());
  EXPECT_FALSE(f.PWDCEVAP->placeholderText().isEmpty());

  // Another change without retyping the password keeps it.
  f.PWDSORU->clear();
  yaz(f.PWDSORU, "Yeni soru?");
  tus(f, Qt::Key_F2);
  EXPECT_TRUE(sp.shown.empty()) << sp.texts().join(" | ").toStdString();
  EXPECT_TRUE(sifre_dogrula(*k.d, "Abc123"));

  QTest::mouseClick(f.cikis_dugmesi, Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(sifre_ayar_acik);
}

TEST_F(Erisim, SettingsFormAsksBeforeClosingWithChanges) {
  Ts_ayar_F f(&ana);
  f.show();
  yaz(f.PWD, "abc");
  // Cancel keeps the form; Yes with a refused check keeps it too; No discards.
  sp.answers = {PromptButton::Cancel, PromptButton::Yes, PromptButton::No};
  for (int i = 0; i < 2; ++i) {
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible()) << i;
  }
  EXPECT_EQ(sp.shown[0].caption, "Soru");
  EXPECT_EQ(sp.shown[0].text, "Değişiklikleri Kaydetmek İster Misiniz?");
  EXPECT_EQ(sp.shown[0].buttons, PromptButton::Yes | PromptButton::No | PromptButton::Cancel);
  EXPECT_EQ(sp.shown[2].text, mesaj(2431)) << "Yes saved and the check refused";
  QTest::keyClick(&f, Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(sifre_ayar_acik);
  EXPECT_EQ(k.d->g_ayar.State(), DatasetState::Browse);
  EXPECT_EQ(alan("PWD"), "");
}

TEST_F(Erisim, SessionCommandAndLockWithThePasswordActive) {
  sifre_koy(true, "Gizli1", "Soru?", "cevap");
  ana.menu_kilit();  // as at the end of the start-up
  EXPECT_FALSE(menuler_acik());
  EXPECT_EQ(ana.OturumAc1->text(), "&Oturumu Aç");
  EXPECT_TRUE(ana.OturumAc1->isEnabled());

  // A wrong password leaves the session closed.
  modalda([](QWidget* w) {
    auto* f = dynamic_cast<Tsifre_F*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->ComboBox1->isEnabled());
    yaz(f->Edit1, "yanlis");
    QTest::mouseClick(f->tamam_dugmesi, Qt::LeftButton);
  });
  ana.OturumAc1->trigger();
  EXPECT_EQ(sp.texts(), QStringList{"Parola Geçersiz!"});
  EXPECT_FALSE(menuler_acik());

  // The right one opens it.
  modalda([](QWidget* w) {
    auto* f = dynamic_cast<Tsifre_F*>(w);
    ASSERT_NE(f, nullptr);
    yaz(f->Edit1, "Gizli1");
    QTest::mouseClick(f->tamam_dugmesi, Qt::LeftButton);
  });
  ana.OturumAc1->trigger();
  EXPECT_TRUE(menuler_acik());
  EXPECT_EQ(ana.OturumAc1->text(), "&Oturumu Kapat");

  // Closing needs no password.
  ana.OturumAc1->trigger();
  EXPECT_FALSE(menuler_acik());
  EXPECT_EQ(ana.OturumAc1->text(), "&Oturumu Aç");
  EXPECT_TRUE(ana.oxButton1->isEnabled()) << "picture buttons are not locked";
}

// The session command is the only way back into locked menus; with "Tüm Menüleri Göster" off it
// must still be in sight, and the option itself sits in a menu the lock disables.
TEST_F(Erisim, SessionOpensThroughTheMenusWhateverShowAllMenusSays) {
  sifre_koy(true, "Gizli1", "Soru?", "cevap");
  ana.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ana));
  ana.menu_kilit();  // as at the end of the start-up
  ASSERT_FALSE(ana.TumMenuleriGoster1->isChecked());
  EXPECT_FALSE(ana.Ayarlar1->menuAction()->isEnabled()) << "the option is out of reach";
  EXPECT_TRUE(ana.Kullanici1->menuAction()->isVisible());
  EXPECT_TRUE(ana.Kullanici1->menuAction()->isEnabled());

  modalda([](QWidget* w) {
    auto* f = dynamic_cast<Tsifre_F*>(w);
    ASSERT_NE(f, nullptr);
    yaz(f->Edit1, "Gizli1");
    QTest::keyClick(f->Edit1, Qt::Key_Return);
  });
  menuden_sec(ana, ana.Kullanici1, ana.OturumAc1);
  QTest::qWait(50);
  EXPECT_TRUE(menuler_acik());
  EXPECT_EQ(ana.OturumAc1->text(), "&Oturumu Kapat");

  // Showing all menus and hiding them again through the menu keeps the session command.
  menuden_sec(ana, ana.Ayarlar1, ana.TumMenuleriGoster1);
  EXPECT_TRUE(ana.TumMenuleriGoster1->isChecked());
  menuden_sec(ana, ana.Ayarlar1, ana.TumMenuleriGoster1);
  EXPECT_FALSE(ana.TumMenuleriGoster1->isChecked());
  EXPECT_TRUE(ana.Kullanici1->menuAction()->isVisible());
  EXPECT_FALSE(ana.Isyeri1->menuAction()->isVisible()) << "the other hidden menus stay hidden";

  // Closed again through the menu, and still reachable to open it once more.
  menuden_sec(ana, ana.Kullanici1, ana.OturumAc1);
  EXPECT_FALSE(menuler_acik());
  EXPECT_TRUE(ana.Kullanici1->menuAction()->isVisible());

  // Without a password the menu follows the option alone.
  sifre_koy(false, "", "", "");
  ana.menu_kilit();
  EXPECT_FALSE(ana.Kullanici1->menuAction()->isVisible());
  EXPECT_TRUE(menuler_acik());
}

TEST_F(Erisim, PasswordSettingsAndUserControlAreBehindThePrompt) {
  sifre_koy(true, "Gizli1", "Soru?", "cevap");
  struct Case {
    const char* parola;
    bool ayarlar_acilir;
  };
  for (const Case& c : {Case{"yanlis", false}, Case{"Gizli1", true}}) {
    SCOPED_TRACE(c.parola);
    bool ayarlar = false;
    modalda([&](QWidget* w) {
      auto* f = dynamic_cast<Tsifre_F*>(w);
      ASSERT_NE(f, nullptr);
      EXPECT_FALSE(f->ComboBox1->isEnabled()) << "the user is fixed";
      EXPECT_EQ(f->ComboBox1->currentText(), "Yönetici");
      yaz(f->Edit1, c.parola);
      // The settings form, when it comes, is the next modal dialog.
      modalda(
          [&](QWidget* w2) {
            ayarlar = dynamic_cast<Ts_ayar_F*>(w2) != nullptr;
            w2->close();
          },
          true);
      QTest::mouseClick(f->tamam_dugmesi, Qt::LeftButton);
    });
    ana.SifrelemeAyarlari1->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(ayarlar, c.ayarlar_acilir);
  }

  // User control: the prompt with the fixed user, only with the password active.
  modalda([](QWidget* w) {
    auto* f = dynamic_cast<Tsifre_F*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->ComboBox1->isEnabled());
    f->close();
  });
  ana.KullaniciKontrol1->trigger();
}

TEST_F(Erisim, WithoutThePasswordNothingIsLockedOrAsked) {
  sifre_koy(false, "", "", "");
  ana.menu_kilit();
  EXPECT_TRUE(menuler_acik());
  EXPECT_EQ(ana.OturumAc1->text(), "&Oturumu Aç");
  EXPECT_FALSE(ana.OturumAc1->isEnabled());

  // The settings form opens at once, and user control does nothing.
  bool ayarlar = false;
  modalda([&](QWidget* w) {
    ayarlar = dynamic_cast<Ts_ayar_F*>(w) != nullptr;
    w->close();
  });
  ana.SifrelemeAyarlari1->trigger();
  EXPECT_TRUE(ayarlar);
  ana.KullaniciKontrol1->trigger();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // Turning the password on in the form closes the session even though it was open.
  sifre_koy(false, "Gizli1", "Soru?", "cevap");
  Ts_ayar_F f(&ana);
  f.show();
  QTest::keyClick(f.ACILISTA_SIFRELEMEAKTIF, Qt::Key_Space);
  tus(f, Qt::Key_F2);
  EXPECT_TRUE(sp.shown.empty()) << sp.texts().join(" | ").toStdString();
  EXPECT_FALSE(menuler_acik());
  // And off again: everything opens, the session item is disabled.
  QTest::keyClick(f.ACILISTA_SIFRELEMEAKTIF, Qt::Key_Space);
  tus(f, Qt::Key_F2);
  EXPECT_TRUE(menuler_acik());
  EXPECT_FALSE(ana.OturumAc1->isEnabled());
}

// The language choice is reached from the "Ayarlar" menu and from the flag button, and what is
// chosen there shows on the flag.
TEST_F(Erisim, LanguageChoiceOpensFromTheMenuAndTheFlag) {
  ana.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ana));
  ASSERT_TRUE(ana.oxButton_LNG_Sec->isVisible());
  int acildi = 0;
  const auto sec = [&](const char* bayrak) {
    modalda([&acildi, bayrak](QWidget* w) {
      auto* f = dynamic_cast<TLang_Sec_F*>(w);
      ASSERT_NE(f, nullptr);
      ++acildi;
      if (bayrak) QTest::mouseClick(f->findChild<QPushButton*>(bayrak), Qt::LeftButton);
      f->close();
    });
  };
  sec(nullptr);
  menuden_sec(ana, ana.Ayarlar1, ana.DilSecimi1);
  QTest::qWait(50);
  EXPECT_EQ(acildi, 1);

  sec("Lang_Img_TUR");
  QTest::mouseClick(ana.oxButton_LNG_Sec, Qt::LeftButton);
  EXPECT_EQ(acildi, 2);
  EXPECT_EQ(ana.oxButton_LNG_Sec->toolTip(), "TUR");
  EXPECT_TRUE(sp.shown.empty()) << sp.texts().join(" | ").toStdString();
}

TEST_F(Erisim, LanguageChoiceLoadsStoresAndStaysOpen) {
  QFile eng(QDir(dil_dizini()).filePath("ENG.xml"));
  ASSERT_TRUE(eng.open(QIODevice::WriteOnly));
  eng.write("<AA><A1057>What can you do?</A1057></AA>");
  eng.close();

  TLang_Sec_F f(&ana);
  QStringList secilen;
  f.dil_secildi = [&](const QString& kod) { secilen << kod; };
  f.show();
  EXPECT_EQ(f.windowTitle(), ana.windowTitle());
  QTest::mouseClick(f.Lang_Img_ENG, Qt::LeftButton);
  EXPECT_EQ(LANG_kodu, "ENG");
  EXPECT_EQ(mesaj(1057), "What can you do?");
  EXPECT_EQ(k.d->g_ayar.FieldByName("MENU_LNG_INDEX").AsInteger(), 2);
  EXPECT_TRUE(sp.shown.empty());

  QTest::mouseClick(f.Lang_Img_DEU, Qt::LeftButton);  // no DEU.xml
  EXPECT_EQ(sp.texts(), QStringList{"XML Yüklenemedi.Farklı bir dil seçebilirsiniz"});
  EXPECT_EQ(mesaj(1057), "What can you do?");
  EXPECT_EQ(k.d->g_ayar.FieldByName("MENU_LNG_INDEX").AsInteger(), 2);

  QTest::mouseClick(f.Lang_Img_TUR, Qt::LeftButton);  // the shipped file
  EXPECT_EQ(mesaj(1057), "Ne Yapabilirsiniz ?");
  EXPECT_EQ(secilen, (QStringList{"ENG", "DEU", "TUR"}));
  EXPECT_TRUE(f.isVisible()) << "the dialog stays open";
}

}  // namespace
