// The barcode list, its bulk windows, the series window and the search dialogs, driven through
// their controls with the scripted prompter.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>

#include "../store/store_fixture.h"
#include "ekleme_reddi.h"
#include "gecici_ayarlar.h"
#include "i18n/mesajlar.h"
#include "scripted_prompter.h"
#include "store/bayraklar.h"
#include "store/errors.h"
#include "store/toplu_ekleme.h"
#include "ui/app/bar_menu_U.h"
#include "ui/app/hata_yakala.h"
#include "ui/app/pencere_kayitlari.h"
#include "ui/list/arama_U.h"
#include "ui/list/barkodsil_U.h"
#include "ui/list/bc_toplu_ekle_U.h"
#include "ui/list/liste_pencereleri.h"
#include "ui/list/rbc_lst_U.h"
#include "ui/list/rbc_toplu_U.h"
#include "ui/widgets/dataset_grid.h"
#include "ui/widgets/dataset_model.h"

namespace {

// One catalogue row for kayitlar; a default-made QVariant for adet leaves the print count empty.
struct Kayit {
  QString numara, grup;
  QVariant adet;  // invalid: empty
  bool secili = false;
  QString yazi1 = {};
};

// Each test opens a company holding two designs, "Kutu" and "Raf"; each design's first text is
// named after it and its second is "Fiyat".
class ListeTest : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    openCompany();
    for (const char* ad : {"Kutu", "Raf"}) {
      data->bar_dzyn.Insert();
      data->bar_dzyn.FieldByName("DIZAYN_ADI").setAsString(ad);
      data->bar_dzyn.FieldByName("Yazi_1_Tanim").setAsString(QStringLiteral("Ürün (%1)").arg(ad));
      data->bar_dzyn.FieldByName("Yazi_2_Tanim").setAsString("Fiyat");
      data->bar_dzyn.Post();
    }
    data->bar_dzyn.First();  // "Kutu" active before the list opens
  }
  // Writes the rows in one bulk insert; each row's values must follow the column list's order. The
  // refresh makes the catalogue dataset show the rows written.
  void kayitlar(const std::vector<Kayit>& l) {
    TopluEkleyici e(data->bar_bilgi,
                    {"Numarasi", "Grubu", "BASKI_ADEDI", "SECILDI", "YAZI_METNI_1"});
    for (const Kayit& k : l) e.ekle({k.numara, k.grup, k.adet, k.secili, k.yazi1});
    e.bitir();
    data->bar_bilgi.Refresh();
  }
  // One field across the records the catalogue now lists, following any filter; booleans read as
  // "true" or "false" and empty fields as "".
  QStringList sutun(const QString& alan) {
    Dataset& ds = data->bar_bilgi;
    QStringList l;
    for (int i = 0; i < ds.RecordCount(); ++i) l << ds.ValueAt(i, alan).toString();
    return l;
  }
  static void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
  // Types any text, letters outside ASCII included, one key stroke per character.
  static void yaz(QWidget* w, const QString& metin) {
    // Each character goes as a click with an unknown key code and the character as its text.
    for (QChar c : metin)
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }

  GeciciAyarlar ayarlar;
};

}  // namespace

TEST_F(ListeTest, OpensOnEveryRecordWithTheDesignsNames) {
  kayitlar({{"1", "A", 1}, {"2", "B", 1}, {"3", "A", 1}});
  {
    Trbc_lst_F f(*data);
    // The list sets liste_acik while it is open, and the status bar counts the three records.
    EXPECT_TRUE(liste_acik);
    EXPECT_EQ(f.StatusBar_sayi->text(), " Listelenen Kayıt Sayısı = 3");
    // The text labels keep the names of "Kutu", the design active when the list opened, though
    // filling the design drop-down leaves "Raf" active.
    EXPECT_EQ(f.Label_yazi[0]->text(), "1- Ürün (Kutu)");
    EXPECT_EQ(f.Label_yazi[1]->text(), "2- Fiyat");
    QStringList basliklar;
    for (int c = 0; c < f.model->columnCount(); ++c)
      basliklar << f.model->headerData(c, Qt::Horizontal).toString();
    // The first six column titles: the fixed ones, then the text columns, each prefixed with its
    // number and named after the design.
    EXPECT_EQ(basliklar.mid(0, 6), QStringList({"Seç", "Baskı Adedi", "Formati", "Barkod Numarasi",
                                                "1- Ürün (Kutu)", "2- Fiyat"}));
    EXPECT_EQ(basliklar.mid(14), QStringList({"Resim_Yolu", "Sekil_Ismi", "Sembol_Ismi", "Grubu",
                                              "AUTO_BARBILGI_NO"}));
    // The barcode number column is 25 characters wide.
    EXPECT_EQ(f.model->widthInCharacters(3), 25);
    EXPECT_EQ(f.ComboBox_dizayn->count(), 2);
    EXPECT_TRUE(f.ComboBox_dizayn->currentText().isEmpty()) << "cleared by TÜMÜ";
    EXPECT_EQ(data->aktif_dizayn_adi(), "Raf") << "the design walk leaves the last design";
    EXPECT_TRUE(f.Button_kart->isEnabled());

    // Choosing a design names the texts after it.
    f.ComboBox_dizayn->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so it is
    // emitted by hand.
    emit f.ComboBox_dizayn->activated(0);
    EXPECT_EQ(data->aktif_dizayn_adi(), "Kutu");
    EXPECT_EQ(f.yazi_basligi(1), "1- Ürün (Kutu)");
    f.reject();
  }
  // Once closed, the flag is clear, the filter removed and all three records listed again.
  EXPECT_FALSE(liste_acik);
  EXPECT_FALSE(data->bar_bilgi.Filtered());
  EXPECT_EQ(data->bar_bilgi.RecordCount(), 3);
}

// Every column title shows in full, in the header's own font and margins: the fixed titles and a
// design's text name as long as its field allows, which comes when that design is chosen.
TEST_F(ListeTest, EveryColumnTitleShowsInFull) {
  // The last design, "Raf", gets a long name for its tenth text.
  data->bar_dzyn.Last();
  data->bar_dzyn.Edit();
  data->bar_dzyn.FieldByName("Yazi_10_Tanim").setAsString("Tedarikçinin Tam Ticari Unvanı");
  data->bar_dzyn.Post();
  ScriptedPrompter p;
  Trbc_lst_F f(*data);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // A title counts as cut when its width plus the header margin on each side exceeds its section;
  // the cut titles are joined so a failure names them.
  const auto kesik_basliklar = [&f] {
    QHeaderView* h = f.DBGrid1->horizontalHeader();
    const QFontMetrics fm(h->font());
    const int kenar = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    QStringList kesik;
    for (int c = 0; c < h->count(); ++c) {
      const QString baslik = h->model()->headerData(c, Qt::Horizontal).toString();
      if (fm.horizontalAdvance(baslik) + 2 * kenar > h->sectionSize(c)) kesik << baslik;
    }
    return kesik.join(" | ").toStdString();
  };
  EXPECT_EQ(kesik_basliklar(), "");
  const int raf = f.ComboBox_dizayn->findText("Raf");
  ASSERT_GE(raf, 0);
  // Choosing "Raf" brings in the long title, and its column must widen to fit it.
  f.ComboBox_dizayn->setCurrentIndex(raf);
  emit f.ComboBox_dizayn->activated(raf);
  ASSERT_EQ(f.yazi_basligi(10), "10- Tedarikçinin Tam Ticari Unvanı");
  EXPECT_EQ(kesik_basliklar(), "");
}

TEST_F(ListeTest, CriteriaBuildTheFilterAndEnterAppliesIt) {
  kayitlar({{"869001", "B", 1}, {"869002", "A", 1}, {"87", "B", 1}, {"8690", "B", 1}});
  ScriptedPrompter p;
  Trbc_lst_F f(*data);
  f.show();
  // Traced: number "869" and group "B" give the filter shown; of the four records, 869001 and 8690
  // match, 869002 is in group A and 87 does not start with 869.
  QTest::keyClicks(f.Edit_numara, "869");
  f.ComboBox_grup->setCurrentIndex(f.ComboBox_grup->findText("B"));
  enter(f.Edit_numara);
  EXPECT_EQ(data->bar_bilgi.Filter(), "Grubu='B' AND Numarasi='869*'");
  EXPECT_EQ(f.StatusBar_sayi->text(), " Listelenen Kayıt Sayısı = 2");
  EXPECT_EQ(f.StatusBar_durum->text(), "Filtrelenmiş Kayıtlar Listelendi     ");

  // The record number boxes take digits only.
  QTest::keyClicks(f.Edit_ilk_no, "2a-b");
  // Non-digits are dropped as typed: "2a-b" leaves "2" and "x4" leaves "4".
  QTest::keyClicks(f.Edit_son_no, "x4");
  EXPECT_EQ(f.Edit_ilk_no->text(), "2");
  EXPECT_EQ(f.Edit_son_no->text(), "4");
  // Enter in the range box narrows the two listed records to one.
  enter(f.Edit_son_no);
  EXPECT_EQ(sutun("Numarasi"), QStringList({"8690"}));

  // Too many criteria: message 1023 and the list stays as it was.
  for (QLineEdit* e : f.Edit_yazi) e->setText(QString(20, QLatin1Char('x')));
  // Twenty characters in every text box make too many criteria.
  f.Button_filtrele->click();
  ASSERT_EQ(p.shown.size(), 1u);
  EXPECT_EQ(p.last().caption, "Uyarı");
  EXPECT_EQ(p.last().icon, PromptIcon::Warning);
  EXPECT_EQ(p.last().text, mesaj(1023));
  EXPECT_EQ(sutun("Numarasi"), QStringList({"8690"}));

  // TÜMÜ clears every criterion.
  f.Button_tumu->click();
  EXPECT_TRUE(f.Edit_numara->text().isEmpty());
  EXPECT_TRUE(f.Edit_yazi[3]->text().isEmpty());
  EXPECT_TRUE(f.ComboBox_grup->currentText().isEmpty());
  // All four records are listed again.
  EXPECT_EQ(f.StatusBar_sayi->text(), " Listelenen Kayıt Sayısı = 4");

  // The selection criterion.
  data->bar_bilgi.First();
  data->bar_bilgi.Edit();
  data->bar_bilgi.FieldByName("SECILDI").setAsBoolean(true);
  data->bar_bilgi.Post();
  // With the first record marked, "Seçilmeyenler" lists the other three.
  f.ComboBox_secim->setCurrentIndex(f.ComboBox_secim->findText("Seçilmeyenler"));
  f.Button_filtrele->click();
  EXPECT_EQ(sutun("Numarasi"), QStringList({"869002", "87", "8690"}));
}

TEST_F(ListeTest, SelectionAndPrintCountsOfTheListedRecords) {
  // Traced: group A lists records 1, 2 and 4; selecting them all and showing everything gives
  // true, true, false, true; clearing the selections then clears all four.
  kayitlar({{"1", "A", 0}, {"2", "A", {}}, {"3", "B", {}}, {"4", "A", 5}});
  Trbc_lst_F f(*data);
  f.ComboBox_grup->setEditText("A");
  f.Button_filtrele->click();
  f.Button_tumunu_sec->click();
  f.Button_tumu->click();
  EXPECT_EQ(sutun("SECILDI"), QStringList({"true", "true", "false", "true"}));
  f.Button_secimleri_kaldir->click();
  EXPECT_EQ(sutun("SECILDI"), QStringList({"false", "false", "false", "false"}));

  // Empty counts become 1, while 0 and 5 are left alone.
  f.Button_bos_adet->click();
  EXPECT_EQ(sutun("BASKI_ADEDI"), QStringList({"0", "1", "1", "5"})) << "0 stays 0";
  // Applying 7 with group B listed changes only record 3.
  f.SpinEdit_adet->setValue(7);
  f.ComboBox_grup->setEditText("B");
  f.Button_filtrele->click();
  f.Button_adet_uygula->click();
  f.Button_tumu->click();
  EXPECT_EQ(sutun("BASKI_ADEDI"), QStringList({"0", "1", "7", "5"}));
  // After the bulk runs the progress bar is hidden again and toplu_islem_suruyor is clear.
  EXPECT_FALSE(f.ProgressBar1->isVisible());
  EXPECT_FALSE(toplu_islem_suruyor);
}

TEST_F(ListeTest, PrintsTheListedOrTheSelectedRecords) {
  kayitlar({{"1", "A", {}, true}, {"2", "A", 2, false}, {"3", "A", 1, true}, {"4", "B", 1, true}});
  Trbc_lst_F f(*data);
  QStringList basilan;
  bool suzgec = false;
  // Stands in for the list print: it records secilenleri_suz during the run and each listed record
  // as its number, "x", and its count.
  f.liste_baskisi_calistir = [&](TData& d, QWidget*) {
    suzgec = secilenleri_suz;
    basilan.clear();
    for (int i = 0; i < d.bar_bilgi.RecordCount(); ++i)
      basilan << d.bar_bilgi.ValueAt(i, "Numarasi").toString() + "x" +
                     d.bar_bilgi.ValueAt(i, "BASKI_ADEDI").toString();
    return true;
  };
  f.ComboBox_grup->setEditText("A");
  f.Button_filtrele->click();
  f.Button_gorunenleri_yaz->click();
  // Printing what is listed gives group A's three records, record 1's empty count made 1 first,
  // with the flag clear.
  EXPECT_EQ(basilan, QStringList({"1x1", "2x2", "3x1"})) << "empty counts became 1 first";
  EXPECT_FALSE(suzgec);
  EXPECT_TRUE(f.Button_gorunenleri_yaz->isEnabled());

  // Printing the selected gives only records 1 and 3, with the flag set during the run, cleared
  // after, and the group A filter put back.
  f.Button_secilenleri_yaz->click();
  EXPECT_EQ(basilan, QStringList({"1x1", "3x1"}));
  EXPECT_TRUE(suzgec);
  EXPECT_FALSE(secilenleri_suz);
  EXPECT_TRUE(f.Button_secilenleri_yaz->isEnabled());
  EXPECT_EQ(sutun("Numarasi"), QStringList({"1", "2", "3"})) << "the filter is applied again";

  // A failed run restores the flag and the list as well.
  f.liste_baskisi_calistir = [](TData&, QWidget*) -> bool { throw DatabaseError("printer gone"); };
  // The print now throws; the prompter takes the error box, and the flag and the list are still
  // restored.
  ScriptedPrompter p;
  f.Button_secilenleri_yaz->click();
  EXPECT_FALSE(secilenleri_suz);
  EXPECT_EQ(sutun("Numarasi"), QStringList({"1", "2", "3"}));
}

TEST_F(ListeTest, BulkUpdateWindowAsksThenChangesTheListedRecords) {
  kayitlar({{"1", "A", 1}, {"2", "B", 1}, {"3", "A", 1}});
  ScriptedPrompter p;
  Trbc_lst_F f(*data);
  f.ComboBox_grup->setEditText("A");
  f.Button_filtrele->click();
  // The bulk window works on the records the list shows.
  Trbc_toplu_F t(f);
  EXPECT_EQ(t.windowTitle(), "KAYITLARI TOPLU GÜNCELLEME EKRANI");
  EXPECT_EQ(t.Label_yazi[0]->text(), "1- Ürün (Kutu) :");
  QTest::keyClicks(t.Edit_yazi[2], "Yeni fiyat");
  // Enter and Esc on the question change nothing; it names the two listed records.
  for (PromptButton tus : {ScriptedPrompter::Enter, ScriptedPrompter::Esc}) {
    // Enter takes the default No and Esc refuses too, so neither changes anything; the question
    // joins messages 1064, 1066, "-3 ", 1067, the quoted value and 1065, then counts the two
    // listed records.
    p.answers = {tus};
    t.Button_yazi[2]->click();
    EXPECT_EQ(p.last().caption, "Onayla");
    EXPECT_EQ(p.last().text, mesaj(1064) + mesaj(1066) + "-3 " + mesaj(1067) +
                                 " : \"Yeni fiyat\" " + mesaj(1065) +
                                 "\r\rDeğişecek kayıt sayısı: 2");
    EXPECT_EQ(p.last().defaultButton, PromptButton::No);
  }
  // Showing everything confirms no third text changed; group A is listed again before answering
  // Yes.
  f.Button_tumu->click();
  EXPECT_EQ(sutun("YAZI_METNI_3"), QStringList({"", "", ""}));
  f.ComboBox_grup->setEditText("A");
  f.Button_filtrele->click();
  p.answers = {PromptButton::Yes};
  t.Button_yazi[2]->click();

  // The format: chosen from the list (an arrow key chooses), then asked the same way.
  t.show();
  // The window is shown so the drop-down can take focus and keys.
  t.ComboBox_format->setFocus();
  p.answers = {ScriptedPrompter::Enter};
  // Moving the selection with an arrow key asks the same question, naming "Barkod Formatı" and the
  // first item.
  QTest::keyClick(t.ComboBox_format, Qt::Key_Down);
  const QString ilk = t.ComboBox_format->itemText(0);
  EXPECT_EQ(p.last().text, mesaj(1064) + "Barkod Formatı : \"" + ilk + "\" " + mesaj(1065) +
                               "\r\rDeğişecek kayıt sayısı: 2");
  f.Button_tumu->click();
  EXPECT_EQ(sutun("Formati"), QStringList({"", "", ""}));
  f.ComboBox_grup->setEditText("A");
  f.Button_filtrele->click();
  p.answers = {PromptButton::Yes};
  t.ComboBox_format->setFocus();
  QTest::keyClick(t.ComboBox_format, Qt::Key_Down);
  f.Button_tumu->click();
  // Only the two group A records got the new text and the first format.
  EXPECT_EQ(sutun("YAZI_METNI_3"), QStringList({"Yeni fiyat", "", "Yeni fiyat"}));
  EXPECT_EQ(sutun("Formati"), QStringList({ilk, "", ilk}));
}

TEST_F(ListeTest, BulkDeleteWindowDeletesWithoutPerRecordQuestions) {
  // Group A lists records 1, 2 and 4, none of them selected; only record 3, in group B, is.
  kayitlar({{"1", "A", 1}, {"2", "A", 1}, {"3", "B", 1, true}, {"4", "A", 1}});
  ScriptedPrompter p;
  Trbc_lst_F f(*data);
  f.ComboBox_grup->setEditText("A");
  f.Button_filtrele->click();
  const QString adet = QStringLiteral("\r\rSilinecek kayıt sayısı: %1");
  {
    Tbarkodsil_F s(f);
    p.answers = {PromptButton::Yes};
    // Deleting the selected asks with a count of 0, then shows message 1031, and nothing is
    // deleted.
    s.Button_secilenler->click();
    EXPECT_EQ(p.texts(), QStringList({mesaj(1030) + adet.arg(0), mesaj(1031)}));
  }
  {
    Tbarkodsil_F s(f);
    p.shown.clear();
    p.answers = {PromptButton::Yes, PromptButton::No};
    // Deleting all listed asks twice with a count of 3; No on the second keeps all three.
    s.Button_tumu->click();
    EXPECT_EQ(p.texts(), QStringList({mesaj(1027) + adet.arg(3), mesaj(1028) + adet.arg(3)}));
    EXPECT_EQ(f.StatusBar_sayi->text(), " Listelenen Kayıt Sayısı = 3");
    p.shown.clear();
    p.answers = {PromptButton::Yes, PromptButton::Yes};
    // Yes to both deletes them and ends with information message 1029.
    s.Button_tumu->click();
    EXPECT_EQ(p.texts(),
              QStringList({mesaj(1027) + adet.arg(3), mesaj(1028) + adet.arg(3), mesaj(1029)}));
    EXPECT_EQ(p.last().caption, "Bilgi");
  }
  // The list shows no records and the bulk delete button is disabled; showing everything leaves
  // only record 3.
  EXPECT_EQ(f.StatusBar_sayi->text(), " Listelenen Kayıt Sayısı = 0");
  EXPECT_FALSE(f.Button_toplu_sil->isEnabled());
  f.Button_tumu->click();
  EXPECT_EQ(sutun("Numarasi"), QStringList({"3"}));
}

// Pressing Enter on every question, or Esc on one, deletes nothing; the questions count the
// records at stake (the selected ones among the listed, or all listed).
TEST_F(ListeTest, BulkDeleteNeverGoesByOnEnterOrEsc) {
  // Group A lists records 1, 2 and 4; records 1 and 4 are selected, so the selected count is 2 and
  // the listed count 3.
  kayitlar({{"1", "A", 1, true}, {"2", "A", 1}, {"3", "B", 1, true}, {"4", "A", 1, true}});
  ScriptedPrompter p;
  Trbc_lst_F f(*data);
  f.show();
  f.ComboBox_grup->setEditText("A");
  f.Button_filtrele->click();
  using S = ScriptedPrompter;
  struct Durum {
    bool secilenler;
    std::deque<PromptButton> tuslar;
    int sorulan;
  };
  const Durum durumlar[] = {
      {false, {S::Enter, S::Enter}, 1},  // the first question already refuses
      {false, {PromptButton::Yes, S::Enter}, 2},
      {false, {S::Esc}, 1},
      {false, {PromptButton::Yes, S::Esc}, 2},
      {true, {S::Enter}, 1},
      {true, {S::Esc}, 1},
  };
  for (const Durum& d : durumlar) {
    Tbarkodsil_F s(f);
    s.show();
    p.shown.clear();
    p.answers = d.tuslar;
    // A fresh delete window each time, its button pressed with Space as from the keyboard.
    QPushButton* b = d.secilenler ? s.Button_secilenler : s.Button_tumu;
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
    ASSERT_EQ(p.shown.size(), size_t(d.sorulan));
    // Every question defaults to No, so Enter refuses; the count at stake ends the last question.
    for (const PromptRecord& r : p.shown) EXPECT_EQ(r.defaultButton, PromptButton::No);
    EXPECT_TRUE(p.last().text.endsWith(
        QStringLiteral("Silinecek kayıt sayısı: %1").arg(d.secilenler ? 2 : 3)))
        << p.last().text.toStdString();
    // Three records stay listed after each case; showing everything finds all four.
    EXPECT_EQ(data->bar_bilgi.RecordCount(), 3);
  }
  f.Button_tumu->click();
  EXPECT_EQ(data->bar_bilgi.RecordCount(), 4);
}

TEST_F(ListeTest, PopupCommandsCloneInsertAndDelete) {
  // One record with count 0, selected, and a first text with a non-ASCII letter.
  kayitlar({{"55", "K", 0, true, "Çay"}});
  ScriptedPrompter p;
  Trbc_lst_F f(*data);
  f.show();
  // Made the active window so key presses reach the grid and the window's shortcuts.
  QApplication::setActiveWindow(&f);
  f.DBGrid1->setFocus();
  // F12 clones the current record: number and text are copied, but the count of 0 is not, so the
  // clone's count stays empty.
  QTest::keyClick(f.DBGrid1, Qt::Key_F12);
  ASSERT_EQ(data->bar_bilgi.RecordCount(), 2);
  EXPECT_EQ(sutun("Numarasi"), QStringList({"55", "55"}));
  EXPECT_EQ(sutun("YAZI_METNI_1"), QStringList({"Çay", "Çay"}));
  EXPECT_EQ(sutun("BASKI_ADEDI"), QStringList({"0", ""}))
      << "a zero takes the new record's default";
  EXPECT_EQ(f.StatusBar_sayi->text(), " Listelenen Kayıt Sayısı = 2");

  // While inserting, delete cancels the insert without a question; on a saved record it asks
  // confirmation 2433 and deletes.
  f.Action_ekle->trigger();
  EXPECT_EQ(data->bar_bilgi.State(), DatasetState::Insert);
  f.Action_sil->trigger();  // cancels the insert, no question
  EXPECT_TRUE(p.shown.empty());
  EXPECT_EQ(data->bar_bilgi.RecordCount(), 2);
  p.answers = {PromptButton::Yes};
  f.Action_sil->trigger();  // the record rule's confirmation
  EXPECT_EQ(p.last().text, mesaj(2433));
  EXPECT_EQ(data->bar_bilgi.RecordCount(), 1);

  // F10 opens the card on the current record.
  int kart = 0;
  // The card opener is replaced to count F10, then cleared so nothing later calls this lambda
  // after kart is gone.
  pencere_kaydet(Pencere::bar_kart, [&](QWidget*) { ++kart; });
  QTest::keyClick(f.DBGrid1, Qt::Key_F10);
  EXPECT_EQ(kart, 1);
  pencere_kaydet(Pencere::bar_kart, {});

  // Panel toggles.
  QTest::keyClick(&f, Qt::Key_Right, Qt::AltModifier);
  // Alt+Right shows the range panel in place of the criteria and Alt+Left hides it; Alt+G folds
  // the criteria panel to 30 pixels and a second Alt+G lets it grow again up to 165.
  EXPECT_TRUE(f.Panel_aralik->isVisible());
  EXPECT_FALSE(f.Panel_kriterler->isVisible());
  QTest::keyClick(&f, Qt::Key_Left, Qt::AltModifier);
  EXPECT_FALSE(f.Panel_aralik->isVisible());
  QTest::keyClick(&f, Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(f.Panel_kriter->height(), 30);
  QTest::keyClick(&f, Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(f.Panel_kriter->maximumHeight(), 165);
}

TEST_F(ListeTest, SeriesWindowDefaultsProgressAndStop) {
  ScriptedPrompter p;
  Trbc_lst_F f(*data);
  {
    Tbc_toplu_ekle_F s(f);
    EXPECT_EQ(s.windowTitle(), "TOPLU SERİ BARKOD EKLEME EKRANI");
    // Defaults: prefix C, start 10001, 5 digits, step 1, count 20, and the format drop-down shows
    // "EAN 128" as text with no item chosen.
    EXPECT_EQ(s.Edit_onek->text(), "C");
    EXPECT_EQ(s.Edit_baslangic->text(), "10001");
    EXPECT_EQ(s.ComboBox_basamak->currentText(), "5");
    EXPECT_EQ(s.SpinEdit_artis->value(), 1);
    EXPECT_EQ(s.SpinEdit_adet->value(), 20);
    EXPECT_EQ(s.ComboBox_format->currentText(), "EAN 128");
    EXPECT_EQ(s.ComboBox_format->currentIndex(), -1);
    EXPECT_EQ(s.Label_yazi[0]->text(), "1- Ürün (Kutu) :");
    // Preview: first C10001, second C10002, last 10001 + 19 = 10020; the group is the first
    // number.
    EXPECT_EQ(s.Edit_ilk->text(), "C10001");
    EXPECT_EQ(s.Edit_ikinci->text(), "C10002");
    EXPECT_EQ(s.Edit_son->text(), "C10020");
    EXPECT_EQ(s.Edit_grup->text(), "C10001");

    // Retyping the start shows no preview, and asks nothing.
    s.Edit_baslangic->clear();
    // Clearing the start clears the preview.
    EXPECT_TRUE(s.Edit_son->text().isEmpty());
    // Start 7, step 3: the first number is padded to 5 digits as C00007, and with a count of 1
    // there is no second.
    QTest::keyClicks(s.Edit_baslangic, "7");
    s.SpinEdit_artis->setValue(3);
    s.SpinEdit_adet->setValue(1);
    EXPECT_EQ(s.Edit_ilk->text(), "C00007");
    EXPECT_TRUE(s.Edit_ikinci->text().isEmpty()) << "count 1";
    s.SpinEdit_adet->setValue(20);
    // With 20 numbers the last is 7 + 19 × 3 = 64, and retyping asked nothing.
    EXPECT_EQ(s.Edit_son->text(), "C00064");
    EXPECT_TRUE(p.shown.empty());

    // Yes answers the question made of the count and message 1045; message 1046 ends the run.
    p.answers = {PromptButton::Yes};
    s.Button_olustur->click();
    EXPECT_EQ(p.shown.at(0).text, "20" + mesaj(1045));
    EXPECT_EQ(p.last().text, mesaj(1046));
    EXPECT_FALSE(f.ProgressBar1->isVisible());
  }
  EXPECT_EQ(data->bar_bilgi.RecordCount(), 20);
  EXPECT_EQ(f.StatusBar_sayi->text(), " Listelenen Kayıt Sayısı = 20");
  // The numbers step by 3; every record's group is the first number, and with no format chosen
  // each gets "Code 128".
  EXPECT_EQ(sutun("Numarasi").mid(0, 3), QStringList({"C00007", "C00010", "C00013"}));
  EXPECT_EQ(sutun("Grubu").last(), "C00007");
  EXPECT_EQ(sutun("Formati").last(), "Code 128") << "no format chosen: the default";

  // The inputs are remembered; a long series stops at the button and keeps what was saved.
  Tbc_toplu_ekle_F s(f);
  // A new window remembers the start typed last.
  EXPECT_EQ(s.Edit_baslangic->text(), "7");
  s.SpinEdit_adet->setValue(10000);
  p.shown.clear();
  // The same start again: the 20 numbers made above are seen first, and skipped ("Hayır").
  p.answers = {PromptButton::Yes, PromptButton::No};
  // Yes starts the run and No skips the duplicates; the cancel click is queued and lands while the
  // series is being made, since events are processed during the run.
  QTimer::singleShot(0, s.Button_iptal, &QPushButton::click);
  s.Button_olustur->click();
  ASSERT_EQ(p.shown.size(), 3u);
  EXPECT_EQ(p.shown[1].caption, "Tekrarlanan Barkod Numaraları");
  // The first five repeats are named, then "...", with Cancel as the default.
  EXPECT_TRUE(
      p.shown[1].text.startsWith("Eklenecek numaralardan 20 tanesi katalogda zaten var.\r"
                                 "\rİlk tekrarlananlar: C00007, C00010, C00013, C00016, "
                                 "C00019, ..."))
      << p.shown[1].text;
  EXPECT_EQ(p.shown[1].defaultButton, PromptButton::Cancel);
  // The run stops after one new record, 20 + 1 = 21 records, and the cancel button gets its text
  // back.
  EXPECT_EQ(p.last().text, "Seri barkod oluşturma durduruldu: 1 / 10000 kayıt eklendi.");
  EXPECT_EQ(data->bar_bilgi.RecordCount(), 21);
  EXPECT_EQ(s.Button_iptal->text(), "İPTAL");
}

// A series that the table refuses part-way: the error, then how many records were saved, and the
// list shows exactly those.
TEST_F(ListeTest, SeriesCutOffByAnErrorSaysHowManyRecordsWereSaved) {
  ScriptedPrompter p;
  Trbc_lst_F f(*data);
  // The table is made to refuse inserting C10005, with the text "disk dolu".
  eklemeyi_reddet(QDir(isyeri_klasoru("Veriler")).filePath("barbilgi.DB"), "barbilgi", "Numarasi",
                  "C10005", "disk dolu");
  Tbc_toplu_ekle_F s(f);
  p.answers = {PromptButton::Yes};
  s.Button_olustur->click();
  // Traced with the defaults: C10001 to C10004 are saved and C10005 fails, so the prompts are the
  // start question, the error box with the refusal, and a warning counting 4 of 20.
  ASSERT_EQ(p.shown.size(), 3u);
  EXPECT_EQ(p.shown[1].caption, uygulama_basligi);
  EXPECT_EQ(p.shown[1].icon, PromptIcon::Error);
  EXPECT_TRUE(p.shown[1].text.contains("disk dolu")) << p.shown[1].text;
  EXPECT_EQ(p.last().caption, "Uyarı");
  EXPECT_EQ(p.last().text, "Seri barkod oluşturma bir hata ile kesildi: 4 / 20 kayıt kaydedildi.");
  EXPECT_EQ(sutun("Numarasi"), QStringList({"C10001", "C10002", "C10003", "C10004"}));
  EXPECT_EQ(f.StatusBar_sayi->text(), " Listelenen Kayıt Sayısı = 4");
  // The window is ready for another run.
  EXPECT_TRUE(s.Button_olustur->isEnabled());
  EXPECT_EQ(s.Button_iptal->text(), "İPTAL");
}

TEST_F(ListeTest, BarcodeSearchMovesOnTheWholeNumberAndFilters) {
  kayitlar({{"12345", "A", 1, false, "KIRMIZI IŞIK"},
            {"5550", "A", 1, false, "İPEK"},
            {"777", "A", 1, false, "kiraz"}});
  // The search starts on the catalogue's current record, the last.
  data->bar_bilgi.Last();
  Tbar_arama_F a(*data);
  EXPECT_TRUE(arama_formu_acik);
  EXPECT_FALSE(aramada_secildi);
  Dataset& ara = data->bar_bilgi_arama;
  EXPECT_EQ(ara.FieldByName("Numarasi").AsString(), "777") << "starts on the current record";
  // Only a whole number moves the search dataset: "1234" leaves it on 777, and the final "5" moves
  // it to 12345.
  QTest::keyClicks(a.Edit_ara, "1234");
  EXPECT_EQ(ara.FieldByName("Numarasi").AsString(), "777") << "a part of a number moves nothing";
  QTest::keyClicks(a.Edit_ara, "5");
  EXPECT_EQ(ara.FieldByName("Numarasi").AsString(), "12345");

  // Typed with dotless and dotted i, the filter finds the upper-case texts.
  struct Satir {
    const char* yazilan;
    QStringList bulunan;
  };
  // Each text is typed, then filtered: "ışık" finds KIRMIZI IŞIK, "ipek" finds İPEK, and "KIR" and
  // "IR" find both KIRMIZI and kiraz, whatever the letter case.
  const Satir satirlar[] = {
      {"ışık", {"12345"}},
      {"ipek", {"5550"}},
      {"KIR", {"12345", "777"}},
      {"IR", {"12345", "777"}},
  };
  for (const Satir& s : satirlar) {
    a.Edit_ara->clear();
    yaz(a.Edit_ara, QString::fromUtf8(s.yazilan));
    a.Button_filtre->click();
    QStringList l;
    for (int i = 0; i < ara.RecordCount(); ++i) l << ara.ValueAt(i, "Numarasi").toString();
    EXPECT_EQ(l, s.bulunan) << s.yazilan;
  }
  ara.Last();  // "777"
  // Enter confirms the current record: aramada_secildi is set, the filter and its flag are
  // cleared, and all three records show with 777 still current.
  QTest::keyClick(a.Edit_ara, Qt::Key_Return);
  EXPECT_TRUE(aramada_secildi);
  EXPECT_FALSE(ara.Filtered());
  EXPECT_FALSE(arama_suzgeci_acik);
  EXPECT_EQ(ara.RecordCount(), 3);
  EXPECT_EQ(ara.FieldByName("Numarasi").AsString(), "777");
}

TEST_F(ListeTest, SearchEntriesMoveTheCallerOnlyWhenConfirmed) {
  kayitlar({{"1", "A", 1}, {"2", "A", 1}});
  {
    Tbar_arama_F a(*data);
    QTest::keyClicks(a.Edit_ara, "2");
    // Cancelling leaves nothing chosen, and the form flag is clear once it closes.
    a.Button_iptal->click();
  }
  EXPECT_FALSE(aramada_secildi);
  EXPECT_FALSE(arama_formu_acik);

  Tdzyn_ara_F d(*data);
  EXPECT_FALSE(dizayn_secildi);
  // In the design search "Ra" leaves "Kutu" current, "Raf" moves to it, and TAMAM sets
  // dizayn_secildi.
  QTest::keyClicks(d.Edit_ara, "Ra");
  EXPECT_EQ(data->bar_dzyn2.FieldByName("DIZAYN_ADI").AsString(), "Kutu");
  QTest::keyClicks(d.Edit_ara, "f");
  EXPECT_EQ(data->bar_dzyn2.FieldByName("DIZAYN_ADI").AsString(), "Raf");
  d.Button_tamam->click();
  EXPECT_TRUE(dizayn_secildi);
}

TEST_F(ListeTest, MainWindowSearchOpensTheCardOnTheRecordFound) {
  kayitlar({{"100", "A", 1}, {"200", "A", 1}, {"300", "A", 1}});
  data->bar_bilgi.First();
  liste_pencerelerini_kaydet();
  QString kartta;
  // The card opener records which catalogue number is current when it runs.
  pencere_kaydet(Pencere::bar_kart,
                 [&](QWidget*) { kartta = data->bar_bilgi.FieldByName("Numarasi").AsString(); });
  Tbar_menu_F ana;
  // Moves the catalogue to the record the search chose, by its AUTO_BARBILGI_NO.
  ana.aranan_kayda_git = [this] {
    data->bar_bilgi.Locate("AUTO_BARBILGI_NO",
                           data->bar_bilgi_arama.FieldByName("AUTO_BARBILGI_NO").Value());
  };
  // The dialog is modal: it is driven once it shows.
  auto onayla = [](const char* numara) {
    // Queued so it runs inside the modal dialog's own event loop, once the dialog is the active
    // modal widget.
    QTimer::singleShot(0, [numara] {
      auto* a = dynamic_cast<Tbar_arama_F*>(QApplication::activeModalWidget());
      ASSERT_NE(a, nullptr);
      QTest::keyClicks(a->Edit_ara, numara);
      a->Button_tamam->click();
    });
  };
  onayla("200");
  ana.DizaynBul1Click();
  // Confirming "200" moved the catalogue to it and opened its card.
  EXPECT_EQ(kartta, "200");
  EXPECT_EQ(data->bar_bilgi.FieldByName("Numarasi").AsString(), "200");

  // Cancelled: nothing moves and no card opens.
  kartta.clear();
  QTimer::singleShot(0, [] {
    auto* a = dynamic_cast<Tbar_arama_F*>(QApplication::activeModalWidget());
    ASSERT_NE(a, nullptr);
    QTest::keyClicks(a->Edit_ara, "300");
    a->Button_iptal->click();
  });
  // A cancelled search opens no card and leaves the catalogue on 200.
  ana.DizaynBul1Click();
  EXPECT_TRUE(kartta.isEmpty());
  EXPECT_EQ(data->bar_bilgi.FieldByName("Numarasi").AsString(), "200");
  // Every window registration used here is cleared so later tests start without them.
  for (Pencere p : {Pencere::bar_kart, Pencere::rbc_lst, Pencere::bar_arama, Pencere::dzyn_ara})
    pencere_kaydet(p, {});
}

TEST_F(ListeTest, StoresItsPositionOnlyOnTheCommand) {
  {
    Trbc_lst_F f(*data);
    f.setGeometry(40, 50, 900, 600);
    // Closing stores no position; Action_sablon stores it, and the next list opens at the stored
    // size.
    f.reject();
  }
  EXPECT_FALSE(QSettings().contains("rbc_lst/konum"));
  {
    Trbc_lst_F f(*data);
    f.setGeometry(40, 50, 900, 600);
    f.Action_sablon->trigger();
  }
  Trbc_lst_F f(*data);
  EXPECT_EQ(f.size(), QSize(900, 600));
}

// Enter in each drop-down applies the filter as in the edit boxes; Alt+F and Alt+T press
// "FİLTRELE" and "TÜMÜ".
TEST_F(ListeTest, EnterInTheDropDownsAndTheMnemonicsApplyTheFilter) {
  kayitlar({{"1", "A", 1, true}, {"2", "B", 1}});
  ScriptedPrompter p;
  Trbc_lst_F f(*data);
  f.show();
  QApplication::setActiveWindow(&f);
  struct Durum {
    QComboBox* kutu;
    const char* metin;
    int listelenen;
  };
  // Traced on two records, 1 in group A and selected, 2 in group B: group B lists 1, "EAN 13"
  // none, "Seçilenler" 1 and design "Raf" none.
  const Durum durumlar[] = {
      {f.ComboBox_grup, "B", 1},
      {f.ComboBox_format, "EAN 13", 0},
      {f.ComboBox_secim, "Seçilenler", 1},
      {f.ComboBox_dizayn, "Raf", 0},
  };
  // Polls up to 50 times, 20 ms apart, for results reached through a mnemonic's click.
  auto bekle = [](const std::function<bool()>& kosul) {
    for (int i = 0; i < 50 && !kosul(); ++i) QTest::qWait(20);
    return kosul();
  };
  for (const Durum& d : durumlar) {
    // Each case starts from both records listed.
    f.Button_tumu->click();
    ASSERT_EQ(data->bar_bilgi.RecordCount(), 2);
    d.kutu->setFocus();
    yaz(d.kutu, QString::fromUtf8(d.metin));
    ASSERT_EQ(d.kutu->currentText(), QString::fromUtf8(d.metin));
    QTest::keyClick(d.kutu, Qt::Key_Return);
    EXPECT_EQ(data->bar_bilgi.RecordCount(), d.listelenen) << d.metin;
    if (d.kutu == f.ComboBox_dizayn)
      EXPECT_EQ(data->aktif_dizayn_adi(), "Raf") << "a typed design also names the texts";
  }
  // Alt+T shows everything again and clears the design; Alt+F, after typing A, filters group A.
  QTest::keyClick(&f, Qt::Key_T, Qt::AltModifier);
  EXPECT_TRUE(bekle([&] { return data->bar_bilgi.RecordCount() == 2; })) << "Alt+T: TÜMÜ";
  EXPECT_TRUE(f.ComboBox_dizayn->currentText().isEmpty());
  f.ComboBox_grup->setFocus();
  yaz(f.ComboBox_grup, "A");
  QTest::keyClick(&f, Qt::Key_F, Qt::AltModifier);
  EXPECT_TRUE(bekle([&] { return data->bar_bilgi.RecordCount() == 1; })) << "Alt+F: FİLTRELE";
  EXPECT_EQ(data->bar_bilgi.Filter(), "Grubu='A'");
}
