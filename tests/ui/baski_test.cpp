#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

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
    EXPECT_TRUE(f.Frame_konumlar()->isHidden());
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

TEST_F(Baski, ShortListStartsLaterOnTheSheet) {
  katalog.kayit_ekle("K1", 4);
  katalog.kayit_ekle("K2", 6);
  modalda<Tkactan_kaca_F>([](Tkactan_kaca_F& f) {
    EXPECT_FALSE(f.Frame_konumlar()->isHidden());
    EXPECT_EQ(f.Edit_bitis()->text(), "10");
    f.Edit_baslangic()->setText("20");
    emit f.Edit_baslangic()->textEdited("20");
    EXPECT_EQ(f.Edit_bitis()->text(), "24");
    f.Button_tamam()->click();
  });
  liste_baskisi(*katalog.data, nullptr);
  ASSERT_EQ(cikis.onizlenen.size(), 1u);
  EXPECT_EQ(barkodlar(cikis.onizlenen[0]), QStringList({"K1", "K1", "K1", "K1", "K2"}));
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

// Fails and closes any modal dialog that opens while it lives: for runs that must not get as far
// as a dialog.
struct DialogYok {
  QTimer zamanlayici;
  DialogYok() {
    zamanlayici.setInterval(0);
    QObject::connect(&zamanlayici, &QTimer::timeout, [] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "a dialog opened: " << w->metaObject()->className();
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
      }
    });
    zamanlayici.start();
  }
};

TEST_F(Baski, ListRunNamesNumbersThatCannotBePrintedAndTheUserMayStop) {
  katalog.kayit_ekle("86912A450002", 2, false, "EAN 13");
  katalog.kayit_ekle("KRT-1", 1);
  katalog.kayit_ekle("12345", 1, false, "EAN 13");
  katalog.kayit_ekle("KRT-0", 0, false, "EAN 13");  // not printed: not named
  {
    DialogYok yok;
    prompter.answers = {PromptButton::No};
    EXPECT_FALSE(liste_baskisi(*katalog.data, nullptr));
  }
  ASSERT_EQ(prompter.shown.size(), 1u);
  const PromptRecord soru = prompter.last();
  EXPECT_EQ(soru.kind, PromptRecord::Kind::Question);
  EXPECT_EQ(soru.caption, "UYARI");
  EXPECT_EQ(soru.icon, PromptIcon::Warning);
  EXPECT_EQ(soru.buttons, PromptButton::Yes | PromptButton::No);
  EXPECT_TRUE(soru.text.contains("uymayan 2 kayıt var")) << soru.text.toStdString();
  EXPECT_TRUE(soru.text.contains("3 etiketi barkodsuz")) << soru.text.toStdString();
  EXPECT_TRUE(soru.text.contains("86912A450002  (EAN 13): Invalid character: A\r12345  (EAN 13): "))
      << soru.text.toStdString();
  EXPECT_FALSE(soru.text.contains("KRT-0"));
  EXPECT_TRUE(cikis.onizlenen.empty());
  EXPECT_FALSE(baski_durumu.liste_modu);

  // Going on: the other labels print; those two records' labels go without a barcode.
  prompter.answers = {PromptButton::Yes};
  modalda<Tkactan_kaca_F>([](Tkactan_kaca_F& f) { f.Button_tamam()->click(); });
  EXPECT_TRUE(liste_baskisi(*katalog.data, nullptr));
  ASSERT_EQ(cikis.onizlenen.size(), 1u);
  EXPECT_EQ(barkodlar(cikis.onizlenen[0]), QStringList{"KRT-1"});
  EXPECT_EQ(cikis.onizlenen[0].etiketler, 4);
  EXPECT_EQ(cikis.onizlenen[0].barkodsuz, 3);
}

TEST_F(Baski, CardRunWithANumberThatCannotBePrintedAsksFirst) {
  katalog.kayit_ekle("86912A450002", 1, false, "EAN 13");
  DialogYok yok;
  prompter.answers = {PromptButton::No};
  kart_baskisi(*katalog.data, nullptr);
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_TRUE(prompter.last().text.contains("uymayan 1 kayıt var. Bu kayıtların 1 etiketi"))
      << prompter.last().text.toStdString();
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
  DialogYok yok;
  prompter.answers = {PromptButton::No};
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
  EXPECT_EQ(prompter.shown[0].text, "There is no default printer currently selected");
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
