// The label stock chooser on the card's page tab: typing narrows the list, applying fills the
// design's page through its fields, and every field stays the user's to change.
#include "ui/card/stok_secici.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "kart_fixture.h"
#include "printing/etiket_stoku.h"
#include "scripted_prompter.h"
#include "ui/card/bar_kart_U.h"
#include "ui/widgets/bound_controls.h"

namespace {

class StokSecimi : public KartFixture {
 protected:
  void SetUp() override {
    KartFixture::SetUp();
    dizayn("Raf");
    ac({1300, 900}, [](Tbar_kart_F& k) {
      // The paper table's sizes, whatever printer the machine has.
      k.kagit_olcusu = [](const QString& ad) -> std::optional<QSizeF> {
        if (ad.compare("Letter", Qt::CaseInsensitive) == 0) return QSizeF(215.9, 279.4);
        return QSizeF(210, 297);
      };
    });
    kart->Panel_DIZAYNClick();
    kart->PageControl_dizayn->setCurrentIndex(0);
    secici = kart->StokSecici_sayfa;
  }
  void ara(const QString& metin) {
    secici->Edit_ara->selectAll();
    QTest::keyClick(secici->Edit_ara, Qt::Key_Delete);
    QTest::keyClicks(secici->Edit_ara, metin);
  }
  QStringList satirlar() const {
    QStringList out;
    for (int i = 0; i < secici->ListBox_stoklar->count(); ++i)
      out << secici->ListBox_stoklar->item(i)->text();
    return out;
  }

  StokSecici* secici = nullptr;
};

}  // namespace

TEST_F(StokSecimi, TypingFiltersAndTheBrandNarrows) {
  ASSERT_NE(secici, nullptr);
  EXPECT_TRUE(secici->isVisible());
  EXPECT_EQ(secici->ListBox_stoklar->count(), int(yerlesik_stoklar().size()));
  ara("L7160");
  ASSERT_EQ(satirlar().size(), 1);
  EXPECT_EQ(satirlar()[0], "Avery L7160  —  A4, 3 x 7, 63,99 x 38,1 mm  —  Mailing labels");
  ara("avery address letter 5160");
  EXPECT_TRUE(
      satirlar().contains("Avery 5160  —  Letter, 3 x 10, 66,68 x 25,4 mm  —  Address Labels"))
      << satirlar().join('\n').toStdString();
  // A brand lists its parts without repeating the brand.
  ara("");
  secici->ComboBox_marka->setCurrentText("Avery");
  const QStringList avery = satirlar();
  EXPECT_GT(avery.size(), 100);
  EXPECT_TRUE(std::none_of(avery.begin(), avery.end(),
                           [](const QString& s) { return s.startsWith("Avery "); }));
  ara("yokboyle");
  EXPECT_TRUE(satirlar().isEmpty());
  EXPECT_FALSE(secici->Button_stok_uygula->isEnabled());
}

TEST_F(StokSecimi, ApplyingFillsThePageInOneStepAndEachFieldStaysEditable) {
  ara("avery l7160");
  QTest::mouseClick(secici->Button_stok_uygula, Qt::LeftButton);
  EXPECT_EQ(data->bar_dzyn.State(), DatasetState::Edit);
  // Avery L7160: 7.48 / 15.49 mm margins, 63.99 x 38.1 mm labels, 2.05 mm apart across.
  EXPECT_EQ(d("Kagit_Boyutu").AsString(), "A4");
  EXPECT_DOUBLE_EQ(d("KAGIT_ENI").AsFloat(), 210);
  EXPECT_DOUBLE_EQ(d("KAGIT_BOYU").AsFloat(), 297);
  EXPECT_EQ(d("KAGIT_YONU").AsString(), "DİKEY");
  EXPECT_EQ(d("Syf_Etiket_Sayisi_Yatayda").AsInteger(), 3);
  EXPECT_EQ(d("Syf_Etiket_Sayisi_Dikeyde").AsInteger(), 7);
  EXPECT_DOUBLE_EQ(d("Sayfa_Kenar_Bosluk_Sol").AsFloat(), 7.48);
  EXPECT_DOUBLE_EQ(d("Sayfa_Kenar_Bosluk_Ust").AsFloat(), 15.49);
  EXPECT_DOUBLE_EQ(d("Etiketlerin_Arasi_Yatayda").AsFloat(), 2.05);
  EXPECT_DOUBLE_EQ(d("Etiketlerin_Arasi_Dikeyde").AsFloat(), 0);
  EXPECT_DOUBLE_EQ(d("ETIKET_ENI").AsFloat(), 63.99);
  EXPECT_DOUBLE_EQ(d("ETIKET_BOYU").AsFloat(), 38.1);
  // The card's own controls show it: they are bound to the same fields.
  EXPECT_EQ(kart->RxDBComboBox_kagitboyutu->currentText(), "A4");
  EXPECT_EQ(kart->DBComboBox_dikeyde->currentText(), "7");
  EXPECT_EQ(kart->DBEdit_etiket_eni->text(), d("ETIKET_ENI").AsString());
  EXPECT_EQ(kart->DBEdit_sayfa_sol->text(), d("Sayfa_Kenar_Bosluk_Sol").AsString());
  EXPECT_FALSE(kart->GroupBox_kagit_boyutu->isEnabled()) << "a standard paper greys the size";

  // The user still changes any field, and saving keeps both.
  kart->DBEdit_etiket_boyu->selectAll();
  QTest::keyClicks(kart->DBEdit_etiket_boyu, "38");
  QTest::keyClick(kart->DBEdit_etiket_boyu, Qt::Key_Tab);
  QTest::mouseClick(kart->Button_dizayn_kaydet, Qt::LeftButton);
  EXPECT_EQ(data->bar_dzyn.State(), DatasetState::Browse);
  EXPECT_DOUBLE_EQ(d("ETIKET_BOYU").AsFloat(), 38);
  EXPECT_DOUBLE_EQ(d("ETIKET_ENI").AsFloat(), 63.99);
  EXPECT_TRUE(prompter.shown.empty()) << prompter.texts().join('|').toStdString();
}

TEST_F(StokSecimi, ACustomPaperStockFillsTheSizeAndOpensTheSizeGroup) {
  const EtiketStoku* ozel = nullptr;
  for (const EtiketStoku& s : yerlesik_stoklar())
    if (s.kagit == "Custom") {
      ozel = &s;
      break;
    }
  ASSERT_NE(ozel, nullptr);
  ara(stok_adi(*ozel));
  // The product itself is listed first (others may share its code as part of theirs).
  ASSERT_FALSE(satirlar().isEmpty());
  ASSERT_TRUE(satirlar()[0].startsWith(stok_adi(*ozel) + "  —  ")) << satirlar()[0].toStdString();
  // A double click on it applies it.
  QListWidget* l = secici->ListBox_stoklar;
  const QPoint yer = l->visualItemRect(l->item(0)).center();
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, yer);
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, yer);
  EXPECT_EQ(d("Kagit_Boyutu").AsString(), "Custom");
  EXPECT_DOUBLE_EQ(d("KAGIT_ENI").AsFloat(), ozel->kagitEni / 100.0);
  EXPECT_DOUBLE_EQ(d("KAGIT_BOYU").AsFloat(), ozel->kagitBoyu / 100.0);
  EXPECT_TRUE(kart->GroupBox_kagit_boyutu->isEnabled());
}
