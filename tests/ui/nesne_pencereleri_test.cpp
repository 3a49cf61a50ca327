// The label objects' dialogs opened from the label card through the window registry and driven
// through their controls: what each writes into the records, and what the card's label preview
// shows afterwards.
#include "ui/designer/nesne_pencereleri.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <optional>

#include "kart_fixture.h"
#include "printing/birim.h"
#include "printing/etiket_resmi.h"
#include "scripted_prompter.h"
#include "store/dizinler.h"
#include "ui/app/hata_yakala.h"
#include "ui/app/pencere_kayitlari.h"
#include "ui/card/bar_kart_U.h"
#include "ui/card/etiket_onizleme.h"
#include "ui/designer/bar_dzyn_detay_U.h"
#include "ui/designer/bar_sys_U.h"
#include "ui/designer/grafik_onizleme.h"
#include "ui/designer/rsm_dzyn_detay_U.h"
#include "ui/designer/simge_sec_U.h"
#include "ui/widgets/bound_controls.h"
#include "ui/widgets/qrbarcode.h"

namespace {

using birim::R;

// Millimetres to report units, as the label places its objects (whole millimetres at 96 ppi).
int mm(double v) {
  // R is applied to the millimetres and again to the pixel result. For example, 20 mm gives
  // 20·96/25.4 ≈ 75.6 before the outer R, and the tests compare object positions with that value.
  return R(R(v) * 96 / 25.4);
}

// Runs `is` on the modal dialog of type T as soon as it shows, then closes it if `is` did not.
template <class T>
void pencerede(std::function<void(T&)> is) {
  // Polls every 10 ms for up to 300 ticks, about three seconds. The call that opens the dialog
  // blocks, so the check has to run from inside its modal loop. The timer is heap-allocated and
  // released with deleteLater once the dialog is found or the wait gives up.
  auto* sayac = new QTimer;
  // Shared, so every copy of the connected lambda counts down the same budget.
  auto kalan = std::make_shared<int>(300);
  QObject::connect(sayac, &QTimer::timeout, [sayac, kalan, is] {
    T* d = dynamic_cast<T*>(QApplication::activeModalWidget());
    // Another modal window, or none yet, is not the dialog: wait for the next tick.
    if (!d) {
      if (--*kalan <= 0) {
        ADD_FAILURE() << "the dialog did not open";
        sayac->deleteLater();
        // Closing whatever modal is up lets the blocking call in the test return instead of
        // hanging.
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
      }
      return;
    }
    // Stopped before `is` runs: `is` may open nested dialogs whose modal loops would otherwise
    // keep firing this timer and run `is` again.
    sayac->stop();
    sayac->deleteLater();
    is(*d);
    // Rejecting ends the dialog's exec(), so the click that opened it returns to the test.
    if (d->isVisible()) d->reject();
  });
  sayac->start(10);
}

// Chooses the entry shown as `metin` in a list, as a click on it does.
void sec(QComboBox* c, const QString& metin) {
  // findText matches the whole caption exactly, so the caption must be spelled as the combo shows
  // it.
  const int i = c->findText(metin);
  // A failed ASSERT only returns from sec. The test goes on, but the failure is recorded.
  ASSERT_GE(i, 0) << metin.toStdString();
  c->setCurrentIndex(i);
  // setCurrentIndex does not emit activated(), which is the signal for a user's choice, so it is
  // emitted here to run the handlers bound to it.
  emit c->activated(i);
}

// Types into an editor and leaves it; what the write throws goes to the application's error
// handler, as the program's event loop sends it there.
void yaz(QLineEdit* e, const QString& metin) {
  e->setFocus();
  // Select all so the typed keys replace the editor's text instead of appending to it.
  e->selectAll();
  QTest::keyClicks(e, metin);
  // editingFinished is emitted by hand because key clicks never leave the editor. The handler's
  // exception goes to hatalari_yakala rather than escaping into the test.
  hatalari_yakala([e] {
    emit e->editingFinished();
    return true;
  });
}

// Fixture for a label card with the object dialogs registered. Tests call ac() to open the card,
// then arm pencerede before the click that opens a dialog modally, and inspect the records and the
// preview once that click returns.
class NesnePencereleri : public KartFixture {
 protected:
  void SetUp() override {
    KartFixture::SetUp();
    resim_bildirimlerini_unut();
    // Registered before any card opens; TearDown unregisters each of the three kinds by passing
    // nullptr.
    nesne_pencerelerini_kaydet();
    dizayn("Raf");
    kayit("111");
  }
  void TearDown() override {
    // The card goes first, while the registrations and the base fixture's data still exist.
    kart.reset();
    for (NesnePenceresi p :
         {NesnePenceresi::bar_dzyn_detay, NesnePenceresi::rsm_dzyn_detay, NesnePenceresi::bar_sys})
      nesne_penceresi_kaydet(p, nullptr);
    KartFixture::TearDown();
  }

  // The object of a slot on the card's label preview, when shown.
  const SheetItem* nesne(int slot) {
    // Null when the slot holds no EtiketNesnesiKutusu or the box is hidden; the tests read null as
    // "not drawn on the label".
    auto* k = dynamic_cast<EtiketNesnesiKutusu*>(kart->Panel12->nesne(slot));
    return k && !k->isHidden() ? &k->item() : nullptr;
  }
  QRect kutu(int slot) {
    const SheetItem* i = nesne(slot);
    // Every alternative of the item variant has a rect, so one generic visitor suffices. With no
    // object, an empty QRect is returned.
    return i ? std::visit([](const auto& x) { return birim::tam(x.rect); }, *i) : QRect();
  }
  // Ticks an object row of the card.
  void ac_satir(int slot) {
    // Clicked only when unticked, so the row's click handlers run and an already-ticked row is not
    // turned off.
    if (!kart->satir(slot).cbox->isChecked()) kart->satir(slot).cbox->click();
  }
  QString resim(const QString& ad, QColor renk, QSize boyut = {20, 10}) {
    // A single-colour image, so one pixel is enough to check that the right file was loaded.
    QImage r(boyut, QImage::Format_RGB32);
    r.fill(renk);
    const QString yol = tmp.filePath(ad);
    EXPECT_TRUE(r.save(yol));
    return yol;
  }
};

}  // namespace

TEST_F(NesnePencereleri, TextDialogWritesItsFieldsAndThePreviewShowsThem) {
  // The design shows the text of slot 3 with its definition left out. The barcode record holds the
  // text, and ac() opens the card on both.
  dz().Edit();
  d("Yazi_3_Tanim").setAsString("Fiyatı");
  d("Yazi_Ekle_3").setAsBoolean(true);
  d("Tanim_3_Ekle").setAsBoolean(false);
  d("SIGMAYINCA_3").setAsInteger(0);
  dz().Post();
  bb().Edit();
  b("YAZI_METNI_3").setAsString("12,50 TL");
  bb().Post();
  ac();

  bool acildi = false;
  // Armed before the slot's button is clicked at the end of the test; the lambda runs inside the
  // dialog and the results are checked after that click returns.
  pencerede<Tbar_dzyn_detay_F>([&](Tbar_dzyn_detay_F& f) {
    acildi = true;
    EXPECT_EQ(f.tag(), 3);
    EXPECT_EQ(f.windowTitle(), kart->windowTitle());
    EXPECT_EQ(f.DBEdit_yazi->text(), "12,50 TL");
    EXPECT_EQ(f.DBCheckBox_tanim->toolTip(), "Fiyatı");
    EXPECT_EQ(f.yazi_onizleme->text(), "12,50 TL");
    // Ticking the definition writes Tanim_3_Ekle at once and prefixes the preview with the
    // definition and a colon.
    f.DBCheckBox_tanim->click();
    EXPECT_EQ(f.yazi_onizleme->text(), "Fiyatı: 12,50 TL");
    EXPECT_TRUE(d("Tanim_3_Ekle").AsBoolean());
    f.DBCheckBox_tanim->click();
    EXPECT_EQ(f.yazi_onizleme->text(), "12,50 TL") << "un-checking shows the bare text at once";
    // Ticked again so the record ends with the definition on, as asserted after the dialog closes.
    f.DBCheckBox_tanim->click();
    yaz(f.DBEdit_yazi, "9,90 TL");
    EXPECT_EQ(f.yazi_onizleme->text(), "Fiyatı: 9,90 TL");
    yaz(f.DBEdit_sol, "20");
    yaz(f.DBEdit_ust, "5");

    EXPECT_TRUE(f.Panel_genislik->isHidden());
    // The overflow choice shows the width panel; "alanı genişlet" hides it again. That choice is
    // stored as 2 and "Sağa" as HIZALAMA 2.
    sec(f.DBComboBox_sigmayinca, "alt satıra geç");
    EXPECT_FALSE(f.Panel_genislik->isHidden()) << "\"Max. Genislik :\" shows";
    yaz(f.DBEdit_genislik, "30");
    sec(f.DBComboBox_sigmayinca, "alanı genişlet");
    EXPECT_TRUE(f.Panel_genislik->isHidden());
    sec(f.DBComboBox_hizalama, "Sağa");

    // Cancelling the font dialog changes nothing; bold and underline store exactly those two.
    const QString renk_once = d("F_COLOR_3").AsString();
    // font_sec is the dialog's font-picker hook; an empty optional stands for a cancelled picker.
    f.font_sec = [](QWidget*, const FontChoice&) { return std::optional<FontChoice>(); };
    f.Button_font->click();
    EXPECT_EQ(d("F_COLOR_3").AsString(), renk_once);
    EXPECT_EQ(dz().State(), DatasetState::Edit);
    FontChoice secilen;
    secilen.font = QFont(QStringLiteral("Liberation Serif"), 14);
    secilen.font.setBold(true);
    secilen.font.setUnderline(true);
    secilen.color = Qt::red;
    FontChoice gelen;
    // The initial choice handed to the picker is captured, and the picker answers with the red
    // bold underlined 14-point font.
    f.font_sec = [&](QWidget*, const FontChoice& ilk) {
      gelen = ilk;
      return std::optional<FontChoice>(secilen);
    };
    f.Button_font->click();
    EXPECT_EQ(dz().State(), DatasetState::Browse) << "the font button posts the design";
    f.Button_cikis->click();
  });
  kart->satir(3).btn->click();
  ASSERT_TRUE(acildi);

  EXPECT_EQ(b("YAZI_METNI_3").AsString(), "9,90 TL");
  EXPECT_TRUE(d("Tanim_3_Ekle").AsBoolean());
  EXPECT_EQ(d("SOL_3").AsFloat(), 20);
  EXPECT_EQ(d("UST_3").AsFloat(), 5);
  EXPECT_EQ(d("GENISLIK_3").AsFloat(), 30);
  EXPECT_EQ(d("SIGMAYINCA_3").AsInteger(), 2);
  EXPECT_EQ(d("HIZALAMA_3").AsInteger(), 2);
  // The colour is stored as the decimal of 0x00BBGGRR: pure red is 0x0000FF, which is "255".
  EXPECT_EQ(d("F_COLOR_3").AsString(), "255") << "red as 0x00BBGGRR";
  EXPECT_EQ(d("F_NAME_3").AsString(), "Liberation Serif");
  EXPECT_EQ(d("F_SIZE_3").AsFloat(), 14);
  EXPECT_TRUE(d("F_BOLD_3").AsBoolean());
  EXPECT_FALSE(d("F_ITALIC_3").AsBoolean());
  EXPECT_TRUE(d("F_UNDERLINE_3").AsBoolean());
  EXPECT_FALSE(d("F_STRIKEOUT_3").AsBoolean());

  // The card redrew its preview: the composed text at 20 mm, 5 mm in the chosen font.
  const SheetItem* n = nesne(3);
  ASSERT_NE(n, nullptr);
  const TextItem& ti = std::get<TextItem>(*n);
  EXPECT_EQ(ti.metin, "Fiyatı: 9,90 TL");
  // The text box is placed at 20 mm and 5 mm from the label's corner, converted as mm() does.
  EXPECT_EQ(birim::tam(ti.rect).topLeft(), QPoint(mm(20), mm(5)));
  EXPECT_TRUE(ti.font.bold());
  EXPECT_TRUE(ti.font.underline());
  EXPECT_FALSE(ti.font.italic());
  EXPECT_EQ(ti.renk, QColor(Qt::red));
  EXPECT_EQ(ti.font.pointSize(), 14);
}

TEST_F(NesnePencereleri, ExtraSettingsAndTheDateAndTimeDialog) {
  ac();
  bool sys = false, yazi = false;
  // The settings dialog opens from btn21, and from it the text dialog for slot 21. That makes two
  // levels of pencerede, each armed before the click that opens its dialog.
  pencerede<Tbar_sys_F>([&](Tbar_sys_F& f) {
    sys = true;
    EXPECT_EQ(f.windowTitle(), kart->windowTitle());
    sec(f.DBComboBox_format, "EAN 8");
    yaz(f.DBEdit_numara, "1234567");
    // Slot 21 stays undrawn until the time checkbox is ticked, and then appears without reopening
    // the card.
    EXPECT_EQ(nesne(21), nullptr);
    f.DBCheckBox_saat->click();
    EXPECT_TRUE(d("Yazi_Ekle_22").AsBoolean());
    ASSERT_NE(nesne(21), nullptr) << "the time shows on the label at once";

    pencerede<Tbar_dzyn_detay_F>([&](Tbar_dzyn_detay_F& y) {
      yazi = true;
      EXPECT_EQ(y.tag(), 21);
      EXPECT_TRUE(y.DBEdit_yazi->isHidden());
      EXPECT_TRUE(y.Label_yazi->isHidden());
      EXPECT_EQ(y.DBCheckBox_tanim->toolTip(), "Saat") << "only the time is on";
      // saat is the dialog's clock hook, fixed so the preview text can be compared exactly.
      y.saat = [] { return QDateTime(QDate(2024, 3, 9), QTime(14, 5, 7)); };
      y.DBCheckBox_tanim->click();
      // The definition, a colon, and the time with a leading space, hence two spaces; unticking
      // leaves only " 14:05:07".
      EXPECT_EQ(y.yazi_onizleme->text(), "Saat:  14:05:07");
      y.DBCheckBox_tanim->click();
      EXPECT_EQ(y.yazi_onizleme->text(), " 14:05:07");
      y.DBCheckBox_tanim->click();
      yaz(y.DBEdit_sol, "7");
      yaz(y.DBEdit_ust, "3");
      sec(y.DBComboBox_hizalama, "Ortaya");
      FontChoice italik;
      italik.font.setItalic(true);
      italik.font.setPointSize(9);
      y.font_sec = [&](QWidget*, const FontChoice&) { return std::optional<FontChoice>(italik); };
      y.Button_font->click();
      // Escape closes the text dialog, yet the position, alignment and font written before it stay
      // in the records.
      QTest::keyClick(&y, Qt::Key_Escape);
    });
    f.Button_tarih_ayarlari->click();
    f.Button_cikis->click();
  });
  kart->btn21->click();
  ASSERT_TRUE(sys);
  ASSERT_TRUE(yazi);

  // The format and number entered in the settings dialog land in the general settings, which
  // closing the dialog posts.
  EXPECT_EQ(data->g_ayar.FieldByName("DEFAULT_BAR_FORMAT").AsString(), "EAN 8");
  EXPECT_EQ(data->g_ayar.FieldByName("DEFAULT_BAR_NO").AsString(), "1234567");
  EXPECT_EQ(data->g_ayar.State(), DatasetState::Browse) << "closing posts the general settings";
  EXPECT_TRUE(d("Tanim_21_Ekle").AsBoolean());
  // Slot 21's layout is read through t(), while its definition flag is read through d().
  EXPECT_EQ(t("SOL_21").AsFloat(), 7);
  EXPECT_EQ(t("UST_21").AsFloat(), 3);
  EXPECT_EQ(t("HIZALAMA_21").AsInteger(), 1);
  EXPECT_TRUE(t("F_ITALIC_21").AsBoolean());
  EXPECT_EQ(t("F_SIZE_21").AsFloat(), 9);
  const SheetItem* n = nesne(21);
  ASSERT_NE(n, nullptr);
  const TextItem& ti = std::get<TextItem>(*n);
  // The card draws the real clock time, so only the shape of the text is checked.
  EXPECT_TRUE(QRegularExpression("^Saat:  \\d\\d:\\d\\d:\\d\\d$").match(ti.metin).hasMatch())
      << ti.metin.toStdString();
  EXPECT_EQ(birim::tam(ti.rect).topLeft(), QPoint(mm(7), mm(3)));
  EXPECT_TRUE(ti.font.italic());

  // A new record takes the defaults.
  kart->Button_yeni_barkod->click();
  EXPECT_EQ(b("Formati").AsString(), "EAN 8");
}

TEST_F(NesnePencereleri, PictureDialogChoosesSizesAndStretchesTheDesignsPicture) {
  // An object never set up yet: no size.
  dt().Edit();
  // Empty sizes stand for an object never set up; opening its dialog fills in 60 x 60 pixels.
  t("GENISLIK_31").Clear();
  t("YUKSEKLIK_31").Clear();
  dt().Post();
  ac();
  kart->Panel_RESIMEKLEClick();
  ac_satir(31);
  const QString logo = resim("logo.png", Qt::red);
  // A file with a picture extension but no image data in it.
  const QString bozuk = tmp.filePath("bozuk.jpg");
  {
    QFile f(bozuk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("resim degil");
  }
  bool acildi = false;
  pencerede<Trsm_dzyn_detay_F>([&](Trsm_dzyn_detay_F& f) {
    acildi = true;
    // The flag is set while the picture dialog is open; after it closes, both it and
    // data->resim_diyalogu are cleared.
    EXPECT_TRUE(resim_diyalogu_acik);
    EXPECT_EQ(f.GroupBox_olcu->title(), "Resmin Görüntüleneceği Alanın Ölçüsü");
    EXPECT_EQ(f.GroupBox_yer->title(), "Resmin Etiketteki Yeri");
    EXPECT_FALSE(f.Button_resim_sec->isHidden());
    EXPECT_TRUE(f.Button_simge_sec->isHidden());
    EXPECT_TRUE(f.GroupBox_grafik->isHidden());
    // A new object: 60 x 60 pixels.
    EXPECT_EQ(t("GENISLIK_31").AsInteger(), 60);
    EXPECT_EQ(t("YUKSEKLIK_31").AsInteger(), 60);
    EXPECT_EQ(f.Image1->boyut(), QSize(60, 60));

    // A file that is no picture is reported and stores nothing.
    const size_t once = prompter.shown.size();
    prompter.files.push_back(bozuk);
    f.Button_resim_sec->click();
    // Two prompts: the scripted file choice, then the error naming the bad file.
    ASSERT_EQ(prompter.shown.size(), once + 2) << "the file choice and the error";
    EXPECT_TRUE(prompter.last().text.contains(bozuk));
    EXPECT_TRUE(t("Resim_Yolu_31").IsNull());

    prompter.files.push_back(logo);
    f.Button_resim_sec->click();
    EXPECT_EQ(t("Resim_Yolu_31").AsString(), logo);
    // A picture chosen for a design object leaves the design table in edit; only a record's
    // picture is posted at once.
    EXPECT_EQ(dt().State(), DatasetState::Edit) << "a design picture stays pending";
    const auto* pi = std::get_if<PictureItem>(&f.Image1->item());
    ASSERT_NE(pi, nullptr);
    EXPECT_EQ(pi->resim.pixelColor(0, 0), QColor(Qt::red));

    // Button 0 stretches the picture to the box and sets STRECH_31.
    f.DBRadioGroup_uzat->button(0)->click();  // "Ölçüye Sığdır"
    EXPECT_TRUE(t("STRECH_31").AsBoolean());
    // Width and height are whole pixels; changing one leaves the other, so the box becomes 120 x
    // 60.
    yaz(f.DBEdit_genislik, "120");
    EXPECT_EQ(t("GENISLIK_31").AsInteger(), 120);
    EXPECT_EQ(t("YUKSEKLIK_31").AsInteger(), 60) << "the other dimension stays";
    EXPECT_EQ(f.Image1->boyut(), QSize(120, 60));
    EXPECT_TRUE(std::get<PictureItem>(f.Image1->item()).sigdir);
    yaz(f.DBEdit_sol, "4");
    yaz(f.DBEdit_ust, "6");
    QTest::keyClick(&f, Qt::Key_Escape);
  });
  kart->satir(31).btn->click();
  ASSERT_TRUE(acildi);
  EXPECT_FALSE(resim_diyalogu_acik);
  EXPECT_EQ(data->resim_diyalogu, nullptr);

  const SheetItem* n = nesne(31);
  ASSERT_NE(n, nullptr);
  const PictureItem& p = std::get<PictureItem>(*n);
  // The position is converted from millimetres, but the size stays in pixels as typed.
  EXPECT_EQ(birim::tam(p.rect), QRect(mm(4), mm(6), 120, 60));
  EXPECT_TRUE(p.sigdir);
  EXPECT_EQ(p.resim.pixelColor(0, 0), QColor(Qt::red));

  // "Orjinal Boyut" draws the picture at its own size.
  pencerede<Trsm_dzyn_detay_F>([&](Trsm_dzyn_detay_F& f) {
    EXPECT_EQ(f.Image1->boyut(), QSize(120, 60));
    EXPECT_EQ(std::get<PictureItem>(f.Image1->item()).resim.pixelColor(0, 0), QColor(Qt::red))
        << "the stored picture loads on opening";
    f.DBRadioGroup_uzat->button(1)->click();
    EXPECT_FALSE(std::get<PictureItem>(f.Image1->item()).sigdir);
  });
  kart->satir(31).btn->click();
  EXPECT_FALSE(t("STRECH_31").AsBoolean());
  EXPECT_FALSE(std::get<PictureItem>(*nesne(31)).sigdir);
}

TEST_F(NesnePencereleri, RecordPictureIsPostedAtOnce) {
  ac();
  kart->Panel_RESIMEKLEClick();
  // Page 1 lists the objects whose picture lives in the barcode record, such as slot 38.
  kart->PageControl_resim->setCurrentIndex(1);
  ac_satir(38);
  const QString foto = resim("foto.bmp", Qt::green, {30, 30});
  pencerede<Trsm_dzyn_detay_F>([&](Trsm_dzyn_detay_F& f) {
    EXPECT_EQ(f.tag(), 38);
    prompter.files.push_back(foto);
    f.Button_resim_sec->click();
    // Choosing a file for a record picture posts the barcode table immediately, unlike a design
    // picture.
    EXPECT_EQ(bb().State(), DatasetState::Browse) << "the record's picture is posted at once";
    yaz(f.DBEdit_genislik, "70");
    yaz(f.DBEdit_yukseklik, "35");
  });
  kart->satir(38).btn->click();
  EXPECT_EQ(b("Resim_Yolu_38").AsString(), foto);
  // Refresh rereads the record, so the path was really stored and not just pending.
  bb().Refresh();
  EXPECT_EQ(b("Resim_Yolu_38").AsString(), foto);
  const SheetItem* n = nesne(38);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(std::get<PictureItem>(*n).resim.pixelColor(0, 0), QColor(Qt::green));
  EXPECT_EQ(birim::tam(std::get<PictureItem>(*n).rect).size(), QSize(70, 35));
  // The size is kept in the detail table even though the picture path is in the record.
  EXPECT_EQ(t("GENISLIK_38").AsInteger(), 70) << "the record picture's size is the design's";
}

TEST_F(NesnePencereleri, ShapeDialogsStoreKindInTheirTableAndPenInTheDetail) {
  struct Durum {
    int slot;
    bool kayitta;  // the shape kind lives in the barcode record
  } durumlar[] = {{34, false}, {39, true}};
  ac();
  kart->Panel_RESIMEKLEClick();
  for (const Durum& c : durumlar) {
    SCOPED_TRACE(c.slot);
    kart->PageControl_resim->setCurrentIndex(c.kayitta ? 1 : 0);
    ac_satir(c.slot);
    dt().Edit();
    // A colour value that cannot be read, to check how opening the dialog treats it.
    t(QStringLiteral("RENK_%1").arg(c.slot)).setAsString("okunamaz");
    bool acildi = false;
    pencerede<Trsm_dzyn_detay_F>([&](Trsm_dzyn_detay_F& f) {
      acildi = true;
      EXPECT_EQ(f.GroupBox_olcu->title(), "Grafiğin Görüntüleneceği Alanın Ölçüsü");
      EXPECT_EQ(f.GroupBox_yer->title(), "Grafiğin Etiketteki Yeri");
      EXPECT_FALSE(f.GroupBox_grafik->isHidden());
      EXPECT_TRUE(f.Panel_resim->isHidden());
      // The unreadable colour shows as Black in the box, yet opening writes nothing back.
      EXPECT_EQ(f.ColorBox_renk->currentText(), "Black") << "an unreadable colour selects black";
      EXPECT_EQ(t(QStringLiteral("RENK_%1").arg(c.slot)).AsString(), "okunamaz")
          << "opening stores no colour";
      sec(f.DBComboBox_sekil, "İki Yana Çizgi");
      sec(f.DBComboBox_stil, "Uzun Çizgi");
      sec(f.DBComboBox_kalinlik, "4");
      sec(f.ColorBox_renk, "Red");
      const auto* si = std::get_if<ShapeItem>(&f.Shape1->item());
      ASSERT_NE(si, nullptr);
      // The dialog's shape preview follows each choice at once.
      EXPECT_EQ(si->tur, SekilTuru::SagSol);
      EXPECT_EQ(si->kalinlik, 4);
      EXPECT_EQ(si->renk, QColor(Qt::red));
      yaz(f.DBEdit_genislik, "80");
      yaz(f.DBEdit_yukseklik, "40");
      EXPECT_EQ(f.Shape1->boyut(), QSize(80, 40));
    });
    kart->satir(c.slot).btn->click();
    ASSERT_TRUE(acildi);
    const QString n = QString::number(c.slot);
    Dataset& tur_tablosu = c.kayitta ? bb() : dt();
    // "İki Yana Çizgi" is stored by its kind name "qrsRightAndLeft".
    EXPECT_EQ(tur_tablosu.FieldByName("SHAPE_" + n).AsString(), "qrsRightAndLeft");
    if (c.kayitta) {
      EXPECT_TRUE(t("SHAPE_39").IsNull()) << "not in the detail record";
    }
    EXPECT_EQ(t("STYLE_" + n).AsString(), "psSolid");
    EXPECT_EQ(t("KALINLIK_" + n).AsInteger(), 4);
    // Red again as the decimal of 0x00BBGGRR.
    EXPECT_EQ(t("RENK_" + n).AsString(), "255");
    const SheetItem* o = nesne(c.slot);
    ASSERT_NE(o, nullptr);
    const ShapeItem& s = std::get<ShapeItem>(*o);
    EXPECT_EQ(s.tur, SekilTuru::SagSol);
    EXPECT_EQ(s.kalinlik, 4);
    EXPECT_EQ(s.renk, QColor(Qt::red));
    EXPECT_EQ(birim::tam(s.rect).size(), QSize(80, 40));
  }
}

TEST_F(NesnePencereleri, SymbolPickerStoresTheChosenFileName) {
  struct Durum {
    int slot;
    bool kayitta;
  } durumlar[] = {{36, false}, {40, true}};
  // The picker must list exactly these files in the same name order.
  const QStringList dosyalar = QDir(simge_dizini()).entryList(QDir::Files, QDir::Name);
  ASSERT_TRUE(dosyalar.contains("yildiz.png"));
  ac();
  kart->Panel_RESIMEKLEClick();
  for (const Durum& c : durumlar) {
    SCOPED_TRACE(c.slot);
    kart->PageControl_resim->setCurrentIndex(c.kayitta ? 1 : 0);
    ac_satir(c.slot);
    const QString alan = QStringLiteral("SEMBOL_ADI_%1").arg(c.slot);
    Dataset& tablo = c.kayitta ? bb() : dt();
    bool secildi = false;
    pencerede<Trsm_dzyn_detay_F>([&](Trsm_dzyn_detay_F& f) {
      EXPECT_EQ(f.GroupBox_olcu->title(), "Simgenin Görüntüleneceği Alanın Ölçüsü");
      EXPECT_FALSE(f.Button_simge_sec->isHidden());
      EXPECT_TRUE(f.Button_resim_sec->isHidden());
      // "&TAMAM" without a choice: an error, nothing stored.
      pencerede<Tsimge_sec_F>([&](Tsimge_sec_F& s) {
        QStringList listede;
        for (int i = 0; i < s.ListBox_simge->count(); ++i)
          listede << s.ListBox_simge->item(i)->text();
        EXPECT_EQ(listede, dosyalar);
        const size_t once = prompter.shown.size();
        s.Button_tamam->click();
        EXPECT_EQ(prompter.shown.size(), once + 1);
        // The picker stays open after the error, and the field is still null.
        EXPECT_TRUE(s.isVisible()) << "the picker stays open";
        EXPECT_TRUE(tablo.FieldByName(alan).IsNull());
        s.Button_iptal->click();
      });
      f.Button_simge_sec->click();
      pencerede<Tsimge_sec_F>([&](Tsimge_sec_F& s) {
        s.ListBox_simge->setCurrentRow(static_cast<int>(dosyalar.indexOf("yildiz.png")));
        QTest::keyClick(&s, Qt::Key_Return);
        // True only if Return closed the picker, which is checked after the object dialog is gone.
        secildi = !s.isVisible();
      });
      f.Button_simge_sec->click();
      // Only the file name is stored, not a path into the symbol folder.
      EXPECT_EQ(tablo.FieldByName(alan).AsString(), "yildiz.png");
      const auto* pi = std::get_if<PictureItem>(&f.Image1->item());
      ASSERT_NE(pi, nullptr);
      EXPECT_FALSE(pi->resim.isNull()) << "the symbol shows in the dialog";
    });
    kart->satir(c.slot).btn->click();
    EXPECT_TRUE(secildi);
    const SheetItem* n = nesne(c.slot);
    ASSERT_NE(n, nullptr);
    EXPECT_FALSE(std::get<PictureItem>(*n).resim.isNull());
  }
}

TEST_F(NesnePencereleri, SymbolNameWithAPathSeparatorIsRefused) {
  ac();
  kart->Panel_RESIMEKLEClick();
  ac_satir(36);
  // Typed into the card's editor: refused with an error box, the field keeps its value.
  for (const QString& ad : {QStringLiteral("../disari.png"), QStringLiteral("alt/yildiz.png"),
                            QStringLiteral("..\\disari.png"), QStringLiteral("..")}) {
    SCOPED_TRACE(ad.toStdString());
    const size_t once = prompter.shown.size();
    yaz(qobject_cast<QLineEdit*>(kart->satir(36).editor), ad);
    ASSERT_EQ(prompter.shown.size(), once + 1);
    EXPECT_EQ(prompter.last().icon, PromptIcon::Error);
    EXPECT_TRUE(prompter.last().text.contains(ad));
    EXPECT_TRUE(t("SEMBOL_ADI_36").IsNull());
  }
  // A plain file name is accepted through the same editor.
  yaz(qobject_cast<QLineEdit*>(kart->satir(36).editor), "yildiz.png");
  EXPECT_EQ(t("SEMBOL_ADI_36").AsString(), "yildiz.png");

  // A file of the symbol folder whose name holds a backslash is refused by the picker too.
  const QString garip = QStringLiteral("a\\b.png");
  // On file systems where a backslash is an ordinary character, this creates a file the picker
  // lists by that exact name.
  ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(QDir(simge_dizini()).filePath(garip), "PNG"));
  kart->PageControl_resim->setCurrentIndex(1);
  ac_satir(40);
  pencerede<Trsm_dzyn_detay_F>([&](Trsm_dzyn_detay_F& f) {
    pencerede<Tsimge_sec_F>([&](Tsimge_sec_F& s) {
      const auto bulunan = s.ListBox_simge->findItems(garip, Qt::MatchExactly);
      // Exactly one entry matches the name exactly, so the refusal below concerns this file.
      ASSERT_EQ(bulunan.size(), 1);
      s.ListBox_simge->setCurrentItem(bulunan.first());
      const size_t once = prompter.shown.size();
      s.Button_tamam->click();
      EXPECT_EQ(prompter.shown.size(), once + 1);
      EXPECT_TRUE(s.isVisible());
    });
    f.Button_simge_sec->click();
  });
  kart->satir(40).btn->click();
  // Refused in the picker as well, so nothing reaches the record.
  EXPECT_TRUE(b("SEMBOL_ADI_40").IsNull());
}

TEST_F(NesnePencereleri, MissingLogoIsToldOnceAndTheRestOfTheLabelIsDrawn) {
  const QString yok = tmp.filePath("silinen_logo.png");
  dz().Edit();
  d("Rsm_Ekle_31").setAsBoolean(true);
  d("Rsm_Ekle_34_Grafik").setAsBoolean(true);
  dz().Post();
  dt().Edit();
  // Slot 31 points at a picture file that does not exist, and a rectangle is set up after it in
  // slot 34.
  t("Resim_Yolu_31").setAsString(yok);
  t("SHAPE_34").setAsString("qrsRectangle");
  for (const char* a : {"GENISLIK_31", "YUKSEKLIK_31", "GENISLIK_34", "YUKSEKLIK_34"})
    t(a).setAsInteger(30);
  dt().Post();
  ac();
  QStringList uyarilar;
  // Counts only the prompts that name the missing file.
  for (const PromptRecord& r : prompter.shown)
    if (r.text.contains(yok)) uyarilar << r.text;
  EXPECT_EQ(uyarilar.size(), 1) << prompter.texts().join(" | ").toStdString();
  // The missing picture is left off the label, while the shape, the texts and the barcode preview
  // are still drawn.
  EXPECT_EQ(nesne(31), nullptr);
  EXPECT_NE(nesne(34), nullptr) << "the shape after the picture is drawn";
  EXPECT_NE(nesne(1), nullptr) << "and the texts";
  EXPECT_FALSE(kart->FTQRBarcode_Onizleme->isHidden());

  // Redraws while typing tell nothing more.
  const size_t sonra = prompter.shown.size();
  kart->DBEdit_Numarasi->setFocus();
  // Typing into the number field and clicking the barcode preview redraw the label; the missing
  // file is not reported again.
  QTest::keyClicks(kart->DBEdit_Numarasi, "22");
  kart->Panel_barkod_onizlemeClick();
  EXPECT_EQ(prompter.shown.size(), sonra);
}

TEST_F(NesnePencereleri, F2AndF3ActOnTheTableOfTheFocusedControl) {
  ac();
  pencerede<Tbar_dzyn_detay_F>([&](Tbar_dzyn_detay_F& f) {
    // A layout field: F3 cancels the design's change.
    const double sol = d("SOL_1").AsFloat();
    yaz(f.DBEdit_sol, "9");
    EXPECT_EQ(dz().State(), DatasetState::Edit);
    f.DBEdit_ust->setFocus();
    // F3 with focus on a layout field cancels the pending change in the design table and shows the
    // old value again.
    QTest::keyClick(&f, Qt::Key_F3);
    EXPECT_EQ(dz().State(), DatasetState::Browse);
    EXPECT_EQ(d("SOL_1").AsFloat(), sol);
    EXPECT_EQ(f.DBEdit_sol->text(), d("SOL_1").AsString()) << "the editor shows it again";
    // The record's text: F2 posts the barcode record.
    f.DBEdit_yazi->setFocus();
    QTest::keyClicks(f.DBEdit_yazi, " Ltd.");
    // F2 with focus on the record's text posts the barcode table; Refresh below confirms the value
    // was stored.
    QTest::keyClick(&f, Qt::Key_F2);
    EXPECT_EQ(bb().State(), DatasetState::Browse);
    EXPECT_EQ(b("YAZI_METNI_1").AsString(), "Firma Ltd.");
  });
  kart->satir(1).btn->click();
  bb().Refresh();
  EXPECT_EQ(b("YAZI_METNI_1").AsString(), "Firma Ltd.");
}

// "12,5" and "12.5" are the same twelve and a half millimetres in every number field; what is no
// number is refused with a message and the field keeps its value. Each field is left with Tab.
TEST_F(NesnePencereleri, NumberFieldsTakeTheDecimalCommaAndPointAndRefuseTheRest) {
  ac();
  struct Satir {
    const char* yazilan;
    std::optional<double> saklanan;  // nothing: refused, the field unchanged
  };
  const Satir mm_satirlari[] = {{"12,5", 12.5}, {"12.5", 12.5}, {"7", 7}, {"-3,25", -3.25},
                                {"1a", std::nullopt}, {"1,2,3", std::nullopt}};
  const Satir px_satirlari[] = {{"40", 40}, {"12,5", std::nullopt}, {"x", std::nullopt}};
  // Types a value, leaves with Tab, and checks the result. An accepted value is stored with no
  // prompt. A refused one leaves the field's value unchanged, raises one message whose first line
  // quotes the input, and puts the field's text back in the editor.
  auto dene = [&](QLineEdit* e, Field& alan, const Satir& s, const char* nerede) {
    const QVariant once = alan.Value();
    const size_t mesajlar = prompter.shown.size();
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QString::fromLatin1(s.yazilan));
    // Tab moves focus away, which is what triggers the write in these editors.
    QTest::keyClick(e, Qt::Key_Tab);
    if (s.saklanan) {
      EXPECT_DOUBLE_EQ(alan.AsFloat(), *s.saklanan) << nerede << " " << s.yazilan;
      EXPECT_EQ(prompter.shown.size(), mesajlar) << nerede << " " << s.yazilan;
    } else {
      EXPECT_EQ(alan.Value(), once) << nerede << " " << s.yazilan;
      ASSERT_EQ(prompter.shown.size(), mesajlar + 1) << nerede << " " << s.yazilan;
      // Only the part before the first "\r" is compared.
      EXPECT_EQ(prompter.last().text.section('\r', 0, 0),
                QStringLiteral("\"%1\" bir sayı değil.").arg(s.yazilan));
      EXPECT_EQ(e->text(), alan.AsString()) << "the editor shows the field again";
    }
  };

  bool acildi = false;
  pencerede<Tbar_dzyn_detay_F>([&](Tbar_dzyn_detay_F& f) {
    acildi = true;
    for (const Satir& s : mm_satirlari) {
      dene(f.DBEdit_sol, d("SOL_3"), s, "text left");
      dene(f.DBEdit_ust, d("UST_3"), s, "text top");
    }
    f.Button_cikis->click();
  });
  kart->satir(3).btn->click();
  ASSERT_TRUE(acildi);

  acildi = false;
  kart->Panel_RESIMEKLEClick();
  ac_satir(31);
  pencerede<Trsm_dzyn_detay_F>([&](Trsm_dzyn_detay_F& f) {
    acildi = true;
    for (const Satir& s : mm_satirlari) dene(f.DBEdit_sol, t("SOL_31"), s, "picture left");
    // Pixel fields take whole numbers only, so "12,5" is refused there though accepted in
    // millimetre fields.
    for (const Satir& s : px_satirlari) dene(f.DBEdit_genislik, t("GENISLIK_31"), s, "width px");
    f.reject();
  });
  kart->satir(31).btn->click();
  ASSERT_TRUE(acildi);

  // The card's own fields use the same editor.
  kart->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(kart.get()));
  kart->Panel_DIZAYNClick();
  kart->PageControl_dizayn->setCurrentIndex(1);
  // "7O" ends in a letter, so it is refused.
  const Satir kart_satirlari[] = {{"70,5", 70.5}, {"65.25", 65.25}, {"7O", std::nullopt}};
  for (const Satir& s : kart_satirlari) dene(kart->DBEdit_etiket_eni, d("ETIKET_ENI"), s, "label");
}
