// kartelon generate: a series into a fresh program folder, and refused input that writes nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "ekleme_reddi.h"
#include "kartelon_cli.h"
#include "store/datam.h"
#include "store/dizinler.h"

namespace {

CliRun calistir(const QStringList& args) {
  // Every call runs the generate verb, with the given arguments after it.
  return runKartelon(QStringList{"generate"} + args);
}

// Number, group and format of every record of the active company.
QStringList kayitlar(const QString& root) {
  // Opens the program folder's data directly, without the program, and reads each barcode record
  // in table order.
  TData data(root);
  data.aktif.setDatabaseName(veri_dizini());
  data.aktif.Open();
  data.tablolari_ac();
  QStringList l;
  Dataset& ds = data.bar_bilgi;
  // Each record becomes number|group|format|copies|second text, for example "C10001|C10001|Code
  // 128|1|".
  for (ds.First(); !ds.Eof(); ds.Next())
    l << ds.FieldByName("Numarasi").AsString() + "|" + ds.FieldByName("Grubu").AsString() + "|" +
             ds.FieldByName("Formati").AsString() + "|" + ds.FieldByName("BASKI_ADEDI").AsString() +
             "|" + ds.FieldByName("YAZI_METNI_2").AsString();
  program_dizinini_ata({});
  return l;
}

}  // namespace

TEST(GenerateVerb, DefaultsIntoAFreshFolderThenASecondSeries) {
  QTemporaryDir tmp;
  const QString root = tmp.filePath("yeni");
  CliRun c = calistir({"--root", root});
  ASSERT_EQ(c.code, 0) << c.err.toStdString();
  // With no options the run adds 20 records numbered C10001 to C10020. All of them share the first
  // number as their group, use Code 128 and have one copy.
  EXPECT_TRUE(c.out.contains("Added 20 barcode records")) << c.out.toStdString();
  QStringList l = kayitlar(root);
  ASSERT_EQ(l.size(), 20);
  EXPECT_EQ(l.first(), "C10001|C10001|Code 128|1|");
  EXPECT_EQ(l.last(), "C10020|C10001|Code 128|1|");

  // With an empty prefix, start 2 and increment -7, the numbers are 2 and then -5. Both are padded
  // to five characters as "00002" and "000-5".
  c = calistir({"--root", root, "--count", "2", "--prefix", "", "--start", "2", "--increment", "-7",
                "--format", "EAN 8", "--copies", "4", "--group", "Z", "--text2", "Çay"});
  ASSERT_EQ(c.code, 0) << c.err.toStdString();
  l = kayitlar(root);
  ASSERT_EQ(l.size(), 22);
  EXPECT_EQ(l.mid(20), (QStringList{"00002|Z|EAN 8|4|Çay", "000-5|Z|EAN 8|4|Çay"}));
}

// A write the catalogue refuses part-way: a failed run that says how many records it saved.
TEST(GenerateVerb, ASeriesCutOffByAnErrorSaysHowManyRecordsWereSaved) {
  QTemporaryDir tmp;
  const QString root = tmp.path();
  // This first series leaves two records in the folder before the refusal is set up.
  ASSERT_EQ(calistir({"--root", root, "--count", "2", "--prefix", "A"}).code, 0);
  // Writing the number C10005 is made to fail with the message "disk dolu". The default series
  // then stores C10001 to C10004 and stops.
  eklemeyi_reddet(QDir(root).filePath("DATA/Veriler/barbilgi.DB"), "barbilgi", "Numarasi", "C10005",
                  "disk dolu");
  const CliRun c = calistir({"--root", root});
  EXPECT_EQ(c.code, 1);
  EXPECT_TRUE(c.err.contains("disk dolu; 4 of the 20 records were saved before it"))
      << c.err.toStdString();
  EXPECT_FALSE(c.out.contains("Added")) << c.out.toStdString();
  // The two earlier records plus the four saved before the failure give 6.
  EXPECT_EQ(kayitlar(root).size(), 6);
}

TEST(GenerateVerb, RefusedInputWritesNothing) {
  QTemporaryDir tmp;
  const QString root = tmp.filePath("bos");
  struct Satir {
    QStringList args;
    const char* mesaj;
  };
  // Every row must exit 2, and none of them may create the root folder, which is checked after the
  // loop.
  const Satir satirlar[] = {
      {{"--start", "12a"}, "--start must be a number, not '12a'"},
      {{"--format", "MaxiCode"}, "--format must be one of"},
      {{"--count", "0"}, "--count must be a whole number from 1 to 1000000"},
      {{"--count", "1000001"}, "--count must be a whole number from 1 to 1000000"},
      {{"--increment", "x"}, "--increment must be a whole number"},
      {{"--text11", "a"}, "unknown option '--text11'"},
      {{"--count"}, "--count needs a value"},
  };
  for (const Satir& s : satirlar) {
    const CliRun c = calistir(QStringList{"--root", root} + s.args);
    EXPECT_EQ(c.code, 2) << s.mesaj;
    EXPECT_TRUE(c.err.contains(s.mesaj)) << c.err.toStdString();
  }
  EXPECT_FALSE(QDir(root).exists());
  // With --root left out, the run is refused as a usage error.
  const CliRun c = calistir({"--count", "3"});
  EXPECT_EQ(c.code, 2);
  EXPECT_TRUE(c.err.contains("--root is required"));
}

// A series run again would repeat every number: refused by default, naming them; skipped or
// added when asked.
TEST(GenerateVerb, RepeatedNumbersAreRefusedSkippedOrAdded) {
  QTemporaryDir tmp;
  const QString root = tmp.filePath("kok");
  ASSERT_EQ(calistir({"--root", root, "--count", "3"}).code, 0);
  // Three of the four numbers, C10001 to C10003, already exist. The default mode refuses them all
  // and adds nothing.
  CliRun c = calistir({"--root", root, "--count", "4"});
  EXPECT_EQ(c.code, 1);
  EXPECT_TRUE(
      c.err.contains("nothing added: 3 of the numbers already exist in the catalogue "
                     "(C10001, C10002, C10003)"))
      << c.err.toStdString();
  EXPECT_EQ(kayitlar(root).size(), 3);

  // In skip mode only C10004 is new, so one record is added and the three existing numbers are
  // reported as skipped.
  c = calistir({"--root", root, "--count", "4", "--duplicates", "skip"});
  ASSERT_EQ(c.code, 0) << c.err.toStdString();
  EXPECT_TRUE(c.out.contains("Added 1 barcode records")) << c.out.toStdString();
  EXPECT_TRUE(c.out.contains("Skipped 3 numbers")) << c.out.toStdString();
  EXPECT_EQ(kayitlar(root).size(), 4);

  // Add mode writes C10001 and C10002 again as extra records, bringing the count from 4 to 6.
  c = calistir({"--root", root, "--count", "2", "--duplicates", "add"});
  ASSERT_EQ(c.code, 0) << c.err.toStdString();
  EXPECT_EQ(kayitlar(root).size(), 6);
  c = calistir({"--root", root, "--duplicates", "maybe"});
  EXPECT_EQ(c.code, 2);
  EXPECT_TRUE(c.err.contains("--duplicates must be add, skip or refuse")) << c.err.toStdString();
}
