// Numbered series: the number format, padding and the generation into the catalogue.
#include "store/seri_numara.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include "ekleme_reddi.h"
#include "sahte_kart.h"
#include "store/errors.h"
#include "store_fixture.h"

// genel_bicim keeps at most 15 significant digits: 1234567890123456 has 16, so it rounds to
// 1.23456789012346E15; 1e15 also needs 16 digits, so it gets an exponent; 0.000001 switches to
// 1E-6 while 0.00001 stays plain.
TEST(SeriNumara, GeneralFormatWithFifteenDigits) {
  struct Satir {
    double deger;
    const char* metin;
  };
  const Satir satirlar[] = {
      {10001, "10001"},
      {-5, "-5"},
      {0, "0"},
      {-0.0, "0"},
      {1.5, "1.5"},
      {0.1, "0.1"},
      {0.00001, "0.00001"},
      {0.000001, "1E-6"},
      {123456789012345, "123456789012345"},
      {1e15, "1E15"},  // more than 15 digits: an exponent
      {1234567890123456, "1.23456789012346E15"},
  };
  for (const Satir& s : satirlar) EXPECT_EQ(genel_bicim(s.deger), s.metin) << s.metin;
}

// Number i is the start plus i times the step, padded to basamak digits and prefixed with "C":
// start "7", step 3, i=2 gives 13, so "C00013"; 2-7=-5 pads to "000-5"; a start longer than
// basamak is not cut, and " 9 " is trimmed.
TEST(SeriNumara, NumbersOfTheSeries) {
  struct Satir {
    const char* baslangic;
    int basamak, artis;
    QStringList numaralar;
  };
  const Satir satirlar[] = {
      {"10001", 5, 1, {"C10001", "C10002", "C10003"}},
      {"7", 5, 3, {"C00007", "C00010", "C00013"}},
      {"2", 5, -7, {"C00002", "C000-5", "C00-12"}},  // zeros go before the minus sign
      {"123456", 3, 1, {"C123456", "C123457", "C123458"}},
      {" 9 ", 2, 1, {"C09", "C10", "C11"}},
  };
  for (const Satir& s : satirlar) {
    SeriAyarlari a;
    a.baslangic = s.baslangic;
    a.basamak = s.basamak;
    a.artis = s.artis;
    QStringList numaralar;
    for (int i = 0; i < 3; ++i) numaralar << seri_numarasi(a, i);
    EXPECT_EQ(numaralar, s.numaralar) << s.baslangic;
  }
  // With onek cleared and sonek "-X", start "007" gives 7 padded to five digits, so "00007-X"; a
  // start that is not a number, "12a", throws DatabaseError.
  SeriAyarlari a;
  a.onek.clear();
  a.sonek = "-X";
  a.baslangic = "007";
  EXPECT_EQ(seri_numarasi(a, 0), "00007-X");
  EXPECT_EQ(seri_ilk_numarasi(a), "00007-X");
  a.baslangic = "12a";
  EXPECT_THROW(seri_numarasi(a, 0), DatabaseError);
}

namespace {

class SeriOlustur : public RulesFixture {
 protected:
  // Walks bar_bilgi from First to Eof, so it leaves the cursor at the end.
  QStringList alan(const char* ad) {
    QStringList l;
    Dataset& ds = data->bar_bilgi;
    for (ds.First(); !ds.Eof(); ds.Next()) l << ds.FieldByName(ad).AsString();
    return l;
  }
};

}  // namespace

// Defaults give 20 records from C10001; the progress callback runs once per record with a total of
// 20.
TEST_F(SeriOlustur, DefaultsMakeTwentyRecordsGroupedByTheFirstNumber) {
  SeriAyarlari a;
  // The apostrophe in "O'NEIL" is stored as a space, as the check on the last record shows.
  a.yazilar[0] = "O'NEIL";
  a.yazilar[9] = "on";
  QList<int> ilerleme;
  EXPECT_EQ(seri_olustur(*data, a,
                         [&](int yapilan, int toplam) {
                           EXPECT_EQ(toplam, 20);
                           ilerleme << yapilan;
                         }),
            20);
  EXPECT_EQ(ilerleme.size(), 20);
  EXPECT_EQ(ilerleme.last(), 20);

  const QStringList numaralar = alan("Numarasi");
  ASSERT_EQ(numaralar.size(), 20);
  EXPECT_EQ(numaralar.first(), "C10001");
  EXPECT_EQ(numaralar.last(), "C10020");
  // Every record of the series takes the first number as its Grubu.
  EXPECT_EQ(alan("Grubu"), QStringList(20, "C10001"));
  EXPECT_EQ(alan("Formati"), QStringList(20, "Code 128")) << "the new record's default";

  Dataset& b = data->bar_bilgi;
  b.Last();
  EXPECT_EQ(b.FieldByName("YAZI_METNI_1").AsString(), "O NEIL");
  EXPECT_EQ(b.FieldByName("YAZI_METNI_10").AsString(), "on");
  EXPECT_TRUE(b.FieldByName("YAZI_METNI_5").IsNull());
  EXPECT_EQ(b.FieldByName("BASKI_ADEDI").AsInteger(), 1);
  EXPECT_EQ(b.FieldByName("ALPHA3").AsString(), "Dizayn-1")
      << "the first save made the company's first design";
  EXPECT_EQ(data->bar_dzyn.RecordCount(), 1);
  EXPECT_EQ(data->bar_bilgi_arama.RecordCount(), 20) << "the other cursors see the series";
  EXPECT_FALSE(toplu_islem_suruyor);
}

TEST_F(SeriOlustur, GivenFormatGroupAndCountAndASingleRecord) {
  SeriAyarlari a;
  a.onek.clear();
  a.baslangic = "869000000001";
  a.basamak = 12;
  a.adet = 1;
  a.formati = "EAN 13";
  a.grubu = "B";
  a.baski_adedi = 3;
  EXPECT_EQ(seri_olustur(*data, a), 1);
  EXPECT_EQ(alan("Numarasi"), QStringList{"869000000001"});
  EXPECT_EQ(alan("Formati"), QStringList{"EAN 13"});
  EXPECT_EQ(alan("Grubu"), QStringList{"B"});
  EXPECT_EQ(alan("BASKI_ADEDI"), QStringList{"3"});
}

// The series takes its format from the g_ayar default, the same one a hand-made new record gets.
TEST_F(SeriOlustur, RecordsTakeTheSettingsDefaultFormatLikeANewRecord) {
  Dataset& g = data->g_ayar;
  g.Insert();
  g.FieldByName("DEFAULT_BAR_FORMAT").setAsString("EAN 8");
  g.Post();
  SeriAyarlari a;
  a.adet = 2;
  seri_olustur(*data, a);
  EXPECT_EQ(alan("Formati"), (QStringList{"EAN 8", "EAN 8"}));
  data->bar_bilgi.Insert();
  EXPECT_EQ(data->bar_bilgi.FieldByName("Formati").AsString(), "EAN 8");
  data->bar_bilgi.Cancel();
}

TEST_F(SeriOlustur, ABadStartWritesNothingAndAFailureKeepsWhatWasSaved) {
  SeriAyarlari a;
  a.baslangic = "on";
  // A start that is not a number fails before any record is written.
  EXPECT_THROW(seri_olustur(*data, a), DatabaseError);
  EXPECT_TRUE(alan("Numarasi").isEmpty());

  a.baslangic = "1";
  a.adet = 10;
  try {
    seri_olustur(*data, a, [](int yapilan, int) {
      // Throwing from the callback after record 5 makes a failure part-way through.
      if (yapilan == 5) throw DatabaseError("disk full");
    });
    ADD_FAILURE() << "the failure was reported as success";
  } catch (const SeriHatasi& e) {
    EXPECT_EQ(e.message(), "disk full");
    EXPECT_EQ(e.kaydedilen, 5);
    EXPECT_EQ(e.toplam, 10);
  }
  EXPECT_EQ(data->bar_bilgi.State(), DatasetState::Browse);
  EXPECT_FALSE(toplu_islem_suruyor);
  // A fresh cursor reads what is on disk.
  Dataset disk(DatasetId::bar_bilgi);
  disk.setDatabaseName(data->bar_bilgi.DatabaseName());
  disk.Open();
  // A separate cursor confirms that exactly the 5 reported records are on disk.
  EXPECT_EQ(disk.RecordCount(), 5);
}

namespace {

// Another program reading the catalogue holds its lock until it commits, so the series' last
// commit cannot happen: that must be an error, not a count of records that were never saved.
TEST_F(SeriOlustur, ACommitThatCannotHappenIsAnErrorNotASuccess) {
  const QString path = QDir(isyeri_klasoru("Veriler")).filePath("barbilgi.DB");
  {
    // BEGIN followed by a SELECT makes this reader hold a shared lock until its COMMIT, which
    // blocks the series' commit.
    QSqlDatabase okuyucu = QSqlDatabase::addDatabase("QSQLITE", "okuyucu");
    okuyucu.setDatabaseName(path);
    ASSERT_TRUE(okuyucu.open());
    QSqlQuery kilit(okuyucu);
    ASSERT_TRUE(kilit.exec("BEGIN"));
    ASSERT_TRUE(kilit.exec("SELECT count(*) FROM barbilgi") && kilit.next());

    SeriAyarlari a;
    a.adet = 5;
    try {
      seri_olustur(*data, a);
      ADD_FAILURE() << "a commit that did not happen was reported as success";
    } catch (const SeriHatasi& e) {
      EXPECT_TRUE(e.message().contains("locked")) << e.message();
      // Records rolled back by the failed commit must not be counted as saved.
      EXPECT_EQ(e.kaydedilen, 0) << "the rolled-back records are not counted as saved";
    }

    // The lock is released and the query finished before the connection is closed and, outside the
    // scope, removed.
    kilit.exec("COMMIT");
    kilit.finish();
    okuyucu.close();
  }
  QSqlDatabase::removeDatabase("okuyucu");
  data->bar_bilgi.Refresh();
  EXPECT_TRUE(alan("Numarasi").isEmpty()) << "nothing was saved, and nothing claimed it was";
}

// A write the table file refuses part-way (a trigger stands in for a full disk): the records
// before it are saved, and the error says how many those are, as a fresh cursor counts them.
TEST_F(SeriOlustur, AWriteRefusedPartWayReportsTheRecordsSavedBeforeIt) {
  struct Satir {
    int adet;
    const char* reddedilen;  // the number whose write fails
    int kaydedilen;          // worked out by hand: the records before it
  };
  // Rows are numbered from C10001, so C10005 has 4 records before it and C12501 has 2500; with
  // 3000 records the first group of 2000 is committed and the 500 written after it still count as
  // saved.
  const Satir satirlar[] = {
      {20, "C10001", 0},       // the very first record, which would make the first design
      {20, "C10005", 4},       // within the first group of writes
      {3000, "C12501", 2500},  // one group of 2000 committed, the next one pending
  };
  const QString path = QDir(isyeri_klasoru("Veriler")).filePath("barbilgi.DB");
  for (const Satir& s : satirlar) {
    SCOPED_TRACE(s.reddedilen);
    // Records saved by earlier rows stay in the table, so each row checks its count against the
    // count before it.
    const int onceki = data->bar_bilgi.RecordCount();
    // Makes the insert of that Numarasi fail with "disk dolu"; a failed assertion inside the
    // helper ends the test.
    eklemeyi_reddet(path, "barbilgi", "Numarasi", s.reddedilen, "disk dolu");
    if (HasFatalFailure()) return;

    SeriAyarlari a;
    a.adet = s.adet;
    try {
      seri_olustur(*data, a);
      ADD_FAILURE() << "the refused write was reported as success";
    } catch (const SeriHatasi& e) {
      EXPECT_TRUE(e.message().contains("disk dolu")) << e.message();
      EXPECT_EQ(e.kaydedilen, s.kaydedilen);
      EXPECT_EQ(e.toplam, s.adet);
    }
    EXPECT_EQ(data->bar_bilgi.State(), DatasetState::Browse);
    Dataset disk(DatasetId::bar_bilgi);
    disk.setDatabaseName(data->bar_bilgi.DatabaseName());
    disk.Open();
    // Both a new cursor and the data module's own list must hold the earlier records plus the
    // reported count.
    EXPECT_EQ(disk.RecordCount(), onceki + s.kaydedilen);
    EXPECT_EQ(data->bar_bilgi.RecordCount(), onceki + s.kaydedilen) << "the list sees them too";
  }
}

}  // namespace
