/*
 * Checks the message catalogue: the built-in Turkish texts, which numbers hold a slot and which of
 * them mesaj_getir answers, how mesaj_ata reaches both readers, and how LANG_getir lays an XML
 * language file over the current texts, honours its declared encoding and changes no text when the
 * file cannot be used. The export of dil_dosyasi_metni is loaded back, and the language number
 * helpers are checked on their own.
 */
#include "i18n/mesajlar.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "i18n/dil.h"

namespace {

// Every test starts from the built-in texts; TearDown also puts LANG_kodu back to TUR because
// LANG_getir sets the code even when the load fails, so a switch would otherwise leak into the
// next test.
class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override { mesajlari_sifirla(); }
  void TearDown() override {
    mesajlari_sifirla();
    LANG_kodu = QStringLiteral("TUR");
  }
};

// Hands a copy of start to mesaj_getir and returns it, so the result shows whether the lookup
// wrote its text or left the starting text, as it does for numbers outside its ranges.
QString lookup(int no, QString start = {}) {
  mesaj_getir(no, QStringLiteral("ENG"), start);
  return start;
}

TEST_F(Catalogue, BuiltInTextsAreExact) {
  struct Row {
    int no;
    const char* text;
  };
  // Texts as the program shows them: \r breaks a line, quotes are plain characters.
  const Row rows[] = {
      {1001, "Barkod Numarası Belirtilen Formata Uygun Değil..!!"},
      {1002, "13. hane (control digit) \"EAN 13\" Formatına Uymuyor..!!"},
      {1003, "\"EAN 13\" seçilen barkod, 13 Rakamdan Daha Çok  Olamaz..!!"},
      {1057, "Ne Yapabilirsiniz ?"},
      {2423, " Bulunamadı!İşyeri Veri Tabanı Yeniden Oluşturulacak!"},
      {2490, "deneme\rdeneme2"},
      {2457,
       "\r\r-Satırlar (Kayıtlar) alt alta olmalıdır.\r-Satırlar arasında boş satırlar veya "
       "başlıklar olmamalıdır.)\r\r* Excel Sayfasının Üst Kısmında [Uyumluluk Modu] "
       "Yazmamalıdır."},
  };
  for (const Row& r : rows) EXPECT_EQ(lookup(r.no), QString::fromUtf8(r.text)) << r.no;
}

TEST_F(Catalogue, EveryListedSlotIsFilledAndOthersEmpty) {
  // Counts the slots with text over every index; the probes below show two runs, indices 0 to 399
  // holding 1001 to 1400 and 400 to 889 holding 2001 to 2490.
  int filled = 0;
  for (int i = 0; i < mesaj_sayisi; ++i)
    if (!mesaj_slotu(mesaj_numarasi(i)).isEmpty()) ++filled;
  EXPECT_EQ(filled, 124);  // the 123 listed texts and 1301, a save refused elsewhere
  EXPECT_FALSE(mesaj_slotu(1301).isEmpty());
  EXPECT_EQ(mesaj_numarasi(0), 1001);
  EXPECT_EQ(mesaj_numarasi(399), 1400);
  EXPECT_EQ(mesaj_numarasi(400), 2001);
  EXPECT_EQ(mesaj_numarasi(889), 2490);
}

TEST_F(Catalogue, LookupRangesLeaveOtherNumbersUntouched) {
  // The probes sit at the edges: 999 below 1001, 2491 past 2490, and 2011 and 2399 between 2010,
  // which is answered, and the 24xx numbers the first test looks up.
  EXPECT_EQ(lookup(1068, "x"), "");         // a slot without text empties the caller's text
  EXPECT_EQ(lookup(2011, "keep"), "keep");  // not a lookup slot
  EXPECT_EQ(lookup(2399, "keep"), "keep");
  EXPECT_EQ(lookup(999, "keep"), "keep");
  EXPECT_EQ(lookup(2491, "keep"), "keep");
  EXPECT_EQ(lookup(2010, "x"), mesaj_slotu(2010));
}

TEST_F(Catalogue, AssignedTextIsSeenByEveryLookup) {
  // For 2011 the assigned text lands in the slot, as mesaj_slotu shows, yet the lookup still
  // returns the caller's text.
  mesaj_ata(1001, QStringLiteral("yeni"));
  EXPECT_EQ(mesaj(1001), "yeni");
  EXPECT_EQ(lookup(1001), "yeni");
  mesaj_ata(2011, QStringLiteral("gizli"));  // stored, but not readable through a lookup
  EXPECT_EQ(mesaj_slotu(2011), "gizli");
  EXPECT_EQ(lookup(2011, "keep"), "keep");
}

void write_file(const QString& folder, const QString& name, const QByteArray& bytes) {
  QFile f(QDir(folder).filePath(name));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

TEST_F(Catalogue, PartialFileReplacesOnlyTheSlotsItNames) {
  QTemporaryDir dir;
  write_file(dir.path(), "ENG.xml",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<AA><A1001>Invalid number&#13;second line</A1001><A2405>Folder </A2405>"
             "<A1001>ignored duplicate</A1001><A01002>not a slot</A01002><A2491>x</A2491>"
             "<Other>x</Other><A2457/></AA>");

  // Only named slots change: the first A1001 wins over its duplicate, &#13; arrives as \r, A01002
  // with its leading zero, A2491 past the last number and Other are skipped, and the empty A2457
  // clears its slot.
  ASSERT_TRUE(LANG_getir("ENG", dir.path()));
  EXPECT_EQ(LANG_kodu, "ENG");
  EXPECT_EQ(mesaj(1001), "Invalid number\rsecond line");
  EXPECT_EQ(mesaj(2405), "Folder ");
  EXPECT_EQ(mesaj(2457), "") << "a slot named without text is emptied";
  // Slots the file does not name keep their Turkish texts.
  EXPECT_EQ(mesaj(1002), "13. hane (control digit) \"EAN 13\" Formatına Uymuyor..!!");
  EXPECT_EQ(mesaj(1057), "Ne Yapabilirsiniz ?");
  EXPECT_EQ(mesaj(2410), "Parola Geçersiz!");

  // Loading again reads the same file again.
  mesaj_ata(1001, "changed");
  // Changing 1001 and loading again shows the file is read anew each time.
  ASSERT_TRUE(LANG_getir("ENG", dir.path()));
  EXPECT_EQ(mesaj(1001), "Invalid number\rsecond line");
}

TEST_F(Catalogue, SwitchingToASecondLanguageAndBack) {
  QTemporaryDir dir;
  // TUR.xml is the export of the built-in texts, so loading TUR afterwards restores them, empty
  // slots included.
  write_file(dir.path(), "TUR.xml", yerlesik_dil_dosyasi());
  // A complete second language: every slot named, as a translator's file would be.
  QByteArray eng = "<AA>\n";
  // Names every slot as en <number>, so each slot, even 2011 which lookups skip, ends up with a
  // known English text.
  for (int i = 0; i < mesaj_sayisi; ++i)
    eng += QStringLiteral("<A%1>en %1</A%1>\n").arg(mesaj_numarasi(i)).toUtf8();
  write_file(dir.path(), "ENG.xml", eng + "</AA>\n");

  ASSERT_TRUE(LANG_getir("ENG", dir.path()));
  EXPECT_EQ(mesaj(1057), "en 1057");
  EXPECT_EQ(mesaj(2410), "en 2410");
  EXPECT_EQ(mesaj_slotu(2011), "en 2011");

  ASSERT_TRUE(LANG_getir("TUR", dir.path()));
  EXPECT_EQ(LANG_kodu, "TUR");
  EXPECT_EQ(mesaj(1057), "Ne Yapabilirsiniz ?");
  EXPECT_EQ(mesaj(2410), "Parola Geçersiz!");
  EXPECT_EQ(mesaj(1068), "") << "a slot empty in Turkish is empty again";
  EXPECT_EQ(mesaj_slotu(2011), "");
}

TEST_F(Catalogue, DeclaredEncodingIsHonoured) {
  QTemporaryDir dir;
  // "Şifre ığ" in Windows-1254 and in ISO-8859-9: Ş = DE, i f r e, ı = FD, ğ = F0.
  write_file(dir.path(), "DEU.xml",
             "<?xml version=\"1.0\" encoding=\"windows-1254\"?>"
             "<AA><A1001>\xDE"
             "ifre \xFD\xF0</A1001></AA>");
  write_file(dir.path(), "FRA.xml",
             "<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>"
             "<AA><A1001>\xDE"
             "ifre \xFD\xF0</A1001></AA>");
  for (const char* code : {"DEU", "FRA"}) {
    // Resetting before each load keeps the second file from passing on the text the first one left
    // in 1001.
    mesajlari_sifirla();
    ASSERT_TRUE(LANG_getir(code, dir.path())) << code;
    EXPECT_EQ(mesaj(1001), QString::fromUtf8("Şifre ığ")) << code;
  }
}

TEST_F(Catalogue, BadFilesLeaveTheCatalogueAsItWas) {
  struct Case {
    const char* why;
    const char* bytes;  // nullptr: no file at all
  };
  const Case cases[] = {
      {"syntax error", "<AA><A1001>kaputt</A1002></AA>"},
      {"unknown encoding",
       "<?xml version=\"1.0\" encoding=\"x-klingon\"?><AA><A1001>x</A1001></AA>"},
      {"bytes that are not the declared encoding",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><AA><A1001>\xFE</A1001></AA>"},
      {"another root", "<BB><A1001>x</A1001></BB>"},
      {"declaration without a root", "<?xml version=\"1.0\"?>\n"},
      {"empty file", ""},
      {"missing file", nullptr},
  };
  // Each case has its own folder and sets 1001 again, so no case leans on an earlier one; the code
  // still switches to ITA although the load returns false.
  for (const Case& c : cases) {
    QTemporaryDir dir;
    if (c.bytes) write_file(dir.path(), "ITA.xml", c.bytes);
    mesaj_ata(1001, "before");
    const QString other = mesaj(1057);
    EXPECT_FALSE(LANG_getir("ITA", dir.path())) << c.why;
    EXPECT_EQ(LANG_kodu, "ITA") << c.why;
    EXPECT_EQ(mesaj(1001), "before") << c.why;
    EXPECT_EQ(mesaj(1057), other) << c.why;
  }
}

TEST_F(Catalogue, ExportedFileLoadsBackToTheSameTexts) {
  // Text with \r and the XML specials, which the export must escape and the load restore.
  mesaj_ata(2011, "orta\rsatır <&>");
  const QString text = dil_dosyasi_metni();
  EXPECT_TRUE(text.startsWith("<AA>\n<A1001>"));
  EXPECT_TRUE(text.endsWith("</AA>\n"));
  // With one line per slot between the <AA> and </AA> lines, 892 newlines means 890 slots,
  // matching the last index 889; the \r in 2457's text adds none.
  EXPECT_EQ(text.count('\n'), 892);
  mesajlari_sifirla();
  ASSERT_TRUE(dil_metnini_yukle(text.toUtf8()));
  EXPECT_EQ(mesaj_slotu(2011), "orta\rsatır <&>");
  EXPECT_EQ(mesaj(2457).left(2), "\r\r");
}

TEST(LanguageCodes, StoredNumberSelectsCode) {
  struct Row {
    int number;
    const char* startup_code;  // LANG_kodu after start-up
    const char* file_code;     // the language choice whose file it stands for
  };
  // Number 3 starts as SPA but stands for the ESP file, and both ESP and SPA store back as 3; 0, 9
  // and -1 fall back to TUR, which itself stores as 1.
  const Row rows[] = {{0, "TUR", "TUR"}, {1, "TUR", "TUR"}, {2, "ENG", "ENG"}, {3, "SPA", "ESP"},
                      {4, "DEU", "DEU"}, {5, "FRA", "FRA"}, {6, "PC", "PC"},   {7, "ITA", "ITA"},
                      {8, "ARB", "ARB"}, {9, "TUR", "TUR"}, {-1, "TUR", "TUR"}};
  for (const Row& r : rows) {
    EXPECT_EQ(dil_kodu_numaradan(r.number), r.startup_code) << r.number;
    EXPECT_EQ(dil_dosyasi_kodu_numaradan(r.number), r.file_code) << r.number;
  }
  // Each choice of the language dialog is stored as the number that brings it back.
  const std::pair<const char*, int> stored[] = {{"TUR", 1}, {"ENG", 2}, {"ESP", 3}, {"SPA", 3},
                                                {"DEU", 4}, {"FRA", 5}, {"PC", 6},  {"ITA", 7},
                                                {"ARB", 8}, {"XYZ", 0}};
  for (auto [code, n] : stored) EXPECT_EQ(dil_numarasi(code), n) << code;
}

}  // namespace
