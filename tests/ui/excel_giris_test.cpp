// The label card's Excel entry panel driven through its controls with the scripted prompter, on
// workbooks made by real tools (tests/workbook/fixtures, see make_fixtures.sh), and the list's
// export entry writing a workbook that is read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "i18n/mesajlar.h"
#include "kart_fixture.h"
#include "scripted_prompter.h"
#include "store/datam.h"
#include "ui/app/pencere_kayitlari.h"
#include "ui/card/bar_kart_U.h"
#include "ui/excel/excel_giris_paneli.h"
#include "ui/excel/excel_islemleri.h"
#include "ui/widgets/bound_controls.h"
#include "workbook/reader.h"

namespace {

QString fixture(const char* name) {
  return QStringLiteral(KARTELON_SOURCE_DIR "/tests/workbook/fixtures/") + QLatin1String(name);
}

class ExcelGiris : public KartFixture {
 protected:
  void SetUp() override {
    KartFixture::SetUp();
    // A catalogue in use: one design and one record, the samples already made.
    dizayn("Raf");
    kayit("111", "Code 128", {});
    data->g_ayar.Edit();
    data->g_ayar.FieldByName("LOGICAL35").setAsBoolean(true);
    data->g_ayar.Post();
  }
  // The card in Excel entry mode, past its explanation.
  ExcelGirisPaneli& ac() {
    excel_giris_modu = true;
    prompter.shown.clear();
    KartFixture::ac({1200, 800});
    EXPECT_EQ(prompter.texts(), QStringList{mesaj(2456) + mesaj(2457)});
    prompter.shown.clear();
    // The dynamic_cast yields null when the group box is some other widget, so EXPECT_NE fails the
    // test here.
    auto* p = dynamic_cast<ExcelGirisPaneli*>(kart->GroupBox_excelgiris_1);
    EXPECT_NE(p, nullptr);
    return *p;
  }
  // Types key by key as a user does, Turkish letters included (QTest's own typing knows ASCII
  // only).
  static void tusla(QWidget* w, const QString& metin) {
    // Each character goes out as a press and a release. The key code is always Key_A, but the
    // event text is the character itself, so an edit that inserts the event text gets the
    // character as given; for "Ürün Adı" that is eight press and release pairs.
    for (QChar c : metin) {
      QKeyEvent bas(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(c));
      QKeyEvent birak(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QString(c));
      QApplication::sendEvent(w, &bas);
      QApplication::sendEvent(w, &birak);
    }
  }
  // Select-all then Delete empties the edit first, so the typed text replaces the old entry rather
  // than being appended. An empty metin leaves the list blank, which the refusal cases use.
  static void yaz(QComboBox* c, const QString& metin) {
    c->lineEdit()->selectAll();
    QTest::keyClick(c->lineEdit(), Qt::Key_Delete);
    tusla(c->lineEdit(), metin);
  }
  // The lists set for the product list of atlanan.xlsx.
  void urun_listesi(ExcelGirisPaneli& p, const QString& son = "500") {
    yaz(p.ilk_satir, "2");
    yaz(p.son_satir, son);
    yaz(p.numara_sutunu, "A");
    yaz(p.format, "Code 39");
    yaz(p.format_sutunu, "D");
    yaz(p.yazi_sutunlari[0], "B");
    yaz(p.adet_sutunu, "C");
  }
  // Refresh comes before the walk so that records the panel has just written are seen. Each record
  // gives one list, with the fields in the order of alanlar.
  std::vector<QStringList> kayitlar(const QStringList& alanlar) {
    std::vector<QStringList> hepsi;
    bb().Refresh();
    for (bb().First(); !bb().Eof(); bb().Next()) {
      QStringList r;
      for (const QString& a : alanlar) r << bb().FieldByName(a).AsString();
      hepsi.push_back(r);
    }
    return hepsi;
  }

  // Each test gets its own temporary folder, which is removed with the fixture.
  QTemporaryDir klasor;
};

// Checks that the panel fills the card and keeps fitting it after a resize, shows the expected
// lists, and shows the same lists again on a new card.
TEST_F(ExcelGiris, PanelCoversTheCardWithItsListsAndRemembersThem) {
  ExcelGirisPaneli& p = ac();
  EXPECT_FALSE(p.isHidden());
  EXPECT_EQ(p.title(), "Sütun Bilgisi");
  EXPECT_EQ(p.geometry(), kart->rect()) << "the panel fills the card";
  EXPECT_LE(p.baslat->mapTo(kart.get(), QPoint(0, p.baslat->height())).y(), kart->height())
      << "the start button is on the card";
  kart->resize(1000, 700);
  EXPECT_EQ(kart->size(), QSize(1000, 700)) << "the panel does not stretch the card";
  EXPECT_EQ(p.geometry(), kart->rect());
  // 85 letters are A..Z (26), AA..AZ (26), BA..BZ (26) and CA..CG (7). The empty entry comes
  // first, so CG sits at index 85.
  EXPECT_EQ(p.numara_sutunu->count(), 86) << "an empty entry and the 85 letters";
  EXPECT_EQ(p.numara_sutunu->itemText(86 - 1), "CG");
  EXPECT_EQ(p.son_satir->itemText(p.son_satir->count() - 1), "500");
  EXPECT_EQ(p.format->currentText(), "Code 128");
  EXPECT_EQ(p.ilk_satir->currentText(), "");
  yaz(p.yazi_sutunlari[2], "ab");
  EXPECT_EQ(p.yazi_sutunlari[2]->currentText(), "AB") << "typed letters become capitals";

  urun_listesi(p);
  // The card is closed and destroyed before the second ac, so the entries q shows are what the
  // first card left behind.
  kart->close();
  EXPECT_FALSE(kart_acik);
  kart.reset();

  ExcelGirisPaneli& q = ac();
  EXPECT_EQ(q.ilk_satir->currentText(), "2");
  EXPECT_EQ(q.son_satir->currentText(), "500");
  EXPECT_EQ(q.numara_sutunu->currentText(), "A");
  EXPECT_EQ(q.format->currentText(), "Code 39");
  EXPECT_EQ(q.format_sutunu->currentText(), "D");
  EXPECT_EQ(q.yazi_sutunlari[0]->currentText(), "B");
  EXPECT_EQ(q.yazi_sutunlari[2]->currentText(), "AB");
  // Text column 2 was never set, so it stays empty while columns 1 and 3 keep their letters.
  EXPECT_EQ(q.yazi_sutunlari[1]->currentText(), "");
  EXPECT_EQ(q.adet_sutunu->currentText(), "C");
}

TEST_F(ExcelGiris, ImportAddsTheRowsReportsTheOnesLeftOutAndClosesTheCard) {
  ExcelGirisPaneli& p = ac();
  urun_listesi(p);
  // A text name changed in the panel is the design's and is saved before the import.
  p.yazi_adlari[0]->setFocus();
  p.yazi_adlari[0]->selectAll();
  tusla(p.yazi_adlari[0], "Ürün Adı");
  prompter.files.push_back(fixture("atlanan.xlsx"));
  QTest::mouseClick(p.baslat, Qt::LeftButton);

  // Three prompts in order: the information shown on the click, the file question, and the result.
  ASSERT_EQ(prompter.shown.size(), 3u) << prompter.texts().join("|").toStdString();
  EXPECT_EQ(prompter.shown[0].caption, "Bilgi");
  EXPECT_EQ(prompter.shown[0].text, mesaj(1011));
  EXPECT_EQ(prompter.shown[1].kind, PromptRecord::Kind::OpenFile);
  EXPECT_EQ(prompter.shown[1].caption, "Excelden Giriş Yapılacak Dosyayı Seçiniz..");
  EXPECT_EQ(prompter.shown[2].caption, "Bilgi");
  EXPECT_EQ(prompter.shown[2].icon, PromptIcon::Information);
  // The fixture's rows (make_atlanan.c): 2, 5 and 11 are products; 8691234567892's check
  // digit is 0 by the GS1 algorithm.
  const QString beklenen_metin =
      "'atlanan.xlsx' dosyasının 2 - 11 satırlarından 3 kayıt eklendi.\r\r"
      "Alınmayan satırlar (7):\r"
      "  Satır 3: boş satır\r"
      "  Satır 4: 8691234567892 (EAN 13): " +
      mesaj(1002) +
      "\r"
      "  Satır 6: C sütunundaki baskı adedi 'beş' bir tam sayı değil\r"
      "  Satır 7: D sütunundaki 'QR' bir barkod formatı değil\r"
      "  Satır 8 - 10: boş satır";
  // Rows 2 to 11 give 10 rows. Rows 2, 5 and 11 are added, which makes 3, and rows 3, 4, 6, 7, 8,
  // 9 and 10 are left out, which makes 7. The range in the message ends at 11, not at the 500
  // asked for, and the empty rows 8, 9 and 10 are reported as one range.
  EXPECT_EQ(prompter.shown[2].text.toStdString(), beklenen_metin.toStdString());
  EXPECT_FALSE(kart_acik) << "the card closes after the import";
  EXPECT_FALSE(kart->isVisible());
  EXPECT_TRUE(p.ilerleme_paneli->isHidden());
  // After the import the progress panel is hidden, yet the bar and its text still hold the last
  // record counted, the third.
  EXPECT_EQ(p.ilerleme->value(), 3);
  EXPECT_EQ(p.geometry(), kart->rect()) << "the panel, and the progress over it, fit the card";
  EXPECT_EQ(p.ilerleme_paneli->geometry(), p.rect());
  EXPECT_EQ(p.ilerleme_metni->text().toStdString(), "3. Kayıt İşleniyor..");

  // The first row is the record made in SetUp. The other three follow rows 2, 5 and 11 in sheet
  // order.
  const std::vector<QStringList> beklenen{{"111", "Code 128", "", ""},
                                          {"4006381333931", "EAN 13", "Çay İnce Belli", "3"},
                                          {"00123", "Code 128", "Kod Ğüş", "2"},
                                          {"KOD39", "Code 39", "Son", "4"}};
  EXPECT_EQ(kayitlar({"Numarasi", "Formati", "YAZI_METNI_1", "BASKI_ADEDI"}), beklenen);
  data->bar_dzyn.First();
  // The text name typed before the click has been stored in the design's Yazi_1_Tanim.
  EXPECT_EQ(data->bar_dzyn.FieldByName("Yazi_1_Tanim").AsString(), "Ürün Adı");
}

// A last row before the first row reads nothing, reports 0 added and still closes the card. Only
// SetUp's record remains.
TEST_F(ExcelGiris, LastRowBeforeFirstAddsNothingAndClosesTheCard) {
  ExcelGirisPaneli& p = ac();
  urun_listesi(p);
  yaz(p.ilk_satir, "2");
  yaz(p.son_satir, "1");
  prompter.files.push_back(fixture("atlanan.xlsx"));
  p.baslat->click();
  EXPECT_TRUE(prompter.last().text.contains("0 kayıt eklendi"))
      << prompter.last().text.toStdString();
  EXPECT_FALSE(kart_acik);
  EXPECT_EQ(bb().RecordCount(), 1);
}

TEST_F(ExcelGiris, CancellingTheFileChoiceKeepsTheCardOpen) {
  ExcelGirisPaneli& p = ac();
  urun_listesi(p);
  // No file is queued on the prompter, so the file question ends without a file. The card stays
  // open and nothing is added.
  p.baslat->click();  // no file chosen
  EXPECT_EQ(prompter.shown.back().kind, PromptRecord::Kind::OpenFile);
  EXPECT_TRUE(kart_acik);
  EXPECT_EQ(bb().RecordCount(), 1);
}

// Lists the panel itself refuses: a warning, the focus on the list at fault, no file asked.
TEST_F(ExcelGiris, ListsThatCannotBeUsedAreRefusedBeforeAnyFile) {
  // One refused case: a name for the trace, the change made to the product list, the list expected
  // to hold the focus, and the exact warning text.
  struct Durum {
    const char* ne;
    std::function<void(ExcelGirisPaneli&)> ayarla;
    std::function<QComboBox*(ExcelGirisPaneli&)> odak;
    QString metin;
  };
  const std::vector<Durum> durumlar{
      {"no first row", [](ExcelGirisPaneli& p) { yaz(p.ilk_satir, ""); },
       [](ExcelGirisPaneli& p) { return p.ilk_satir; }, mesaj(1009)},
      {"no last row", [](ExcelGirisPaneli& p) { yaz(p.son_satir, ""); },
       [](ExcelGirisPaneli& p) { return p.son_satir; }, mesaj(1010)},
      {"first row in words", [](ExcelGirisPaneli& p) { yaz(p.ilk_satir, "iki"); },
       [](ExcelGirisPaneli& p) { return p.ilk_satir; },
       "Kayıtların başladığı satır 'iki' bir satır numarası değil: 1, 2, 3 ... gibi bir sayı "
       "yazınız."},
      {"last row 0", [](ExcelGirisPaneli& p) { yaz(p.son_satir, "0"); },
       [](ExcelGirisPaneli& p) { return p.son_satir; },
       "Kayıtların bittiği satır '0' bir satır numarası değil: 1, 2, 3 ... gibi bir sayı "
       "yazınız."},
      {"column past CG", [](ExcelGirisPaneli& p) { yaz(p.yazi_sutunlari[4], "CH"); },
       [](ExcelGirisPaneli& p) { return p.yazi_sutunlari[4]; },
       "Yazı Ekle -5: 'CH' bir sütun harfi değil. Sütunlar A ... Z, AA ... AZ, BA ... BZ, CA "
       "... CG harfleriyle seçilir."},
      {"column as a number", [](ExcelGirisPaneli& p) { yaz(p.numara_sutunu, "1"); },
       [](ExcelGirisPaneli& p) { return p.numara_sutunu; },
       "BARKOD NUMARASI: '1' bir sütun harfi değil. Sütunlar A ... Z, AA ... AZ, BA ... BZ, CA "
       "... CG harfleriyle seçilir."},
      {"unknown format", [](ExcelGirisPaneli& p) { yaz(p.format, "MaxiCode"); },
       [](ExcelGirisPaneli& p) { return p.format; },
       "'MaxiCode' bir barkod formatı değil. Formatlar: Aztec, Codabar, Code 128, Code 2 of 5, "
       "Code 39, Data Matrix, EAN 128, EAN 13, EAN 8, GS1 DataMatrix, GS1 QR Code, GS1-128, "
       "Interleaved 2 of 5, PDF417, QR Code, UPC A, UPC E"},
      {"no column at all",
       [](ExcelGirisPaneli& p) {
         // Clearing the number, format, count and first text columns leaves no column chosen. The
         // focus is then expected on the number column.
         for (QComboBox* c : {p.numara_sutunu, p.format_sutunu, p.adet_sutunu, p.yazi_sutunlari[0]})
           yaz(c, "");
       },
       [](ExcelGirisPaneli& p) { return p.numara_sutunu; },
       "Hiçbir sütun seçilmedi: en az barkod numaralarının ya da bir yazının hangi sütunda "
       "olduğunu seçiniz."},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ne);
    // Clearing the settings keeps one case's lists from being remembered into the next. A single
    // prompt, the warning, shows that no file was asked for.
    QSettings().clear();  // each case from the panel's first look
    ExcelGirisPaneli& p = ac();
    urun_listesi(p);
    d.ayarla(p);
    QTest::mouseClick(p.baslat, Qt::LeftButton);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.last().caption, "UYARI");
    EXPECT_EQ(prompter.last().icon, PromptIcon::Warning);
    EXPECT_EQ(prompter.last().text.toStdString(), d.metin.toStdString());
    EXPECT_TRUE(d.odak(p)->hasFocus());
    EXPECT_TRUE(kart_acik);
    kart->close();
    // The card is destroyed each round, so the next ac builds a fresh one.
    kart.reset();
  }
  // No case added a record, so only SetUp's record is left.
  EXPECT_EQ(bb().RecordCount(), 1);
}

// Files that cannot be imported as asked: an error that says why, nothing added, the card open.
TEST_F(ExcelGiris, FilesThatCannotBeReadSayWhyAndAddNothing) {
  // Not a workbook: a picture under a workbook's name.
  const QString resim = klasor.filePath("liste.xlsx");
  // The file's content, not its .xlsx name, is what gets it refused.
  ASSERT_TRUE(
      QFile::copy(QStringLiteral(KARTELON_SOURCE_DIR "/resources/symbols/onay.png"), resim));
  struct Durum {
    const char* ne;
    QString dosya;
    std::function<void(ExcelGirisPaneli&)> ayarla;
    QString metin;
  };
  // A setup that leaves the product list unchanged, for cases where only the file is at fault.
  const auto hic = [](ExcelGirisPaneli&) {};
  const std::vector<Durum> durumlar{
      {"missing file", klasor.filePath("yok.xlsx"), hic, "'yok.xlsx' dosyası bulunamadı."},
      {"not a workbook", resim, hic,
       "'liste.xlsx' bir Excel dosyası değil. Alınabilecek dosyalar: .xlsx, .xls, .ods ve .csv."},
      {"password", fixture("encrypted.xls"), hic,
       "'encrypted.xls' dosyası şifreli. Dosyayı Excel'de şifresiz olarak kaydedip tekrar "
       "deneyin."},
      {"empty sheet", fixture("empty.xlsx"), hic,
       "'empty.xlsx' dosyasının 'Boş' sayfası boş: alınacak kayıt yok."},
      {"column past the sheet", fixture("atlanan.xlsx"),
       [](ExcelGirisPaneli& p) { yaz(p.yazi_sutunlari[1], "Z"); },
       "Yazı 2 sütunu Z seçildi, ama 'atlanan.xlsx' dosyasının 'Sayfa1' sayfası D sütununda "
       "bitiyor."},
      {"rows past the sheet", fixture("atlanan.xlsx"),
       [](ExcelGirisPaneli& p) {
         yaz(p.ilk_satir, "20");
         yaz(p.son_satir, "100");
       },
       "'atlanan.xlsx' dosyasının 'Sayfa1' sayfası 11. satırda bitiyor; kayıtların başladığı "
       "satır 20."},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ne);
    QSettings().clear();  // each case from the panel's first look
    ExcelGirisPaneli& p = ac();
    urun_listesi(p);
    d.ayarla(p);
    prompter.files.push_back(d.dosya);
    p.baslat->click();
    // Three prompts: the information, the file question and the error. Every error starts with the
    // same "nothing added" line, then the reason for that case.
    ASSERT_EQ(prompter.shown.size(), 3u);
    EXPECT_EQ(prompter.last().caption, "Hata");
    EXPECT_EQ(prompter.last().icon, PromptIcon::Error);
    EXPECT_EQ(
        prompter.last().text.toStdString(),
        ("Excel dosyasından bilgi alınamadı; hiçbir kayıt eklenmedi.\r\r" + d.metin).toStdString());
    EXPECT_TRUE(p.ilerleme_paneli->isHidden());
    EXPECT_TRUE(kart_acik) << "the user can correct the lists";
    kart->close();
    kart.reset();
  }
  EXPECT_EQ(bb().RecordCount(), 1);
}

// The registered callback stands in for opening the card, counts the openings and records the
// entry mode seen during the call. Afterwards the mode is off again, and a second call while
// kart_acik is set opens nothing.
TEST_F(ExcelGiris, ImportEntryOpensTheCardInEntryModeOnce) {
  int acildi = 0;
  bool modda = false;
  pencere_kaydet(Pencere::bar_kart, [&](QWidget*) {
    ++acildi;
    modda = excel_giris_modu;
  });
  excel_girisini_ac(nullptr);
  EXPECT_EQ(acildi, 1);
  EXPECT_TRUE(modda);
  EXPECT_FALSE(excel_giris_modu);
  kart_acik = true;  // the card is open already: nothing happens
  excel_girisini_ac(nullptr);
  kart_acik = false;
  EXPECT_EQ(acildi, 1);
  // Unregistering matters because the callback holds references to this test's locals, which are
  // gone once the test ends.
  pencere_kaydet(Pencere::bar_kart, nullptr);
}

TEST_F(ExcelGiris, ExportWritesTheListedRecordsAndOpensTheWorkbook) {
  // With Yes the exported cell holds 8691234567890, and with No it holds 8691234567892 as stored.
  // The answer to the question decides which of the two is written.
  kayit("8691234567892", "EAN 13", {});  // check digit 0 by the GS1 algorithm
  kayit("00123", "Code 128", {});
  QStringList acilan;
  prompter.answers = {PromptButton::Yes};
  const QString dosya = listeyi_excele_gonder(*data, bb(), klasor.path(), [&](const QString& f) {
    acilan << f;
    return true;
  });
  ASSERT_FALSE(dosya.isEmpty());
  EXPECT_EQ(prompter.shown[0].caption, "Soru");
  EXPECT_EQ(prompter.shown[0].text, mesaj(1025));
  EXPECT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(acilan, QStringList{dosya});
  EXPECT_TRUE(dosya.endsWith(".xlsx"));
  EXPECT_EQ(QFileInfo(dosya).absolutePath(), QDir(klasor.path()).absolutePath());
  // Cells are read as (row, column) from 1. The title is in row 1 and the header in row 3, and the
  // records start at row 4 in list order.
  const workbook::Sheet s = workbook::readSheet(dosya, 0);
  EXPECT_EQ(s.table.cell(1, 1), "TOPLU BARKOD LİSTESİ");
  EXPECT_EQ(s.table.cell(3, 1), "BARKOD NUMARASI");
  EXPECT_EQ(s.table.cell(4, 1), "111");
  EXPECT_EQ(s.table.cell(5, 1), "8691234567890");
  EXPECT_EQ(s.table.cell(6, 1), "00123");

  // A second export is a new file; a desktop without a spreadsheet program is told where it is.
  prompter.answers = {PromptButton::No};
  const QString ikinci =
      listeyi_excele_gonder(*data, bb(), klasor.path(), [](const QString&) { return false; });
  EXPECT_NE(ikinci, dosya);
  EXPECT_TRUE(QFile::exists(ikinci));
  EXPECT_EQ(prompter.last().caption, "Uyarı");
  EXPECT_TRUE(prompter.last().text.contains(QDir::toNativeSeparators(ikinci)));
  EXPECT_EQ(workbook::readSheet(ikinci, 0).table.cell(5, 1), "8691234567892");

  // Esc on the question exports nothing: no file, no opening.
  const QStringList once = QDir(klasor.path()).entryList(QDir::Files);
  // Esc returns an empty name. The folder listing matches the one taken before, so no file was
  // left behind.
  prompter.answers = {ScriptedPrompter::Esc};
  bool acildi = false;
  EXPECT_TRUE(listeyi_excele_gonder(*data, bb(), klasor.path(), [&](const QString&) {
                return acildi = true;
              }).isEmpty());
  EXPECT_FALSE(acildi);
  EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files), once);
}

TEST_F(ExcelGiris, ExportThatCannotWriteSaysWhyAndLeavesNoFile) {
  // A folder that cannot be made: its parent is a file.
  QFile engel(klasor.filePath("dosya"));
  // An ordinary file named dosya blocks the folder dosya/alt from being made.
  ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
  engel.close();
  prompter.answers = {PromptButton::Yes};
  bool acildi = false;
  const QString dosya = listeyi_excele_gonder(*data, bb(), klasor.filePath("dosya/alt"),
                                              [&](const QString&) { return acildi = true; });
  EXPECT_TRUE(dosya.isEmpty());
  EXPECT_FALSE(acildi);
  EXPECT_EQ(prompter.last().caption, "Hata");
  EXPECT_TRUE(prompter.last().text.contains("klasörü oluşturulamadı"))
      << prompter.last().text.toStdString();
  // Hidden and system files are listed as well, to show that the failed export left no partial
  // file next to the blocking one.
  EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
            QStringList{"dosya"});
}

}  // namespace

// An empty catalogue, as on a first start.
class ExcelGirisIlk : public KartFixture {};

// A first use: the card opens on an empty catalogue in Excel entry mode. The file's rows go in
// beside the sample record, and no empty record is left behind.
TEST_F(ExcelGirisIlk, EmptyCatalogueGetsTheRowsAndNoEmptyRecord) {
  excel_giris_modu = true;
  yazici_cevabi = "A4";
  ac({1200, 800});
  auto* p = dynamic_cast<ExcelGirisPaneli*>(kart->GroupBox_excelgiris_1);
  ASSERT_NE(p, nullptr);
  // setEditText puts the text straight into each list without key events. Only the rows and the
  // number and format columns are set, so no text or count column is read.
  p->ilk_satir->setEditText("2");
  p->son_satir->setEditText("11");
  p->numara_sutunu->setEditText("A");
  p->format_sutunu->setEditText("D");
  prompter.files.push_back(fixture("atlanan.xlsx"));
  p->baslat->click();
  EXPECT_FALSE(kart_acik);
  QStringList numaralar;
  Dataset& bb = data->bar_bilgi;
  bb.Refresh();
  for (bb.First(); !bb.Eof(); bb.Next()) numaralar << bb.FieldByName("Numarasi").AsString();
  // An empty Numarasi in any record would show up here as an empty string in the list.
  EXPECT_FALSE(numaralar.contains(QString())) << numaralar.join(",").toStdString();
  EXPECT_TRUE(numaralar.contains("4006381333931"));
  EXPECT_TRUE(numaralar.contains("00123"));
  EXPECT_TRUE(numaralar.contains("KOD39"));
}

// A first start: the start-up opens the card in normal mode for the empty catalogue (the printer
// question comes from that card, not from "EXCELDEN AL"); once it is closed, the Excel entry opens
// the card in entry mode with its explanation and panel, and asks no printer question again.
TEST_F(ExcelGirisIlk, EntryAfterTheFirstStartCardOpensInEntryMode) {
  // Records what one card opening saw. The callback resets it first, so after the second opening
  // it holds that opening alone.
  struct Gorulen {
    int yazici_sorusu = 0;
    QStringList mesajlar;
    bool panel = false;
  };
  Gorulen g;
  pencere_kaydet(Pencere::bar_kart, [&](QWidget*) {
    g = {};
    prompter.shown.clear();
    // The card lives only inside the callback and is closed before it returns. yazici_sorusu is
    // replaced so that each printer question is counted and answered.
    Tbar_kart_F kart(*data);
    kart.yazici_sorusu = [&](QWidget*) {
      ++g.yazici_sorusu;
      return QStringLiteral("A4-3X8");
    };
    kart.resize(1200, 800);
    kart.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&kart));
    g.mesajlar = prompter.texts();
    g.panel = kart.GroupBox_excelgiris_1->isVisible();
    kart.close();
  });

  ASSERT_TRUE(data->bar_bilgi.IsEmpty());
  // The first opening is in normal mode: one printer question, no panel, no messages.
  pencere_ac(Pencere::bar_kart, nullptr);  // what the start-up does for an empty catalogue
  EXPECT_EQ(g.yazici_sorusu, 1) << "the first design asks the printer type";
  EXPECT_FALSE(g.panel);
  EXPECT_TRUE(g.mesajlar.isEmpty()) << g.mesajlar.join("|").toStdString();
  EXPECT_FALSE(kart_acik);

  // The entry opening sees an existing design, so it asks no printer question. It shows the panel
  // and the explanation, then turns the entry mode off.
  excel_girisini_ac(nullptr);
  EXPECT_EQ(g.yazici_sorusu, 0) << "the design exists now";
  EXPECT_TRUE(g.panel);
  EXPECT_EQ(g.mesajlar, QStringList{mesaj(2456) + mesaj(2457)});
  EXPECT_FALSE(excel_giris_modu);
  // Removes the callback, which holds a reference to g.
  pencere_kaydet(Pencere::bar_kart, nullptr);
}
