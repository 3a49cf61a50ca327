// kartelon server-init and kartelon migrate against a database of the test server.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "kartelon_cli.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "store/server.h"
#include "store/table_file.h"
#include "test_server.h"

namespace {

#define NEED_SERVER(srv)                                              \
  if ((srv).skipped()) GTEST_SKIP() << "KARTELON_TEST_PG is not set"; \
  ASSERT_TRUE((srv).ok())

// The records of one company of program folder `root`, as the program reads them (on the server
// when the folder works on one): "number|counter".
QStringList kayitlar(const QString& root, const QString& kodu) {
  TData data(root);
  QStringList l;
  Dataset full(DatasetId::bar_bilgi);
  full.setDatabaseName(isyeri_klasoru(kodu));
  full.Open();
  for (full.First(); !full.Eof(); full.Next())
    l << full.FieldByName("Numarasi").AsString() + "|" +
             full.FieldByName("AUTO_BARBILGI_NO").AsString();
  program_dizinini_ata({});
  return l;
}

// A second company "IKINCI" with `n` records, written straight into its folder.
void ikinci_isyeri(const QString& root, int n) {
  TData data(root);
  data.isyeri.setDatabaseName(veri_dizini());
  data.isyeri.Open();
  data.isyeri.BeforePost = nullptr;  // the company form's checks ask the user
  data.isyeri.Insert();
  data.isyeri.FieldByName("KODU").setAsString("IKINCI");
  data.isyeri.FieldByName("ADI").setAsString("İkinci İşyeri");
  data.isyeri.Post();
  data.isyeri_klasoru_olustur("IKINCI");
  Dataset ds(DatasetId::bar_bilgi2);
  ds.setDatabaseName(isyeri_klasoru("IKINCI"));
  ds.Open();
  for (int i = 1; i <= n; ++i) {
    ds.Insert();
    ds.FieldByName("Numarasi").setAsString(QStringLiteral("İK%1").arg(i));
    ds.Post();
  }
  data.isyeri.Close();
  program_dizinini_ata({});
}

int dosyadaki_kayitlar(const QString& yol) {
  auto f = TableFile::openFile(yol, "test");
  QSqlQuery q = f->prepare("SELECT count(*) FROM barbilgi", "test");
  TableFile::run(q, "test");
  return q.next() ? q.value(0).toInt() : -1;
}

}  // namespace

TEST(ServerVerbs, MigrateCopiesEveryCompanyAndTheFolderThenWorksOnTheServer) {
  TestServer srv;
  NEED_SERVER(srv);
  QTemporaryDir tmp;
  const QString root = tmp.path();
  ASSERT_EQ(runKartelon({"generate", "--root", root, "--count", "5", "--prefix", "A"}).code, 0);
  ikinci_isyeri(root, 3);
  const QStringList once = kayitlar(root, "Veriler");
  ASSERT_EQ(once.size(), 5);

  const CliRun m = runKartelon({"migrate", "--root", root, "--server", srv.address().text()});
  ASSERT_EQ(m.code, 0) << m.err.toStdString() << m.out.toStdString();
  for (const char* line : {"isyeri: 2 records", "Veriler/barbilgi: 5 records",
                           "Veriler/bardzyn: ", "IKINCI/barbilgi: 3 records"})
    EXPECT_TRUE(m.out.contains(line)) << line << "\n" << m.out.toStdString();

  // The folder now works on the server: the same records with the same counters, and new ones
  // continue after them there while the files keep what they held.
  EXPECT_EQ(kayitlar(root, "Veriler"), once);
  EXPECT_EQ(kayitlar(root, "IKINCI").size(), 3);
  ASSERT_EQ(runKartelon({"generate", "--root", root, "--count", "2", "--prefix", "B"}).code, 0);
  const QStringList sonra = kayitlar(root, "Veriler");
  ASSERT_EQ(sonra.size(), 7);
  EXPECT_EQ(sonra.last().section('|', 1).toInt(), 7);
  EXPECT_EQ(dosyadaki_kayitlar(QDir(root).filePath("DATA/Veriler/barbilgi.DB")), 5);
  EXPECT_EQ(srv.exec({"SELECT count(*) FROM \"isyeri_Veriler\".barbilgi"}).toInt(), 7);

  // A second copy into the same catalogue would double the companies.
  const CliRun again = runKartelon({"migrate", "--root", root, "--server", srv.address().text()});
  EXPECT_EQ(again.code, 1);
  EXPECT_TRUE(again.err.contains("already holds companies")) << again.err.toStdString();
}

// Records the server drops on the way (a trigger stands for any fault) make the run fail and say
// which table lost what.
TEST(ServerVerbs, MigrateFailsWhenTheCountsDiffer) {
  TestServer srv;
  NEED_SERVER(srv);
  QTemporaryDir tmp;
  const QString root = tmp.path();
  ASSERT_EQ(runKartelon({"generate", "--root", root, "--count", "3"}).code, 0);
  ikinci_isyeri(root, 0);
  ASSERT_EQ(runKartelon({"server-init", "--server", srv.address().text()}).code, 0);
  srv.exec(
      {"CREATE FUNCTION kartelon.skip() RETURNS trigger LANGUAGE plpgsql AS "
       "$$ BEGIN IF NEW.\"KODU\" = 'IKINCI' THEN RETURN NULL; END IF; RETURN NEW; END $$",
       "CREATE TRIGGER skip BEFORE INSERT ON kartelon.isyeri FOR EACH ROW EXECUTE FUNCTION "
       "kartelon.skip()"});
  const CliRun m = runKartelon({"migrate", "--root", root, "--server", srv.address().text()});
  EXPECT_EQ(m.code, 1);
  EXPECT_TRUE(m.err.contains("isyeri holds 2 records in the folder but 1 on the server"))
      << m.err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(QDir(root).filePath("DATA/server.ini")))
      << "the folder keeps working on its files";
}

TEST(ServerVerbs, ServerInitLaysOutAnEmptyCatalogueOnce) {
  TestServer srv;
  NEED_SERVER(srv);
  QTemporaryDir tmp;
  const QString root = tmp.filePath("istasyon");
  CliRun c = runKartelon({"server-init", "--server", srv.address().text(), "--root", root});
  ASSERT_EQ(c.code, 0) << c.err.toStdString();
  EXPECT_EQ(srv.exec({"SELECT count(*) FROM kartelon.isyeri"}).toInt(), 0);
  // A company made in the program is a schema on the server, not a copy of template files.
  {
    TData data(root);
    data.isyeri_klasoru_olustur("YENI");
    EXPECT_TRUE(companyDataExists("YENI"));
    EXPECT_FALSE(QFileInfo::exists(isyeri_klasoru("YENI")));
    program_dizinini_ata({});
  }
  EXPECT_EQ(srv.exec({"SELECT count(*) FROM information_schema.tables WHERE table_schema = "
                      "'isyeri_YENI'"})
                .toInt(),
            3);

  c = runKartelon({"server-init", "--server", srv.address().text()});
  EXPECT_EQ(c.code, 1);
  EXPECT_TRUE(c.err.contains("already holds a catalogue")) << c.err.toStdString();
}

TEST(ServerVerbs, BadServerAddressesAreRefused) {
  struct Case {
    QStringList args;
    const char* message;
  };
  const Case cases[] = {
      {{"server-init", "--server", "postgresql://u:secret@localhost/db"},
       "must not hold a password"},
      {{"server-init", "--server", "localhost"}, "is not a server address"},
      {{"server-init", "--server", "postgresql://localhost"}, "names no database"},
      {{"server-init"}, "--server is required"},
      {{"migrate", "--server", "postgresql://localhost/db"}, "--root is required"},
      {{"export", "--server"}, "--server needs a value"},
  };
  for (const Case& c : cases) {
    const CliRun r = runKartelon(c.args);
    EXPECT_EQ(r.code, 2) << c.args.join(' ').toStdString();
    EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
  }
}
