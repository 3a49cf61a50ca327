// A backup of a catalogue on the server is the same folder of table files as a backup of a data
// folder: the program folder's own tables and, from the server, the companies and every company's
// tables. Restored into a program folder without a server, it is the catalogue on one machine.
#include "store/geri_yukleme.h"
#include "store/server.h"
#include "test_server.h"
#include "yedek_fixture.h"

class ServerBackupTest : public YedekFixture {
 protected:
  void SetUp() override {
    if (!server.begin()) GTEST_SKIP() << TestServer::skipReason;
    ASSERT_TRUE(server.ok());
    YedekFixture::SetUp();
  }
  void TearDown() override {
    YedekFixture::TearDown();
    server.end();
  }
  ServerCatalogue server;
};

TEST_F(ServerBackupTest, BackupHoldsTheServersTablesAndRestoresOnOneMachine) {
  isyerleri_kur({"Veriler", "ABC"});
  ayar("TUMUNUYEDEKLE", true);
  kayit_ekle("8690000000001", "Çay");
  kayit_ekle("8690000000002", "Şeker");
  data->bar_bilgi.First();
  data->bar_bilgi.Edit();
  data->bar_bilgi.FieldByName("Grubu").setAsString("B");
  data->bar_bilgi.Post();

  const YedekSonucu s = yedekle(*data, veri_dizini(), hedef);
  ASSERT_TRUE(s.tamam()) << s.hata.toStdString();
  const QString yedek = yedek_klasoru_adi();
  for (const char* f : {"isyeri.DB", "aktif.db", "g_ayar.DB", "Veriler/barbilgi.DB",
                        "Veriler/bardzyn.DB", "Veriler/bardzyn_dty.DB", "ABC/barbilgi.DB"})
    EXPECT_TRUE(QFileInfo(yedek + "/" + f).isFile()) << f;
  // The records as a data folder keeps them: counters, texts, logical 0/1 and the record version.
  const QStringList kayitlar = tablo_dokumu(yedek + "/Veriler/barbilgi.DB");
  ASSERT_EQ(kayitlar.size(), 2);
  EXPECT_TRUE(kayitlar[0].startsWith("barbilgi|1|8690000000001|Code 128|Çay|")) << kayitlar[0];
  EXPECT_TRUE(kayitlar[0].endsWith("|1")) << "edited once: version 1; " << kayitlar[0];
  EXPECT_TRUE(kayitlar[1].endsWith("|∅"))
      << "never edited: no version yet (reads as 0); " << kayitlar[1];
  const QStringList isyerleri = tablo_dokumu(yedek + "/isyeri.DB");
  ASSERT_EQ(isyerleri.size(), 2);
  EXPECT_TRUE(isyerleri[1].startsWith("isyeri|2|ABC|ABC A.Ş.|")) << isyerleri[1];

  // Taken home: a program folder of its own, no server.
  data->tablolari_kapat();
  setCatalogueServer(std::nullopt);
  QTemporaryDir ev;
  layOutProgramFolder(ev.path());
  GeriYuklemeIstegi istek;
  istek.yedek = yedek;
  istek.veri_dizini = ev.path() + "/DATA";
  istek.ayirma_yeri = ev.path() + "/backups";
  const GeriYuklemeRaporu r = geri_yukle(istek);
  EXPECT_TRUE(r.ortak_tablolar);
  EXPECT_EQ(r.isyerleri, QStringList({"ABC", "Veriler"}));
  Dataset b(DatasetId::bar_bilgi);
  b.setDatabaseName(ev.path() + "/DATA/Veriler");
  b.Open();
  ASSERT_EQ(b.RecordCount(), 2);
  EXPECT_EQ(b.FieldByName("YAZI_METNI_1").AsString(), "Çay");
  EXPECT_EQ(b.FieldByName("Grubu").AsString(), "B");
  EXPECT_EQ(b.FieldByName("SECILDI").AsBoolean(), false);
  setCatalogueServer(server->address());
}
