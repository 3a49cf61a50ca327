// EAN check digits, the number check's decision table and the search filter's matching.
#include "store/barkod_kurallari.h"

#include <gtest/gtest.h>

#include "store_fixture.h"

// Each row feeds one input to both completers. ean13_tamamla works over the first 12 characters
// and ean8_tamamla over the first 7. An input that is too short, or holds a non-digit in that
// span, comes back unchanged. For 9638507 the EAN-8 weights 3,1,3,1,3,1,3 give 27+6+9+8+15+0+21 =
// 86, so the check digit is 4.
TEST(EanTamamla, CheckDigitsAndUnchangedInputs) {
  struct Satir {
    const char* girdi;
    const char* ean13;
    const char* ean8;
    const char* neden;
  };
  const Satir satirlar[] = {
      {"123456789012", "1234567890128", "12345670", "sum 92 -> 8; EAN-8 over 1234567: 60 -> 0"},
      {"1234567890127", "1234567890128", "12345670", "a wrong last digit is replaced"},
      {"590123412345", "5901234123457", "59012344", "GS1 example"},
      {"9638507", "9638507", "96385074", "EAN-8 example; too short for EAN-13"},
      {"12345", "12345", "12345", "too short: unchanged"},
      {"12345678901A3", "12345678901A3", "12345670", "a letter in the first 12: unchanged"},
      {"12a4567", "12a4567", "12a4567", "a letter in the first 7: unchanged"},
      {"", "", "", "empty"},
  };
  // neden is streamed into both expectations, so a failing row names its case.
  for (const Satir& s : satirlar) {
    EXPECT_EQ(ean13_tamamla(s.girdi), QString(s.ean13)) << s.neden;
    EXPECT_EQ(ean8_tamamla(s.girdi), QString(s.ean8)) << s.neden;
  }
}

// For EAN 13 and EAN 8 the data part is the first 12 or 7 characters, and a shorter number is
// swapped for the sample digits rather than padded. Code 128 returns the number as given. UPC A
// drops the last of 12 digits but keeps a 7-digit number whole.
TEST(EanVeriKismi, FirstDigitsOrTheSampleWhenShort) {
  EXPECT_EQ(ean_veri_kismi("1234567890128", "EAN 13"), "123456789012");
  EXPECT_EQ(ean_veri_kismi("12345", "EAN 13"), "123456789012");
  EXPECT_EQ(ean_veri_kismi("12345670", "EAN 8"), "1234567");
  EXPECT_EQ(ean_veri_kismi("123", "EAN 8"), "1234567");
  EXPECT_EQ(ean_veri_kismi("ABC", "Code 128"), "ABC");
  EXPECT_EQ(ean_veri_kismi("036000291452", "UPC A"), "03600029145");
  EXPECT_EQ(ean_veri_kismi("0123456", "UPC A"), "0123456") << "a UPC E number for the kit";
}

// Each row pairs a format and number with the code numara_uyarisi returns. 0 comes back for
// numbers whose check digit is right, and for the EAN 13 number with a letter, which the completer
// also leaves alone.
TEST(NumaraUyarisi, DecisionTable) {
  struct Satir {
    const char* format;
    const char* numara;
    int uyari;
  };
  const Satir satirlar[] = {
      {"EAN 13", "1234567890128", 0},
      {"EAN 13", "1234567890127", 1002},
      {"EAN 13", "123456789012", 1001},
      {"EAN 13", "12345678901234", 1003},
      {"EAN 13", "12345678901", 1004},
      {"EAN 13", "12345678901A3", 0},  // left as it is
      {"EAN 8", "12345670", 0},
      {"EAN 8", "12345671", 1005},
      {"EAN 8", "1234567", 1001},
      {"EAN 8", "123456789", 1006},
      {"EAN 8", "123456", 1007},
      {"UPC A", "036000291452", 0},  // the check digit of 03600029145 worked by hand: 2
      {"UPC A", "036000291453", 1001},
      {"Code 128", "ABC", 1001},
      {"", "", 1001},
  };
  for (const Satir& s : satirlar)
    EXPECT_EQ(numara_uyarisi(s.numara, s.format), s.uyari) << s.format << " " << s.numara;
}

// Each apostrophe is replaced one for one by a space, so the length is kept: two apostrophes give
// two spaces.
TEST(KesmeIsareti, BecomesABlank) {
  EXPECT_EQ(kesme_isaretsiz("O'NEIL"), "O NEIL");
  EXPECT_EQ(kesme_isaretsiz("''"), "  ");
}

// Matching folds İ, I, i and ı together in both the stored texts and the search. The search must
// also fall inside a single text: ilk holds five texts and son the texts from 4 on, and joining
// two neighbours does not make a match.
TEST(AramaEslesir, TurkishIAndFieldBoundaries) {
  struct Satir {
    QStringList ilk, son;
    const char* aranan;
    bool eslesir;
    const char* neden;
  };
  // Five empty texts, for rows where only the second list or the search matters.
  const QStringList bos5{"", "", "", "", ""};
  const Satir satirlar[] = {
      {{"", "İSTANBUL", "", "", ""}, {}, "istanbul", true, "i stands for İ"},
      {{"", "ISTANBUL", "", "", ""}, {}, "istanbul", true, "and for I"},
      {{"", "istanbul", "", "", ""}, {}, "istanbul", true, "stored lower case"},
      {{"", "ıstanbul", "", "", ""}, {}, "istanbul", true, "stored dotless"},
      {{"", "İstanbul", "", "", ""}, {}, "ISTANBUL", true, "I typed for İ without Turkish keys"},
      {{"", "ıı", "", "", ""}, {}, "ıI", true, "ı and I are the same letter"},
      {{"", "II", "", "", ""}, {}, "ıI", true, "either way"},
      {bos5, {"", "", "", "", "", "", "şeker"}, "ŞEK", true, "texts 4 to 10, Turkish letters"},
      {{"AB", "CD", "", "", ""}, {}, "BC", false, "no match across two fields"},
      {{"AB", "", "", "", ""}, {"CD", "", "", "", "", "", ""}, "BC", false, "nor across groups"},
      {{"C10001", "", "", "", "A"}, {}, "c100", true, "number, case-blind"},
      {bos5, {}, "", true, "empty search shows all"},
      {bos5, {}, "x", false, "no match"},
  };
  for (const Satir& s : satirlar)
    EXPECT_EQ(arama_eslesir(s.ilk, s.son, QString::fromUtf8(s.aranan)), s.eslesir) << s.neden;
}
