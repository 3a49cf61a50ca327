// Numbers a series or an import would add a second time are found before anything is written:
// those the catalogue holds, and repeats inside the batch; a series can leave them out.
#include "store/tekrar_denetimi.h"

#include "store/seri_numara.h"
#include "store/toplu_ekleme.h"
#include "store_fixture.h"

namespace {

class TekrarTest : public BackendFixture {
 protected:
  void SetUp() override {
    BackendFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    openCompany();
    // The catalogue is seeded with C10001, C10003, lower-case c10004 and X. Refresh makes the
    // dataset show the rows written by TopluEkleyici.
    TopluEkleyici e(data->bar_bilgi, {"Numarasi"});
    for (const char* n : {"C10001", "C10003", "c10004", "X"}) e.ekle({QString::fromUtf8(n)});
    e.bitir();
    data->bar_bilgi.Refresh();
  }
  QStringList numaralar() {
    QStringList l;
    Dataset& ds = data->bar_bilgi;
    // Reads Numarasi for every record by row index, without moving the dataset's cursor.
    for (int i = 0; i < ds.RecordCount(); ++i) l << ds.ValueAt(i, "Numarasi").toString();
    return l;
  }
};

}  // namespace

// Runs every TEST_P of TekrarTest once per storage backend.
KARTELON_ON_BOTH_BACKENDS(TekrarTest);

TEST_P(TekrarTest, FindsNumbersOfTheCatalogueAndRepeatsOfTheBatch) {
  struct Durum {
    QStringList toplu;
    int katalogda, listede;
    QStringList ilkler;
    const char* neden;
  };
  const Durum durumlar[] = {
      {{"C10001", "C10002", "C10003"}, 2, 0, {"C10001", "C10003"}, "two already there"},
      {{"C10004", "c10003"}, 0, 0, {}, "numbers compare exactly, case included"},
      {{"A", "B", "A", "A"}, 0, 2, {"A", "A"}, "repeats inside the batch"},
      {{"X", "X", ""}, 1, 1, {"X", "X"}, "both, and an empty number is no repeat"},
      {{"1", "2", "3", "4", "5", "6", "6", "6", "6", "6", "6", "6"},
       0,
       6,
       {"6", "6", "6", "6", "6"},
       "at most five named"},
  };
  for (const Durum& d : durumlar) {
    const TekrarRaporu r = tekrarlari_bul(*data, d.toplu);
    EXPECT_EQ(r.katalogda, d.katalogda) << d.neden;
    EXPECT_EQ(r.listede, d.listede) << d.neden;
    EXPECT_EQ(r.ilkler, d.ilkler) << d.neden;
    // tekrar has one entry per batch number. In the last case, 6 appears seven times: the first is
    // new, the other six are repeats, but ilkler names only five of them.
    EXPECT_EQ(r.tekrar.size(), size_t(d.toplu.size())) << d.neden;
  }
  // Many numbers: asked in several statements, all found.
  QStringList cok;
  for (int i = 0; i < 1000; ++i) cok << QStringLiteral("N%1").arg(i);
  cok << "C10003";
  // 1001 numbers with C10003 last: the catalogue lookup is split into several statements and still
  // finds the one existing number.
  EXPECT_EQ(tekrarlari_bul(*data, cok).katalogda, 1);
}

TEST_P(TekrarTest, ASeriesRunAgainLeavesOutItsRepeats) {
  SeriAyarlari a;  // C10001 ... C10020
  // Of C10001 to C10020, only C10001 and C10003 are in the catalogue; c10004 differs by case.
  const TekrarRaporu r = tekrarlari_bul(*data, seri_numaralari(a));
  ASSERT_EQ(r.katalogda, 2);
  // Passing r.tekrar leaves out the two existing numbers, so 18 are written and the catalogue
  // holds 4 + 18 records. Asking again then finds all 20.
  EXPECT_EQ(seri_olustur(*data, a, {}, {}, r.tekrar), 18);
  const QStringList l = numaralar();
  EXPECT_EQ(l.count("C10001"), 1);
  EXPECT_EQ(l.count("C10003"), 1);
  EXPECT_EQ(l.count("C10002"), 1);
  EXPECT_EQ(l.size(), 4 + 18);
  EXPECT_EQ(tekrarlari_bul(*data, seri_numaralari(a)).katalogda, 20) << "run again: all 20";
}
