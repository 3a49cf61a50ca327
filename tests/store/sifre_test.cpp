// The administrator password and its recovery answer: Argon2id hashes, the checks of the
// password settings, the recovery and the start-up conversion of plain texts left by older
// versions, down to the bytes of the settings file.
#include <QFile>
#include <QFileInfo>

#include "i18n/mesajlar.h"
#include "scripted_prompter.h"
#include "store/bayraklar.h"
#include "store/errors.h"
#include "store/sifre_kurallari.h"
#include "store/sifre_ozeti.h"
#include "store/table_file.h"
#include "store_fixture.h"

namespace {

// Made by the reference implementation's command-line tool (Debian package argon2):
//   printf 'Şifre7' | argon2 "tuzdeger16bayt!!" -id -t 2 -k 64 -p 1 -e
//   printf 'kedi' | argon2 "baskatuz16bayt!!" -id -t 1 -k 8 -p 1 -e
const QString referans_sifre =
    "$argon2id$v=19$m=64,t=2,p=1$dHV6ZGVnZXIxNmJheXQhIQ$cyJeTyBJgSFJzyAC8U/"
    "+KO5aXMIN1OeaHTPFU6r4RbA";
const QString referans_cevap =
    "$argon2id$v=19$m=8,t=1,p=1$YmFza2F0dXoxNmJheXQhIQ$+tH6PZDhm4BnpjAV6Jr03PgOtPwyBX8cBL6+qZ0+D/I";

TEST(SifreOzeti, ChecksHashesOfTheReferenceTool) {
  struct Row {
    const QString& hash;
    const char* entry;
    bool match;
  };
  const Row rows[] = {
      {referans_sifre, "Şifre7", true}, {referans_sifre, "şifre7", false},
      {referans_sifre, "Şifre", false}, {referans_sifre, "Şifre7 ", false},
      {referans_sifre, "", false},      {referans_cevap, "kedi", true},
      {referans_cevap, "KEDI", false},
  };
  for (const Row& r : rows) EXPECT_EQ(sir_tutar(r.hash, r.entry), r.match) << r.entry;
}

TEST(SifreOzeti, NewHashesAreSaltedAndReadBack) {
  const QString a = sifre_ozeti("Şifre7");
  const QString b = sifre_ozeti("Şifre7");
  EXPECT_TRUE(a.startsWith("$argon2id$v=19$")) << a;
  EXPECT_NE(a, b) << "each hash has its own salt";
  EXPECT_FALSE(a.contains("Şifre7"));
  for (const QString& h : {a, b}) {
    EXPECT_TRUE(ozet_mi(h));
    EXPECT_TRUE(sir_tutar(h, "Şifre7"));
    EXPECT_FALSE(sir_tutar(h, "şifre7"));
  }
  EXPECT_TRUE(sir_tutar(sifre_ozeti(""), ""));
  // The limits set for new hashes are written into them (the tests' smallest ones).
  EXPECT_TRUE(a.contains("$m=8,t=1,p=1$")) << a;
}

TEST(SifreOzeti, PlainLeftoversAndWhatCountsAsAHash) {
  struct Row {
    const char* stored;
    const char* entry;
    bool match;
  };
  const Row rows[] = {{"abc", "abc", true},
                      {"abc", "ABC", false},
                      {"abc", "abcd", false},
                      {"abc", "", false},
                      {"", "", true},
                      {"", "x", false},
                      {"$argon2id$", "$argon2id$", true}};
  for (const Row& r : rows) EXPECT_EQ(sir_tutar(r.stored, r.entry), r.match) << r.stored;
  // A typed entry has at most 10 characters, so even one that looks like a prefix is plain.
  EXPECT_FALSE(ozet_mi("$argon2id$"));
  EXPECT_FALSE(ozet_mi("Gizli1"));
  EXPECT_FALSE(ozet_mi(""));
  EXPECT_TRUE(ozet_mi(referans_sifre));
}

// The bytes of a file hold none of the texts, in UTF-8 or UTF-16.
void expect_not_in_file(const QString& path, const QStringList& texts) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path;
  const QByteArray bytes = f.readAll();
  ASSERT_GT(bytes.size(), 0);
  for (const QString& t : texts) {
    EXPECT_FALSE(bytes.contains(t.toUtf8())) << t << " in " << path;
    const QByteArray utf16(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
    EXPECT_FALSE(bytes.contains(utf16)) << t << " (UTF-16) in " << path;
  }
}

class SifreKurallari : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    g().setDatabaseName(veri_dizini());
    g().Open();
    g().Insert();
    g().Post();
  }
  void TearDown() override {
    sifre_ayar_acik = false;
    StoreFixture::TearDown();
  }
  Dataset& g() { return data->g_ayar; }
  QString field(const char* name) { return g().FieldByName(name).AsString(); }

  // Saves the four fields as the password settings form would.
  void save(bool active, const QString& pwd, const QString& again, const QString& question,
            const QString& answer) {
    g().Edit();
    g().FieldByName("ACILISTA_SIFRELEMEAKTIF").setAsBoolean(active);
    g().FieldByName("PWD").setAsString(pwd);
    g().FieldByName("PWDTEKRAR").setAsString(again);
    g().FieldByName("PWDSORU").setAsString(question);
    g().FieldByName("PWDCEVAP").setAsString(answer);
    g().Post();
  }
  // Writes plain values straight into the file, as an older version kept them, with SQLite's
  // secure deletion off as most builds have it (Debian's has it on).
  void write_plain(const QString& pwd, const QString& answer, const QString& backup_folder) {
    const QString path = g().FilePath();
    g().Close();
    {
      auto file = TableFile::open(path, "g_ayar");
      file->exec("PRAGMA secure_delete=OFF");
      QSqlQuery q = file->prepare(
          "UPDATE g_ayar SET ACILISTA_SIFRELEMEAKTIF = 1, PWD = ?, PWDTEKRAR = ?, "
          "PWDSORU = 'Kedimin adı?', PWDCEVAP = ?, YEDEKLENECEKDIZIN = ?",
          "g_ayar");
      for (const QString& v : {pwd, pwd, answer, backup_folder}) q.addBindValue(v);
      TableFile::run(q, "g_ayar");
    }
    g().Open();
  }

  ScriptedPrompter prompts;
};

TEST_F(SifreKurallari, SavedEntriesReachTheFileOnlyAsHashes) {
  sifre_ayar_acik = true;
  save(true, "Gz7!qPw", "Gz7!qPw", "En sevdiğim renk?", "Lacivert");
  EXPECT_TRUE(prompts.shown.empty());
  g().Close();
  g().Open();  // read back from the file
  EXPECT_TRUE(ozet_mi(field("PWD"))) << field("PWD");
  EXPECT_EQ(field("PWDTEKRAR"), "");
  EXPECT_TRUE(ozet_mi(field("PWDCEVAP"))) << field("PWDCEVAP");
  EXPECT_EQ(field("PWDSORU"), "En sevdiğim renk?");

  EXPECT_TRUE(sifre_dogrula(*data, "Gz7!qPw"));
  EXPECT_FALSE(sifre_dogrula(*data, "gz7!qpw")) << "passwords keep their case";
  // The answer is kept in lower case (Turkish rules), so any case of it matches.
  for (const char* a : {"lacivert", "LACİVERT", "Lacivert"})
    EXPECT_TRUE(cevap_dogrula(*data, a)) << a;
  for (const char* a : {"LACIVERT", "lacivert ", ""}) EXPECT_FALSE(cevap_dogrula(*data, a)) << a;

  expect_not_in_file(g().FilePath(), {"Gz7!qPw", "Lacivert", "lacivert"});
  EXPECT_FALSE(QFileInfo::exists(g().FilePath() + "-journal"));
}

TEST_F(SifreKurallari, StoredPasswordNeedsNoRepetitionUntilItChanges) {
  sifre_ayar_acik = true;
  save(true, "abc", "abc", "Soru?", "cevap");
  const QString stored = field("PWD");

  // Saving again without retyping keeps the stored hashes.
  g().Edit();
  g().FieldByName("PWDSORU").setAsString("Başka soru?");
  g().Post();
  EXPECT_EQ(field("PWD"), stored);
  EXPECT_TRUE(sifre_dogrula(*data, "abc"));
  EXPECT_TRUE(cevap_dogrula(*data, "cevap"));

  // A repetition typed alone, or a new password with another repetition, differs.
  struct Case {
    const char* pwd;  // nullptr: leave the stored hash
    const char* again;
  };
  for (const Case& c : {Case{nullptr, "abc"}, Case{"xyz", "XYZ"}}) {
    g().Edit();
    if (c.pwd) g().FieldByName("PWD").setAsString(c.pwd);
    g().FieldByName("PWDTEKRAR").setAsString(c.again);
    prompts.shown.clear();
    EXPECT_THROW(g().Post(), Abort) << c.again;
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.last().text, mesaj(2431));
    g().Cancel();
  }
  EXPECT_EQ(field("PWD"), stored);
}

TEST_F(SifreKurallari, NoStoredAnswerNeverMatches) {
  save(false, "abc", "abc", "", "");
  EXPECT_TRUE(sifre_kayitli(*data));
  EXPECT_FALSE(cevap_dogrula(*data, ""));
  EXPECT_FALSE(cevap_dogrula(*data, "x"));
}

TEST_F(SifreKurallari, NoStoredPasswordMatchesOnlyAnEmptyEntry) {
  EXPECT_FALSE(sifre_kayitli(*data));
  EXPECT_TRUE(sifre_dogrula(*data, ""));
  EXPECT_FALSE(sifre_dogrula(*data, "x"));
}

TEST_F(SifreKurallari, RecoveryReplacesThePassword) {
  save(true, "eski1", "eski1", "Soru?", "cevap");
  struct Row {
    const char* pwd;
    const char* again;
    int message;
  };
  const Row rows[] = {
      {"", "", 2427}, {"yeni", "", 2428}, {"yeni", "Yeni", 2431}, {"yeni", "yeni", 0}};
  for (const Row& r : rows) EXPECT_EQ(yeni_sifre_hatasi(r.pwd, r.again), r.message) << r.again;

  sifreyi_degistir(*data, "Yeni2");
  EXPECT_TRUE(sifre_dogrula(*data, "Yeni2"));
  EXPECT_FALSE(sifre_dogrula(*data, "eski1"));
  EXPECT_TRUE(cevap_dogrula(*data, "cevap")) << "the answer stays";
  EXPECT_EQ(field("PWDTEKRAR"), "");
  expect_not_in_file(g().FilePath(), {"Yeni2", "eski1"});
}

TEST_F(SifreKurallari, PlainTextsOfOlderVersionsAreConvertedAndLeaveNoTrace) {
  // An older version changed the password and shortened the backup folder: the row shrank and
  // left the first password in the page's free space.
  write_plain("EskiSif1", "eskicevap", "/" + QString(600, 'k'));
  write_plain("Gz7!qPw", "mavikedi", "/yedek");
  {
    QFile f(g().FilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(f.readAll().contains("EskiSif1")) << "the fixture leaves the old text behind";
  }
  // The conversion must not rely on the build's default either.
  TableFile::open(g().FilePath(), "g_ayar")->exec("PRAGMA secure_delete=OFF");
  ASSERT_EQ(field("PWD"), "Gz7!qPw");
  // Still usable before the conversion, through the same comparison.
  EXPECT_TRUE(sifre_dogrula(*data, "Gz7!qPw"));
  EXPECT_TRUE(cevap_dogrula(*data, "MAVİKEDİ"));

  EXPECT_TRUE(duz_sirlari_donustur(*data));
  ASSERT_TRUE(g().Active());
  EXPECT_TRUE(ozet_mi(field("PWD")));
  EXPECT_TRUE(ozet_mi(field("PWDCEVAP")));
  EXPECT_EQ(field("PWDTEKRAR"), "");
  EXPECT_EQ(field("PWDSORU"), "Kedimin adı?");
  EXPECT_TRUE(sifre_dogrula(*data, "Gz7!qPw"));
  EXPECT_TRUE(cevap_dogrula(*data, "mavikedi"));
  expect_not_in_file(g().FilePath(), {"Gz7!qPw", "mavikedi", "EskiSif1", "eskicevap"});
  EXPECT_FALSE(QFileInfo::exists(g().FilePath() + "-journal"));

  EXPECT_FALSE(duz_sirlari_donustur(*data)) << "nothing left to convert";
}

}  // namespace
