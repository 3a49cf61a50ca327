// Restore: a round trip equal record for record, one company alone, undo, refusals that leave the
// data as it was, a kill at every step and at random moments, and backups taken while another
// process writes.
#include "store/geri_yukleme.h"

#include <QFile>
#include <QRandomGenerator>
#include <QThread>
#include <cstdio>
#include <map>

#include "child_mode.h"
#include "child_process.h"
#include "store/schema.h"
#include "store/tablo_kopyasi.h"
#include "yedek_fixture.h"

namespace {

using Dokum = std::map<QString, QStringList>;

// Every table file of a data or backup folder (shared tables and the given companies), row by row.
Dokum dokum(const QString& kok, const QStringList& isyerleri = {"ABC", "Veriler"}) {
  Dokum d;
  for (const TableDef& t : tables()) {
    if (t.shared) {
      if (QFileInfo::exists(kok + "/" + t.fileName))
        d[t.fileName] = tablo_dokumu(kok + "/" + t.fileName);
      continue;
    }
    for (const QString& kodu : isyerleri) {
      const QString goreli = kodu + "/" + t.fileName;
      if (QFileInfo::exists(kok + "/" + goreli)) d[goreli] = tablo_dokumu(kok + "/" + goreli);
    }
  }
  return d;
}

void klasoru_kopyala(const QString& kaynak, const QString& hedef) {
  QDir().mkpath(hedef);
  for (const QString& ad : QDir(kaynak).entryList(QDir::Files | QDir::Hidden))
    QFile::copy(kaynak + "/" + ad, hedef + "/" + ad);
  for (const QString& ad : QDir(kaynak).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
    klasoru_kopyala(kaynak + "/" + ad, hedef + "/" + ad);
}

const char* kokDegiskeni = "KARTELON_RESTORE_CHILD_ROOT";
const char* yedekDegiskeni = "KARTELON_RESTORE_CHILD_BACKUP";
const char* adimDegiskeni = "KARTELON_RESTORE_CHILD_STEP";  // "<step>:<n>", or empty: no stop

}  // namespace

class GeriYuklemeTest : public YedekFixture {
 protected:
  // The backup holds state B (three records, company "ABC" named "ABC A.Ş."); the data folder
  // then moves on to state A (a record more, one less, one changed, the company renamed, the
  // stamp of the backup).
  void iki_durum_kur() {
    isyerleri_kur({"Veriler", "ABC"});
    ayar("TUMUNUYEDEKLE", true);
    kayit_ekle("869000000001", "Çay");
    kayit_ekle("869000000002", "Şeker");
    kayit_ekle("869000000003", "Un");
    B = dokum(veri_dizini());
    const YedekSonucu s = yedekle(*data, veri_dizini(), hedef);
    ASSERT_TRUE(s.tamam()) << s.hata;
    yedek = s.klasor;

    kayit_ekle("869000000004", "Tuz");
    data->bar_bilgi.First();
    sp.answers = {PromptButton::Yes};  // "Kaydı Silmek İstediğinizden Emin Misiniz?"
    data->bar_bilgi.Delete();
    data->bar_bilgi.Edit();
    data->bar_bilgi.FieldByName("YAZI_METNI_1").setAsString("Toz Şeker");
    data->bar_bilgi.Post();
    data->isyeri.Locate("KODU", "ABC");
    data->isyeri.Edit();
    data->isyeri.FieldByName("ADI").setAsString("Yeni Ad");
    data->isyeri.Post();
    A = dokum(veri_dizini());
    ASSERT_NE(A, B);
  }

  GeriYuklemeIstegi istek(const QString& klasor, const QString& isyeri = {}) const {
    return {klasor, veri_dizini(), root + "/backups", isyeri, {}};
  }

  QStringList ayrilanlar() const {
    return QDir(root + "/backups").entryList({"geri_yukleme_oncesi_*"}, QDir::Dirs);
  }

  QString yedek;
  Dokum A, B;
};

TEST_F(GeriYuklemeTest, RoundTripGivesBackEveryRecordAndKeepsThePreviousDataForUndo) {
  iki_durum_kur();
  const GeriYuklemeRaporu r = geri_yukle(*data, istek(yedek));

  EXPECT_EQ(dokum(veri_dizini()), B);
  // The data module's tables were opened again on the restored files.
  ASSERT_TRUE(data->bar_bilgi.Active());
  EXPECT_EQ(data->bar_bilgi.RecordCount(), 3);
  EXPECT_EQ(data->bar_bilgi.FieldByName("YAZI_METNI_1").AsString(), "Çay");
  EXPECT_TRUE(data->isyeri.Locate("ADI", "ABC A.Ş."));

  EXPECT_TRUE(r.ortak_tablolar);
  EXPECT_EQ(r.isyerleri, QStringList({"ABC", "Veriler"}));
  EXPECT_EQ(r.yedek_tarihi.date(), QDate(2026, 12, 11));
  EXPECT_TRUE(r.sadece_gun);
  EXPECT_EQ(yedek_tarihi_metni(r.yedek_tarihi, r.sadece_gun), "11.12.2026");
  const QString ozet = geri_yukleme_ozeti(r);
  EXPECT_TRUE(ozet.contains(
      "Tüm veriler: ortak tablolar (işyerleri, aktif işyeri, genel ayarlar) ve 2 işyeri (ABC, "
      "Veriler)"))
      << ozet;
  EXPECT_TRUE(ozet.contains("Yedeğin tarihi: 11.12.2026")) << ozet;
  EXPECT_TRUE(ozet.contains(QDir::toNativeSeparators(r.ayrilan_klasor))) << ozet;

  // The previous files were kept aside as a backup folder of their own...
  ASSERT_EQ(ayrilanlar().size(), 1);
  EXPECT_EQ(r.ayrilan_klasor, root + "/backups/" + ayrilanlar().front());
  EXPECT_EQ(dokum(r.ayrilan_klasor), A);
  EXPECT_FALSE(QFileInfo::exists(veri_dizini() + "/.geri_yukleme"));

  // ...so restoring that folder undoes the restore.
  geri_yukle(*data, istek(r.ayrilan_klasor));
  EXPECT_EQ(dokum(veri_dizini()), A);
  EXPECT_EQ(data->bar_bilgi.RecordCount(), 3);
  EXPECT_TRUE(data->isyeri.Locate("ADI", "Yeni Ad"));
}

TEST_F(GeriYuklemeTest, OneCompanyAloneLeavesTheSharedTablesAndOtherCompanies) {
  iki_durum_kur();
  data->isyeri.Locate("KODU", "ABC");
  data->aktif_isyerini_yaz();
  data->tablolari_ac();  // working in ABC; Veriler is restored behind it
  const GeriYuklemeRaporu r = geri_yukle(*data, istek(yedek, "Veriler"));

  Dokum beklenen = A;
  for (const char* t : {"Veriler/barbilgi.DB", "Veriler/bardzyn.DB", "Veriler/bardzyn_dty.DB"})
    beklenen[t] = B[t];
  beklenen["aktif.db"] = dokum(veri_dizini())["aktif.db"];  // ABC became active above
  EXPECT_EQ(dokum(veri_dizini()), beklenen);
  EXPECT_FALSE(r.ortak_tablolar);
  EXPECT_EQ(r.isyerleri, QStringList{"Veriler"});
  EXPECT_EQ(dosya_listesi(r.ayrilan_klasor),
            QStringList({"Veriler/barbilgi.DB", "Veriler/bardzyn.DB", "Veriler/bardzyn_dty.DB"}));
  EXPECT_TRUE(geri_yukleme_ozeti(r).contains("İşyeri: Veriler"));
}

TEST_F(GeriYuklemeTest, CompanyFolderLostSinceTheBackupComesBack) {
  iki_durum_kur();
  data->tablolari_kapat();
  ASSERT_TRUE(QDir(isyeri_klasoru("ABC")).removeRecursively());
  geri_yukle(istek(yedek));
  EXPECT_EQ(dokum(veri_dizini()), B);
}

TEST_F(GeriYuklemeTest, DamagedBackupIsRefusedAndTheDataIsNotTouched) {
  iki_durum_kur();
  data->tablolari_kapat();
  const QStringList dosyalar = dosya_listesi(veri_dizini());

  struct Durum {
    const char* ne;
    std::function<void(const QString& kopya)> boz;
    QString isyeri;
    QString beklenen;  // a problem that must be named
  };
  const Durum durumlar[] = {
      {"a page overwritten",
       [](const QString& k) {
         QFile f(k + "/Veriler/barbilgi.DB");
         ASSERT_TRUE(f.open(QIODevice::ReadWrite));
         f.seek(4096);  // the second page of the file
         f.write(QByteArray(4096, '\x5a'));
       },
       {},
       "Veriler/barbilgi.DB"},
      {"a declared field missing",
       [](const QString& k) {
         QFile::remove(k + "/ABC/bardzyn.DB");
         QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "eksik");
         db.setDatabaseName(k + "/ABC/bardzyn.DB");
         ASSERT_TRUE(db.open());
         QSqlQuery(db).exec(
             "CREATE TABLE bardzyn (AUTO_BARDZYN_NO INTEGER PRIMARY KEY, "
             "DIZAYN_ADI TEXT)");
         db.close();
         db = QSqlDatabase();
         QSqlDatabase::removeDatabase("eksik");
       },
       {},
       "ABC/bardzyn.DB: Field 'Kagit_Boyutu' not found"},
      {"not a database",
       [](const QString& k) {
         QFile f(k + "/isyeri.DB");
         ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
         f.write(QByteArray(8192, 'x'));
       },
       {},
       "isyeri.DB: file is not a database"},
      {"a table file missing",
       [](const QString& k) { QFile::remove(k + "/ABC/bardzyn_dty.DB"); },
       {},
       "ABC/bardzyn_dty.DB: file not found"},
      {"a company the backup does not hold", [](const QString&) {}, "XYZ",
       "holds no folder of company 'XYZ'"},
  };
  int n = 0;
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ne);
    const QString kopya = root + QStringLiteral("/bozuk%1").arg(++n);
    klasoru_kopyala(yedek, kopya);
    d.boz(kopya);
    try {
      geri_yukle(istek(kopya, d.isyeri));
      ADD_FAILURE() << "restored";
    } catch (const GeriYuklemeReddi& e) {
      const QString hepsi = e.sorunlar.join('\n');
      EXPECT_TRUE(hepsi.contains(QDir::toNativeSeparators(d.beklenen))) << hepsi;
    }
    EXPECT_EQ(dokum(veri_dizini()), A);
    EXPECT_EQ(dosya_listesi(veri_dizini()), dosyalar);
    EXPECT_TRUE(ayrilanlar().isEmpty());
  }
}

TEST_F(GeriYuklemeTest, CheckNeverWritesToTheBackup) {
  iki_durum_kur();
  const QStringList once = dosya_listesi(yedek);
  QFile f(yedek + "/isyeri.DB");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray icerik = f.readAll();
  f.close();
  EXPECT_TRUE(tabloyu_denetle(yedek + "/isyeri.DB", tableDef(TableId::isyeri)).isEmpty());
  geri_yukle(*data, istek(yedek));
  EXPECT_EQ(dosya_listesi(yedek), once);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), icerik);
}

// ---------------------------------------------------------------------------------------------
// Killed restores. The child restores the backup and, when told, stops at one step and waits to
// be killed; the parent then does what the next start does and finds the old or the new data.

KARTELON_CHILD_MODE(RestoreAndStop) {
  const QString kok = qEnvironmentVariable(kokDegiskeni);
  const QString dur = qEnvironmentVariable(adimDegiskeni);
  GeriYuklemeIstegi i{
      qEnvironmentVariable(yedekDegiskeni), kok + "/DATA", kok + "/backups", {}, {}};
  i.adim = [&](GeriYuklemeAdimi adim, int sira, int) {
    if (dur != QStringLiteral("%1:%2").arg(int(adim)).arg(sira)) return;
    std::printf("durdu\n");
    std::fflush(stdout);
    QThread::sleep(60);
  };
  std::printf("basladi\n");
  std::fflush(stdout);
  geri_yukle(i);
  std::printf("bitti\n");
  std::fflush(stdout);
}

class OldumeTest : public GeriYuklemeTest {
 protected:
  // States A and B; `dolgu` more records in A make its restore take a while.
  void hazirla(int dolgu) {
    iki_durum_kur();
    {
      Batch b(data->bar_bilgi, 5000);
      for (int i = 0; i < dolgu; ++i) kayit_ekle(QString::number(1000000 + i), "dolgu");
    }
    A = dokum(veri_dizini());
    data->tablolari_kapat();
    saglam = root + "/saglam";
    klasoru_kopyala(veri_dizini(), saglam);
  }

  // The data folder back in state A, with no folder kept aside.
  void yeniden_kur() {
    QDir(veri_dizini()).removeRecursively();
    klasoru_kopyala(saglam, veri_dizini());
    for (const QString& a : ayrilanlar()) QDir(root + "/backups/" + a).removeRecursively();
  }

  // After the next start's recovery: A or B as a whole, never tables of both.
  char durum() {
    yarim_kalan_geri_yuklemeyi_tamamla(veri_dizini());
    EXPECT_FALSE(QFileInfo::exists(veri_dizini() + "/.geri_yukleme"));
    const Dokum simdi = dokum(veri_dizini());
    if (simdi == A) return 'A';
    if (simdi == B) return 'B';
    for (const auto& [dosya, satirlar] : simdi)
      ADD_FAILURE() << dosya.toStdString() << ": "
                    << (satirlar == A[dosya]   ? "old"
                        : satirlar == B[dosya] ? "new"
                                               : "neither");
    return '?';
  }

  ChildProcess* cocuk_baslat(const QString& adim) {
    cocuk = std::make_unique<ChildProcess>(
        "RestoreAndStop",
        std::vector<std::pair<QString, QString>>{
            {kokDegiskeni, root}, {yedekDegiskeni, yedek}, {adimDegiskeni, adim}});
    return cocuk.get();
  }

  QString saglam;
  std::unique_ptr<ChildProcess> cocuk;
};

TEST_F(OldumeTest, KillAtEveryStepLeavesTheOldOrTheRestoredData) {
  constexpr int dosya = 9;  // three shared tables, three of each company
  struct Nokta {
    GeriYuklemeAdimi adim;
    int sira;
    char beklenen;
  };
  std::vector<Nokta> noktalar;
  for (int i = 1; i <= dosya; ++i) noktalar.push_back({GeriYuklemeAdimi::Kopyalaniyor, i, 'A'});
  noktalar.push_back({GeriYuklemeAdimi::Onaylandi, dosya, 'B'});
  for (int i = 1; i <= dosya; ++i) noktalar.push_back({GeriYuklemeAdimi::Yerlestiriliyor, i, 'B'});
  noktalar.push_back({GeriYuklemeAdimi::Ayrildi, dosya, 'B'});

  hazirla(0);
  for (const Nokta& n : noktalar) {
    SCOPED_TRACE(testing::Message() << "step " << int(n.adim) << " file " << n.sira);
    yeniden_kur();
    ChildProcess* c = cocuk_baslat(QStringLiteral("%1:%2").arg(int(n.adim)).arg(n.sira));
    ASSERT_TRUE(c->started());
    ASSERT_TRUE(c->waitFor("durdu")) << c->output().toStdString();
    c->kill();
    EXPECT_EQ(durum(), n.beklenen);
    // Once done, the previous data is in its folder aside.
    if (n.beklenen == 'B') {
      ASSERT_EQ(ayrilanlar().size(), 1);
      EXPECT_EQ(dokum(root + "/backups/" + ayrilanlar().front()), A);
    } else {
      EXPECT_TRUE(ayrilanlar().isEmpty());
    }
  }
}

TEST_F(OldumeTest, KillAtRandomMomentsLeavesTheOldOrTheRestoredData) {
  // Enough records that the kills land inside the restore.
  hazirla(20000);
  // How long a whole restore takes here, to spread the kills over it.
  yeniden_kur();
  ChildProcess* c = cocuk_baslat({});
  ASSERT_TRUE(c->waitFor("basladi"));
  QElapsedTimer sure;
  sure.start();
  ASSERT_EQ(c->wait(), 0) << c->output().toStdString();
  ASSERT_TRUE(c->output().contains("bitti"));
  const int toplam_ms = std::max<int>(1, int(sure.elapsed()));

  QRandomGenerator rastgele(20261211);
  int eski = 0, yeni = 0;
  for (int deneme = 0; deneme < 12; ++deneme) {
    yeniden_kur();
    const int bekle = int(rastgele.bounded(toplam_ms + 1));
    SCOPED_TRACE(testing::Message() << "killed after " << bekle << " of " << toplam_ms << " ms");
    c = cocuk_baslat({});
    ASSERT_TRUE(c->waitFor("basladi"));
    QThread::msleep(bekle);
    c->kill();
    const char d = durum();
    EXPECT_TRUE(d == 'A' || d == 'B');
    (d == 'A' ? eski : yeni)++;
  }
  std::printf("random kills: %d left the old data, %d the restored data\n", eski, yeni);
}

// ---------------------------------------------------------------------------------------------
// A backup taken while another process writes records.

KARTELON_CHILD_MODE(PostInALoop) {
  TData data(qEnvironmentVariable(kokDegiskeni));
  Dataset& ds = data.bar_bilgi;
  ds.setDatabaseName(isyeri_klasoru("Veriler"));
  ds.Open();
  for (int i = 0;; ++i) {
    ds.Insert();
    ds.FieldByName("Numarasi").setAsString(QString::number(i));
    ds.FieldByName("YAZI_METNI_1").setAsString(QString(200, QChar('a' + i % 26)));
    ds.Post();
    if (i == 50) {
      std::printf("yaziyor\n");
      std::fflush(stdout);
    }
  }
}

TEST_F(GeriYuklemeTest, BackupWhileAnotherProcessPostsIsWholeEveryTime) {
  isyerleri_kur();
  ayar("TUMUNUYEDEKLE", true);
  ChildProcess yazan("PostInALoop", {{kokDegiskeni, root}});
  ASSERT_TRUE(yazan.waitFor("yaziyor"));
  int onceki = 0;
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const QString klasor = hedef + QStringLiteral("/%1").arg(i);
    QDir().mkpath(klasor);
    const YedekSonucu s = yedekle(*data, veri_dizini(), klasor);
    ASSERT_TRUE(s.tamam()) << s.hata;
    const QString kopya = s.klasor + "/Veriler/barbilgi.DB";
    EXPECT_EQ(tabloyu_denetle(kopya, tableDef(TableId::barbilgi)), QStringList());
    const int adet = int(tablo_dokumu(kopya).size());
    EXPECT_GT(adet, 50);
    EXPECT_GE(adet, onceki);
    onceki = adet;
  }
  yazan.kill();
  std::printf("last backup held %d records\n", onceki);
}
