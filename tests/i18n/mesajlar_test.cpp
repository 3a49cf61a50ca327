#include "i18n/mesajlar.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "i18n/dil.h"

namespace {

class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override { mesajlari_sifirla(); }
  void TearDown() override {
    mesajlari_sifirla();
    LANG_kodu = QStringLiteral("TUR");
  }
};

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
  int filled = 0;
  for (int i = 0; i < mesaj_sayisi; ++i)
    if (!mesaj_slotu(mesaj_numarasi(i)).isEmpty()) ++filled;
  EXPECT_EQ(filled, 123);
  EXPECT_EQ(mesaj_numarasi(0), 1001);
  EXPECT_EQ(mesaj_numarasi(399), 1400);
  EXPECT_EQ(mesaj_numarasi(400), 2001);
  EXPECT_EQ(mesaj_numarasi(889), 2490);
}

TEST_F(Catalogue, LookupRangesLeaveOtherNumbersUntouched) {
  EXPECT_EQ(lookup(1068, "x"), "");         // a slot without text empties the caller's text
  EXPECT_EQ(lookup(2011, "keep"), "keep");  // not a lookup slot
  EXPECT_EQ(lookup(2399, "keep"), "keep");
  EXPECT_EQ(lookup(999, "keep"), "keep");
  EXPECT_EQ(lookup(2491, "keep"), "keep");
  EXPECT_EQ(lookup(2010, "x"), mesaj_slotu(2010));
}

TEST_F(Catalogue, AssignedTextIsSeenByEveryLookup) {
  mesaj_ata(1001, QStringLiteral("yeni"));
  EXPECT_EQ(mesaj(1001), "yeni");
  EXPECT_EQ(lookup(1001), "yeni");
  mesaj_ata(2011, QStringLiteral("gizli"));  // stored, but not readable through a lookup
  EXPECT_EQ(mesaj_slotu(2011), "gizli");
  EXPECT_EQ(lookup(2011, "keep"), "keep");
}

TEST_F(Catalogue, LanguageFileReplacesEverySlot) {
  QTemporaryDir dir;
  QFile f(QDir(dir.path()).filePath("ENG.xml"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<AA><A1001>Invalid number&#13;second line</A1001><A2405>Folder </A2405>"
      "<A1001>ignored duplicate</A1001><Other>x</Other></AA>");
  f.close();

  ASSERT_TRUE(LANG_getir("ENG", dir.path()));
  EXPECT_EQ(LANG_kodu, "ENG");
  EXPECT_EQ(mesaj(1001), "Invalid number\rsecond line");
  EXPECT_EQ(mesaj(2405), "Folder ");
  for (int no : {1002, 1057, 2001, 2400, 2490}) EXPECT_EQ(mesaj(no), "") << no;
  EXPECT_EQ(mesaj_slotu(2011), "");

  // Loading again reads the same file again.
  mesaj_ata(1001, "changed");
  ASSERT_TRUE(LANG_getir("ENG", dir.path()));
  EXPECT_EQ(mesaj(1001), "Invalid number\rsecond line");
}

TEST_F(Catalogue, BrokenOrMissingFileLeavesCatalogue) {
  QTemporaryDir dir;
  QFile f(QDir(dir.path()).filePath("DEU.xml"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<AA><A1001>kaputt</A1002></AA>");
  f.close();
  const QString before = mesaj(1001);
  EXPECT_FALSE(LANG_getir("DEU", dir.path()));
  EXPECT_EQ(LANG_kodu, "DEU");
  EXPECT_EQ(mesaj(1001), before);
  EXPECT_FALSE(LANG_getir("FRA", dir.path()));
  EXPECT_EQ(mesaj(1001), before);
}

TEST_F(Catalogue, ExportedFileLoadsBackToTheSameTexts) {
  mesaj_ata(2011, "orta\rsatır <&>");
  const QString text = dil_dosyasi_metni();
  EXPECT_TRUE(text.startsWith("<AA>\n<A1001>"));
  EXPECT_TRUE(text.endsWith("</AA>\n"));
  EXPECT_EQ(text.count('\n'), 892);
  mesajlari_sifirla();
  ASSERT_TRUE(dil_metnini_yukle(text.toUtf8()));
  EXPECT_EQ(mesaj_slotu(2011), "orta\rsatır <&>");
  EXPECT_EQ(mesaj(2457).left(2), "\r\r");
}

TEST(LanguageCodes, StoredNumberSelectsCode) {
  const std::pair<int, const char*> rows[] = {{0, "TUR"}, {1, "TUR"}, {2, "ENG"}, {3, "SPA"},
                                              {4, "DEU"}, {5, "FRA"}, {6, "PC"},  {7, "ITA"},
                                              {8, "ARB"}, {9, "TUR"}, {-1, "TUR"}};
  for (auto [n, code] : rows) EXPECT_EQ(dil_kodu_numaradan(n), code) << n;
}

}  // namespace
