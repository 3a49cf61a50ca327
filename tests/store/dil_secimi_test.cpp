// The language choice: the warning for a file that cannot be loaded, the stored choice and the
// language the program starts in.
#include "store/dil_secimi.h"

#include <QFile>

#include "i18n/dil.h"
#include "i18n/mesajlar.h"
#include "scripted_prompter.h"
#include "store_fixture.h"

namespace {

class DilSecimi : public StoreFixture {
 protected:
  // g_ayar gets one empty settings record so store_number can Edit it. Two language files are
  // written into the language folder: ENG with messages 1057 and 2410, and ESP with 1057 only.
  void SetUp() override {
    StoreFixture::SetUp();
    g().setDatabaseName(veri_dizini());
    g().Open();
    g().Insert();
    g().Post();
    write("ENG.xml", "<AA><A1057>What can you do?</A1057><A2410>Invalid password!</A2410></AA>");
    write("ESP.xml", "<AA><A1057>¿Qué puede hacer?</A1057></AA>");
  }
  // The loaded messages and LANG_kodu are global, so both go back to Turkish before the next test.
  void TearDown() override {
    mesajlari_sifirla();
    LANG_kodu = "TUR";
    StoreFixture::TearDown();
  }
  Dataset& g() { return data->g_ayar; }
  void write(const QString& name, const QByteArray& bytes) {
    QFile f(QDir(dil_dizini()).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  void store_number(int n) {
    g().Edit();
    g().FieldByName("MENU_LNG_INDEX").setAsInteger(n);
    g().Post();
  }
  // Closing and reopening re-reads the record from the file, so the value checked is the stored
  // one, not the edit buffer.
  qint64 stored() {
    g().Close();
    g().Open();
    return g().FieldByName("MENU_LNG_INDEX").AsInteger();
  }

  ScriptedPrompter prompts;
};

// Choosing ENG stores 2 and TUR stores 1. TUR's texts come from the file shipped with the program,
// not one written by SetUp.
TEST_F(DilSecimi, AChoiceLoadsItsFileAndIsStored) {
  ASSERT_TRUE(dil_sec(*data, "ENG"));
  EXPECT_EQ(LANG_kodu, "ENG");
  EXPECT_EQ(mesaj(1057), "What can you do?");
  EXPECT_EQ(stored(), 2);
  EXPECT_TRUE(prompts.shown.empty());

  // Back to Turkish from the shipped file.
  ASSERT_TRUE(dil_sec(*data, "TUR"));
  EXPECT_EQ(mesaj(1057), "Ne Yapabilirsiniz ?");
  EXPECT_EQ(mesaj(2410), "Parola Geçersiz!");
  EXPECT_EQ(stored(), 1);
}

// A malformed file and a missing one fail alike: one warning each, the messages stay Turkish and
// the stored number stays 2, though LANG_kodu takes the requested code.
TEST_F(DilSecimi, AFileThatCannotBeLoadedWarnsAndChangesNothing) {
  store_number(2);
  write("DEU.xml", "<AA><A1057>kaputt</AA>");
  for (const char* code : {"DEU", "FRA"}) {  // malformed, missing
    prompts.shown.clear();
    EXPECT_FALSE(dil_sec(*data, code)) << code;
    ASSERT_EQ(prompts.shown.size(), 1u) << code;
    EXPECT_EQ(prompts.last().caption, "Bilgilendirme");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Warning);
    EXPECT_EQ(prompts.last().text, "XML Yüklenemedi.Farklı bir dil seçebilirsiniz");
    EXPECT_EQ(LANG_kodu, code);
    EXPECT_EQ(mesaj(1057), "Ne Yapabilirsiniz ?");
    EXPECT_EQ(stored(), 2) << "the stored choice stays";
  }
}

TEST_F(DilSecimi, TheProgramStartsInTheStoredLanguage) {
  struct Case {
    int number;
    const char* code;  // LANG_kodu after start-up
    const char* text;  // message 1057 after start-up
  };
  const Case cases[] = {
      {0, "TUR", "Ne Yapabilirsiniz ?"},
      {1, "TUR", "Ne Yapabilirsiniz ?"},
      {2, "ENG", "What can you do?"},
      {3, "SPA", "¿Qué puede hacer?"},    // the code stays "SPA"; the choice's file is ESP
      {4, "DEU", "Ne Yapabilirsiniz ?"},  // no DEU.xml: Turkish, and no warning at start-up
  };

  // Messages are reset for every case so one case's loaded language cannot satisfy the next.
  // baslangic_dili returns the code it applied, which must match LANG_kodu.
  for (const Case& c : cases) {
    mesajlari_sifirla();
    prompts.shown.clear();
    store_number(c.number);
    EXPECT_EQ(baslangic_dili(*data), c.code) << c.number;
    EXPECT_EQ(LANG_kodu, c.code) << c.number;
    EXPECT_EQ(mesaj(1057), QString::fromUtf8(c.text)) << c.number;
    EXPECT_TRUE(prompts.shown.empty()) << c.number;
  }
}

}  // namespace
