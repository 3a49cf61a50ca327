// The company windows, driven through their handlers on a program folder of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSysInfo>
#include <QTabWidget>
#include <QTest>

#include "kurulum.h"
#include "scripted_prompter.h"
#include "store/errors.h"
#include "store/isyeri_kodu.h"
#include "ui/app/bar_menu_U.h"
#include "ui/app/isyeri_U.h"
#include "ui/app/secim_U.h"

namespace {

// A started program folder: default company "Veriler" active, every table open.
struct Baslamis : Kurulum {
  // Runs the start-up with the recording hooks under a prompter of its own, so start-up prompts
  // never reach the test's prompter, then clears acilis_suruyor so the forms act as after
  // start-up.
  Baslamis() {
    ScriptedPrompter sp;
    FormShow(*d, p());
    acilis_suruyor = false;
  }
};

// Sends one key press per character, carrying only its text, straight to the widget, so the
// editor's own input handling applies whichever widget has focus.
void yaz(QWidget* w, const QString& metin) {
  for (const QChar c : metin) {
    QKeyEvent bas(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &bas);
  }
}

// The company table's code field for the current record, to compare with what the editor shows.
QString kodu_alani(Baslamis& k) {
  return k.d->isyeri.FieldByName("KODU").AsString();
}

}  // namespace

// The editors take as many characters as their fields hold (the company table's declared sizes).
TEST(Isyeri, EditorsAreAsLongAsTheirFields) {
  ScriptedPrompter sp;
  Baslamis k;
  Tisyeri_F f;
  // The first and fifth bank editors stand for the row of bank editors.
  const std::pair<QLineEdit*, int> uzunluklar[] = {
      {f.ADI, 50},  {f.UNVANI, 50},   {f.YETKILISI, 40},    {f.KODU, 8},           {f.TEL1, 15},
      {f.TEL2, 15}, {f.FAX, 15},      {f.VERGIDAIRESI, 20}, {f.VERGINO, 20},       {f.EMAIL, 100},
      {f.WEB, 100}, {f.BANKA[0], 30}, {f.BANKA[4], 30},     {f.KURULUSTARIHI, 10},
  };
  for (const auto& [e, n] : uzunluklar)
    EXPECT_EQ(e->maxLength(), n) << e->objectName().toStdString();
}

TEST(Isyeri, CodeEditorReplacesTurkishLettersAndKeepsEightCharacters) {
  ScriptedPrompter sp;
  Baslamis k;
  Tisyeri_F f;
  f.FormShow();
  // Adding a record opens the code editor, which is otherwise read-only.
  f.ekle_dugmesi->click();
  EXPECT_FALSE(f.KODU->isReadOnly());
  // Ç, İ, Ğ, ş and ü become C, I, G, s and u, and input stops at the eighth character, so "öı"
  // never enters.
  yaz(f.KODU, "ÇİĞDEMşüöı");
  EXPECT_EQ(f.KODU->text(), "CIGDEMsu");
  // The field takes the code as it is typed, before any save.
  EXPECT_EQ(kodu_alani(k), "CIGDEMsu");
  f.KODU->clear();
  f.KODU->setFocus();
  yaz(f.KODU, "Ğğ-Iı");
  EXPECT_EQ(f.KODU->text(), "Gg-Ii");
}

TEST(Isyeri, SavingANewCompany) {
  ScriptedPrompter sp;
  Baslamis k;
  Tisyeri_F f;
  f.FormShow();
  // Outside an insert the code cannot be edited and is shown in the read-only colour.
  EXPECT_TRUE(f.KODU->isReadOnly());
  EXPECT_EQ(f.KODU->palette().color(QPalette::Base), tcolor(salt_okunur_kod_rengi));
  EXPECT_EQ(f.ADI->text(), "İşyeri Adı");

  // Missing code, then missing name: the rules refuse and the form shows the editor.
  f.ekle_dugmesi->click();
  // The third page is shown so the refusal can be seen bringing back the first page.
  f.sayfalar->setCurrentIndex(2);
  QTest::mouseClick(f.kaydet_dugmesi, Qt::LeftButton);  // the refusal is silent (Abort)
  // Missing code: message 2419, the first page, focus on the code; then, with a code but no name,
  // message 2420 and focus on the name.
  EXPECT_EQ(sp.last().text, mesaj(2419));
  EXPECT_EQ(f.sayfalar->currentIndex(), 0);
  EXPECT_EQ(f.focusWidget(), f.KODU);
  yaz(f.KODU, "Sube");
  QTest::mouseClick(f.kaydet_dugmesi, Qt::LeftButton);
  EXPECT_EQ(sp.last().text, mesaj(2420));
  EXPECT_EQ(f.focusWidget(), f.ADI);

  f.ADI->setFocus();
  yaz(f.ADI, "Şube");
  f.sayfalar->setCurrentIndex(2);
  // Bank editor index 1 is stored in field BANKA2, since the fields are numbered from 1.
  yaz(f.BANKA[1], "TR12");
  f.kaydet_dugmesi->click();
  // Saved: the table back in browse with two companies, a data folder made for the new code, and
  // the code locked again.
  EXPECT_EQ(k.d->isyeri.State(), DatasetState::Browse);
  EXPECT_EQ(k.d->isyeri.RecordCount(), 2);
  EXPECT_EQ(k.d->isyeri.FieldByName("BANKA2").AsString(), "TR12");
  EXPECT_TRUE(QFileInfo(k.veri("Sube")).isDir());
  EXPECT_TRUE(f.KODU->isReadOnly());

  // A new company whose folder exists: No returns to the code editor, Yes keeps the data.
  f.ekle_dugmesi->click();
  // The default company's code, whose data folder already exists.
  yaz(f.KODU, "Veriler");
  yaz(f.ADI, "Yine");
  // No to the folder question (message 2422) brings focus back to the code and saves nothing; Yes
  // then saves a third record.
  sp.answers = {PromptButton::No};
  QTest::mouseClick(f.kaydet_dugmesi, Qt::LeftButton);
  EXPECT_EQ(sp.last().text, mesaj(2422));
  EXPECT_EQ(f.focusWidget(), f.KODU);
  sp.answers = {PromptButton::Yes};
  f.kaydet_dugmesi->click();
  EXPECT_EQ(k.d->isyeri.RecordCount(), 3);
}

TEST(Isyeri, ShowPositionsOnTheActiveCompany) {
  ScriptedPrompter sp;
  Baslamis k;
  k.isyeri_ekle("Ikinci", "İkinci");
  // The cursor is put on the second company; showing the form moves it back to the active one.
  ASSERT_TRUE(k.d->isyeri.Locate("KODU", "Ikinci"));
  Tisyeri_F f;
  f.FormShow();
  EXPECT_EQ(f.KODU->text(), "Veriler");
  // While the form is open the flag is set and the data module points to it; done() closes it and
  // clears both.
  EXPECT_TRUE(isyeri_formu_acik);
  EXPECT_EQ(k.d->isyeri_formu, &f);
  // The next button moves to the second company.
  f.sonraki_dugmesi->click();
  EXPECT_EQ(f.ADI->text(), "İkinci");
  f.done(QDialog::Rejected);
  EXPECT_FALSE(isyeri_formu_acik);
  EXPECT_EQ(k.d->isyeri_formu, nullptr);
}

TEST(Isyeri, ClosingAsksAboutUnsavedChanges) {
  const struct {
    PromptButton cevap;
    bool acik_kalir;
    const char* ad;
  } satirlar[] = {
      {PromptButton::Yes, false, "Yeni Ad"},
      {PromptButton::No, false, "İşyeri Adı"},
      {PromptButton::Cancel, true, "Yeni Ad"},
  };
  // Each row edits the name, then closes: Yes saves the edit, No drops it and the old name comes
  // back, Cancel keeps the form open with the edit pending.
  for (const auto& s : satirlar) {
    ScriptedPrompter sp;
    Baslamis k;
    Tisyeri_F f;
    f.show();
    // Selected first so the typed text replaces the name.
    f.ADI->selectAll();
    yaz(f.ADI, "Yeni Ad");
    ASSERT_EQ(k.d->isyeri.State(), DatasetState::Edit);
    sp.answers = {s.cevap};
    // reject() goes through the unsaved-changes question, which offers Yes, No and Cancel.
    f.reject();
    EXPECT_EQ(sp.last().caption, "Soru");
    EXPECT_EQ(sp.last().text, mesaj(2404));
    EXPECT_EQ(sp.last().buttons, PromptButton::Yes | PromptButton::No | PromptButton::Cancel);
    EXPECT_EQ(f.isVisible(), s.acik_kalir);
    EXPECT_EQ(k.d->isyeri.FieldByName("ADI").AsString(), s.ad);
    EXPECT_EQ(isyeri_formu_acik, s.acik_kalir);
    // A form left open by Cancel is closed with No, so the flag is clear for the next row.
    if (s.acik_kalir) {
      sp.answers = {PromptButton::No};
      f.reject();
    }
  }
}

TEST(Isyeri, EmptyCompanyTableKeepsTheFormOpenAndSuggestsTheComputerName) {
  ScriptedPrompter sp;
  Baslamis k;
  // Yes answers the deletion's confirmation.
  sp.answers = {PromptButton::Yes};
  k.d->isyeri.Delete();  // the active company: aktif is emptied
  ASSERT_TRUE(k.d->isyeri.IsEmpty());
  sp.shown.clear();
  Tisyeri_F f;
  f.show();
  // With no companies, closing is refused with warning 2403 and the table is put into insert.
  f.reject();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(sp.texts(), QStringList{mesaj(2403)});
  EXPECT_EQ(sp.last().caption, "Uyarı");
  EXPECT_EQ(k.d->isyeri.State(), DatasetState::Insert);
  // The code comes from the first 15 characters of the host name, cleaned as the code editor
  // cleans input, which leaves at most 8.
  f.FormActivate();
  const QString ad = isyeri_kodu_temizle(QSysInfo::machineHostName().left(15));
  EXPECT_EQ(f.KODU->text(), ad);
  EXPECT_EQ(kodu_alani(k), ad);
  EXPECT_LE(ad.size(), 8);

  // Closing now posts the record being entered.
  if (ad.isEmpty()) yaz(f.KODU, "Yeni");  // a host name with no usable letters
  f.ADI->setFocus();
  yaz(f.ADI, "Yeni");
  // A folder already named after the code makes saving ask, as when adding a company; Yes lets it
  // save.
  if (QFileInfo(k.veri(kodu_alani(k))).isDir()) sp.answers = {PromptButton::Yes};
  // Closing now posts the record, leaving one company.
  f.reject();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(k.d->isyeri.RecordCount(), 1);
}

TEST(Isyeri, FirstCompanySavedDuringStartUpClosesTheForm) {
  ScriptedPrompter sp;
  Baslamis k;
  sp.answers = {PromptButton::Yes};
  k.d->isyeri.Delete();
  Tisyeri_F f;
  f.show();
  f.ekle_dugmesi->click();
  yaz(f.KODU, "Ilk");
  yaz(f.ADI, "İlk İşyeri");
  // Set only around the save: a first company saved during start-up closes the form accepted, and
  // the flag is cleared again before the checks.
  acilis_suruyor = true;
  f.kaydet_dugmesi->click();
  acilis_suruyor = false;
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_FALSE(isyeri_formu_acik);
}

TEST(Isyeri, LogoMenu) {
  ScriptedPrompter sp;
  Baslamis k;
  const QString resim = QDir(k.tmp.path()).filePath("logo.png");
  // A small image saved as a file the scripted file dialog can return.
  QImage img(40, 20, QImage::Format_RGB32);
  img.fill(Qt::red);
  ASSERT_TRUE(img.save(resim));
  Tisyeri_F f;
  f.FormShow();
  EXPECT_EQ(f.logo_paneli->text(), "Logo");

  sp.files = {resim};
  // Loading puts the record into edit and stores the path, and the panel swaps its "Logo" text for
  // the picture.
  f.logo_yukle->trigger();
  EXPECT_EQ(k.d->isyeri.State(), DatasetState::Edit);
  EXPECT_EQ(k.d->isyeri.FieldByName("LOGO_YOLU").AsString(), resim);
  EXPECT_EQ(f.logo_paneli->text(), "");
  EXPECT_FALSE(f.logo_paneli->pixmap().isNull());

  // Stretching sets LOGO_ORTALA_UZAT and scales the picture; centring clears both; each
  // transparent command flips LOGO_TRANSPARENT.
  f.logo_uzat->trigger();
  EXPECT_TRUE(k.d->isyeri.FieldByName("LOGO_ORTALA_UZAT").AsBoolean());
  EXPECT_TRUE(f.logo_paneli->hasScaledContents());
  f.logo_ortala->trigger();
  EXPECT_FALSE(k.d->isyeri.FieldByName("LOGO_ORTALA_UZAT").AsBoolean());
  EXPECT_FALSE(f.logo_paneli->hasScaledContents());
  f.logo_transparent->trigger();
  EXPECT_TRUE(k.d->isyeri.FieldByName("LOGO_TRANSPARENT").AsBoolean());
  f.logo_transparent->trigger();
  EXPECT_FALSE(k.d->isyeri.FieldByName("LOGO_TRANSPARENT").AsBoolean());

  sp.shown.clear();
  // The logo's path is shown in an information box.
  f.logo_adresi->trigger();
  EXPECT_EQ(sp.texts(), QStringList{resim});
  EXPECT_EQ(sp.last().caption, "Bilgi");

  // Saved with the record's next post; shown again after moving away and back.
  f.kaydet_dugmesi->click();
  // Re-reads the picture from the saved record.
  f.logoyu_goster();
  EXPECT_FALSE(f.logo_paneli->pixmap().isNull());

  // Removing nulls the path and brings back the text; the address command then shows nothing.
  f.logoyu_kaldir->trigger();
  EXPECT_TRUE(k.d->isyeri.FieldByName("LOGO_YOLU").IsNull());
  EXPECT_EQ(f.logo_paneli->text(), "Logo");
  sp.shown.clear();
  f.logo_adresi->trigger();
  EXPECT_TRUE(sp.shown.empty());

  // A stored path whose file is gone shows the empty panel.
  f.kaydet_dugmesi->click();
  // The path is pointed, directly in the table, at a file that does not exist.
  k.d->isyeri.Edit();
  k.d->isyeri.FieldByName("LOGO_YOLU").setAsString(resim + ".yok");
  k.d->isyeri.Post();
  f.logoyu_goster();
  EXPECT_EQ(f.logo_paneli->text(), "Logo");
}

TEST(Isyeri, WebAndMailOpenOnlyAsUrls) {
  const struct {
    const char* web;
    const char* url;
  } web[] = {
      {"www.firma.com.tr", "http://www.firma.com.tr"},
      {" https://firma.com/urunler ", "https://firma.com/urunler"},
      {"file:///etc/passwd", ""},
      {"javascript:alert(1)", ""},
      {"", ""},
  };
  for (const auto& s : web) EXPECT_EQ(web_adresi_url(s.web).toString(), s.url) << s.web;
  const struct {
    const char* eposta;
    const char* url;
  } posta[] = {
      {"info@firma.com", "mailto:info@firma.com"},
      {"a@b.com?attach=/etc/passwd", "mailto:a@b.com%3Fattach=/etc/passwd"},
      {"  ", ""},
  };
  // A mail address gets "mailto:", and its '?' is percent-encoded as %3F so it stays part of the
  // address instead of starting a query.
  for (const auto& s : posta)
    EXPECT_EQ(eposta_url(s.eposta).toString(QUrl::FullyEncoded), s.url) << s.eposta;

  ScriptedPrompter sp;
  Baslamis k;
  Tisyeri_F f;
  QList<QUrl> acilan;
  // Opening is replaced by a recorder, so nothing is really opened.
  f.url_ac = [&](const QUrl& u) {
    acilan << u;
    return true;
  };
  f.FormShow();
  f.EMAIL->setText("info@firma.com");
  f.WEB->setText("www.firma.com");
  f.mail_yaz_dugmesi->click();
  f.web_dugmesi->click();
  // This text gives no URL, so only the mail and the first web address are opened.
  f.WEB->setText("cmd /c del");
  f.web_dugmesi->click();
  ASSERT_EQ(acilan.size(), 2);
  EXPECT_EQ(acilan[0].scheme(), "mailto");
  EXPECT_EQ(acilan[1].toString(), "http://www.firma.com");
}

TEST(Secim, ChoosingACompany) {
  ScriptedPrompter sp;
  Baslamis k;
  k.isyeri_ekle("Ikinci", "İkinci");
  k.isyeri_ekle("Ucuncu", "Üçüncü");
  Tsecim_F f;
  f.FormShow();
  // Three companies are listed; the current item and the label show the active company's name.
  ASSERT_EQ(f.liste->count(), 3);
  EXPECT_EQ(f.liste->currentItem()->text(), "İşyeri Adı");
  EXPECT_EQ(f.aktif_isyeri_etiketi->text(), "İşyeri Adı");
  EXPECT_EQ(f.tamam_dugmesi->text(), "&TAMAM");
  EXPECT_EQ(f.iptal_dugmesi->toolTip(), "İptal (Esc)");

  // A company whose folder is gone cannot be chosen.
  ASSERT_TRUE(QDir(k.veri("Ucuncu")).removeRecursively());
  f.show();
  f.liste->setCurrentRow(2);
  // The third company's folder is gone, so choosing it shows "Hata" with message 2405, the folder
  // path and message 2406, and the form stays open.
  f.TamamClick();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(sp.last().caption, "Hata");
  EXPECT_EQ(sp.last().text, mesaj(2405) + k.veri("Ucuncu") + mesaj(2406));

  // Another one becomes active and every table re-opens in its folder.
  f.liste->setCurrentRow(1);
  f.TamamClick();
  EXPECT_FALSE(f.isVisible());
  // The chosen company becomes active and the catalogue table re-opens in its folder.
  EXPECT_EQ(k.d->aktif.FieldByName("KODU").AsString(), "Ikinci");
  EXPECT_TRUE(k.d->bar_bilgi.Active());
  EXPECT_EQ(k.d->bar_bilgi.DatabaseName(), k.veri("Ikinci"));
}

TEST(Secim, ClosingWithoutAnActiveCompanyIsRefused) {
  ScriptedPrompter sp;
  Baslamis k;
  k.isyeri_ekle("Ikinci", "İkinci");
  // Points the active company at a number no company has.
  k.aktif_no(999);
  Tsecim_F f;
  f.show();
  // Closing is refused with warning 2409 until a company is chosen with TAMAM.
  f.reject();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(sp.last().text, mesaj(2409));
  EXPECT_EQ(sp.last().caption, "Uyarı");
  f.liste->setCurrentRow(0);
  f.tamam_dugmesi->click();
  EXPECT_FALSE(f.isVisible());
}

TEST(Secim, WithoutCompaniesTheFormOpensAndTheNewOneBecomesActive) {
  ScriptedPrompter sp;
  Baslamis k;
  sp.answers = {PromptButton::Yes};
  k.d->isyeri.Delete();
  sp.shown.clear();
  Tsecim_F f;
  int form = 0;
  // Stands in for the company form: it posts a new company into the table, which must already be
  // in insert.
  f.isyeri_formu = [&](QWidget*) {
    ++form;
    ASSERT_EQ(k.d->isyeri.State(), DatasetState::Insert);
    k.d->isyeri.FieldByName("KODU").setAsString("Yeni");
    k.d->isyeri.FieldByName("ADI").setAsString("Yeni İşyeri");
    k.d->isyeri.Post();
  };
  f.show();
  // Closing with no companies shows message 2407, opens the company form once, then makes the new
  // company active and re-opens the tables in its folder.
  f.reject();
  EXPECT_EQ(form, 1);
  EXPECT_EQ(sp.shown.front().text, mesaj(2407));
  EXPECT_EQ(sp.shown.front().caption, "Bilgi");
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(k.d->aktif.FieldByName("KODU").AsString(), "Yeni");
  EXPECT_EQ(k.d->bar_bilgi.DatabaseName(), k.veri("Yeni"));
}
