#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "../printing/kayitlar.h"
#include "../printing/ornek_katalog.h"
#include "decode.h"
#include "gecici_ayarlar.h"
#include "i18n/mesajlar.h"
#include "printing/baski_islemleri.h"
#include "printing/birim.h"
#include "printing/cikti.h"
#include "scripted_prompter.h"
#include "ui/printing/baski_baslat.h"
#include "ui/printing/baski_cikisi.h"
#include "ui/printing/kactan_kaca_U.h"
#include "ui/printing/seri_baski_U.h"

namespace {

// Captures the sheets the windows would preview or print.
struct Cikislar {
  std::vector<Sheet> onizlenen, yazilan;
  BaskiCikisi eski = baski_cikisi();
  Cikislar() {
    baski_cikisi().onizle = [this](const Sheet& s, QWidget*) { onizlenen.push_back(s); };
    baski_cikisi().seri_onizle = [this](const Sheet& s, QWidget*) {
      onizlenen.push_back(s);
      return OnizlemeSonucu{};
    };
    baski_cikisi().yazdir = [this](const Sheet& s) {
      yazilan.push_back(s);
      return true;
    };
  }
  ~Cikislar() { baski_cikisi() = eski; }
};

QStringList barkodlar(const Sheet& s) {
  QStringList out;
  for (const SheetItem& i : s.items)
    if (const auto* b = std::get_if<BarcodeItem>(&i)) out << QString::fromLatin1(b->caption);
  return out;
}

std::vector<QRect> cerceveler(const Sheet& s) {
  std::vector<QRect> out;
  for (const SheetItem& i : s.items)
    if (const auto* f = std::get_if<FrameItem>(&i)) out.push_back(birim::tam(f->rect));
  return out;
}

class Baski : public ::testing::Test {
 protected:
  void SetUp() override {
    baski_durumu = BaskiDurumu{};
    katalog.dizayn_ekle("Raf", a4_3x8());
  }
  void TearDown() override { baski_durumu = BaskiDurumu{}; }

  // Runs `islem` on the next modal dialog of type T once the event loop shows it.
  template <class T>
  void modalda(std::function<void(T&)> islem) {
    QTimer::singleShot(0, [islem] {
      auto* p = dynamic_cast<T*>(QApplication::activeModalWidget());
      ASSERT_NE(p, nullptr);
      islem(*p);
    });
  }

  GeciciAyarlar ayarlar;
  ScriptedPrompter prompter;
  OrnekKatalog katalog;
  Cikislar cikis;
};

TEST_F(Baski, CardRunPreviewsTheChosenPositionsOfOneSheet) {
  katalog.kayit_ekle("KART-1", 7);
  modalda<Tkactan_kaca_F>([](Tkactan_kaca_F& f) {
    EXPECT_EQ(f.ComboBox_dizayn()->currentText(), "Raf");
    EXPECT_EQ(f.Edit_baslangic()->text(), "1");
    EXPECT_EQ(f.Edit_bitis()->text(), "24");
    EXPECT_TRUE(f.CheckBox_cizgi()->isChecked());  // ticked the first time
    f.Edit_baslangic()->setText("5");
    emit f.Edit_baslangic()->textEdited("5");
    f.Edit_bitis()->setText("10");
    emit f.Edit_bitis()->textEdited("10");
    EXPECT_EQ(f.Label_toplam()->text(), "6 Adet Etiket Yazdırılacak");
    f.Button_tamam()->click();
  });
  kart_baskisi(*katalog.data, nullptr);
  ASSERT_EQ(cikis.onizlenen.size(), 1u);
  EXPECT_EQ(barkodlar(cikis.onizlenen[0]), QStringList(6, "KART-1"));
  const auto c = cerceveler(cikis.onizlenen[0]);
  ASSERT_EQ(c.size(), 6u);
  // Position 5 of 3 across: row 2, column 1.
  EXPECT_EQ(c[0].topLeft(), QPoint(265, 151));  // 70 mm, 40 mm
}

TEST_F(Baski, ListRunOverTwoSheetsGoesThroughSerialPrinting) {
  for (int i = 1; i <= 3; ++i) katalog.kayit_ekle(QStringLiteral("L%1").arg(i), 10);
  modalda<Tkactan_kaca_F>([this](Tkactan_kaca_F& f) {
    EXPECT_FALSE(f.Frame_konumlar()->isHidden());  // the start is offered for every run
    EXPECT_EQ(f.Edit_baslangic()->text(), "1");
    EXPECT_EQ(f.Edit_bitis()->text(), "30");
    f.CheckBox_cizgi()->setChecked(false);
    modalda<Tseri_baski_F>([](Tseri_baski_F& s) {
      EXPECT_EQ(s.Label_deger(0)->text(), "1");
      EXPECT_EQ(s.Label_deger(1)->text(), "30");
      EXPECT_EQ(s.Label_deger(2)->text(), "24");
      EXPECT_EQ(s.Label_deger(3)->text(), "30");
      EXPECT_EQ(s.Label_deger(4)->text(), "2");
      s.Button_hemen()->click();
    });
    f.Button_tamam()->click();
  });
  EXPECT_TRUE(liste_baskisi(*katalog.data, nullptr));
  EXPECT_FALSE(baski_durumu.liste_modu);
  ASSERT_EQ(cikis.yazilan.size(), 2u);
  EXPECT_EQ(barkodlar(cikis.yazilan[0]).size(), 24);
  EXPECT_EQ(barkodlar(cikis.yazilan[1]), QStringList(6, "L3"));
  EXPECT_TRUE(cerceveler(cikis.yazilan[0]).empty());
  // The frame box remembers its state.
  EXPECT_FALSE(QSettings().value("kactan_kaca/cizgi_yazdir").toBool());
}

// Types `metin` into a box as a user does: the box takes focus, its text is selected and replaced
// key by key, and Tab leaves it.
void yaz(QLineEdit* e, const QString& metin) {
  e->setFocus(Qt::MouseFocusReason);
  QTest::mouseDClick(e, Qt::LeftButton);
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(e, metin);
  QTest::keyClick(e, Qt::Key_Tab);
}

// A list run that starts late on the sheet continues on the next one, as kartelon print does:
// 10 labels from position 20 fill 20-24 and 1-5 of the next sheet; none is lost.
TEST_F(Baski, ShortListStartsLaterOnTheSheetAndContinuesOnTheNext) {
  katalog.kayit_ekle("K1", 4);
  katalog.kayit_ekle("K2", 6);
  modalda<Tkactan_kaca_F>([this](Tkactan_kaca_F& f) {
    EXPECT_FALSE(f.Frame_konumlar()->isHidden());
    EXPECT_EQ(f.Edit_bitis()->text(), "10");
    EXPECT_TRUE(f.Edit_bitis()->isReadOnly());
    yaz(f.Edit_baslangic(), "20");
    EXPECT_EQ(f.Edit_bitis()->text(), "29");
    EXPECT_EQ(f.Label_toplam()->text(), "10 Adet Etiket Yazdırılacak");
    modalda<Tseri_baski_F>([](Tseri_baski_F& s) {
      EXPECT_EQ(s.Label_deger(0)->text(), "20");
      EXPECT_EQ(s.Label_deger(4)->text(), "2");
      QTest::mouseClick(s.Button_hemen(), Qt::LeftButton);
    });
    QTest::mouseClick(f.Button_tamam(), Qt::LeftButton);
  });
  liste_baskisi(*katalog.data, nullptr);
  ASSERT_EQ(cikis.yazilan.size(), 2u);
  EXPECT_EQ(barkodlar(cikis.yazilan[0]), QStringList({"K1", "K1", "K1", "K1", "K2"}));
  EXPECT_EQ(barkodlar(cikis.yazilan[1]), QStringList(5, "K2"));
  // The first label of the second sheet stands at position 1.
  EXPECT_EQ(cerceveler(cikis.yazilan[1]).at(0).topLeft(), QPoint(19, 19));  // 5 mm, 5 mm
}

// The start positions a user picks, the labels read back from the PDF the sheets make: every
// label carries its own record's number at its own position.
TEST_F(Baski, StartPositionsInACardAndAListRunPutEveryLabelOnPaper) {
  for (int i = 1; i <= 3; ++i) katalog.kayit_ekle(QStringLiteral("R%1").arg(i), 4);
  struct Satir {
    int bas;
    int sayfalar;
  };
  for (const Satir r : {Satir{1, 1}, Satir{5, 1}, Satir{13, 1}, Satir{24, 2}}) {
    SCOPED_TRACE(r.bas);
    cikis.onizlenen.clear();
    cikis.yazilan.clear();
    modalda<Tkactan_kaca_F>([&](Tkactan_kaca_F& f) {
      yaz(f.Edit_baslangic(), QString::number(r.bas));
      if (r.sayfalar > 1)
        modalda<Tseri_baski_F>(
            [](Tseri_baski_F& s) { QTest::mouseClick(s.Button_hemen(), Qt::LeftButton); });
      QTest::mouseClick(f.Button_tamam(), Qt::LeftButton);
    });
    liste_baskisi(*katalog.data, nullptr);
    const std::vector<Sheet>& sayfalar = r.sayfalar > 1 ? cikis.yazilan : cikis.onizlenen;
    ASSERT_EQ(int(sayfalar.size()), r.sayfalar);
    const QString pdf = ayarlar.filePath(QStringLiteral("bas%1.pdf").arg(r.bas));
    {
      PdfHedefi hedef(pdf);
      for (const Sheet& s : sayfalar) ASSERT_TRUE(hedef.sayfa(s));
      ASSERT_TRUE(hedef.bitir());
    }
    const std::vector<QImage> resimler = pdfPages(pdf, 200);
    ASSERT_EQ(int(resimler.size()), r.sayfalar);
    // Label n of the run (from 0) stands at position bas + n, counted on over the sheets.
    for (int n = 0; n < 12; ++n) {
      const int yer = r.bas + n - 1;
      EXPECT_EQ(decodeText(a4_3x8_etiketi(resimler[yer / 24], yer % 24 + 1, 200)),
                QStringLiteral("R%1").arg(n / 4 + 1))
          << "label " << n;
    }
    if (r.bas > 1) EXPECT_EQ(decodeText(a4_3x8_etiketi(resimler[0], r.bas - 1, 200)), "");
  }
}

TEST_F(Baski, EmptyBoxAndEmptyListAreRefused) {
  katalog.kayit_ekle("K1", 0);
  EXPECT_FALSE(liste_baskisi(*katalog.data, nullptr));
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.last().caption, "UYARI");
  EXPECT_EQ(prompter.last().icon, PromptIcon::Warning);
  EXPECT_EQ(prompter.last().text, mesaj(1024));

  Tkactan_kaca_F f(*katalog.data, Tkactan_kaca_F::Calisma::Kart);
  f.Edit_bitis()->clear();
  emit f.Edit_bitis()->textEdited("");
  f.tamamClick();
  EXPECT_EQ(prompter.last().text, mesaj(2401));
  EXPECT_TRUE(cikis.onizlenen.empty());
}

class SahteZamanlayici final : public Zamanlayici {
 public:
  struct Durum {
    std::function<void()> tetik;
    int aralik = 0;
    bool calisiyor = false;
  };
  explicit SahteZamanlayici(Durum& d) : d_(d) {}
  void baslat(int ms, std::function<void()> t) override { d_ = {std::move(t), ms, true}; }
  void aralik_degistir(int ms) override { d_.aralik = ms; }
  void durdur() override { d_.calisiyor = false; }

 private:
  Durum& d_;
};

TEST_F(Baski, TimedPrintingSendsOneSheetPerTickAndCancelStops) {
  for (int i = 1; i <= 3; ++i) katalog.kayit_ekle(QStringLiteral("Z%1").arg(i), 24);
  liste_calismasini_hazirla(*katalog.data);
  baski_durumu.basetiket = 1;
  baski_durumu.bitetiket = 72;
  SahteZamanlayici::Durum z;
  {
    Tseri_baski_F s(*katalog.data, false, nullptr, std::make_unique<SahteZamanlayici>(z));
    s.SpinEdit_saniye()->setValue(4);
    s.kontrolluClick();
    EXPECT_FALSE(s.Button_kontrollu()->isEnabled());
    EXPECT_FALSE(s.Button_iptal()->isHidden());
    EXPECT_EQ(z.aralik, 4000);
    s.SpinEdit_saniye()->setValue(2);
    EXPECT_EQ(z.aralik, 2000);
    for (int i = 0; i < 4 && z.calisiyor; ++i) z.tetik();
    ASSERT_EQ(cikis.yazilan.size(), 3u);
    EXPECT_EQ(barkodlar(cikis.yazilan[2]), QStringList(24, "Z3"));
    EXPECT_EQ(prompter.last().text, mesaj(1026));
    EXPECT_EQ(s.result(), QDialog::Accepted);
  }
  cikis.yazilan.clear();
  {
    Tseri_baski_F s(*katalog.data, false, nullptr, std::make_unique<SahteZamanlayici>(z));
    s.kontrolluClick();
    z.tetik();
    s.iptalClick();
    EXPECT_FALSE(z.calisiyor);
    EXPECT_EQ(cikis.yazilan.size(), 1u);
    EXPECT_EQ(barkodlar(cikis.yazilan[0]), QStringList(24, "Z1"));  // starts from the first record
  }
}

TEST(BaskiOnizleme, PreviewWindowIsTitledAndCannotBeMinimised) {
  Sheet s;
  s.page.kagitMm = QSizeF(210, 297);
  s.items.push_back(FrameItem{QRect(10, 10, 100, 50)});
  bool goruldu = false;
  QTimer::singleShot(0, [&] {
    auto* p = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(p, nullptr);
    goruldu = true;
    EXPECT_EQ(p->windowTitle(), "Print Preview");
    EXPECT_FALSE(p->windowFlags() & Qt::WindowMinimizeButtonHint);
    p->reject();
  });
  sayfayi_onizle(s, nullptr);
  EXPECT_TRUE(goruldu);
}

}  // namespace

namespace {

TEST_F(Baski, ChoosingADesignMakesItCurrentAndResetsTheBoxes) {
  QVariantMap kucuk = a4_3x8();
  kucuk["Syf_Etiket_Sayisi_Dikeyde"] = 2;
  katalog.dizayn_ekle("Kucuk", kucuk);
  katalog.kayit_ekle("KART-2", 1);
  Tkactan_kaca_F f(*katalog.data, Tkactan_kaca_F::Calisma::Kart);
  EXPECT_EQ(f.ComboBox_dizayn()->count(), 2);
  EXPECT_EQ(f.ComboBox_dizayn()->currentText(), "Kucuk");  // the last design
  EXPECT_EQ(f.Edit_bitis()->text(), "6");
  f.ComboBox_dizayn()->setCurrentIndex(0);
  EXPECT_EQ(katalog.data->bar_dzyn.FieldByName("DIZAYN_ADI").AsString(), "Raf");
  EXPECT_EQ(f.Edit_bitis()->text(), "24");
  EXPECT_EQ(baski_durumu.aktifsayi, 24);
}

}  // namespace

namespace {

TEST_F(Baski, ListRunNamesNumbersThatCannotBePrintedAndTheUserMayStop) {
  katalog.kayit_ekle("86912A450002", 2, false, "EAN 13");
  katalog.kayit_ekle("KRT-1", 1);
  katalog.kayit_ekle("12345", 1, false, "EAN 13");
  katalog.kayit_ekle("KRT-0", 0, false, "EAN 13");  // not printed: not named
  prompter.answers = {PromptButton::No};
  modalda<Tkactan_kaca_F>(
      [](Tkactan_kaca_F& f) { QTest::mouseClick(f.Button_tamam(), Qt::LeftButton); });
  EXPECT_TRUE(liste_baskisi(*katalog.data, nullptr));
  ASSERT_EQ(prompter.shown.size(), 1u);
  const PromptRecord soru = prompter.last();
  EXPECT_EQ(soru.kind, PromptRecord::Kind::Question);
  EXPECT_EQ(soru.caption, "UYARI");
  EXPECT_EQ(soru.icon, PromptIcon::Warning);
  EXPECT_EQ(soru.buttons, PromptButton::Yes | PromptButton::No);
  EXPECT_TRUE(soru.text.startsWith("Bu baskıda 4 etiket 1 sayfaya yazdırılacak.\r\r"))
      << soru.text.toStdString();
  EXPECT_TRUE(soru.text.contains("sığmayan 2 kayıt var. Bu kayıtların 3 etiketi barkodsuz"))
      << soru.text.toStdString();
  EXPECT_TRUE(soru.text.contains("86912A450002  (EAN 13): ")) << soru.text.toStdString();
  EXPECT_TRUE(soru.text.contains("\r12345  (EAN 13): ")) << soru.text.toStdString();
  EXPECT_FALSE(soru.text.contains("KRT-0"));
  EXPECT_TRUE(cikis.onizlenen.empty());
  EXPECT_FALSE(baski_durumu.liste_modu);

  // Going on: the other labels print; those two records' labels go without a barcode.
  prompter.answers = {PromptButton::Yes};
  modalda<Tkactan_kaca_F>(
      [](Tkactan_kaca_F& f) { QTest::mouseClick(f.Button_tamam(), Qt::LeftButton); });
  EXPECT_TRUE(liste_baskisi(*katalog.data, nullptr));
  ASSERT_EQ(cikis.onizlenen.size(), 1u);
  EXPECT_EQ(barkodlar(cikis.onizlenen[0]), QStringList{"KRT-1"});
  EXPECT_EQ(cikis.onizlenen[0].etiketler, 4);
  EXPECT_EQ(cikis.onizlenen[0].barkodsuz, 3);
}

// A barcode longer than its label is named before printing, with the same choice as a refused
// number: stop (nothing printed, no serial dialog), or print those labels without it.
TEST_F(Baski, BarcodeWiderThanItsLabelIsNamedBeforePrinting) {
  // Code 128 of 30 characters: 11 x 32 + 13 = 365 modules, about 97 mm at 1/96 inch a module,
  // on a 60 mm label whose barcode stands 2 mm from its left edge.
  const QString uzun = QStringLiteral("UZUN-%1").arg(QString(25, QLatin1Char('X')));
  katalog.kayit_ekle("KISA-1", 20);
  katalog.kayit_ekle(uzun, 10);
  prompter.answers = {PromptButton::No};
  modalda<Tkactan_kaca_F>(
      [](Tkactan_kaca_F& f) { QTest::mouseClick(f.Button_tamam(), Qt::LeftButton); });
  liste_baskisi(*katalog.data, nullptr);
  ASSERT_EQ(prompter.shown.size(), 1u);
  const QString t = prompter.last().text;
  EXPECT_TRUE(t.startsWith("Bu baskıda 30 etiket 2 sayfaya yazdırılacak.")) << t.toStdString();
  EXPECT_TRUE(t.contains("1 kayıt var. Bu kayıtların 10 etiketi barkodsuz")) << t.toStdString();
  EXPECT_TRUE(t.contains(uzun + "  (Code 128): barkod ")) << t.toStdString();
  EXPECT_TRUE(t.contains(" mm, etikette 58,0 mm yer var")) << t.toStdString();
  EXPECT_TRUE(cikis.yazilan.empty());

  prompter.answers = {PromptButton::Yes};
  modalda<Tkactan_kaca_F>([this](Tkactan_kaca_F& f) {
    modalda<Tseri_baski_F>(
        [](Tseri_baski_F& s) { QTest::mouseClick(s.Button_hemen(), Qt::LeftButton); });
    QTest::mouseClick(f.Button_tamam(), Qt::LeftButton);
  });
  liste_baskisi(*katalog.data, nullptr);
  ASSERT_EQ(cikis.yazilan.size(), 2u);
  EXPECT_EQ(barkodlar(cikis.yazilan[0]), QStringList(20, "KISA-1"));
  EXPECT_EQ(cikis.yazilan[0].barkodsuz, 4);
  EXPECT_TRUE(barkodlar(cikis.yazilan[1]).isEmpty());
  EXPECT_EQ(cikis.yazilan[1].etiketler, 6);
}

// A card run prints the card's record on every position chosen: the question counts those labels,
// not the one record.
TEST_F(Baski, CardRunWithANumberThatCannotBePrintedCountsItsLabels) {
  katalog.kayit_ekle("86912A450002", 1, false, "EAN 13");
  prompter.answers = {PromptButton::No};
  modalda<Tkactan_kaca_F>([](Tkactan_kaca_F& f) {
    yaz(f.Edit_baslangic(), "5");
    QTest::mouseClick(f.Button_tamam(), Qt::LeftButton);
  });
  kart_baskisi(*katalog.data, nullptr);
  ASSERT_EQ(prompter.shown.size(), 1u);
  const QString t = prompter.last().text;
  EXPECT_TRUE(t.startsWith("Bu baskıda 20 etiket 1 sayfaya yazdırılacak.")) << t.toStdString();
  EXPECT_TRUE(t.contains("1 kayıt var. Bu kayıtların 20 etiketi barkodsuz")) << t.toStdString();
  EXPECT_TRUE(t.contains("86912A450002  (EAN 13)")) << t.toStdString();
  EXPECT_TRUE(cikis.onizlenen.empty());
}

// A number its format takes but the design's symbol option does not (a fixed QR Code version too
// small for it) is named with the reason.
TEST_F(Baski, CardRunNamesTheDesignsSymbolOptionThatRefusesTheNumber) {
  Dataset& dz = katalog.data->bar_dzyn;
  dz.Edit();
  dz.FieldByName("BARKOD_QR_SURUM").setAsString("1");
  dz.Post();
  katalog.kayit_ekle(QString(60, QLatin1Char('A')), 1, false, "QR Code");
  prompter.answers = {PromptButton::No};
  modalda<Tkactan_kaca_F>(
      [](Tkactan_kaca_F& f) { QTest::mouseClick(f.Button_tamam(), Qt::LeftButton); });
  kart_baskisi(*katalog.data, nullptr);
  ASSERT_EQ(prompter.shown.size(), 1u);
  const QString t = prompter.last().text;
  EXPECT_TRUE(t.contains("(QR Code): ")) << t.toStdString();
  EXPECT_TRUE(t.contains("Input too long for selected symbol size")) << t.toStdString();
  EXPECT_TRUE(cikis.onizlenen.empty());
}

// The serial run builds each sheet from the record current when it starts; a sheet starting on a
// record with an empty number and print count 0 once lost every barcode. Read back from the PDF
// the sheets would print.
TEST_F(Baski, SheetStartingOnAnEmptyNumberPrintsTheOtherBarcodes) {
  katalog.kayit_ekle("KRT-A", 24);
  katalog.kayit_ekle("", 0);
  katalog.kayit_ekle("KRT-B", 2);
  liste_calismasini_hazirla(*katalog.data);
  baski_durumu.basetiket = 1;
  baski_durumu.bitetiket = 26;
  {
    Tseri_baski_F s(*katalog.data, false);
    s.hemenClick();
  }
  ASSERT_EQ(cikis.yazilan.size(), 2u);
  const QString pdf = ayarlar.filePath("seri.pdf");
  {
    PdfHedefi hedef(pdf);
    for (const Sheet& s : cikis.yazilan) ASSERT_TRUE(hedef.sayfa(s));
    ASSERT_TRUE(hedef.bitir());
  }
  const std::vector<QImage> sayfalar = pdfPages(pdf, 200);
  ASSERT_EQ(sayfalar.size(), 2u);
  const auto okunan = [&](int sayfa, int i) {
    return decodeText(a4_3x8_etiketi(sayfalar[sayfa], i, 200));
  };
  for (int i : {1, 12, 24}) EXPECT_EQ(okunan(0, i), "KRT-A") << i;
  EXPECT_EQ(okunan(1, 1), "KRT-B");
  EXPECT_EQ(okunan(1, 2), "KRT-B");
  EXPECT_EQ(okunan(1, 3), "");
}

// Printing without preview when the system has no default printer: the error handler's row shows
// its advice (message 1043) after the standard error box, and a serial run stops there.
TEST_F(Baski, NoDefaultPrinterGetsTheErrorHandlersAdvice) {
  Sheet s;
  s.items.push_back(FrameItem{QRect(10, 10, 100, 50)});
  EXPECT_FALSE(sayfayi_yaziciya_gonder(s, QPrinterInfo()));
  ASSERT_EQ(prompter.shown.size(), 2u);
  EXPECT_EQ(prompter.shown[0].caption, "ZENTORIKA KARTELON");
  EXPECT_EQ(prompter.shown[0].icon, PromptIcon::Error);
  EXPECT_EQ(prompter.shown[0].text,
            "Seçili bir varsayılan yazıcı yok (There is no default printer currently selected)");
  EXPECT_EQ(prompter.shown[1].caption, "VARSAYILAN YAZICI SEÇİLMEMİŞ");
  EXPECT_EQ(prompter.shown[1].icon, PromptIcon::Warning);
  EXPECT_EQ(prompter.shown[1].text, mesaj(1043));

  for (int i = 1; i <= 3; ++i) katalog.kayit_ekle(QStringLiteral("Y%1").arg(i), 24);
  liste_calismasini_hazirla(*katalog.data);
  baski_durumu.basetiket = 1;
  baski_durumu.bitetiket = 72;
  int denenen = 0;
  baski_cikisi().yazdir = [&](const Sheet&) {
    ++denenen;
    return false;
  };
  Tseri_baski_F seri(*katalog.data, false);
  seri.hemenClick();
  EXPECT_EQ(denenen, 1);
}

}  // namespace

namespace {

// A printer that writes a PDF file, as a queue of a PDF printer would.
struct PdfYazicisi {
  QString yol;  // the last one
  QStringList yollar;
  int acilan = 0;
  BaskiCikisi eski = baski_cikisi();
  explicit PdfYazicisi(const QString& klasor) {
    baski_cikisi().yazici = [this, klasor] {
      auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
      // The printer's own paper, as a real queue starts with: none of the papers tested.
      p->setPageSize(QPageSize(QPageSize::B6));
      // A new file each time: the print dialog would ask before writing over one.
      static int dosya = 0;
      yol = QDir(klasor).filePath(QStringLiteral("yazici%1.pdf").arg(++dosya));
      ++acilan;
      yollar.push_back(yol);
      p->setOutputFormat(QPrinter::PdfFormat);
      p->setOutputFileName(yol);
      return p;
    };
  }
  ~PdfYazicisi() { baski_cikisi() = eski; }
};

struct KagitSatiri {
  const char* ad;
  const char* yon;
  double en, boy;  // the design's own size (used by custom papers)
  QSize nokta;     // the PDF page, points (1/72 inch), from the paper's standard size
};
// A4 210 x 297 mm, Letter 8.5 x 11 in, A5 148 x 210 mm turned, a custom 100 x 150 mm.
const KagitSatiri kagitlar[] = {
    {"A4", "DİKEY", 0, 0, {595, 842}},
    {"Letter", "DİKEY", 0, 0, {612, 792}},
    {"A5", "YATAY", 0, 0, {595, 420}},
    {"Custom", "DİKEY", 100, 150, {283, 425}},
};

class KagitYollari : public Baski {
 protected:
  void dizayn_kur(const KagitSatiri& k) {
    QVariantMap dz = a4_3x8();
    dz["Kagit_Boyutu"] = k.ad;
    dz["KAGIT_YONU"] = k.yon;
    dz["KAGIT_ENI"] = k.en;
    dz["KAGIT_BOYU"] = k.boy;
    dz["Syf_Etiket_Sayisi_Dikeyde"] = 2;
    katalog.dizayn_ekle(k.ad, dz);
  }
};

// The preview's print button goes through the print dialog, which puts the printer's own paper
// back; the sheet still prints on the design's paper. Driven by real clicks.
TEST_F(KagitYollari, PreviewPrintButtonPrintsOnTheDesignsPaper) {
  baski_cikisi().onizle = sayfayi_onizle;
  for (const KagitSatiri& k : kagitlar) {
    SCOPED_TRACE(k.ad);
    PdfYazicisi yazici(ayarlar.path());
    dizayn_kur(k);
    katalog.kayit_ekle(QStringLiteral("P-%1").arg(k.ad), 1);
    bool yazdirildi = false;
    modalda<Tkactan_kaca_F>([&](Tkactan_kaca_F& f) {
      ASSERT_EQ(f.ComboBox_dizayn()->currentText(), k.ad);
      QTimer::singleShot(0, [&] {
        auto* on = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(on, nullptr);
        QAction* yazdir = nullptr;
        for (QAction* a : on->findChildren<QAction*>())
          if (a->objectName() == QLatin1String("printAction") ||
              a->text() == QLatin1String("Print"))
            yazdir = a;
        QToolButton* dugme = nullptr;
        for (QToolButton* t : on->findChildren<QToolButton*>())
          if (yazdir && t->defaultAction() == yazdir) dugme = t;
        ASSERT_NE(dugme, nullptr);
        QTimer::singleShot(0, [&] {
          auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
          ASSERT_NE(d, nullptr);
          QPushButton* tamam = nullptr;
          for (QDialogButtonBox* b : d->findChildren<QDialogButtonBox*>())
            for (QAbstractButton* x : b->buttons())
              if (b->buttonRole(x) == QDialogButtonBox::AcceptRole)
                tamam = qobject_cast<QPushButton*>(x);
          ASSERT_NE(tamam, nullptr);
          QTest::mouseClick(tamam, Qt::LeftButton);
          yazdirildi = true;
        });
        QTest::mouseClick(dugme, Qt::LeftButton);
        if (QApplication::activeModalWidget() == on) on->reject();
      });
      QTest::mouseClick(f.Button_tamam(), Qt::LeftButton);
    });
    kart_baskisi(*katalog.data, nullptr);
    ASSERT_TRUE(yazdirildi);
    const PdfInfo pdf = pdfInfo(yazici.yol);
    EXPECT_EQ(pdf.pages, std::vector<QSize>{k.nokta});
    // The job is named after the design and the record it prints.
    EXPECT_EQ(pdf.title, QStringLiteral("Kartelon - %1: P-%1").arg(k.ad));
  }
}

// Printing without preview: "Hemen Yazdır" and the timed run of the serial dialog send each
// sheet on the design's paper.
TEST_F(KagitYollari, SerialPrintingSendsEverySheetOnTheDesignsPaper) {
  baski_cikisi().yazdir = sayfayi_yazdir;
  for (const KagitSatiri& k : kagitlar) {
    SCOPED_TRACE(k.ad);
    dizayn_kur(k);
    for (bool zamanli : {false, true}) {
      PdfYazicisi yazici(ayarlar.path());
      katalog.kayit_ekle(QStringLiteral("S-%1").arg(k.ad), 8);  // two sheets of 6
      liste_calismasini_hazirla(*katalog.data);
      dizayni_sec(*katalog.data, k.ad);
      baski_durumu.basetiket = 1;
      baski_durumu.bitetiket = baski_durumu.topetiket;
      SahteZamanlayici::Durum z;
      Tseri_baski_F s(*katalog.data, false, nullptr, std::make_unique<SahteZamanlayici>(z));
      if (zamanli) {
        QTest::mouseClick(s.Button_kontrollu(), Qt::LeftButton);
        for (int i = 0; i < 100 && z.calisiyor; ++i) z.tetik();
      } else {
        QTest::mouseClick(s.Button_hemen(), Qt::LeftButton);
      }
      ASSERT_GE(yazici.acilan, 2);
      for (const QString& yol : yazici.yollar) {
        const PdfInfo pdf = pdfInfo(yol);
        EXPECT_EQ(pdf.pages, std::vector<QSize>{k.nokta}) << yol.toStdString();
        EXPECT_EQ(pdf.title, QStringLiteral("Kartelon - %1: S-%1").arg(k.ad)) << yol.toStdString();
      }
      // The next run prints only its own record.
      Dataset& b = katalog.data->bar_bilgi;
      for (b.First(); !b.Eof(); b.Next()) {
        b.Edit();
        b.FieldByName("BASKI_ADEDI").setAsInteger(0);
        b.Post();
      }
    }
  }
}

}  // namespace

namespace {

// Clicks the tool button of the preview window's action `ad` (its object name or text).
void arac_dugmesine_bas(QPrintPreviewDialog* on, const QString& ad) {
  for (QToolButton* t : on->findChildren<QToolButton*>()) {
    QAction* a = t->defaultAction();
    if (a && (a->objectName() == ad || a->text() == ad)) {
      QTest::mouseClick(t, Qt::LeftButton);
      return;
    }
  }
  ADD_FAILURE() << "no tool button " << ad.toStdString();
}

// Sheet by sheet with a preview: "Durdur" in the second preview ends the run there and says how
// many sheets went to the printer (the first one, from its own print button).
TEST_F(KagitYollari, SerialPreviewRunStopsAtDurdur) {
  baski_cikisi().seri_onizle = seri_sayfasini_onizle;
  PdfYazicisi yazici(ayarlar.path());
  for (int i = 1; i <= 3; ++i) katalog.kayit_ekle(QStringLiteral("D%1").arg(i), 24);
  liste_calismasini_hazirla(*katalog.data);
  baski_durumu.basetiket = 1;
  baski_durumu.bitetiket = 72;
  // Answers each window as it comes up: the first preview prints (its print dialog is accepted
  // with Enter), the second one stops the run.
  int onizleme = 0;
  QTimer bekci;
  bekci.setInterval(10);
  // A timer is not fired again while its own slot runs: the print dialog, opened from the
  // preview's slot, has its own.
  QTimer yazdirma;
  yazdirma.setInterval(10);
  QObject::connect(&yazdirma, &QTimer::timeout, [] {
    auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (d && d->isVisible()) QTest::keyClick(d, Qt::Key_Return);
  });
  yazdirma.start();
  QObject::connect(&bekci, &QTimer::timeout, [&] {
    auto* on = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (!on || !on->isVisible() || on->property("goruldu").toBool()) return;
    on->setProperty("goruldu", true);
    ++onizleme;
    arac_dugmesine_bas(on, onizleme == 1 ? QStringLiteral("Print") : QStringLiteral("Durdur"));
  });
  bekci.start();
  Tseri_baski_F s(*katalog.data, false);
  QTest::mouseClick(s.Button_onizleme(), Qt::LeftButton);
  EXPECT_EQ(onizleme, 2);
  EXPECT_EQ(yazici.acilan, 2);  // one printer for each preview
  EXPECT_EQ(pdfInfo(yazici.yollar.value(0)).pages.size(), 1u);
  ASSERT_FALSE(prompter.shown.empty());
  EXPECT_EQ(prompter.last().caption, "Bilgi");
  EXPECT_EQ(prompter.last().text,
            "Seri baskı 2. sayfada durduruldu. Toplam 3 sayfadan 1 sayfa yazıcıya gönderildi.");
}

// While the timed run prints, the other print buttons cannot start the sheets again.
TEST_F(Baski, TimedRunDisablesTheOtherPrintButtons) {
  for (int i = 1; i <= 3; ++i) katalog.kayit_ekle(QStringLiteral("Z%1").arg(i), 24);
  liste_calismasini_hazirla(*katalog.data);
  baski_durumu.basetiket = 1;
  baski_durumu.bitetiket = 72;
  SahteZamanlayici::Durum z;
  Tseri_baski_F s(*katalog.data, false, nullptr, std::make_unique<SahteZamanlayici>(z));
  s.show();
  QTest::mouseClick(s.Button_kontrollu(), Qt::LeftButton);
  z.tetik();
  ASSERT_EQ(cikis.yazilan.size(), 1u);
  for (QPushButton* b : {s.Button_hemen(), s.Button_onizleme(), s.Button_kontrollu()}) {
    EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
  }
  EXPECT_EQ(cikis.yazilan.size(), 1u);
  EXPECT_TRUE(cikis.onizlenen.empty());
  while (z.calisiyor) z.tetik();
  ASSERT_EQ(cikis.yazilan.size(), 3u);
  EXPECT_EQ(barkodlar(cikis.yazilan[0]), QStringList(24, "Z1"));
  EXPECT_EQ(barkodlar(cikis.yazilan[1]), QStringList(24, "Z2"));
  EXPECT_EQ(barkodlar(cikis.yazilan[2]), QStringList(24, "Z3"));
}

}  // namespace
