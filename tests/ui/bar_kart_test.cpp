// The label card driven through its controls, with the data module behind it and the scripted
// prompter answering: the show sequence, the warning, the object rows, the previews, page setup,
// the printer question and closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "decode.h"
#include "i18n/mesajlar.h"
#include "kart_fixture.h"
#include "printing/birim.h"
#include "printing/kagit.h"
#include "scripted_prompter.h"
#include "store/dizinler.h"
#include "ui/app/pencere_kayitlari.h"
#include "ui/card/bar_kart_U.h"
#include "ui/card/etiket_onizleme.h"
#include "ui/card/onizleme_alani.h"
#include "ui/card/sayfa_onizleme.h"
#include "ui/card/surukle_birak.h"
#include "ui/card/yazicim_U.h"
#include "ui/excel/excel_giris_paneli.h"
#include "ui/list/arama_U.h"
#include "ui/list/liste_pencereleri.h"
#include "ui/printing/baski_cikisi.h"
#include "ui/printing/kactan_kaca_U.h"
#include "ui/widgets/bound_controls.h"
#include "ui/widgets/qrbarcode.h"

namespace {

using birim::R;

class BarKart : public KartFixture {
 protected:
  // Dereferences both `kart` and its `Panel12`, so it is only usable while a card is in place,
  // after `ac()` or a direct construction.
  EtiketOnizleme& onizleme() { return *kart->Panel12; }
  QWidget* nesne(int slot) { return onizleme().nesne(slot); }
  // Yields an empty string both for a slot that is not a text box and for a hidden one, so a
  // switched-off text reads as "" (see the unticking test). The box's item must hold a `TextItem`,
  // or `std::get` throws `std::bad_variant_access`.
  QString metin(int slot) {
    auto* k = dynamic_cast<EtiketNesnesiKutusu*>(nesne(slot));
    return k && !k->isHidden() ? std::get<TextItem>(k->item()).metin : QString();
  }
  // Types into the number editor key by key, as a user does.
  void numara_yaz(const QString& t) {
    // Selecting everything first makes the typed keys replace the stored number instead of being
    // appended to it. `keyClicks` then sends one key event per character, so the editor's per-key
    // handling runs for each digit.
    kart->DBEdit_Numarasi->selectAll();
    QTest::keyClicks(kart->DBEdit_Numarasi, t);
  }
  // The texts of the prompts shown so far, in the order they appeared; tests compare the whole
  // list, so an extra prompt fails them.
  QStringList metinler() const { return prompter.texts(); }
};

}  // namespace

// No `dizayn()` or `kayit()` call comes first, so the card opens on empty tables and has to create
// its own sample record and design.
TEST_F(BarKart, EmptyCatalogueGetsTheSampleRecordAndDesign) {
  yazici_cevabi = "BP-1X1";
  ac();
  EXPECT_TRUE(kart_acik);
  EXPECT_EQ(data->etiket_karti, kart.get());
  EXPECT_EQ(soruldu, 1) << "the first design asks for the printer";
  EXPECT_EQ(bb().RecordCount(), 1);
  EXPECT_EQ(b("Numarasi").AsString(), "12345");
  EXPECT_EQ(bb().State(), DatasetState::Browse);
  EXPECT_EQ(kart->DBEdit_Numarasi->text(), "12345");
  EXPECT_EQ(kart->ComboBox_dizaynadi->currentText(), "Dizayn-1");
  // The "BP-1X1" answer gives one label across. The `PrinterAnswersPrefillANewDesign` test shows
  // "A4-3X8" giving 3 x 8 on A4.
  EXPECT_EQ(d("Syf_Etiket_Sayisi_Yatayda").AsInteger(), 1) << "a barcode printer's design";
  EXPECT_EQ(d("Kagit_Boyutu").AsString(), "Default");
  // Set once the samples are in. `WithoutADesignTheFirstPagePreviewMakesOne` sets it beforehand so
  // that no samples are added.
  EXPECT_TRUE(data->g_ayar.FieldByName("LOGICAL35").AsBoolean());
  EXPECT_EQ(metin(1), "Firma Adı");
  EXPECT_FALSE(kart->Panel_yaziekle_alt->isHidden());
  EXPECT_TRUE(kart->Panel_dizayn_alt->isHidden());
  // Tab 1 of the design pages is selected even though the design panel itself stays hidden.
  EXPECT_EQ(kart->PageControl_dizayn->currentIndex(), 1);
  EXPECT_TRUE(prompter.shown.empty()) << metinler().join("|");
}

TEST_F(BarKart, RememberedDesignGoneLeavesTheLastAndTheRecordsOwnWins) {
  dizayn("Raf");
  dizayn("Kutu");
  dizayn("Poşet");
  kayit("111");
  // The card remembers its chosen design under this settings key. "Silinmiş" names no stored
  // design, so the card has to fall back; of the three designs it picks the last one added.
  QSettings().setValue("bar_kart/ComboBox_dizaynadi", "Silinmiş");
  ac();
  EXPECT_EQ(kart->ComboBox_dizaynadi->currentText(), "Poşet");
  EXPECT_EQ(d("DIZAYN_ADI").AsString(), "Poşet");
  kart->close();
  EXPECT_FALSE(kart_acik);
  // Closing writes the design that was actually shown back under the same key, replacing the stale
  // name.
  EXPECT_EQ(QSettings().value("bar_kart/ComboBox_dizaynadi").toString(), "Poşet");

  // A record naming its own design opens on it, over the remembered one.
  bb().Edit();
  b("ALPHA3").setAsString("Raf");
  bb().Post();
  QSettings().setValue("bar_kart/ComboBox_dizaynadi", "Kutu");
  ac();
  EXPECT_EQ(kart->ComboBox_dizaynadi->currentText(), "Raf");
  EXPECT_EQ(d("DIZAYN_ADI").AsString(), "Raf");
  // Still three entries after reopening, so reopening neither duplicates nor adds design names.
  EXPECT_EQ(kart->ComboBox_dizaynadi->count(), 3);
}

TEST_F(BarKart, WrongCheckDigitBlinksAndTheNextKeyClearsIt) {
  dizayn("Raf");
  kayit("111");
  ac();
  // `setCurrentText` alone does not run the card's handler. Emitting `activated` by hand does what
  // a user's choice does, and that is what writes `Formati` (checked on the next line).
  kart->RxDBComboBox_Formati->setCurrentText("EAN 13");
  emit kart->RxDBComboBox_Formati->activated(kart->RxDBComboBox_Formati->currentIndex());
  EXPECT_EQ(b("Formati").AsString(), "EAN 13");
  numara_yaz("1234567890127");
  EXPECT_EQ(b("Numarasi").AsString(), "1234567890127");
  EXPECT_EQ(kart->Label_uyari->text(), mesaj(1002));
  EXPECT_TRUE(kart->Timer1->isActive());
  // The state is read before a tick so that the following comparison proves the tick changed the
  // visibility.
  const bool once = kart->Label_uyari->isHidden();
  // Calling the tick handler directly simulates one timer interval without waiting for the timer.
  kart->Timer1Timer();
  EXPECT_NE(kart->Label_uyari->isHidden(), once) << "each tick turns the label on or off";
  // Backspace drops the rejected last digit and the 8 replaces it. Both go through the editor key
  // by key, so the warning is re-evaluated on a real keystroke.
  QTest::keyClick(kart->DBEdit_Numarasi, Qt::Key_Backspace);
  QTest::keyClick(kart->DBEdit_Numarasi, Qt::Key_8);
  EXPECT_EQ(b("Numarasi").AsString(), "1234567890128");
  EXPECT_FALSE(kart->Timer1->isActive());
  EXPECT_TRUE(kart->Label_uyari->isHidden());
  // The preview symbol is given the number without its last digit, twelve digits out of thirteen.
  EXPECT_EQ(kart->FTQRBarcode_Onizleme->Text(), "123456789012");
}

TEST_F(BarKart, UntickingATextRowHidesItAndTakesTheTextOffTheLabel) {
  dizayn("Raf");
  kayit("111");
  ac();
  // A reference into the card's row for slot 1, holding its tick box, its settings button and its
  // editor.
  Tbar_kart_F::NesneSatiri& s = kart->satir(1);
  ASSERT_TRUE(s.cbox->isChecked());
  EXPECT_EQ(metin(1), "Firma");
  // `click()` toggles the box and emits its signals as a user click would.
  s.cbox->click();
  EXPECT_FALSE(d("Yazi_Ekle_1").AsBoolean());
  // The change is written into the design but not posted; the dataset is left in Edit for the user
  // to save.
  EXPECT_EQ(dz().State(), DatasetState::Edit);
  EXPECT_TRUE(s.btn->isHidden());
  EXPECT_TRUE(s.editor->isHidden());
  // Only the button and the editor hide; the tick box stays so the row can be switched on again.
  EXPECT_FALSE(s.cbox->isHidden());
  EXPECT_EQ(metin(1), "") << "the text left the preview";
  s.cbox->click();
  EXPECT_FALSE(s.editor->isHidden());
  EXPECT_EQ(metin(1), "Firma");

  // A text typed into its row reaches the preview when the editor is left.
  auto* e = static_cast<BoundLineEdit*>(kart->satir(2).editor);
  // `setText` does not emit `editingFinished`. Emitting it by hand stands for leaving the editor,
  // which is the moment the text is written into `YAZI_METNI_2` of the barcode record.
  e->setText("Çikolata");
  emit e->editingFinished();
  EXPECT_EQ(b("YAZI_METNI_2").AsString(), "Çikolata");
  EXPECT_EQ(metin(2), "Çikolata");
}

TEST_F(BarKart, CentreAndRightAlignmentWarnEveryTime) {
  dizayn("Raf");
  kayit("111");
  ac();
  // Clicks 1, 2, 1 and 0. The three non-zero choices each warn, including the repeated 1, and the
  // return to 0 does not; hence three copies of the same message.
  for (int i : {1, 2, 1, 0}) kart->DBRadioGroup_hizalama->button(i)->click();
  EXPECT_EQ(metinler(), QStringList(3, mesaj(1018)));
  for (const PromptRecord& r : prompter.shown) {
    EXPECT_EQ(r.caption, "Bilgi");
    EXPECT_EQ(r.icon, PromptIcon::Warning);
  }
  // After the last click, on button 0, the stored alignment is 0.
  EXPECT_EQ(d("NUMBER1").AsInteger(), 0);
  // Centre once more, to measure the centred box. This click also warns, but the prompts are no
  // longer checked.
  kart->DBRadioGroup_hizalama->button(1)->click();
  // Centred: the box runs from half the left distance over the label width less that distance.
  const QRect r = nesne(0)->geometry();
  // At 96 ppi, 1 mm is 3.78 pixels, which gives 4.
  EXPECT_EQ(r.x(), 4);        // 1 mm in units of 1/96 inch
  // 58 mm is 58 x 96 / 25.4 = 219.2 pixels, which gives 219.
  EXPECT_EQ(r.width(), 219);  // 58 mm
  EXPECT_EQ(kart->FTQRBarcode_Onizleme->Alignment(), taCenter);
}

TEST_F(BarKart, ClosingSavesEditsWithoutAQuestion) {
  dizayn("Raf");
  kayit("111");
  ac();
  auto* e = static_cast<BoundLineEdit*>(kart->satir(3).editor);
  e->setText("99 TL");
  // Only `textEdited` fires, so the text was never committed by leaving the editor. Closing must
  // still save it.
  emit e->textEdited("99 TL");  // typed, the editor not left
  kart->DBEdit_etiket_eni->setText("70");
  // `commit()` writes the editor into the design field; that is what puts the design dataset into
  // Edit, as the next line asserts.
  kart->DBEdit_etiket_eni->commit();
  ASSERT_EQ(dz().State(), DatasetState::Edit);
  // Escape sent to the card window closes it.
  QTest::keyClick(kart.get(), Qt::Key_Escape);
  EXPECT_FALSE(kart->isVisible());
  EXPECT_FALSE(kart_acik);
  // The data module drops its pointer to the card on close, so nothing refers to the closed
  // window.
  EXPECT_EQ(data->etiket_karti, nullptr);
  EXPECT_EQ(bb().State(), DatasetState::Browse);
  EXPECT_EQ(dz().State(), DatasetState::Browse);
  EXPECT_TRUE(prompter.shown.empty());
  // `Refresh` rereads the table, so the expectations below prove the values were stored and not
  // just held in an edit buffer.
  bb().Refresh();
  EXPECT_EQ(b("YAZI_METNI_3").AsString(), "99 TL");
  dz().Refresh();
  EXPECT_EQ(d("ETIKET_ENI").AsFloat(), 70);
}

TEST_F(BarKart, ShortcutsRunTheBarcodeActions) {
  dizayn("Raf");
  kayit("111");
  kayit("222");
  // Makes "111" the current record before the card opens on it.
  bb().First();
  ac();
  QTest::keyClick(kart.get(), Qt::Key_F4);
  EXPECT_EQ(bb().State(), DatasetState::Insert);
  numara_yaz("333");
  // F2 posts the new record "333", which brings the count to three.
  QTest::keyClick(kart.get(), Qt::Key_F2);
  EXPECT_EQ(bb().State(), DatasetState::Browse);
  EXPECT_EQ(bb().RecordCount(), 3);
  numara_yaz("444");
  // F3 cancels the uncommitted "444" and restores both the field and the editor to the stored
  // "333".
  QTest::keyClick(kart.get(), Qt::Key_F3);
  EXPECT_EQ(b("Numarasi").AsString(), "333");
  EXPECT_EQ(kart->DBEdit_Numarasi->text(), "333");
  // Queued before the key, so the delete question it raises finds its Yes answer.
  prompter.answers.push_back(PromptButton::Yes);
  QTest::keyClick(kart.get(), Qt::Key_F3, Qt::ControlModifier);
  EXPECT_EQ(bb().RecordCount(), 2);
  // Ctrl+F3 deletes the current record after the confirmation prompt.
  EXPECT_EQ(prompter.last().text, mesaj(2433));
}

TEST_F(BarKart, EveryObjectKindAtItsPlaceInTheLabelPreview) {
  QTemporaryDir resimler;
  QImage r(40, 20, QImage::Format_RGB32);
  r.fill(Qt::red);
  // The same red image is saved twice, once as a picture file and once into the symbol directory,
  // where `SEMBOL_ADI_36` names it by file name alone.
  ASSERT_TRUE(r.save(resimler.filePath("logo.png")));
  ASSERT_TRUE(r.save(QDir(simge_dizini()).filePath("ozel.png")));
  dizayn("Raf", {{"Rsm_Ekle_31", true},
                 {"Rsm_Ekle_34_Grafik", true},
                 {"Rsm_Ekle_36_Simge", true},
                 {"Rsm_Ekle_39_Grafik_Ozel", true},
                 {"Rsm_Ekle_33", true},
                 {"Yazi_Ekle_22", true},
                 {"Tanim_21_Ekle", true}});
  Dataset& dt = data->bar_dzyn_dty;
  dt.Edit();
  dt.FieldByName("Resim_Yolu_31").setAsString(resimler.filePath("logo.png"));
  dt.FieldByName("Resim_Yolu_33").setAsString(resimler.filePath("yok.png"));  // missing
  dt.FieldByName("SEMBOL_ADI_36").setAsString("ozel.png");
  // Shape 34: bars on the right and the left, a pen 4 pixels wide, in a 60 x 60 box.
  dt.FieldByName("SHAPE_34").setAsString("qrsRightAndLeft");
  dt.FieldByName("KALINLIK_34").setAsInteger(4);
  dt.FieldByName("GENISLIK_34").setAsInteger(60);
  dt.FieldByName("YUKSEKLIK_34").setAsInteger(60);
  dt.Post();
  kayit("111");
  bb().Edit();
  // `SHAPE_39` is stored on the barcode record itself, unlike shape 34, which lives in the design
  // detail.
  b("SHAPE_39").setAsString("qrsCircle");
  bb().Post();
  ac();

  // The default detail places (label wider than 50 mm): 31 at 43, 10 mm, 50 x 50 pixels.
  EXPECT_EQ(nesne(31)->geometry(), QRect(163, 38, 50, 50));  // 43 mm, 10 mm
  EXPECT_TRUE(nesne(33)->isHidden()) << "a missing picture is left out";
  // 24 mm = 90.7 pixels, which gives 91.
  EXPECT_EQ(nesne(34)->geometry(), QRect(4, 91, 60, 60));  // 1 mm, 24 mm
  EXPECT_FALSE(nesne(36)->isHidden());
  EXPECT_FALSE(nesne(39)->isHidden());
  EXPECT_TRUE(nesne(38)->isHidden()) << "switched off";
  EXPECT_FALSE(nesne(0)->isHidden());
  EXPECT_EQ(metin(21).left(7), "Saat:  ") << "a time-only date object starts with a blank";

  // The shape 34 of two bars 4 pixels wide at x = 0 and x = 56 of its 60 x 60 box.
  const QImage sekil = nesne(34)->grab().toImage();
  auto koyu = [&](int x) { return qGray(sekil.pixel(x, 30)) < 128; };
  for (int x : {0, 3, 56, 59}) EXPECT_TRUE(koyu(x)) << x;
  for (int x : {5, 30, 54}) EXPECT_FALSE(koyu(x)) << x;

  // Stacking: graphics from the back, then the barcode, then the texts.
  const std::vector<int> sira = onizleme().gorunen_slotlar();
  auto yer = [&](int s) { return std::find(sira.begin(), sira.end(), s) - sira.begin(); };
  EXPECT_LT(yer(31), yer(34));
  EXPECT_LT(yer(34), yer(36));
  EXPECT_LT(yer(39), yer(0));
  EXPECT_LT(yer(0), yer(1));
  // The hit test at the picture's own centre returns the picture slot.
  EXPECT_EQ(onizleme().slot_at(nesne(31)->geometry().center()), 31);
}

TEST_F(BarKart, ObjectPlacesInWholeMillimetresAndTheShapeArrangements) {
  dizayn("Raf", {{"SOL_1", 12.5},             // 12 mm, halves to even: 45 px at 96 ppi
                 {"UST_1", 13.5},             // 14 mm: 53 px
                 {"BARKOD_SOL_MESAFE", 2.5},  // as printed, 9 px (9.45)
                 {"BARKOD_UST_MESAFE", 20},   // 76 px (75.59)
                 {"Yazi_Ekle_21", true},
                 {"Rsm_Ekle_34_Grafik", true},
                 {"Rsm_Ekle_36_Simge", true},
                 {"ETIKET_ENI", 80},
                 {"ETIKET_BOYU", 60}});
  QImage r(30, 10, QImage::Format_RGB32);
  r.fill(Qt::blue);
  ASSERT_TRUE(r.save(QDir(simge_dizini()).filePath("mavi.png")));
  Dataset& dt = data->bar_dzyn_dty;
  dt.Edit();
  dt.FieldByName("SOL_21").setValue(30);  // 113 px (113.39)
  dt.FieldByName("UST_21").setValue(3);   // 11 px
  dt.FieldByName("SEMBOL_ADI_36").setAsString("mavi.png");
  dt.FieldByName("SOL_36").setValue(40);  // 151 px
  dt.FieldByName("UST_36").setValue(1);   // 4 px
  dt.FieldByName("GENISLIK_36").setValue(33);
  dt.FieldByName("YUKSEKLIK_36").setValue(22);
  dt.FieldByName("STRECH_36").setValue(true);
  dt.FieldByName("SOL_34").setValue(0);
  dt.FieldByName("UST_34").setValue(0);
  dt.FieldByName("GENISLIK_34").setValue(60);
  dt.FieldByName("YUKSEKLIK_34").setValue(40);
  dt.FieldByName("KALINLIK_34").setValue(4);
  dt.FieldByName("RENK_34").setAsString("clBlack");
  dt.Post();
  kayit("111");
  ac();
  // 12.5 mm is drawn at 12 mm and 13.5 mm at 14 mm: 12 x 3.7795 = 45.4 gives 45, and 14 x 3.7795 =
  // 52.9 gives 53.
  EXPECT_EQ(nesne(1)->pos(), QPoint(45, 53));
  // The barcode is not snapped to whole millimetres: 2.5 mm gives 9.45 pixels and so 9.
  EXPECT_EQ(nesne(0)->pos(), QPoint(9, 76)) << "the barcode stands where it prints";
  EXPECT_EQ(nesne(21)->pos(), QPoint(113, 11));
  EXPECT_EQ(nesne(36)->geometry(), QRect(151, 4, 33, 22));
  const QImage simge = nesne(36)->grab().toImage();
  // (32, 21) is the bottom-right pixel of the 33 x 22 box. Blue there shows the 30 x 10 image
  // filled the whole area.
  EXPECT_EQ(simge.pixelColor(32, 21), QColor(Qt::blue)) << "stretched over its area";

  // The shapes in a 60 x 40 holder with a pen 4 pixels wide, drawn as they print: outlines on
  // the box's edges, the two lines through its middle (rows or columns 18-21 and 28-31).
  struct Case {
    const char* shape;
    std::vector<QPoint> koyu, acik;
  } cases[] = {
      {"qrsCircle", {{1, 20}, {58, 20}, {30, 1}}, {{30, 20}, {1, 1}, {58, 38}}},
      {"qrsHorLine", {{30, 18}, {30, 21}, {1, 20}}, {{30, 16}, {30, 23}, {30, 5}}},
      {"qrsRectangle", {{1, 20}, {58, 20}, {30, 1}, {30, 38}}, {{30, 20}, {10, 10}}},
      {"qrsRightAndLeft", {{1, 20}, {58, 20}}, {{30, 1}, {30, 20}, {30, 38}}},
      {"qrsTopAndBottom", {{30, 1}, {30, 38}}, {{1, 20}, {58, 20}, {30, 20}}},
      {"qrsVertLine", {{28, 20}, {31, 1}}, {{26, 20}, {33, 20}, {1, 20}}},
  };
  for (const Case& c : cases) {
    dt.Edit();
    dt.FieldByName("SHAPE_34").setAsString(QString::fromLatin1(c.shape));
    dt.Post();
    // Redraws the label preview, so the shape just posted is the one grabbed.
    kart->Panel_barkod_onizlemeClick();
    // The holder stays at 0, 0, 60 x 40 whatever the shape, so the sampled points mean the same
    // place in every case.
    ASSERT_EQ(nesne(34)->geometry(), QRect(0, 0, 60, 40)) << c.shape;
    const QImage sekil = nesne(34)->grab().toImage();
    for (QPoint p : c.koyu)
      EXPECT_LT(qGray(sekil.pixel(p)), 128) << c.shape << " " << p.x() << "," << p.y();
    for (QPoint p : c.acik)
      EXPECT_GT(qGray(sekil.pixel(p)), 128) << c.shape << " " << p.x() << "," << p.y();
  }
}

TEST_F(BarKart, SmallLabelKeepsTheFixedTopsAndLargeOnesPushThemDown) {
  dizayn("Raf", {{"ETIKET_ENI", 50}, {"ETIKET_BOYU", 30}});
  kayit("111");
  ac();
  OnizlemeAlani& a = *kart->Panel_onizleme_alt;
  // 50 mm is 189 pixels (188.98) and 30 mm is 113 pixels (113.4).
  EXPECT_EQ(onizleme().cerceve().size(), QSize(189, 113));
  // Below a certain label size the panel and the controls under it keep fixed places, so the
  // following tops are constants; the next block shows a tall label pushing them down.
  EXPECT_EQ(a.Panel12->size(), QSize(235, 114));
  EXPECT_EQ(a.Bevel_ayirici->y(), 135);
  EXPECT_EQ(a.buton_onizleme->y(), 140);
  EXPECT_EQ(a.Label_sayfa_onizleme->y(), 162);
  EXPECT_EQ(a.Panel_sayfa->y(), 167);
  EXPECT_EQ(a.QRPreview1->y(), 185);

  kart->DBEdit_etiket_boyu->setText("80");
  kart->DBEdit_etiket_boyu->commit();  // the geometry rule redraws
  // 80 x 96 / 25.4 = 302.4 pixels, which gives 302.
  const int boy = 302;                 // 80 mm
  // From here the layout is derived from the label: the panel is 2 pixels taller than the label,
  // and the separator, the button and the preview follow at fixed gaps.
  EXPECT_EQ(a.Panel12->height(), boy + 2);
  EXPECT_EQ(a.Bevel_ayirici->y(), a.Panel12->y() + boy + 2 + 2);
  EXPECT_EQ(a.buton_onizleme->y(), a.Bevel_ayirici->y() + 5);
  EXPECT_EQ(a.QRPreview1->y(), a.buton_onizleme->y() + 27 + 18);
  // The surface stays centred in the area.
  EXPECT_EQ(a.Panel12->x(), (a.width() - a.Panel12->width()) / 2);
}

TEST_F(BarKart, PreviewBarcodeDecodesInAllFourOrientations) {
  dizayn("Raf", {{"BAR_BOYU", 60}, {"ETIKET_BOYU", 60}});
  kayit("KART-2024");
  ac();
  for (const char* aci : {"0", "90", "180", "270"}) {
    kart->DBComboBox_barkod_aci->setCurrentText(QString::fromLatin1(aci));
    // Emitting `activated` runs the handler that stores `BARKOD_ACI`. A bare `setCurrentText`
    // would not store it.
    emit kart->DBComboBox_barkod_aci->activated(kart->DBComboBox_barkod_aci->currentIndex());
    EXPECT_EQ(d("BARKOD_ACI").AsString(), QString::fromLatin1(aci));
    QWidget* w = nesne(0);
    // At 90 and 270 degrees the control turns on its side, so width and height swap. The 60-pixel
    // bar height set by `BAR_BOYU` then runs across.
    const bool dikey = QByteArray(aci) == "90" || QByteArray(aci) == "270";
    // The hidden horizontal template gives the symbol's length, which is compared with the width
    // or the height depending on the turn.
    const int sablon = kart->FTQRBarcode_Onizleme_yatay_sablon->width();
    if (dikey)
      EXPECT_EQ(w->size(), QSize(60, sablon)) << aci << ": the bar height runs across";
    else
      EXPECT_EQ(w->size(), QSize(sablon, 60)) << aci;
    // A white border around the grabbed control, as the label around it.
    QImage resim(w->width() + 40, w->height() + 40, QImage::Format_RGB32);
    resim.fill(Qt::white);
    QPainter p(&resim);
    // Drawn at 20, 20 on the white image, which leaves 20 pixels of white on every side of the
    // control before decoding.
    p.drawImage(20, 20, w->grab().toImage());
    p.end();
    EXPECT_EQ(decodeText(resim), "KART-2024") << aci;
  }
}

TEST_F(BarKart, PageOfThreeByEightShowsTheRowsThatFit) {
  dizayn("Raf");
  kayit("111");
  ac();
  SayfaOnizleme& sayfa = *kart->Panel_onizleme_alt->QRPreview1;
  // Fills the page miniature: a 3 x 8 page gives 24 barcodes.
  kart->buton_onizlemeClick();
  EXPECT_EQ(sayfa.barkod_sayisi(), 24);
  EXPECT_EQ(sayfa.size(), QSize(223, 365));
  // Index 4 is the fifth barcode, named "BAR5".
  EXPECT_EQ(sayfa.barkod_adi(4), "BAR5");

  // Labels 200 mm high: the barcodes of two rows fit in the miniature of an A4 page.
  kart->DBEdit_etiket_boyu->setText("200");
  kart->DBEdit_etiket_boyu->commit();
  kart->buton_onizlemeClick();
  // Only two rows of 200 mm labels fit on the A4 miniature, so 3 x 2 = 6 barcodes.
  EXPECT_EQ(sayfa.barkod_sayisi(), 6);
  // The preview has finished, so its running flag is down again.
  EXPECT_FALSE(sayfa_onizleme_suruyor);
  EXPECT_FALSE(kart->Panel_onizleme_alt->buton_onizleme->isHidden());

  // A layout change clears it; a landscape page turns the panel.
  kart->DBEdit_ara_yatay->setText("2");
  kart->DBEdit_ara_yatay->commit();
  // Changing the spacing clears the miniature instead of redrawing it; the next preview click
  // fills it again.
  EXPECT_EQ(sayfa.barkod_sayisi(), 0);
  kart->DBComboBox_kagit_yonu->setCurrentText("YATAY");
  // Emits `activated` with index 0 while the shown text is "YATAY".
  emit kart->DBComboBox_kagit_yonu->activated(0);
  kart->buton_onizlemeClick();
  // Landscape swaps the miniature's sides.
  EXPECT_EQ(sayfa.size(), QSize(365, 223));
  EXPECT_EQ(sayfa.barkod_sayisi(), 3) << "one row of 200 mm labels on a landscape A4";
}

TEST_F(BarKart, PaperListEnablingAndRefusal) {
  dizayn("Raf");
  kayit("111");
  ac();
  // Replaces the card's page-size lookup. A3 reports no size, as a page the printer cannot give,
  // and every other name goes through `kagit_sec`.
  kart->kagit_olcusu = [](const QString& ad) -> std::optional<QSizeF> {
    if (ad == "A3") return std::nullopt;
    return kagit_sec(ad, 0, 0).boyutMm;
  };
  BoundComboBox* kagit = kart->RxDBComboBox_kagitboyutu;
  // 28 paper names, with "Custom" at index 7.
  EXPECT_EQ(kagit->count(), 28);
  EXPECT_EQ(kagit->itemText(7), "Custom");
  auto sec = [&](const QString& ad) {
    kagit->setCurrentIndex(kagit->findText(ad));
    emit kagit->activated(kagit->currentIndex());
  };
  sec("A4");
  // A named page writes its millimetre size into the design and locks the size fields and their
  // save button.
  EXPECT_EQ(d("KAGIT_ENI").AsFloat(), 210);
  EXPECT_EQ(d("KAGIT_BOYU").AsFloat(), 297);
  EXPECT_FALSE(kart->GroupBox_kagit_boyutu->isEnabled());
  EXPECT_FALSE(kart->Button_kagit_kaydet->isEnabled());

  sec("Custom");
  EXPECT_TRUE(kart->GroupBox_kagit_boyutu->isEnabled());
  // "Custom" unlocks the group and gives it its own background colour.
  EXPECT_EQ(kart->GroupBox_kagit_boyutu->palette().color(QPalette::Window), QColor(255, 255, 121));
  EXPECT_EQ(kart->DBEdit_kagit_eni->text(), "210") << "the stored size stays";
  kart->DBEdit_kagit_eni->setText("100");
  kart->DBEdit_kagit_eni->commit();
  kart->DBEdit_kagit_boyu->setText("50");
  kart->DBEdit_kagit_boyu->commit();
  // Saving posts the design; the reopening below proves the custom size was stored.
  kart->Button_kagit_kaydet->click();
  EXPECT_EQ(dz().State(), DatasetState::Browse);
  kart->close();
  ac();
  EXPECT_EQ(kart->RxDBComboBox_kagitboyutu->currentText(), "Custom");
  EXPECT_EQ(kart->DBEdit_kagit_eni->text(), "100");
  EXPECT_EQ(kart->DBEdit_kagit_boyu->text(), "50");
  EXPECT_TRUE(kart->GroupBox_kagit_boyutu->isEnabled());

  // Set again after reopening, and the combo pointer is taken again, so nothing relies on the
  // earlier card's hook or control pointer surviving `ac()`.
  kart->kagit_olcusu = [](const QString& ad) -> std::optional<QSizeF> {
    if (ad == "A3") return std::nullopt;
    return kagit_sec(ad, 0, 0).boyutMm;
  };
  kagit = kart->RxDBComboBox_kagitboyutu;
  sec("Letter");
  prompter.shown.clear();
  // A3 has no size, so the card shows one error naming it between two messages.
  sec("A3");
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.last().caption, "HATA");
  EXPECT_EQ(prompter.last().text, mesaj(1014) + "A3" + mesaj(1015));
  EXPECT_EQ(d("Kagit_Boyutu").AsString(), "A3") << "the name stays stored";
  // Letter's width, 8.5 inches x 25.4 = 215.9 mm, is kept because A3 gave no size to write.
  EXPECT_EQ(d("KAGIT_ENI").AsFloat(), 215.9) << "the sample page kept Letter";

  // A typed name enables the group like "Custom".
  kagit->lineEdit()->setText("Rulo");
  // A typed name that is not in the list is stored as it stands once the editor is left.
  emit kagit->lineEdit()->editingFinished();
  EXPECT_EQ(d("Kagit_Boyutu").AsString(), "Rulo");
  EXPECT_TRUE(kart->GroupBox_kagit_boyutu->isEnabled());

  prompter.shown.clear();
  kart->Button_kagit_bilgi->click();
  // The two info messages are joined into a single prompt.
  EXPECT_EQ(metinler(), QStringList{mesaj(1016) + mesaj(1017)});
}

TEST_F(BarKart, PrinterAnswersPrefillANewDesign) {
  dizayn("Raf");
  kayit("111");
  ac();
  struct Case {
    const char* cevap;
    int yatayda, dikeyde;
    const char* kagit;
    int kenar;
  } cases[] = {{"BP-1X1", 1, 1, "Default", 0}, {"A4-3X8", 3, 8, "A4", 5}, {"", 3, 8, "A4", 5}};
  for (const Case& c : cases) {
    yazici_cevabi = QString::fromLatin1(c.cevap);
    prompter.shown.clear();
    // Inserting a design asks for its name; the printer answer only prefills the fields.
    kart->Button_yeni_dizayn->click();
    EXPECT_EQ(dz().State(), DatasetState::Insert) << c.cevap;
    EXPECT_EQ(metinler(), QStringList{mesaj(2436)}) << "a later design asks for its name";
    EXPECT_FALSE(kart->Panel_dizayn_alt->isHidden());
    EXPECT_EQ(kart->PageControl_dizayn->currentIndex(), 0);
    EXPECT_EQ(d("Syf_Etiket_Sayisi_Yatayda").AsInteger(), c.yatayda) << c.cevap;
    EXPECT_EQ(d("Syf_Etiket_Sayisi_Dikeyde").AsInteger(), c.dikeyde) << c.cevap;
    EXPECT_EQ(d("Kagit_Boyutu").AsString(), c.kagit) << c.cevap;
    EXPECT_EQ(d("Sayfa_Kenar_Bosluk_Sol").AsInteger(), c.kenar) << c.cevap;
    EXPECT_EQ(d("ETIKET_ENI").AsInteger(), 60);
    kart->DBEdit_dizayn_adi->selectAll();
    // With the empty answer the name becomes "Yeni " with a trailing space, which the combo must
    // show as it is.
    QTest::keyClicks(kart->DBEdit_dizayn_adi, QStringLiteral("Yeni %1").arg(c.cevap));
    kart->Button_dizayn_kaydet->click();
    EXPECT_EQ(dz().State(), DatasetState::Browse);
    EXPECT_EQ(kart->ComboBox_dizaynadi->currentText(), QStringLiteral("Yeni %1").arg(c.cevap));
  }
  // "Raf" plus the three designs saved in the loop.
  EXPECT_EQ(kart->ComboBox_dizaynadi->count(), 4);
}

TEST_F(BarKart, PrinterQuestionWindowSetsTheAnswer) {
  struct Case {
    int dugme;  // 0 barcode printer, 1 A4, -1 closed
    const char* tip;
  } cases[] = {{0, "BP-1X1"}, {1, "A4-3X8"}, {-1, ""}};
  for (const Case& c : cases) {
    // Set to a non-empty value so the next line proves the window's constructor empties it.
    yazici_tipi = "eski";
    Tyazicim_F f;
    EXPECT_EQ(yazici_tipi, "") << "emptied on opening";
    EXPECT_EQ(f.Label_baslik->text(), mesaj(2001));
    EXPECT_EQ(f.Button_barkod_yazici->text(), mesaj(2002));
    EXPECT_EQ(f.Button_a4_yazici->text(), mesaj(2003));
    // A zero-delay timer runs once `exec()` has started its event loop. It presses the button, or
    // rejects the window for the closed case, and `exec()` returns after that.
    QTimer::singleShot(0, [&] {
      if (c.dugme == 0) f.Button_barkod_yazici->click();
      if (c.dugme == 1) f.Button_a4_yazici->click();
      if (c.dugme < 0) f.reject();
    });
    f.exec();
    EXPECT_EQ(yazici_tipi, QString::fromLatin1(c.tip));
  }
}

TEST_F(BarKart, DesignSelectorMakesTheChosenDesignCurrent) {
  dizayn("Raf", {{"ETIKET_ENI", 40}});
  dizayn("Kutu", {{"ETIKET_ENI", 80}});
  kayit("111");
  ac();
  kart->ComboBox_dizaynadi->setCurrentIndex(0);
  emit kart->ComboBox_dizaynadi->activated(0);
  EXPECT_EQ(d("DIZAYN_ADI").AsString(), "Raf");
  EXPECT_EQ(onizleme().cerceve().width(), 151);  // 40 mm
  EXPECT_EQ(kart->DBEdit_etiket_eni->text(), "40");
  EXPECT_GT(kart->Panel_onizleme_alt->QRPreview1->barkod_sayisi(), 0);
}

TEST_F(BarKart, DefaultBarcodeValuesAfterConfirmation) {
  dizayn("Raf", {{"BAR_BOYU", 90},
                 {"BARKOD_SOL_MESAFE", 7},
                 {"BARKOD_QR_DUZELTME", "H"},
                 {"BARKOD_DM_DIKDORTGEN", true}});
  kayit("111");
  Dataset& ayar = data->g_ayar;
  ayar.Edit();
  ayar.FieldByName("DEFAULT_BAR_FORMAT").setAsString("EAN 13");
  ayar.Post();
  ac();
  prompter.answers = {PromptButton::No, PromptButton::Yes};
  // The first click takes the queued No and leaves the design untouched; the second click takes
  // the Yes.
  kart->Button_varsayilan->click();
  EXPECT_EQ(d("BAR_BOYU").AsInteger(), 90) << "No changes nothing";
  kart->Button_varsayilan->click();
  EXPECT_EQ(prompter.last().caption, "Onayla");
  EXPECT_EQ(prompter.last().text, mesaj(1008));
  EXPECT_EQ(d("BAR_BOYU").AsInteger(), 45);
  EXPECT_EQ(d("BARKOD_SOL_MESAFE").AsInteger(), 0);
  EXPECT_EQ(d("BAR_F_NAME").AsString(), "Tahoma");
  EXPECT_TRUE(d("BARKOD_QR_DUZELTME").IsNull());
  EXPECT_TRUE(d("BARKOD_DM_DIKDORTGEN").IsNull());
  EXPECT_EQ(dz().State(), DatasetState::Edit) << "left for the user to save";
  EXPECT_EQ(kart->DBComboBox_bar_boyu->currentText(), "45");
  EXPECT_TRUE(ayar.FieldByName("DEFAULT_BAR_FORMAT").IsNull());
}

TEST_F(BarKart, BarcodeFontIsStoredAndShown) {
  dizayn("Raf");
  kayit("111");
  ac();
  FontChoice gorulen;
  // Replaces the font dialog. The hook records the choice it is offered and returns that choice at
  // 12 points, italic, with a new colour, as if the user had picked these.
  kart->font_sec = [&](QWidget*, const FontChoice& f) -> std::optional<FontChoice> {
    gorulen = f;
    FontChoice yeni = f;
    yeni.font.setPointSize(12);
    yeni.font.setItalic(true);
    yeni.color = QColor(0, 0, 0x93);
    return yeni;
  };
  kart->Button_barkod_fontu->click();
  EXPECT_EQ(gorulen.font.family(), "Arial") << "preloaded from the design";
  EXPECT_EQ(gorulen.font.pointSize(), 8);
  EXPECT_EQ(d("BAR_F_SIZE").AsInteger(), 12);
  EXPECT_TRUE(d("BAR_F_ITALIC").AsBoolean());
  EXPECT_EQ(d("BAR_F_COLOR").AsString(), "9633792");  // 0x00930000: blue 0x93 as 0x00BBGGRR
  // The preview control takes the stored font at once.
  EXPECT_EQ(kart->FTQRBarcode_Onizleme->font().pointSize(), 12);
  EXPECT_TRUE(kart->FTQRBarcode_Onizleme->font().italic());

  // The button hides while the design says the number is printed apart.
  dz().Edit();
  d("Barkod_No_Yazsin").setAsBoolean(true);
  // Called directly, so button visibility is re-evaluated from the unposted field.
  kart->gereksiz_buton_gorunumleri_olmasin();
  EXPECT_TRUE(kart->Button_barkod_fontu->isHidden());
}

TEST_F(BarKart, PrintRunsTheCardRunThroughTheStartPositionDialog) {
  dizayn("Raf");
  kayit("KART-1");
  ac();
  std::vector<Sheet> onizlenen;
  BaskiCikisi eski = baski_cikisi();
  // Captures each sheet instead of showing a preview window.
  baski_cikisi().onizle = [&](const Sheet& s, QWidget*) { onizlenen.push_back(s); };
  bool sablon_gorundu = false;
  // Runs inside the start-position dialog's modal loop. It checks the dialog's state while it is
  // open, then confirms it.
  QTimer::singleShot(0, [&] {
    auto* f = dynamic_cast<Tkactan_kaca_F*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    sablon_gorundu = !kart->FTQRBarcode_Onizleme_yatay_sablon->isHidden();
    EXPECT_EQ(f->ComboBox_dizayn()->currentText(), "Raf");
    // The end field is filled with 24, the labels per page of the 3 x 8 design.
    EXPECT_EQ(f->Edit_bitis()->text(), "24");
    f->Button_tamam()->click();
  });
  kart->Button_yazdir->click();
  baski_cikisi() = eski;
  EXPECT_TRUE(sablon_gorundu);
  EXPECT_TRUE(kart->FTQRBarcode_Onizleme_yatay_sablon->isHidden());
  // Printing leaves the design pages on tab 2.
  EXPECT_EQ(kart->PageControl_dizayn->currentIndex(), 2);
  ASSERT_EQ(onizlenen.size(), 1u);
  int barkodlar = 0;
  for (const SheetItem& i : onizlenen[0].items)
    if (const auto* b = std::get_if<BarcodeItem>(&i)) {
      ++barkodlar;
      EXPECT_EQ(b->caption, "KART-1");
    }
  // One sheet, 24 barcodes, each captioned with the record's number.
  EXPECT_EQ(barkodlar, 24);
  EXPECT_TRUE(prompter.shown.empty()) << metinler().join("|");
}

TEST_F(BarKart, HelpPagesOpenWhenTheyExist) {
  dizayn("Raf");
  kayit("111");
  ac();
  kart->Button_dizayn_yardim->click();
  // With no help file, nothing is opened and one prompt names the missing page.
  EXPECT_TRUE(acilan.isEmpty());
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_TRUE(prompter.last().text.contains("dizayn_nasil_yapilir.html"));
  // Creating an empty file at the card's own page path is enough for that button to open it.
  const QString sayfa = Tbar_kart_F::yardim_sayfasi(1);
  QDir().mkpath(QFileInfo(sayfa).path());
  QFile f(sayfa);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  kart->Button_yazici_yardim->click();
  EXPECT_EQ(acilan, QStringList{sayfa});
}

TEST_F(BarKart, ObjectButtonsOpenTheirDialogsThroughTheRegistryWithTheSlot) {
  dizayn("Raf");
  kayit("111");
  QList<QPair<int, int>> acilan_pencereler;  // dialog kind, slot
  for (NesnePenceresi p :
       {NesnePenceresi::bar_dzyn_detay, NesnePenceresi::rsm_dzyn_detay, NesnePenceresi::bar_sys})
    nesne_penceresi_kaydet(p, [&, p](QWidget*, int slot) {
      acilan_pencereler << qMakePair(int(p), slot);
      EXPECT_NE(bb().State(), DatasetState::Insert) << "the dialog edits a stored record";
    });
  ac();
  QTest::keyClick(kart.get(), Qt::Key_F4);
  numara_yaz("222");
  kart->satir(3).btn->click();
  // Clicking a row's button while inserting first stores the record (the count becomes 2) and
  // leaves it in Edit.
  EXPECT_EQ(bb().State(), DatasetState::Edit);
  EXPECT_EQ(bb().RecordCount(), 2);
  // Shows the picture rows, so row 34's button can be clicked.
  kart->Panel_RESIMEKLEClick();
  kart->satir(34).btn->click();
  kart->btn21->click();
  EXPECT_EQ(acilan_pencereler, (QList<QPair<int, int>>{{int(NesnePenceresi::bar_dzyn_detay), 3},
                                                       {int(NesnePenceresi::rsm_dzyn_detay), 34},
                                                       {int(NesnePenceresi::bar_sys), 21}}));
  // Unregistered with `nullptr`, so no later test calls lambdas that capture this test's locals.
  for (NesnePenceresi p :
       {NesnePenceresi::bar_dzyn_detay, NesnePenceresi::rsm_dzyn_detay, NesnePenceresi::bar_sys})
    nesne_penceresi_kaydet(p, nullptr);
}

TEST_F(BarKart, ExcelEntryModeExplainsAndTradesTheMenuForItsPanel) {
  dizayn("Raf");
  kayit("111");
  // The global flag is set before opening, because the card reads it as it opens.
  excel_giris_modu = true;
  ac();
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.last().caption, "KISA BİR BİLGİLENDİRME !");
  EXPECT_EQ(prompter.last().text, mesaj(2456) + mesaj(2457));
  EXPECT_EQ(prompter.last().icon, PromptIcon::Information);
  EXPECT_FALSE(kart->GroupBox_excelgiris_1->isHidden());
  EXPECT_TRUE(kart->Panel_sagmenu->isHidden());
  kart->close();
  // Closing resets the global flag, so later tests open in the normal mode.
  EXPECT_FALSE(excel_giris_modu) << "closing ends the entry mode";
}

// The card opens over the whole available screen; on a laptop screen its bottom must stay on it.
TEST_F(BarKart, CardFitsSmallScreensWithEveryControlReachable) {
  dizayn("Raf");
  kayit("111");
  const struct {
    QSize ekran;
    bool excel;
  } durumlar[] = {
      {{1366, 768}, false}, {{1280, 720}, false}, {{1366, 768}, true}, {{1280, 720}, true}};
  for (const auto& d : durumlar) {
    SCOPED_TRACE(QStringLiteral("%1x%2 excel=%3")
                     .arg(d.ekran.width())
                     .arg(d.ekran.height())
                     .arg(d.excel)
                     .toStdString());
    // Set before constructing each card, so the card is built in this iteration's mode.
    excel_giris_modu = d.excel;
    // Built directly instead of through `ac()` so that it can be placed on a chosen screen
    // rectangle before it is shown. The printer hook answers with an empty string, so no question
    // window blocks.
    kart = std::make_unique<Tbar_kart_F>(*data);
    kart->yazici_sorusu = [](QWidget*) { return QString(); };
    kart->ekrana_yerlestir(QRect(QPoint(0, 0), d.ekran));
    kart->show();
    // Waits until the window is exposed, so the frame geometry measured next is final.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(kart.get()));
    EXPECT_LE(kart->frameGeometry().height(), d.ekran.height());
    EXPECT_LE(kart->frameGeometry().width(), d.ekran.width());
    // Whole and at least as large as the control asks for: nothing cut off, nothing squashed.
    auto icinde = [&](QWidget* w, QWidget* alan) {
      // Maps the control's origin into the area. The whole rectangle must lie inside, and its
      // height must not be below what the control's size hint asks for.
      const QRect r(w->mapTo(alan, QPoint(0, 0)), w->size());
      EXPECT_TRUE(alan->rect().contains(r)) << w->objectName().toStdString() << " at " << r.y()
                                            << "+" << r.height() << " in " << alan->height();
      EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->objectName().toStdString();
    };
    if (!d.excel) {
      for (QWidget* w : std::initializer_list<QWidget*>{kart->Button_yazdir, kart->Button_cikis,
                                                        kart->Button_sss, kart->Panel_barki})
        icinde(w, kart.get());
      // The tallest section's lowest control can be scrolled into view.
      auto* kaydirma = kart->findChild<QScrollArea*>("bolum_kaydirma");
      ASSERT_TRUE(kaydirma);
      icinde(kaydirma, kart.get());
      kart->Panel_DIZAYNClick();
      QApplication::processEvents();
      QWidget* en_alt = nullptr;
      int alt = -1;
      // Finds the visible descendant whose bottom edge lies lowest in the panel's coordinates.
      for (QWidget* w : kart->Panel_dizayn_alt->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(kart->Panel_dizayn_alt)) continue;
        const int b = w->mapTo(kart->Panel_dizayn_alt, QPoint(0, w->height())).y();
        // The comma operator updates both the lowest bottom and its control.
        if (b > alt) alt = b, en_alt = w;
      }
      ASSERT_TRUE(en_alt);
      // Zero margins scroll only as far as needed; the control must then lie whole within the
      // viewport.
      kaydirma->ensureWidgetVisible(en_alt, 0, 0);
      icinde(en_alt, kaydirma->viewport());
    } else {
      auto& p = *static_cast<ExcelGirisPaneli*>(kart->GroupBox_excelgiris_1);
      icinde(&p, kart.get());
      for (QWidget* w :
           std::initializer_list<QWidget*>{p.baslat, p.cikis, p.yazi_sutunlari[9], p.adet_sutunu})
        icinde(w, kart.get());
      // Texts as long as a run shows, so the progress labels are measured at their working size.
      p.ilerleme_toplam->setText("Toplam 3 Kayıt Alınacak");
      p.ilerleme_metni->setText("2. Kayıt İşleniyor..");
      p.ilerleme_paneli->show();
      QApplication::processEvents();
      for (QWidget* w :
           std::initializer_list<QWidget*>{p.ilerleme_toplam, p.ilerleme, p.ilerleme_metni})
        icinde(w, kart.get());
    }
    kart->close();
    // Destroys the card before the next screen size, so each case starts from a fresh window.
    kart.reset();
  }
}

// ---------------------------------------------------------------- moving objects by hand

namespace {

// Presses the left button on `w`, moves in two steps by `kayma` pixels and releases, as a user
// drags; the positions follow the control as it moves.
void surukle(QWidget* w, QPoint kayma) {
  const QPoint bas = w->rect().center();
  // The global start is taken once. Each later local point is converted back from global
  // coordinates, so the pointer keeps its screen track even though the control moves under it.
  const QPoint g = w->mapToGlobal(bas);
  QTest::mousePress(w, Qt::LeftButton, {}, bas);
  QTest::mouseMove(w, w->mapFromGlobal(g + kayma / 2));
  QTest::mouseMove(w, w->mapFromGlobal(g + kayma));
  QTest::mouseRelease(w, Qt::LeftButton, {}, w->mapFromGlobal(g + kayma));
}

// Every kind of object switched on, each at 5 mm from the left and 4 mm from the top.
const QVariantMap her_nesne_dizayni = {{"Yazi_Ekle_1", true},
                                       {"SOL_1", 5},
                                       {"UST_1", 4},
                                       {"BARKOD_SOL_MESAFE", 5},
                                       {"BARKOD_UST_MESAFE", 4},
                                       {"Yazi_Ekle_21", true},
                                       {"Rsm_Ekle_31", true},
                                       {"Rsm_Ekle_34_Grafik", true},
                                       {"Rsm_Ekle_36_Simge", true},
                                       {"Rsm_Ekle_38_Ozel", true},
                                       {"Rsm_Ekle_39_Grafik_Ozel", true},
                                       {"Rsm_Ekle_40_Simge_Ozel", true},
                                       {"ETIKET_ENI", 80},
                                       {"ETIKET_BOYU", 50}};

}  // namespace

class Surukle : public BarKart {
 protected:
  // Runs the base setup first, so `data` and `prompter` exist before designs and records are
  // added.
  void SetUp() override {
    BarKart::SetUp();
    QImage r(24, 12, QImage::Format_RGB32);
    r.fill(Qt::darkGreen);
    ASSERT_TRUE(r.save(resimler.filePath("logo.png")));
    ASSERT_TRUE(r.save(QDir(simge_dizini()).filePath("simge.png")));
    // Every object kind is switched on. Slots 31 and 36 get the dark green image (as a picture
    // path and as a symbol name), and slot 34 gets a rectangle.
    dizayn("Raf", her_nesne_dizayni);
    Dataset& dt = data->bar_dzyn_dty;
    dt.Edit();
    dt.FieldByName("Resim_Yolu_31").setAsString(resimler.filePath("logo.png"));
    dt.FieldByName("SEMBOL_ADI_36").setAsString("simge.png");
    dt.FieldByName("SHAPE_34").setAsString("qrsRectangle");
    // Detail objects are placed at 5 mm and 4 mm too, so every slot starts at 19 and 15 pixels.
    for (int s : {21, 31, 34, 36, 38, 39, 40}) {
      dt.FieldByName(QStringLiteral("SOL_%1").arg(s)).setValue(5);
      dt.FieldByName(QStringLiteral("UST_%1").arg(s)).setValue(4);
    }
    dt.Post();
    kayit("111");
    bb().Edit();
    // Slots 38, 39 and 40 take their picture, shape and symbol from the barcode record rather than
    // the design detail.
    b("Resim_Yolu_38").setAsString(resimler.filePath("logo.png"));
    b("SHAPE_39").setAsString("qrsCircle");
    b("SEMBOL_ADI_40").setAsString("simge.png");
    bb().Post();
    ac();
  }
  // `konum_alanlari` gives the dataset kind and the field names holding the slot's left and top.
  // The values are cut to `int`, so this helper only suits whole millimetres.
  QPoint saklanan(int slot) {
    const KonumAlanlari a = konum_alanlari(slot);
    Dataset& ds = a.detay ? data->bar_dzyn_dty : dz();
    return {int(ds.FieldByName(a.sol).AsFloat()), int(ds.FieldByName(a.ust).AsFloat())};
  }
  // Members are built before `SetUp` runs, so the directory exists when the images are saved
  // there. It lives with the fixture, so the files outlast `SetUp`.
  QTemporaryDir resimler;
};

TEST_F(Surukle, ADragByKnownPixelsStoresWholeMillimetresForEveryKind) {
  // 5 mm and 4 mm stand at 19 and 15 pixels at 96 ppi (3.7795 px/mm). Worked by hand:
  // 19 + 18 = 37 px -> 9.79 -> 10 mm; 15 - 8 = 7 px -> 1.85 -> 2 mm;
  // 19 - 30 = -11 px -> -2.91 -> -3 mm (left of the label); 15 + 0 = 15 px -> 3.97 -> 4 mm.
  struct Case {
    QPoint kayma;
    QPoint mm;
  } cases[] = {{{18, -8}, {10, 2}}, {{-30, 0}, {-3, 4}}};
  // The expected millimetres are worked out at 96 ppi; any other resolution would change them, so
  // the test stops here.
  ASSERT_EQ(kart->Panel12->logicalDpiX(), 96);
  for (int slot : {1, 0, 21, 31, 34, 36, 38, 39, 40}) {
    for (const Case& c : cases) {
      // Back to 5, 4 mm.
      Dataset& ds = konum_alanlari(slot).detay ? data->bar_dzyn_dty : dz();
      ds.Edit();
      ds.FieldByName(konum_alanlari(slot).sol).setValue(5);
      ds.FieldByName(konum_alanlari(slot).ust).setValue(4);
      ds.Post();
      // Redraws the label, so the control is back at its reset place before it is dragged.
      kart->Panel_barkod_onizlemeClick();
      QWidget* w = nesne(slot);
      ASSERT_FALSE(w->isHidden()) << slot;
      const QPoint once = w->pos();
      surukle(w, c.kayma);
      EXPECT_EQ(saklanan(slot), c.mm) << "slot " << slot << " by " << c.kayma.x();
      EXPECT_EQ(ds.State(), DatasetState::Browse) << "posted";
      if (konum_alanlari(slot).detay)
        EXPECT_EQ(w->pos(), once + c.kayma) << slot << ": a detail record's object stays put";
      // Pictures 31 and 38 still show their green image at the centre after moving.
      if (slot == 31 || slot == 38) {
        const QImage resim = w->grab().toImage();
        EXPECT_EQ(resim.pixelColor(resim.rect().center()), QColor(Qt::darkGreen))
            << slot << ": the picture moved with its holder";
      } else if (slot == 1)
        EXPECT_EQ(w->x(), R(c.mm.x() * birim::k())) << "a text is drawn again at whole mm";
    }
  }
  // The preview lock is released after every drag.
  EXPECT_FALSE(onizleme_kilidi);
  EXPECT_TRUE(prompter.shown.empty()) << metinler().join("|");
}

TEST_F(Surukle, BarcodeDragHoldsTheLockAroundItsWritesAndLeavesThePagePreview) {
  // Fills the page miniature first, so the drag below can be checked to keep it filled.
  kart->buton_onizlemeClick();
  SayfaOnizleme& sayfa = *kart->Panel_onizleme_alt->QRPreview1;
  ASSERT_GT(sayfa.barkod_sayisi(), 0);
  const int sayi = sayfa.barkod_sayisi();
  const QRect ilk = sayfa.barkodlar().front().rect;
  std::vector<bool> kilitli;
  for (const char* a : {"BARKOD_SOL_MESAFE", "BARKOD_UST_MESAFE"}) {
    Field& f = d(a);
    auto eski = f.OnChange;
    // Wraps each distance field's change handler to record whether the lock was held at the moment
    // of writing, then calls the previous handler so the card's own reaction still runs.
    f.OnChange = [&kilitli, eski](Field& x) {
      kilitli.push_back(onizleme_kilidi);
      if (eski) eski(x);
    };
  }
  surukle(nesne(0), {-8, 0});  // 19 - 8 = 11 px -> 2.91 -> 3 mm
  // Two writes, left and top, both made while the lock was held.
  EXPECT_EQ(kilitli, (std::vector<bool>{true, true}));
  EXPECT_FALSE(onizleme_kilidi);
  EXPECT_EQ(d("BARKOD_SOL_MESAFE").AsInteger(), 3);
  EXPECT_EQ(sayfa.barkod_sayisi(), sayi) << "the page preview still shows its barcodes";
  // The miniature is redrawn with the barcode further left, not cleared.
  EXPECT_LT(sayfa.barkodlar().front().rect.x(), ilk.x()) << "drawn again at the new place";

  // A picture drag neither clears nor redraws the page.
  const QRect simdi = sayfa.barkodlar().front().rect;
  // A picture move touches neither the count nor the first barcode's rectangle.
  surukle(nesne(31), {10, 10});
  EXPECT_EQ(sayfa.barkod_sayisi(), sayi);
  EXPECT_EQ(sayfa.barkodlar().front().rect, simdi);
}

TEST_F(Surukle, ArrowKeysNudgeAndCtrlZTakesTheMovesBackExactly) {
  dz().Edit();
  // 12.5 mm is drawn at 12 mm; the key steps below start from the drawn millimetre.
  d("SOL_1").setValue(12.5);  // drawn at 12 mm (halves to even)
  dz().Post();
  Dataset& dt = data->bar_dzyn_dty;
  dt.Edit();
  // 3.25 mm is drawn at 3 mm.
  dt.FieldByName("UST_31").setValue(3.25);
  dt.Post();
  kart->Panel_barkod_onizlemeClick();

  QWidget* yazi = nesne(1);
  QTest::mouseClick(yazi, Qt::LeftButton);  // a click without moving stores nothing
  EXPECT_EQ(d("SOL_1").AsFloat(), 12.5);
  ASSERT_TRUE(yazi->hasFocus());
  QTest::keyClick(yazi, Qt::Key_Right);
  // Right moves 1 mm from the drawn 12, giving 13 rather than 13.5.
  EXPECT_EQ(d("SOL_1").AsFloat(), 13);
  QTest::keyClick(yazi, Qt::Key_Down, Qt::ShiftModifier);
  // Shift makes the step 5 mm: from 4 mm to 9 mm.
  EXPECT_EQ(d("UST_1").AsFloat(), 9);
  // 13 mm is 49.1 pixels, which gives 49.
  EXPECT_EQ(yazi->x(), 49) << "drawn at its new place, 13 mm";
  EXPECT_TRUE(yazi->hasFocus()) << "the next key moves it on";

  QWidget* resim = nesne(31);
  QTest::mouseClick(resim, Qt::LeftButton);
  QTest::keyClick(resim, Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(dt.FieldByName("UST_31").AsFloat(), -2);  // 3 - 5
  // -2 mm is -7.56 pixels, which gives -8, above the label's top edge.
  EXPECT_EQ(resim->y(), -8);                          // -2 mm
  EXPECT_EQ(kart->surukle_birak->geri_alinabilir(), 3);

  // Three Ctrl+Z presses undo the three moves in reverse order and restore the exact stored
  // values, fractions included, posted.
  for (int i = 0; i < 3; ++i) QTest::keyClick(kart.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(dt.FieldByName("UST_31").AsFloat(), 3.25);
  EXPECT_EQ(d("UST_1").AsFloat(), 4);
  EXPECT_EQ(d("SOL_1").AsFloat(), 12.5);
  EXPECT_EQ(dz().State(), DatasetState::Browse);
  // Back at the drawn 3 mm, which is 11.3 pixels and so 11.
  EXPECT_EQ(resim->y(), 11);  // 3 mm

  // Saving the design ends what can be taken back.
  QTest::keyClick(yazi, Qt::Key_Left);
  // Left from 12.5, drawn at 12, gives 11.
  EXPECT_EQ(d("SOL_1").AsFloat(), 11);
  kart->Button_dizayn_kaydet->click();
  QTest::keyClick(kart.get(), Qt::Key_Z, Qt::ControlModifier);
  // The Ctrl+Z after saving has nothing to undo.
  EXPECT_EQ(d("SOL_1").AsFloat(), 11);

  // Moves made on another design are not taken back on this one.
  QTest::keyClick(yazi, Qt::Key_Left);
  // Adding another design makes it current. The move just made belongs to "Raf", so it cannot be
  // undone here; back on "Raf", the 10 mm it stored is still there.
  dizayn("Kutu", her_nesne_dizayni);
  EXPECT_FALSE(kart->surukle_birak->geri_al());
  dz().Locate("DIZAYN_ADI", "Raf");
  EXPECT_EQ(d("SOL_1").AsFloat(), 10);
}

TEST_F(Surukle, RightClickOpensTheObjectsSettingsAndMovesNothing) {
  QList<QPair<int, int>> acilan_pencereler;
  for (NesnePenceresi p :
       {NesnePenceresi::bar_dzyn_detay, NesnePenceresi::rsm_dzyn_detay, NesnePenceresi::bar_sys})
    nesne_penceresi_kaydet(
        p, [&, p](QWidget*, int slot) { acilan_pencereler << qMakePair(int(p), slot); });
  for (int slot : {1, 21, 34, 38, 0}) {
    const QPoint once = nesne(slot)->pos();
    // A right click must not move the object or write its place; it only opens the settings.
    QTest::mouseClick(nesne(slot), Qt::RightButton);
    EXPECT_EQ(nesne(slot)->pos(), once) << slot;
    EXPECT_EQ(saklanan(slot), QPoint(5, 4)) << slot;
  }
  // The barcode, slot 0, opens no registered dialog, so only four entries appear, in click order.
  EXPECT_EQ(acilan_pencereler, (QList<QPair<int, int>>{{int(NesnePenceresi::bar_dzyn_detay), 1},
                                                       {int(NesnePenceresi::bar_sys), 21},
                                                       {int(NesnePenceresi::rsm_dzyn_detay), 34},
                                                       {int(NesnePenceresi::rsm_dzyn_detay), 38}}));
  EXPECT_FALSE(kart->Panel_dizayn_alt->isHidden()) << "the barcode's settings are a tab";
  EXPECT_EQ(kart->PageControl_dizayn->currentIndex(), 2);
  EXPECT_TRUE(kart->Panel_onizleme_alt->Timer_surukle_birak->isActive()) << "the hint runs";
  for (NesnePenceresi p :
       {NesnePenceresi::bar_dzyn_detay, NesnePenceresi::rsm_dzyn_detay, NesnePenceresi::bar_sys})
    nesne_penceresi_kaydet(p, nullptr);
}

TEST_F(BarKart, DesignSectionPlaysTheDragHintOnce) {
  dizayn("Raf");
  kayit("111");
  ac();
  OnizlemeAlani& a = *kart->Panel_onizleme_alt;
  kart->oxButton_dizayn->click();
  ASSERT_TRUE(a.Timer_surukle_birak->isActive());
  // The hint timer ticks every 200 ms.
  EXPECT_EQ(a.Timer_surukle_birak->interval(), 200);
  const QPoint ilk = a.Label_surukle_ipucu->pos(), ikinci = a.Label_sag_tik_ipucu->pos();
  EXPECT_EQ(ilk, a.Panel12->pos() + QPoint(70, 98));
  // The tick handler is called directly, 19 times, to step the animation without waiting.
  for (int i = 1; i <= 19; ++i) a.Timer_surukle_birakTimer();
  EXPECT_FALSE(a.Label_surukle_ipucu->isHidden());
  EXPECT_EQ(a.Label_surukle_ipucu->pos(), ilk - QPoint(57, 57)) << "19 ticks of 3 pixels";
  for (int i = 20; i <= 32; ++i) a.Timer_surukle_birakTimer();
  // By tick 32 the first hint is hidden and the second one has moved down.
  EXPECT_TRUE(a.Label_surukle_ipucu->isHidden());
  EXPECT_FALSE(a.Label_sag_tik_ipucu->isHidden());
  EXPECT_EQ(a.Label_sag_tik_ipucu->pos(), ikinci + QPoint(0, 39));
  // Tick 33 ends the hint. Both labels go back to their starting places, so a later run starts
  // alike.
  a.Timer_surukle_birakTimer();
  EXPECT_TRUE(a.Label_sag_tik_ipucu->isHidden());
  EXPECT_FALSE(a.Timer_surukle_birak->isActive());
  EXPECT_EQ(a.Label_surukle_ipucu->pos(), ilk);
  EXPECT_EQ(a.Label_sag_tik_ipucu->pos(), ikinci);
}

TEST_F(BarKart, WithoutADesignTheFirstPagePreviewMakesOne) {
  kayit("111");
  Dataset& ayar = data->g_ayar;
  // The settings table may have no row yet: a row is inserted when it is empty, otherwise the
  // existing one is edited.
  if (ayar.IsEmpty())
    ayar.Insert();
  else
    ayar.Edit();
  ayar.FieldByName("LOGICAL35").setAsBoolean(true);  // the samples were added long ago
  ayar.Post();
  // Queued for the question about deleting the record's own design, raised by the loop below.
  prompter.answers.push_back(PromptButton::Yes);  // the record's own design deleted
  while (!dz().IsEmpty()) dz().Delete();
  prompter.shown.clear();
  yazici_cevabi = "A4-3X8";
  ac();
  ASSERT_TRUE(dz().IsEmpty());
  // Opening without any design asks no printer question.
  EXPECT_EQ(soruldu, 0);
  kart->Panel_onizleme_alt->buton_onizleme->click();
  // The first page preview creates "Dizayn-1" and asks for the printer. The "A4-3X8" answer fills
  // the page with 24 labels.
  EXPECT_EQ(dz().RecordCount(), 1);
  EXPECT_EQ(soruldu, 1) << "the new design asks for the printer";
  EXPECT_EQ(kart->ComboBox_dizaynadi->currentText(), "Dizayn-1");
  EXPECT_EQ(kart->Panel_onizleme_alt->QRPreview1->barkod_sayisi(), 24);
}

// The barcode tab's symbol options: only the rows of the record's symbology show, a choice is
// written into the design at once and the label preview redraws with it.
TEST_F(BarKart, SymbolOptionsShowForTheirSymbologyWriteTheDesignAndRedraw) {
  dizayn("Raf", {{"BAR_BOYU", 120}, {"ETIKET_BOYU", 60}});
  kayit("KART-2024", QStringLiteral("QR Code"));
  ac();
  kart->Panel_DIZAYNClick();
  kart->PageControl_dizayn->setCurrentIndex(2);
  QGroupBox* grup = kart->GroupBox_sembol_ayarlari;
  auto kontrol = [&](const char* alan) {
    // The option controls are named after the design fields they write, so a field name finds its
    // control.
    return grup->findChild<QWidget*>(QString::fromLatin1(alan));
  };
  // Lists, sorted, the names of the group's visible `BARKOD_` controls.
  auto gorunenler = [&] {
    QStringList out;
    for (QWidget* w : grup->findChildren<QWidget*>())
      if (w->objectName().startsWith("BARKOD_") && w->isVisibleTo(grup)) out << w->objectName();
    out.sort();
    return out;
  };
  auto onizleme_resmi = [&] {
    QWidget* w = nesne(0);
    QImage resim(w->width() + 40, w->height() + 40, QImage::Format_RGB32);
    resim.fill(Qt::white);
    QPainter p(&resim);
    p.drawImage(20, 20, w->grab().toImage());
    return resim;
  };
  // Picks an entry by its visible text and emits `activated`, as a user's choice does.
  auto sec = [&](const char* alan, const QString& gorunen) {
    auto* c = dynamic_cast<BoundComboBox*>(kontrol(alan));
    ASSERT_NE(c, nullptr) << alan;
    const int i = c->findText(gorunen);
    ASSERT_GE(i, 0) << gorunen.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
  };

  EXPECT_TRUE(grup->isVisibleTo(kart.get()));
  EXPECT_EQ(gorunenler(), QStringList({"BARKOD_QR_DUZELTME", "BARKOD_QR_SURUM"}));
  // An empty field shows "Otomatik".
  EXPECT_EQ(dynamic_cast<QComboBox*>(kontrol("BARKOD_QR_DUZELTME"))->currentText(), "Otomatik");

  // The visible "H (%30)" is stored as "H", and the decoded symbol carries level H.
  sec("BARKOD_QR_DUZELTME", "H (%30)");
  EXPECT_EQ(d("BARKOD_QR_DUZELTME").AsString(), "H");
  auto okunan = decodeAll(onizleme_resmi());
  ASSERT_EQ(okunan.size(), 1u);
  EXPECT_EQ(okunan[0].text, "KART-2024");
  EXPECT_EQ(okunan[0].ecLevel, "H");

  // A larger version: the same height holds more modules, so the preview's symbol is another.
  const QImage once = onizleme_resmi();
  // "6 (41 x 41)" is stored as "6". The redrawn symbol differs from the one before and still
  // decodes at level H.
  sec("BARKOD_QR_SURUM", "6 (41 x 41)");
  EXPECT_EQ(d("BARKOD_QR_SURUM").AsString(), "6");
  EXPECT_NE(onizleme_resmi(), once);
  okunan = decodeAll(onizleme_resmi());
  ASSERT_EQ(okunan.size(), 1u);
  EXPECT_EQ(okunan[0].ecLevel, "H");
  sec("BARKOD_QR_SURUM", "Otomatik");
  // "Otomatik" clears the field, which may read as null or as an empty string.
  EXPECT_TRUE(d("BARKOD_QR_SURUM").IsNull() || d("BARKOD_QR_SURUM").AsString().isEmpty());

  // Another symbology: its own rows; a rectangular Data Matrix is wider than high.
  bb().Edit();
  // The format is changed without posting; the option rows follow the field change at once.
  b("Formati").setAsString(QStringLiteral("Data Matrix"));
  EXPECT_EQ(gorunenler(), QStringList({"BARKOD_DM_BOYUT", "BARKOD_DM_DIKDORTGEN"}));
  auto* dikdortgen = dynamic_cast<QCheckBox*>(kontrol("BARKOD_DM_DIKDORTGEN"));
  ASSERT_NE(dikdortgen, nullptr);
  const QSize kare = nesne(0)->size();
  dikdortgen->click();
  EXPECT_TRUE(d("BARKOD_DM_DIKDORTGEN").AsBoolean());
  // A rectangular Data Matrix makes the preview control wider than the square symbol did.
  EXPECT_GT(nesne(0)->width(), kare.width());
  okunan = decodeAll(onizleme_resmi());
  ASSERT_EQ(okunan.size(), 1u);
  EXPECT_EQ(okunan[0].format, "DataMatrix");

  b("Formati").setAsString(QStringLiteral("PDF417"));
  EXPECT_EQ(gorunenler(), QStringList({"BARKOD_PDF_DUZELTME", "BARKOD_PDF_SUTUN"}));
  b("Formati").setAsString(QStringLiteral("Code 128"));
  // Code 128 has no symbol options, so the whole group hides.
  EXPECT_FALSE(grup->isVisibleTo(kart.get()));
}

namespace {

// Chooses the entry `metin` of a closed list with the arrow keys, as a user does.
void klavyeyle_sec(QComboBox* c, const QString& metin) {
  // The target entry must exist, otherwise the key presses below would have no target.
  const int hedef = c->findText(metin);
  ASSERT_GE(hedef, 0) << metin.toStdString();
  c->setFocus();
  // Home goes to the first entry and each Down moves one entry, so the combo's own key handling
  // changes the choice as a user's keys would.
  QTest::keyClick(c, Qt::Key_Home);
  for (int i = 0; i < hedef; ++i) QTest::keyClick(c, Qt::Key_Down);
  ASSERT_EQ(c->currentIndex(), hedef);
}

// Types into an editor and leaves it with Tab, a real change of focus.
void yazip_cik(QLineEdit* e, const QString& metin) {
  e->setFocus();
  e->selectAll();
  QTest::keyClicks(e, metin);
  // Tab is a real change of focus, so the editor finishes as it does for a user.
  QTest::keyClick(e, Qt::Key_Tab);
}

}  // namespace

TEST_F(BarKart, AfterARecordSaveTheNamedDesignStaysCurrentAndIsTheOnePrinted) {
  dizayn("Raf");  // A4, 3 x 8
  dizayn("Kutu", {{"Syf_Etiket_Sayisi_Yatayda", 2}, {"Syf_Etiket_Sayisi_Dikeyde", 1}});
  kayit("KART-1");
  ac();
  // The card opens on "Kutu", the last design added.
  ASSERT_EQ(kart->ComboBox_dizaynadi->currentText(), "Kutu");
  klavyeyle_sec(kart->ComboBox_dizaynadi, "Raf");
  ASSERT_EQ(d("DIZAYN_ADI").AsString(), "Raf");

  yazip_cik(static_cast<QLineEdit*>(kart->satir(2).editor), "9,90 TL");
  QTest::keyClick(kart.get(), Qt::Key_F2);
  ASSERT_EQ(bb().State(), DatasetState::Browse);
  EXPECT_EQ(b("YAZI_METNI_2").AsString(), "9,90 TL");
  EXPECT_EQ(kart->ComboBox_dizaynadi->currentText(), "Raf");
  // After saving the record, the card keeps the design chosen by keys and does not jump to the
  // table's last design.
  EXPECT_EQ(d("DIZAYN_ADI").AsString(), "Raf") << "not the last design of the table";

  std::vector<Sheet> onizlenen;
  BaskiCikisi eski = baski_cikisi();
  baski_cikisi().onizle = [&](const Sheet& s, QWidget*) { onizlenen.push_back(s); };
  QString diyalogda;
  QTimer::singleShot(0, [&] {
    auto* f = dynamic_cast<Tkactan_kaca_F*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    // The print dialog is read while open; it must offer the card's current design.
    diyalogda = f->ComboBox_dizayn()->currentText();
    f->Button_tamam()->click();
  });
  kart->Button_yazdir->click();
  baski_cikisi() = eski;
  EXPECT_EQ(diyalogda, "Raf");
  ASSERT_EQ(onizlenen.size(), 1u);
  int barkodlar = 0;
  for (const SheetItem& i : onizlenen[0].items) barkodlar += std::holds_alternative<BarcodeItem>(i);
  // "Raf" keeps the default 3 x 8 layout, so 24 barcodes; "Kutu" would give 2.
  EXPECT_EQ(barkodlar, 24) << "the A4 3 x 8 sheet the card names";

  // The next design edit goes to the named design too.
  kart->Panel_DIZAYNClick();
  kart->PageControl_dizayn->setCurrentIndex(1);
  yazip_cik(kart->DBEdit_etiket_eni, "70");
  kart->Button_dizayn_kaydet->click();
  dz().Locate("DIZAYN_ADI", "Kutu");
  // The width edit went only to "Raf"; "Kutu" keeps the default 60 mm.
  EXPECT_EQ(d("ETIKET_ENI").AsFloat(), 60);
  dz().Locate("DIZAYN_ADI", "Raf");
  EXPECT_EQ(d("ETIKET_ENI").AsFloat(), 70);
}

TEST_F(BarKart, ADesignSavedWithoutANameCanBeChosen) {
  // A design with an empty name sorts first in the selector.
  dizayn("", {{"ETIKET_ENI", 40}});
  dizayn("Kutu", {{"ETIKET_ENI", 80}});
  kayit("111");
  ac();
  ASSERT_EQ(kart->ComboBox_dizaynadi->currentText(), "Kutu");
  kart->ComboBox_dizaynadi->setFocus();
  QTest::keyClick(kart->ComboBox_dizaynadi, Qt::Key_Home);
  EXPECT_EQ(kart->ComboBox_dizaynadi->currentIndex(), 0);
  EXPECT_TRUE(d("DIZAYN_ADI").AsString().isEmpty());
  // 40 mm is 151.2 pixels, which gives 151.
  EXPECT_EQ(onizleme().cerceve().width(), 151) << "40 mm";
}

TEST_F(BarKart, ReopenedOnTheRecordsOwnDesignThePreviewAndRowsShowThatDesign) {
  dizayn("Raf", {{"ETIKET_ENI", 40}, {"Yazi_Ekle_2", false}});
  dizayn("Kutu", {{"ETIKET_ENI", 80}, {"Yazi_Ekle_2", true}});
  kayit("111");
  bb().Edit();
  b("ALPHA3").setAsString("Raf");
  bb().Post();
  QSettings().setValue("bar_kart/ComboBox_dizaynadi", "Kutu");
  ac();
  EXPECT_EQ(kart->ComboBox_dizaynadi->currentText(), "Raf");
  EXPECT_EQ(onizleme().cerceve().width(), 151) << "40 mm, not the remembered 80";
  // The rows follow the record's design, where row 2 is off, and not the remembered "Kutu", where
  // it is on.
  EXPECT_FALSE(kart->satir(2).cbox->isChecked());
  EXPECT_TRUE(kart->satir(2).editor->isHidden());
  EXPECT_TRUE(metin(2).isEmpty());
}

// Each step leaves the previews as they would be drawn afresh: the label preview, the object rows
// with their editors and the paper size group.
TEST_F(BarKart, PreviewsFollowCancelsNewDesignsShapeKindsAndDesignSwitches) {
  dizayn("Raf", {{"Yazi_Ekle_2", true}, {"Yazi_Ekle_4", false}});
  dizayn("Kutu", {{"Yazi_Ekle_2", false}, {"Yazi_Ekle_4", true}, {"Kagit_Boyutu", "Custom"}});
  kayit("111");
  bb().Edit();
  b("YAZI_METNI_2").setAsString("iki");
  b("YAZI_METNI_4").setAsString("dört");
  bb().Post();
  ac();
  klavyeyle_sec(kart->ComboBox_dizaynadi, "Raf");
  // Processes pending events, so any redraw queued by a step lands before its checks.
  auto yerlesti = [] { QCoreApplication::processEvents(); };
  // In each of rows 1 to 10 the editor must be hidden exactly when the row is unticked.
  auto satirlar_tutarli = [&](const char* adim) {
    for (int n = 1; n <= 10; ++n)
      EXPECT_EQ(kart->satir(n).editor->isHidden(), !kart->satir(n).cbox->isChecked())
          << adim << " row " << n;
  };

  // A named step: what the user does, then what the previews must show afterwards.
  struct Adim {
    const char* ad;
    std::function<void()> yap;
    std::function<void()> bak;
  };
  const Adim adimlar[] = {
      {"F3 after a typed text",
       [&] {
         yazip_cik(static_cast<QLineEdit*>(kart->satir(1).editor), "Yeni");
         ASSERT_EQ(metin(1), "Yeni");
         QTest::keyClick(kart.get(), Qt::Key_F3);
       },
       [&] { EXPECT_EQ(metin(1), "Firma"); }},
      {"Iptal Et after a new label width",
       [&] {
         kart->Panel_DIZAYNClick();
         kart->PageControl_dizayn->setCurrentIndex(1);
         yazip_cik(kart->DBEdit_etiket_eni, "80");
         // 80 mm is 302 pixels; the preview follows the typed width before any save.
         ASSERT_EQ(onizleme().cerceve().width(), 302);
         kart->Button_dizayn_iptal->click();
       },
       [&] { EXPECT_EQ(onizleme().cerceve().width(), 227) << "60 mm again"; }},
      {"a shape's kind",
       [&] {
         kart->Panel_RESIMEKLEClick();
         // Ticks row 34 only if needed, so the step works whichever design is current.
         if (!kart->satir(34).cbox->isChecked()) kart->satir(34).cbox->click();
         klavyeyle_sec(static_cast<QComboBox*>(kart->satir(34).editor), "Yatay Çizgi");
         ASSERT_EQ(t("SHAPE_34").AsString(), "qrsHorLine");
       },
       [&] {
         auto* k = dynamic_cast<EtiketNesnesiKutusu*>(nesne(34));
         ASSERT_TRUE(k && !k->isHidden());
         EXPECT_EQ(std::get<ShapeItem>(k->item()).tur, SekilTuru::YatayCizgi);
       }},
      {"a design switch",
       [&] {
         kart->Button_dizayn_kaydet->click();
         klavyeyle_sec(kart->ComboBox_dizaynadi, "Kutu");
       },
       [&] {
         // The text may carry something in front, so only the end is compared.
         EXPECT_TRUE(metin(4).endsWith("dört")) << metin(4).toStdString();
         EXPECT_TRUE(metin(2).isEmpty());
         EXPECT_FALSE(kart->satir(4).editor->isHidden()) << "a ticked row can be typed into";
         // "Kutu" stores "Custom", so the paper size group unlocks on the switch.
         EXPECT_TRUE(kart->GroupBox_kagit_boyutu->isEnabled()) << "Custom";
       }},
      {"Yeni Dizayn",
       [&] {
         yazici_cevabi = "A4-3X8";
         kart->Button_yeni_dizayn->click();
       },
       [&] {
         ASSERT_EQ(dz().State(), DatasetState::Insert);
         EXPECT_EQ(onizleme().cerceve().width(), 227);
         const QRect k = nesne(1)->geometry();
         // The expected place converts the stored millimetres at 96 / 25.4 pixels per millimetre,
         // as the preview does, instead of accepting 0, 0.
         EXPECT_EQ(k.topLeft(), QPoint(R(R(d("SOL_1").AsFloat()) * 96 / 25.4),
                                       R(R(d("UST_1").AsFloat()) * 96 / 25.4)))
             << "not piled at 0,0";
         EXPECT_FALSE(kart->GroupBox_kagit_boyutu->isEnabled()) << "A4";
       }},
  };
  for (const Adim& a : adimlar) {
    a.yap();
    yerlesti();
    a.bak();
    satirlar_tutarli(a.ad);
  }
}

TEST_F(BarKart, SearchFindsARecordAddedOutsideAndTheCardMovesToIt) {
  dizayn("Raf");
  kayit("111");
  liste_pencerelerini_kaydet();
  // The destructor unregisters the four windows when the test leaves, even through a failed
  // `ASSERT`, so no later test finds them registered.
  struct Unut {
    ~Unut() {
      for (Pencere p : {Pencere::bar_kart, Pencere::rbc_lst, Pencere::bar_arama, Pencere::dzyn_ara})
        pencere_kaydet(p, {});
    }
  } unut;
  ac();
  // Another writer of the same table (a station, `kartelon generate`): no rules of this program.
  {
    // A second dataset on the same database adds a record behind the card's back. The block scope
    // closes it before the search runs.
    Dataset baska(DatasetId::bar_bilgi);
    baska.setDatabaseName(bb().DatabaseName());
    baska.Open();
    baska.Insert();
    baska.FieldByName("Numarasi").setAsString("DIS-42");
    baska.FieldByName("Formati").setAsString("Code 128");
    baska.FieldByName("YAZI_METNI_1").setAsString("Dışarıdan");
    baska.Post();
  }
  auto ara = [&](const char* numara) {
    // Runs inside the search dialog's modal loop: it types the number and confirms with TAMAM.
    QTimer::singleShot(0, [numara] {
      auto* a = dynamic_cast<Tbar_arama_F*>(QApplication::activeModalWidget());
      ASSERT_NE(a, nullptr);
      QTest::keyClicks(a->Edit_ara, numara);
      a->Button_tamam->click();
    });
    kart->Button_barkod_ara->click();
  };
  ara("DIS-42");
  EXPECT_EQ(b("Numarasi").AsString(), "DIS-42");
  EXPECT_EQ(kart->DBEdit_Numarasi->text(), "DIS-42");
  // The card moves onto the found record and shows its first text.
  EXPECT_EQ(metin(1), "Dışarıdan");
  EXPECT_TRUE(prompter.shown.empty()) << metinler().join("|");

  // Gone before TAMAM: the card stays and says why.
  {
    Dataset baska(DatasetId::bar_bilgi);
    baska.setDatabaseName(bb().DatabaseName());
    baska.Open();
    ASSERT_TRUE(baska.Locate("Numarasi", "111"));
    const QVariant no = baska.FieldByName("AUTO_BARBILGI_NO").Value();
    // The record's key is copied into the lambda, so it can be found again and deleted while the
    // dialog is still open. `baska` is captured by reference; it outlives the lambda because
    // `click()` blocks inside this block until the dialog closes.
    QTimer::singleShot(0, [&, no] {
      auto* a = dynamic_cast<Tbar_arama_F*>(QApplication::activeModalWidget());
      ASSERT_NE(a, nullptr);
      QTest::keyClicks(a->Edit_ara, "111");
      ASSERT_TRUE(baska.Locate("AUTO_BARBILGI_NO", no));
      baska.Delete();
      a->Button_tamam->click();
    });
    kart->Button_barkod_ara->click();
  }
  // The card stays on the record it had before.
  EXPECT_EQ(b("Numarasi").AsString(), "DIS-42");
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_TRUE(prompter.last().text.contains("açılamadı"));
}

// Arial is not installed here: the dialog shows the face the system puts in its place, with the
// stored style and size, and OK after changing only the size changes only the size.
TEST_F(BarKart, FontDialogOpensOnTheStoredFontAndKeepsWhatWasNotChanged) {
  dizayn("Raf", {{"BAR_F_NAME", "Arial"},
                 {"BAR_F_SIZE", 8},
                 {"BAR_F_BOLD", true},
                 {"BAR_F_COLOR", "-16777208"}});
  kayit("111");
  ac();
  QString gosterilen_aile;
  bool gosterilen_kalin = false;
  // Opens the real font dialog on the choice the card passes in. It records the face and weight
  // shown, types 12 into the size editor that shows 8, and returns the dialog's choice.
  kart->font_sec = [&](QWidget* sahip, const FontChoice& ilk) -> std::optional<FontChoice> {
    FontColorDialog f(ilk, sahip);
    f.show();
    gosterilen_aile = f.fontPart()->currentFont().family();
    gosterilen_kalin = f.fontPart()->currentFont().bold();
    QLineEdit* boyut = nullptr;
    for (QLineEdit* e : f.fontPart()->findChildren<QLineEdit*>())
      if (e->text() == "8") boyut = e;
    // Without a size editor showing 8, the test fails and returns no choice, so nothing is
    // written.
    if (!boyut) {
      ADD_FAILURE() << "no size editor showing 8";
      return std::nullopt;
    }
    boyut->setFocus();
    boyut->selectAll();
    QTest::keyClicks(boyut, "12");
    QTest::keyClick(boyut, Qt::Key_Tab);
    return f.choice();
  };
  kart->Panel_DIZAYNClick();
  kart->PageControl_dizayn->setCurrentIndex(2);
  kart->Button_barkod_fontu->click();
  EXPECT_EQ(gosterilen_aile, "Liberation Sans") << "fontconfig's face for Arial";
  EXPECT_TRUE(gosterilen_kalin);
  // The stored name stays "Arial" even though the dialog showed a substitute face.
  EXPECT_EQ(d("BAR_F_NAME").AsString(), "Arial");
  EXPECT_EQ(d("BAR_F_SIZE").AsFloat(), 12);
  // The untouched bold flag is kept.
  EXPECT_TRUE(d("BAR_F_BOLD").AsBoolean());
  EXPECT_EQ(d("BAR_F_COLOR").AsString(), "-16777208") << "the window-text colour, not 0";
}
