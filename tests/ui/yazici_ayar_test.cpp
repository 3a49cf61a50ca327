// The printer settings window: per printer calibration entered, stored and shown again, and the
// calibration page printed plain or with the values shown.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "gecici_ayarlar.h"
#include "scripted_prompter.h"
#include "ui/app/pencere_kayitlari.h"
#include "ui/printing/yazici_ayar_U.h"

namespace {

class YaziciAyar : public ::testing::Test {
 protected:
  // Types a value into a spin box as a user does.
  static void yaz(QDoubleSpinBox* s, const QString& deger) {
    // selectAll makes the typed text replace the whole field, sign and decimals included, instead
    // of being added to what was there.
    s->selectAll();
    QTest::keyClicks(s, deger);
    // Tab ends the edit as a user leaving the field would, so whatever the window does when
    // editing finishes also runs.
    QTest::keyClick(s, Qt::Key_Tab);
  }
  GeciciAyarlar ayarlar;
  // prompter.shown collects every box the window raises; the tests check that it stays empty or
  // holds exactly one error.
  ScriptedPrompter prompter;
};

}  // namespace

TEST_F(YaziciAyar, CalibrationIsEnteredPerPrinterStoredAndShownAgain) {
  // This is stored before the window exists, so the values shown below can only come from storage.
  yazici_kalibrasyonunu_kaydet("Ofis", {1.5, 0, 1, 1});
  Tyazici_ayar_F f({"Ofis", "Depo/Etiket"}, nullptr);
  f.show();
  f.ComboBox_yazici->setCurrentText("Ofis");
  EXPECT_DOUBLE_EQ(f.Spin_yatay_mm->value(), 1.5);
  // A stored scale of 1 is shown as 100. Scales are entered as percentages, so the 101 typed below
  // is stored as 1.01.
  EXPECT_DOUBLE_EQ(f.Spin_yatay_olcek->value(), 100);

  f.ComboBox_yazici->setCurrentText("Depo/Etiket");
  // A printer with nothing stored shows zero offsets.
  EXPECT_DOUBLE_EQ(f.Spin_yatay_mm->value(), 0);
  yaz(f.Spin_yatay_mm, "2");
  yaz(f.Spin_dikey_mm, "-1");
  yaz(f.Spin_yatay_olcek, "101");
  yaz(f.Spin_dikey_olcek, "101");
  QTest::mouseClick(f.Button_kaydet, Qt::LeftButton);
  EXPECT_EQ(yazici_kalibrasyonu("Depo/Etiket"), (YaziciKalibrasyonu{2, -1, 1.01, 1.01}));
  EXPECT_EQ(f.Label_durum->text(), "Depo/Etiket için ayarlar kaydedildi.");
  EXPECT_EQ(yazici_kalibrasyonu("Ofis"), (YaziciKalibrasyonu{1.5, 0, 1, 1})) << "its own values";

  // Another window later shows what was kept; "Sıfırla" and "Kaydet" forget it.
  Tyazici_ayar_F g({"Ofis", "Depo/Etiket"}, nullptr);
  // A new window reads the store afresh and shows -1 and the stored 1.01 scale as 101.
  g.ComboBox_yazici->setCurrentText("Depo/Etiket");
  EXPECT_DOUBLE_EQ(g.Spin_dikey_mm->value(), -1);
  EXPECT_DOUBLE_EQ(g.Spin_dikey_olcek->value(), 101);
  QTest::mouseClick(g.Button_sifirla, Qt::LeftButton);
  QTest::mouseClick(g.Button_kaydet, Qt::LeftButton);
  // After reset and save, the stored calibration for this printer reads as empty.
  EXPECT_TRUE(yazici_kalibrasyonu("Depo/Etiket").bos());
  // Neither window raised a box while values were entered, saved or reset.
  EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(YaziciAyar, CalibrationPageIsPrintedPlainOrWithTheValuesShown) {
  Tyazici_ayar_F f({"Ofis"}, nullptr);
  QStringList yazilan;
  std::optional<YaziciKalibrasyonu> ile;
  QString hata;
  // The printing hook replaces the printer. It records the printer name, copies the calibration
  // when one is passed, and returns hata as the error text.
  f.sayfa_yazdir = [&](const QString& ad, const YaziciKalibrasyonu* k) {
    yazilan << ad;
    ile = k ? std::optional(*k) : std::nullopt;
    return hata;
  };
  // This value is typed but never saved, so the calibrated page below has to take the values on
  // screen.
  yaz(f.Spin_yatay_mm, "-3");
  QTest::mouseClick(f.Button_sayfa_yazdir, Qt::LeftButton);
  EXPECT_EQ(yazilan, QStringList{"Ofis"});
  EXPECT_FALSE(ile.has_value()) << "a plain page measures the printer itself";
  QTest::mouseClick(f.CheckBox_kalibreli, Qt::LeftButton);
  QTest::mouseClick(f.Button_sayfa_yazdir, Qt::LeftButton);
  ASSERT_TRUE(ile.has_value());
  // The -3 typed here joins the untouched fields: a zero vertical offset, and scales of 100% read
  // back as 1.
  EXPECT_EQ(*ile, (YaziciKalibrasyonu{-3, 0, 1, 1}));
  hata = "cannot print on 'Ofis'";
  QTest::mouseClick(f.Button_sayfa_yazdir, Qt::LeftButton);
  // Only one box: while hata was empty, the first two prints raised none.
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].caption, "HATA");
  EXPECT_EQ(prompter.shown[0].text, "cannot print on 'Ofis'");
}

TEST_F(YaziciAyar, ThePrinterSettingsMenuOpensThisWindow) {
  yazici_penceresini_kaydet();
  EXPECT_TRUE(pencere_var(Pencere::yazici_ayar));
  // This puts back an empty entry so the registration does not outlive this test.
  pencere_kaydet(Pencere::yazici_ayar, nullptr);
}
