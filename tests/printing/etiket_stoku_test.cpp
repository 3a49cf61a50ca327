/*
 * Tests the label-stock catalogue from several sides. The shipped tab-separated file is read raw
 * and each row is checked against its paper, and chosen rows are compared with figures converted
 * from the templates by hand. A user file in a temporary directory shows that bad lines are
 * reported by their line number, good rows are added, and a row with a built-in brand and part
 * replaces that row. The search and the upper bounds on counts and sizes are also exercised.
 */
#include "printing/etiket_stoku.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// The shipped file read with nothing of the loader: every data line as its tab-separated fields.
std::vector<QStringList> sevk_satirlari() {
  // The path is joined at compile time from the source-directory macro, so the test reads the file
  // in the source tree.
  QFile f(QStringLiteral(KARTELON_SOURCE_DIR "/resources/stock/etiket_stoklari.tsv"));
  // EXPECT rather than ASSERT because gtest's ASSERT needs a void function; if opening fails,
  // readAll gives nothing, the list stays empty and the caller's size check fails instead.
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  std::vector<QStringList> out;
  // The empty piece after the final newline is dropped by the isEmpty test, and lines starting
  // with '#' are skipped.
  for (const QString& l : QString::fromUtf8(f.readAll()).split('\n'))
    if (!l.isEmpty() && !l.startsWith('#')) out.push_back(l.split('\t'));
  return out;
}

// Returns the first row with that brand and part, or null; the pointer points into the given
// vector and lives only as long as it does.
const EtiketStoku* bul(const std::vector<EtiketStoku>& l, const QString& marka,
                       const QString& parca) {
  for (const EtiketStoku& s : l)
    if (s.marka == marka && s.parca == parca) return &s;
  return nullptr;
}

}  // namespace

TEST(EtiketStoku, EveryShippedRowFitsItsPaperWithNonNegativeGaps) {
  // Paper sizes in hundredths of a millimetre (ISO 216; US Letter and Legal 8.5 x 11 and 14 in).
  const QMap<QString, QPair<int, int>> kagitlar{{"A4", {21000, 29700}},
                                                {"A3", {29700, 42000}},
                                                {"A5", {14800, 21000}},
                                                {"Letter", {21590, 27940}},
                                                {"Legal", {21590, 35560}}};
  const std::vector<QStringList> satirlar = sevk_satirlari();
  ASSERT_GT(satirlar.size(), 1000u);
  for (const QStringList& a : satirlar) {
    // Brand and part name the row in every failure message.
    const std::string ad = (a.value(0) + ' ' + a.value(1)).toStdString();
    ASSERT_EQ(a.size(), 15) << ad;
    std::vector<int> n;
    // Fields 5 to 15 hold eleven numbers in hundredths of a millimetre, or counts: paper width and
    // height, labels across and down, label width and height, left and top margins, gaps across
    // and down, and corner radius.
    for (int i = 4; i < 15; ++i) {
      bool ok = false;
      n.push_back(a[i].toInt(&ok));
      ASSERT_TRUE(ok) << ad << " field " << i + 1;
    }
    const int pw = n[0], ph = n[1], across = n[2], down = n[3], w = n[4], h = n[5], left = n[6],
              top = n[7], gx = n[8], gy = n[9], r = n[10];
    EXPECT_GE(across, 1) << ad;
    EXPECT_GE(down, 1) << ad;
    EXPECT_GT(w, 0) << ad;
    EXPECT_GT(h, 0) << ad;
    EXPECT_GE(left, 0) << ad;
    EXPECT_GE(top, 0) << ad;
    EXPECT_GE(gx, 0) << ad;
    EXPECT_GE(gy, 0) << ad;
    EXPECT_GE(r, 0) << ad;
    // There are across − 1 gaps between the labels. For example, with 4 labels of 4800, a left
    // margin of 300 and gaps of 200, the row takes 300 + 19200 + 600 = 20100, which fits in 21000.
    EXPECT_LE(left + across * w + (across - 1) * gx, pw) << ad;
    EXPECT_LE(top + down * h + (down - 1) * gy, ph) << ad;
    // A Custom paper may have any size; a named paper must match the table exactly.
    if (a[3] != "Custom") {
      ASSERT_TRUE(kagitlar.contains(a[3])) << ad << " paper " << a[3].toStdString();
      EXPECT_EQ(pw, kagitlar[a[3]].first) << ad;
      EXPECT_EQ(ph, kagitlar[a[3]].second) << ad;
    }
  }
  // The loader keeps every shipped row.
  EXPECT_EQ(yerlesik_stoklar().size(), satirlar.size());
}

TEST(EtiketStoku, ConvertedRowsMatchTheTemplatesWorkedByHand) {
  // From the templates: Avery 7160 is 181.4 x 108 pt labels, 3 x 7, x0 21.2 pt, y0 43.9 pt,
  // dx 187.2 pt, round 5 pt; L7160 is its equivalent. Avery 5160 is 2.625 x 1 in, 3 x 10,
  // x0 0.15625 in, y0 0.5 in, dx 2.78125 in, round 0.0625 in. 1 pt = 25.4/72 mm.
  struct Satir {
    const char* marka;
    const char* parca;
    const char* kagit;
    int yatayda, dikeyde, en, boy, sol, ust, araX, araY, kose;
  } satirlar[] = {
      {"Avery", "7160", "A4", 3, 7, 6399, 3810, 748, 1549, 6604 - 6399, 0, 176},
      {"Avery", "L7160", "A4", 3, 7, 6399, 3810, 748, 1549, 6604 - 6399, 0, 176},
      {"Avery", "5160", "Letter", 3, 10, 6668, 2540, 397, 1270, 7064 - 6668, 0, 159},
  };
  // Worked example: 181.4 pt × 25.4 / 72 = 63.99 mm, which gives 6399. The pitch of 187.2 pt is
  // 66.04 mm, so the gap across is 6604 − 6399 = 205. A 5 pt corner is 1.76 mm, which gives 176.
  for (const Satir& s : satirlar) {
    const EtiketStoku* e = bul(yerlesik_stoklar(), s.marka, s.parca);
    ASSERT_NE(e, nullptr) << s.parca;
    EXPECT_EQ(e->kagit, s.kagit) << s.parca;
    EXPECT_EQ(e->yatayda, s.yatayda) << s.parca;
    EXPECT_EQ(e->dikeyde, s.dikeyde) << s.parca;
    EXPECT_EQ(e->etiketEni, s.en) << s.parca;
    EXPECT_EQ(e->etiketBoyu, s.boy) << s.parca;
    EXPECT_EQ(e->solKenar, s.sol) << s.parca;
    EXPECT_EQ(e->ustKenar, s.ust) << s.parca;
    EXPECT_EQ(e->araYatay, s.araX) << s.parca;
    EXPECT_EQ(e->araDikey, s.araY) << s.parca;
    EXPECT_EQ(e->koseYaricapi, s.kose) << s.parca;
  }
}

TEST(EtiketStoku, UserFileSkipsMalformedLinesByNumberAndReplacesBuiltInParts) {
  QTemporaryDir kok;
  QFile f(kullanici_stok_dosyasi(kok.path()));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The numbers in the trailing comments count every line from 1, blank and comment lines
  // included. A reported problem must carry these numbers.
  const char* metin =
      "# my own sheets\n"  // 1
      "\n"                 // 2
      "Kendi\tRAF-40\tRaf etiketi\tA4\t21000\t29700\t4\t10\t4800\t2500\t300\t500\t200\t300\t0\n"  // 3
      "Kendi\tKISA\tToo few\tA4\t21000\t29700\t4\t10\t4800\n"                                // 4
      "Kendi\tHARF\tNot a number\tA4\t21000\t29700\t4\tcok\t4800\t2500\t0\t0\t0\t0\t0\n"     // 5
      "Kendi\tEKSI\tNegative gap\tA4\t21000\t29700\t2\t2\t4800\t2500\t0\t0\t-100\t0\t0\n"    // 6
      "Kendi\tTASAN\tOver the edge\tA4\t21000\t29700\t4\t1\t5000\t2500\t1001\t0\t0\t0\t0\n"  // 7
      "Kendi\tA4YANLIS\tWrong A4\tA4\t21000\t30000\t1\t1\t5000\t2500\t0\t0\t0\t0\t0\n"       // 8
      "Kendi\tRULO\tRoll, Windows line "
      "end\tCustom\t10000\t5000\t1\t1\t10000\t5000\t0\t0\t0\t0\t200\r\n"                     // 9
      "Avery\tL7160\tMy L7160\tA4\t21000\t29700\t3\t7\t6350\t3810\t720\t1510\t250\t0\t0\n";  // 10
  f.write(metin);
  f.close();

  const StokListesi l = etiket_stoklari(kok.path());
  std::vector<std::pair<int, QString>> sorunlar;
  for (const StokSorunu& s : l.sorunlar) {
    EXPECT_EQ(s.dosya, kullanici_stok_dosyasi(kok.path()));
    sorunlar.push_back({s.satir, s.neden});
  }
  ASSERT_EQ(sorunlar.size(), 5u);
  EXPECT_EQ(sorunlar[0].first, 4);
  EXPECT_TRUE(sorunlar[0].second.contains("9 fields")) << sorunlar[0].second.toStdString();
  EXPECT_EQ(sorunlar[1].first, 5);
  EXPECT_TRUE(sorunlar[1].second.contains("'cok'"));
  EXPECT_EQ(sorunlar[2].first, 6);
  EXPECT_TRUE(sorunlar[2].second.contains("gaps"));
  EXPECT_EQ(sorunlar[3].first, 7);  // 10.01 + 4 x 50 = 210.01 mm on a 210 mm paper
  EXPECT_TRUE(sorunlar[3].second.contains("210.01"));
  EXPECT_EQ(sorunlar[4].first, 8);
  // The reason quotes the named paper's size in millimetres.
  EXPECT_TRUE(sorunlar[4].second.contains("paper A4 is 210 x 297 mm"));

  EXPECT_EQ(l.stoklar.size(), yerlesik_stoklar().size() + 2);  // L7160 replaced, two new
  const EtiketStoku* raf = bul(l.stoklar, "Kendi", "RAF-40");
  ASSERT_NE(raf, nullptr);
  EXPECT_TRUE(raf->kullanicinin);
  EXPECT_EQ(raf->araDikey, 300);
  const EtiketStoku* rulo = bul(l.stoklar, "Kendi", "RULO");
  ASSERT_NE(rulo, nullptr);
  // The CRLF line end does not spoil the last field: 200 is still read.
  EXPECT_EQ(rulo->koseYaricapi, 200);
  const EtiketStoku* l7160 = bul(l.stoklar, "Avery", "L7160");
  ASSERT_NE(l7160, nullptr);
  // The matching brand and part replaced the built-in row instead of adding a second one, which is
  // why the count grows by two rather than three.
  EXPECT_EQ(l7160->aciklama, "My L7160");
  EXPECT_EQ(l7160->etiketEni, 6350);
}

TEST(EtiketStoku, MissingUserFileAddsNothingAndSearchNeedsEveryWord) {
  QTemporaryDir kok;
  const StokListesi l = etiket_stoklari(kok.path());
  // An absent user file is not a problem; only the built-in rows are listed.
  EXPECT_TRUE(l.sorunlar.empty());
  EXPECT_EQ(l.stoklar.size(), yerlesik_stoklar().size());
  struct Durum {
    const char* metin;
    const char* icermeli;  // a part that must be among the results ("" = no results)
  } durumlar[] = {{"avery l7160", "L7160"},    {"L7160 AVERY", "L7160"},
                  {"  avery   5160 ", "5160"}, {"avery 5160 letter", "5160"},
                  {"avery 5160 a3", ""},       {"yokboyle", ""}};
  for (const Durum& d : durumlar) {
    const auto bulunan = stok_ara(l.stoklar, d.metin);
    // Search ignores case, word order and extra spaces. Each word must match, so a paper that the
    // sheet does not use (A3 for a Letter sheet) leaves no results.
    if (*d.icermeli == 0) {
      EXPECT_TRUE(bulunan.empty()) << d.metin;
      continue;
    }
    EXPECT_TRUE(std::any_of(bulunan.begin(), bulunan.end(), [&](const EtiketStoku* s) {
      return s->parca == d.icermeli;
    })) << d.metin;
  }
  // An empty query matches every row.
  EXPECT_EQ(stok_ara(l.stoklar, "").size(), l.stoklar.size());
}

// Numbers no sheet has are refused by their line before any sum is formed from them (two billion
// labels across once overflowed the width check and reached the sheet builder).
TEST(EtiketStoku, RowsBeyondAnySheetAreRefusedByLine) {
  const StokListesi l = stoklari_cozumle(
      "Kendi\tCOK\tToo many\tCustom\t21000\t29700\t2147483647\t1\t1\t1\t0\t0\t0\t0\t0\n"
      "Kendi\tGENIS\tToo wide\tCustom\t2000000000\t29700\t1\t1\t2000000000\t1\t0\t0\t0\t0\t0\n"
      "Kendi\tSINIR\tAt the "
      "bounds\tCustom\t1000000\t1000000\t200\t200\t5000\t5000\t0\t0\t0\t0\t0\n",
      QStringLiteral("kendi.tsv"), true);
  // COK fails the 200-label limit and GENIS fails the 10000 mm limit (2000000000 hundredths).
  // SINIR sits exactly at both limits and is kept, so both limits are inclusive.
  ASSERT_EQ(l.sorunlar.size(), 2u);
  EXPECT_EQ(l.sorunlar[0].satir, 1);
  EXPECT_EQ(l.sorunlar[0].neden, "labels across and down must be at most 200");
  EXPECT_EQ(l.sorunlar[1].satir, 2);
  EXPECT_EQ(l.sorunlar[1].neden, "sizes, margins and gaps must be at most 10000 mm");
  ASSERT_EQ(l.stoklar.size(), 1u);
  EXPECT_EQ(l.stoklar[0].parca, "SINIR");
}
