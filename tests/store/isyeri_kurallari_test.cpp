// Company rules, the active company routines, the company code's safe form and the general
// settings rules, with the scripted prompter answering.
#include <QFile>
#include <QFileInfo>

#include "i18n/mesajlar.h"
#include "scripted_prompter.h"
#include "store/bayraklar.h"
#include "store/errors.h"
#include "store/isyeri_kodu.h"
#include "store/surum.h"
#include "store_fixture.h"

namespace {

// Each hook the company rules call is recorded as text in calls, so a test can check both which
// hooks ran and in what order.
struct FakeIsyeriFormu : IsyeriFormu {
  QStringList calls;
  void alana_git(const QString& field) override { calls << "alan:" + field; }
  // Recorded as "kod:acik" when the code may be edited and "kod:kilitli" when it is locked.
  void kodu_duzenlenebilir(bool editable) override {
    calls << (editable ? "kod:acik" : "kod:kilitli");
  }
  void logoyu_goster() override { calls << "logo"; }
  void formu_kapat() override { calls << "kapat"; }
};

// Only focus requests are recorded here; each password test expects exactly one, naming the field
// that failed.
struct FakeSifreFormu : SifreAyarFormu {
  QStringList calls;
  void alana_git(const QString& field) override { calls << "alan:" + field; }
};

class IsyeriKurallari : public StoreFixture {
 protected:
  // The company, active-company and general-settings datasets are opened on the data folder before
  // each test, because the rules under test read and write all three.
  void SetUp() override {
    StoreFixture::SetUp();
    for (Dataset* ds : {&data->isyeri, &data->aktif, &data->g_ayar}) {
      ds->setDatabaseName(veri_dizini());
      ds->Open();
    }
  }
  void TearDown() override {
    // The global form and start-up flags that tests switch on are cleared here, so a form left
    // marked open does not change the rules seen by the next test.
    isyeri_formu_acik = sifre_ayar_acik = acilis_suruyor = false;
    StoreFixture::TearDown();
  }

  // The flag and the form pointer are set together; the tests that expect form hooks, focus moves
  // and the name requirement call this first.
  void openForm() {
    isyeri_formu_acik = true;
    data->isyeri_formu = &form;
  }

  // Inserts and posts a company; returns whether the post went through.
  bool addCompany(const QString& kodu, const QString& adi) {
    data->isyeri.Insert();
    data->isyeri.FieldByName("KODU").setAsString(kodu);
    data->isyeri.FieldByName("ADI").setAsString(adi);
    // Post throws Abort when a rule refuses the record. Catching it turns the refusal into false
    // and leaves the dataset in Insert state, which the caller must Cancel before the next insert.
    try {
      data->isyeri.Post();
      return true;
    } catch (const Abort&) {
      return false;
    }
  }

  // Tests queue answers before an action and read shown afterwards to see each prompt in the order
  // it appeared.
  ScriptedPrompter prompts;
  FakeIsyeriFormu form;
};

}  // namespace

// Turkish letters map to ASCII, blanks and path characters are dropped, letters outside Latin
// vanish, and the result is cut to eight characters: "ABCDEFGHI" is stored as "ABCDEFGH", and nine
// "Ğ" as eight "G".
TEST(IsyeriKodu, SafeFormOfCompanyCodes) {
  struct Case {
    QString typed;
    QString stored;
  };
  const Case cases[] = {
      {"ÇİĞDEM", "CIGDEM"},
      {"çığöşü", "cigosu"},
      {"ABCDEFGHI", "ABCDEFGH"},
      {"Şirket 1", "Sirket1"},
      {"a/../b", "ab"},
      {"..", ""},
      {".", ""},
      {"C:\\x", "Cx"},
      {"my-co_2", "my-co_2"},
      {"Veriler", "Veriler"},
      {"日本", ""},
      {"ĞĞĞĞĞĞĞĞĞ", "GGGGGGGG"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isyeri_kodu_temizle(c.typed), c.stored) << c.typed;
    // A code is valid only when cleaning leaves it unchanged and non-empty, so "my-co_2" passes
    // while "Şirket 1" and ".." are refused.
    EXPECT_EQ(isyeri_kodu_gecerli(c.typed), !c.stored.isEmpty() && c.stored == c.typed) << c.typed;
  }
  // The letter mapping alone keeps blanks and punctuation, unlike the code cleaning above.
  EXPECT_EQ(turkce_harfleri_cevir("Çay, İş ve ışık!"), "Cay, Is ve isik!");
}

TEST_F(IsyeriKurallari, NewCompanyGetsItsFolderFromTheTemplateUnderTheSafeCode) {
  // "ÇİĞDEM/.." is saved under "CIGDEM": the slash and dots are dropped, and no prompt is expected
  // because no folder of that code existed.
  ASSERT_TRUE(addCompany("ÇİĞDEM/..", "Çiğdem Ltd"));
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(data->isyeri.FieldByName("KODU").AsString(), "CIGDEM");
  // The new folder holds exactly the three table files of the template.
  const QStringList files = QDir(isyeri_klasoru("CIGDEM")).entryList(QDir::Files);
  EXPECT_EQ(files, (QStringList{"barbilgi.DB", "bardzyn.DB", "bardzyn_dty.DB"}));
  // Writing the active company and reopening the tables moves the barcode table onto the new
  // company's folder.
  data->aktif_isyerini_yaz();
  data->tablolari_ac();
  EXPECT_EQ(data->bar_bilgi.DatabaseName(), isyeri_klasoru("CIGDEM"));
}

TEST_F(IsyeriKurallari, RequiredFieldsWhileTheFormIsOpen) {
  // Without the form only the code is required: an empty code would be the data folder itself.
  EXPECT_TRUE(addCompany("NONAME", ""));
  // An empty code is refused with 2419 even without the form.
  EXPECT_FALSE(addCompany("", "Adı var"));
  EXPECT_EQ(prompts.last().text, mesaj(2419));
  // The refused post left the insert pending; Cancel drops it so the form cases start from browse
  // state.
  data->isyeri.Cancel();
  prompts.shown.clear();

  openForm();
  struct Case {
    const char* kodu;
    const char* adi;
    int message;
    const char* focus;
  };
  // ".." cleans to an empty code, so it is refused with the same message and focus as a blank
  // code.
  for (const Case& c : {Case{"", "Firma", 2419, "alan:KODU"}, Case{"FIRMA", "", 2420, "alan:ADI"},
                        Case{"..", "Firma", 2419, "alan:KODU"}}) {
    // Cleared per case so the list holds only the insert's own hooks followed by the refusal's
    // focus.
    form.calls.clear();
    EXPECT_FALSE(addCompany(c.kodu, c.adi)) << c.kodu;
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.last().caption, "Uyarı");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Warning);
    EXPECT_EQ(prompts.last().text, mesaj(c.message));
    EXPECT_EQ(form.calls, (QStringList{"kod:acik", "alan:KODU", "logo", c.focus}))
        << "insert opens the code editor, the refusal focuses the missing field";
    EXPECT_EQ(data->isyeri.State(), DatasetState::Insert)
        << "the post is abandoned, not the insert";
    data->isyeri.Cancel();
    prompts.shown.clear();
  }
}

TEST_F(IsyeriKurallari, ExistingFolderIsUsedOnlyWhenTheUserSaysYes) {
  // The folder is made ahead of time, so the new company's code meets an existing folder.
  data->isyeri_klasoru_olustur("Veriler");
  QFile marker(QDir(isyeri_klasoru("Veriler")).filePath("barbilgi.DB"));
  // The table file's size is kept to show later that accepting the folder does not overwrite its
  // tables.
  const qint64 size = QFileInfo(marker).size();
  openForm();

  // Answering No to question 2421 brings a second message, 2422, and refuses the post with the
  // focus back on the code.
  prompts.answers = {PromptButton::No};
  form.calls.clear();
  EXPECT_FALSE(addCompany("Veriler", "İşyeri Adı"));
  ASSERT_EQ(prompts.shown.size(), 2u);
  EXPECT_EQ(prompts.shown[0].kind, PromptRecord::Kind::Question);
  EXPECT_EQ(prompts.shown[0].caption, "Uyarı");
  EXPECT_EQ(prompts.shown[0].text, mesaj(2421));
  EXPECT_EQ(prompts.shown[0].buttons, PromptButton::Yes | PromptButton::No);
  EXPECT_EQ(prompts.shown[1].text, mesaj(2422));
  EXPECT_TRUE(form.calls.endsWith("alan:KODU"));
  // The refused insert is cancelled so the second attempt starts a fresh one.
  data->isyeri.Cancel();

  prompts.shown.clear();
  prompts.answers = {PromptButton::Yes};
  // With Yes only the question is shown, the post goes through and the code is locked afterwards.
  EXPECT_TRUE(addCompany("Veriler", "İşyeri Adı"));
  EXPECT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(QFileInfo(marker).size(), size) << "the existing tables are kept";
  EXPECT_TRUE(form.calls.endsWith("kod:kilitli"));
}

TEST_F(IsyeriKurallari, SavingACompanyWhoseFolderWentMissingRebuildsIt) {
  ASSERT_TRUE(addCompany("FIRMA", "Firma"));
  // The folder is removed after the company was saved, so the next post finds it missing.
  ASSERT_TRUE(QDir(isyeri_klasoru("FIRMA")).removeRecursively());
  data->isyeri.Edit();
  data->isyeri.FieldByName("TEL1").setAsString("555");
  // Posting an edit rebuilds the folder from the template and shows a notice: the folder path in
  // native separators followed by message 2423.
  data->isyeri.Post();
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.last().caption, "Dikkat");
  EXPECT_EQ(prompts.last().icon, PromptIcon::Warning);
  EXPECT_EQ(prompts.last().text, QDir::toNativeSeparators(isyeri_klasoru("FIRMA")) + mesaj(2423));
  EXPECT_TRUE(QFileInfo::exists(QDir(isyeri_klasoru("FIRMA")).filePath("bardzyn_dty.DB")));
}

TEST_F(IsyeriKurallari, ActiveCompanyCopyFollowsEditsAndIsEmptiedOnDelete) {
  ASSERT_TRUE(addCompany("BIR", "Birinci"));
  ASSERT_TRUE(addCompany("IKI", "İkinci"));
  data->isyeri.First();
  // The current company is copied into the one-record active table; AKTIFISYERINO takes the
  // company's AUTO_ISYERINO.
  data->aktif_isyerini_yaz();
  data->tablolari_ac();
  EXPECT_EQ(data->aktif.RecordCount(), 1);
  EXPECT_EQ(data->aktif.FieldByName("KODU").AsString(), "BIR");
  EXPECT_EQ(data->aktif.FieldByName("AKTIFISYERINO").AsInteger(),
            data->isyeri.FieldByName("AUTO_ISYERINO").AsInteger());

  data->isyeri.Edit();
  data->isyeri.FieldByName("ADI").setAsString("Birinci A.Ş.");
  // Posting an edit of the active company also rewrites its copy.
  data->isyeri.Post();
  EXPECT_EQ(data->aktif.FieldByName("ADI").AsString(), "Birinci A.Ş.");

  // Deleting another company asks 2425; anything but Yes keeps it.
  data->isyeri.Last();
  // IKI is not the active company, so deleting it asks 2425 with Yes, No and Cancel; both No and
  // Cancel make Delete throw Abort, and both records stay.
  for (PromptButton answer : {PromptButton::No, PromptButton::Cancel}) {
    prompts.answers = {answer};
    EXPECT_THROW(data->isyeri.Delete(), Abort);
    EXPECT_EQ(prompts.last().caption, "Onayla");
    EXPECT_EQ(prompts.last().text, mesaj(2425));
    EXPECT_EQ(prompts.last().buttons, PromptButton::Yes | PromptButton::No | PromptButton::Cancel);
  }
  EXPECT_EQ(data->isyeri.RecordCount(), 2);

  data->isyeri.First();
  prompts.answers = {PromptButton::Yes};
  // Deleting the active company shows 2424 and empties the copy: its one record stays, with number
  // 0 and each listed field null.
  data->isyeri.Delete();
  EXPECT_EQ(prompts.last().caption, "Dikkat");
  EXPECT_EQ(prompts.last().icon, PromptIcon::Question);
  EXPECT_EQ(prompts.last().text, mesaj(2424));
  EXPECT_EQ(data->isyeri.RecordCount(), 1);
  EXPECT_EQ(data->aktif.RecordCount(), 1);
  EXPECT_EQ(data->aktif.FieldByName("AKTIFISYERINO").AsInteger(), 0);
  for (const char* f : {"KODU", "ADI", "TEL1", "FAX", "EMAIL", "WEB", "ADRES"})
    EXPECT_TRUE(data->aktif.FieldByName(f).IsNull()) << f;
  EXPECT_TRUE(QFileInfo::exists(isyeri_klasoru("BIR"))) << "the folder stays on disk";
  // Its tables are no longer worked in: nothing writes into a company that is gone.
  for (Dataset* ds : data->datasets())
    EXPECT_EQ(ds->Active(), ds->table().shared) << ds->Name().toStdString();
}

TEST_F(IsyeriKurallari, FirstCompanySavedDuringStartUpClosesTheForm) {
  openForm();
  // With start-up in progress, saving the first company closes the form.
  acilis_suruyor = true;
  ASSERT_TRUE(addCompany("Veriler", "İşyeri Adı"));
  EXPECT_TRUE(form.calls.endsWith("kapat"));
  form.calls.clear();
  // Clearing the code and then cancelling restores the stored record; the hooks show the code
  // locked again and the logo shown.
  data->isyeri.Edit();
  data->isyeri.FieldByName("KODU").setAsString("");
  data->isyeri.Cancel();
  EXPECT_EQ(form.calls, (QStringList{"kod:kilitli", "logo"})) << "a saved code stays read-only";
}

TEST_F(IsyeriKurallari, NewGeneralSettingsGetTheirDefaults) {
  // The backup folder is removed first, so the insert has to create it.
  QDir(yedek_klasoru()).removeRecursively();
  Dataset& g = data->g_ayar;
  // Defaults are filled at insert, before any post: the numbers 297 and 210, the backup settings
  // and the program version in both fields, while the start-up password flag and NUMBER1 stay
  // empty.
  g.Insert();
  struct Expect {
    const char* field;
    QString value;
  };
  for (const Expect& e :
       {Expect{"NUMBER14", "297"}, Expect{"NUMBER15", "210"},
        Expect{"YEDEKLENECEKDIZIN", QDir::toNativeSeparators(yedek_klasoru())},
        Expect{"OTOMATIKYEDEKLEME_AKTIF", "True"}, Expect{"YEDEKLEMEARALIGI", "1"},
        Expect{"AYNITARIHLIYEDEKTEUYAR", "True"}, Expect{"TUMUNUYEDEKLE", "True"},
        Expect{"ALPHA1", program_surumu}, Expect{"ALPHA2", program_surumu},
        Expect{"ACILISTA_SIFRELEMEAKTIF", ""}, Expect{"NUMBER1", ""}})
    EXPECT_EQ(g.FieldByName(e.field).AsString(), e.value) << e.field;
  // The backup folder is created by the insert, under the test root.
  EXPECT_TRUE(QFileInfo(yedek_klasoru()).isDir());
  EXPECT_TRUE(yedek_klasoru().startsWith(root));

  // NUMBER1, NUMBER2, ALPHA5 and ALPHA6 get their values only at post, and no prompt is shown.
  g.Post();
  for (const Expect& e : {Expect{"NUMBER1", "10"}, Expect{"NUMBER2", "10"},
                          Expect{"ALPHA5", "Default"}, Expect{"ALPHA6", "Auto"}})
    EXPECT_EQ(g.FieldByName(e.field).AsString(), e.value) << e.field;
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(IsyeriKurallari, PasswordSettingsAreCheckedOnlyWhileTheirFormIsOpen) {
  Dataset& g = data->g_ayar;
  FakeSifreFormu sifreFormu;
  data->sifre_ayar_formu = &sifreFormu;
  int locks = 0;
  // Counts the session-lock calls that saves in the password form trigger.
  data->menu_kilit = [&] { ++locks; };
  g.Insert();
  g.FieldByName("ACILISTA_SIFRELEMEAKTIF").setAsBoolean(true);
  g.FieldByName("PWD").setAsString("abc");
  g.Post();  // the form is closed: nothing is checked
  EXPECT_EQ(locks, 0);

  sifre_ayar_acik = true;
  struct Case {
    QStringList filled;  // fields holding "abc", in order
    int message;
    const char* focus;
  };
  // The first empty field among PWD, PWDTEKRAR, PWDSORU and PWDCEVAP decides the message, 2427 to
  // 2430, and the focus: with only PWD filled, 2428 is shown and PWDTEKRAR gets the focus.
  const Case cases[] = {
      {{}, 2427, "alan:PWD"},
      {{"PWD"}, 2428, "alan:PWDTEKRAR"},
      {{"PWD", "PWDTEKRAR"}, 2429, "alan:PWDSORU"},
      {{"PWD", "PWDTEKRAR", "PWDSORU"}, 2430, "alan:PWDCEVAP"},
  };
  for (const Case& c : cases) {
    g.Edit();
    for (const char* f : {"PWD", "PWDTEKRAR", "PWDSORU", "PWDCEVAP"})
      g.FieldByName(f).setAsString(c.filled.contains(f) ? "abc" : "");
    prompts.shown.clear();
    sifreFormu.calls.clear();
    EXPECT_THROW(g.Post(), Abort) << c.message;
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.last().caption, "Uyarı");
    EXPECT_EQ(prompts.last().text, mesaj(c.message));
    EXPECT_EQ(sifreFormu.calls, QStringList{c.focus});
    // Each refused post leaves the edit pending, so it is cancelled before the next case.
    g.Cancel();
  }

  // Whether the password is active or not, the two entries must agree, with case.
  for (bool active : {true, false}) {
    g.Edit();
    g.FieldByName("ACILISTA_SIFRELEMEAKTIF").setAsBoolean(active);
    for (const char* f : {"PWDSORU", "PWDCEVAP"}) g.FieldByName(f).setAsString("x");
    g.FieldByName("PWD").setAsString("abc");
    // "abc" against "ABC" is refused with 2431; once both entries match, the same edit posts.
    g.FieldByName("PWDTEKRAR").setAsString("ABC");
    prompts.shown.clear();
    EXPECT_THROW(g.Post(), Abort);
    EXPECT_EQ(prompts.last().text, mesaj(2431));
    g.FieldByName("PWDTEKRAR").setAsString("abc");
    g.Post();
  }
  EXPECT_EQ(locks, 2) << "the session lock follows each save made in the password form";
}
