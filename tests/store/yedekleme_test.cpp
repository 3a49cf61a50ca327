// The backup engine: folder layout, name and same-day questions, the messages of missing folders,
// the disk-space warning, progress in the automatic-backup window and the last-backup stamp.
#include <QFile>

#include "store/disk_doluluk.h"
#include "store/tarih.h"
#include "yedek_fixture.h"

namespace {

using Kind = PromptRecord::Kind;

// The automatic-backup window as the engine sees it: everything it was told.
struct KayitliIlerleme : YedekIlerlemesi {
  // Each call the engine makes is stored as it comes, so the tests can check texts, headers, the
  // maximum, steps and finishes.
  QStringList durumlar, basliklar;
  int en_cok_deger = -1, ilerlenen = 0, bitis = 0;
  void durum_yaz(const QString& m) override { durumlar << m; }
  void baslik_yaz(const QString& m) override { basliklar << m; }
  void en_cok(int a) override { en_cok_deger = a; }
  void ilerle() override { ++ilerlenen; }
  void bitti() override { ++bitis; }
};

}  // namespace

using YedeklemeTest = YedekFixture;

TEST_F(YedeklemeTest, AllCompaniesGiveTheSharedTablesAndOneFolderPerCompany) {
  // The YOK company's folder is deleted below, so the backup must pass over that company and still
  // succeed.
  isyerleri_kur({"Veriler", "ABC", "YOK"});
  kayit_ekle("869000000001", "Çay");
  // Only the top level of each folder is copied; a company without a folder is passed over;
  // any other file beside the tables goes along as it is.
  QDir(isyeri_klasoru("Veriler")).mkpath("resimler");
  // A file one level down in the company folder is not copied; the expected listing has no
  // resimler entry.
  QFile(isyeri_klasoru("Veriler") + "/resimler/logo.png").open(QIODevice::WriteOnly);
  {
    QFile not_dosyasi(veri_dizini() + "/not.txt");
    ASSERT_TRUE(not_dosyasi.open(QIODevice::WriteOnly));
    not_dosyasi.write("merhaba");
  }
  QDir(isyeri_klasoru("YOK")).removeRecursively();
  ayar("TUMUNUYEDEKLE", true);

  // The backup folder is named after the fixed "today" as yyyymmdd, which gives 20261211.
  const YedekSonucu s = yedekle(*data, veri_dizini(), hedef);

  ASSERT_TRUE(s.tamam()) << s.hata;
  EXPECT_EQ(s.klasor, yedek_klasoru_adi());
  // The three shared tables and not.txt sit at the top; each company with a folder gets its three
  // table files. YOK and the resimler subfolder do not appear.
  EXPECT_EQ(dosya_listesi(s.klasor),
            QStringList({"ABC/barbilgi.DB", "ABC/bardzyn.DB", "ABC/bardzyn_dty.DB",
                         "Veriler/barbilgi.DB", "Veriler/bardzyn.DB", "Veriler/bardzyn_dty.DB",
                         "aktif.db", "g_ayar.DB", "isyeri.DB", "not.txt"}));
  // The copied table holds the same rows, in the same order, as the live one.
  EXPECT_EQ(tablo_dokumu(s.klasor + "/Veriler/barbilgi.DB"),
            tablo_dokumu(isyeri_klasoru("Veriler") + "/barbilgi.DB"));
  QFile kopya(s.klasor + "/not.txt");
  ASSERT_TRUE(kopya.open(QIODevice::ReadOnly));
  EXPECT_EQ(kopya.readAll(), "merhaba");
  // Nothing is left of the working folder.
  EXPECT_EQ(QDir(hedef).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"20261211"});
  EXPECT_EQ(sp.last().caption, "Bilgi");
  EXPECT_EQ(sp.last().text, "Yedekleme İşlemi Yapıldı.");
  // A successful backup writes today's date to SONYEDEKTARIHI.
  EXPECT_EQ(data->g_ayar.FieldByName("SONYEDEKTARIHI").AsDate(), QDate(2026, 12, 11));
}

TEST_F(YedeklemeTest, ActiveCompanyOnlyGivesItsFolderAlone) {
  isyerleri_kur({"Veriler", "ABC"});
  // Writing ABC as the active company makes the backup with TUMUNUYEDEKLE off take ABC's folder,
  // not the first company's.
  data->isyeri.Locate("KODU", "ABC");
  data->aktif_isyerini_yaz();
  ayar("TUMUNUYEDEKLE", false);

  const YedekSonucu s = yedekle(*data, veri_dizini(), hedef);

  ASSERT_TRUE(s.tamam()) << s.hata;
  EXPECT_EQ(dosya_listesi(s.klasor),
            QStringList({"ABC/barbilgi.DB", "ABC/bardzyn.DB", "ABC/bardzyn_dty.DB", "aktif.db",
                         "g_ayar.DB", "isyeri.DB"}));
}

TEST_F(YedeklemeTest, MissingFoldersAreReportedWithTheirOwnMessages) {
  isyerleri_kur();
  struct Durum {
    bool otomatik;
    bool kaynak_yok;
    int mesaj_no;
    QString metin;
  };
  const Durum durumlar[] = {
      {false, true, 2438, "İşlem Başarısız! Verinin Kopyalanacağı Yerdeki Klasör Bulunamadı"},
      {false, false, 2439, "İşlem Başarısız! Verinin Yapıştırılacağı Yerdeki Klasör Bulunamadı"},
      {true, true, 2449, "İşlem Başarısız! Yedeklenecek Veriler Bulunamadı"},
      {true, false, 2450, "İşlem Başarısız! Yedeklemenin Yapılacağı Yer Bulunamadı"},
  };
  const QString yok = root + "/yok";
  // The manual backup uses the 2438/2439 texts and the automatic one uses 2449/2450. Each case
  // shows one warning and ends as Hata.
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.mesaj_no);
    sp.shown.clear();
    YedekSonucu s;
    if (d.otomatik) {
      // The automatic backup always reads the data folder; move it away to lose the source
      // (after saving the target: every save writes, and the settings live in that folder).
      ayar("YEDEKLENECEKDIZIN", d.kaynak_yok ? hedef : yok);
      if (d.kaynak_yok) {
        ASSERT_TRUE(QDir().rename(veri_dizini(), root + "/DATA.tasindi"));
      }
      s = otomatik_yedekle(*data);
      if (d.kaynak_yok) {
        ASSERT_TRUE(QDir().rename(root + "/DATA.tasindi", veri_dizini()));
      }
    } else {
      // When the source is missing, the target given is the existing hedef; otherwise the source
      // exists and the target is missing. So each case lacks exactly one folder.
      s = yedekle(*data, d.kaynak_yok ? yok : veri_dizini(), d.kaynak_yok ? hedef : yok);
    }
    EXPECT_EQ(s.durum, YedekSonucu::Durum::Hata);
    ASSERT_EQ(sp.shown.size(), 1u);
    EXPECT_EQ(sp.last().caption, "Uyarı");
    EXPECT_EQ(sp.last().icon, PromptIcon::Warning);
    EXPECT_EQ(sp.last().text, d.metin);
  }
  // After all four failures, nothing has been written to hedef and no last-backup date is set.
  EXPECT_TRUE(QDir(hedef).isEmpty());
  EXPECT_TRUE(data->g_ayar.FieldByName("SONYEDEKTARIHI").IsNull());
}

TEST_F(YedeklemeTest, ActiveCompanyWithoutFolderStopsAndLeavesNoBackup) {
  isyerleri_kur();
  ayar("TUMUNUYEDEKLE", false);
  // All tables are closed and only the three shared ones reopened before the active company's
  // folder is deleted.
  data->tablolari_kapat();
  for (Dataset* ds : {&data->isyeri, &data->g_ayar, &data->aktif}) ds->Open();
  ASSERT_TRUE(QDir(isyeri_klasoru("Veriler")).removeRecursively());

  const YedekSonucu s = yedekle(*data, veri_dizini(), hedef);

  EXPECT_EQ(s.durum, YedekSonucu::Durum::Hata);
  EXPECT_EQ(sp.last().caption, "Dikkat");
  // This stop has its own "Dikkat" caption and a text in which a comma joins the two sentences.
  // Like the other failures, it writes nothing and sets no date.
  EXPECT_EQ(sp.last().text, "Aktif İşyerine Ait Klasör Bulunamadı!,Yedekleme İşlemi İptal Edildi.");
  EXPECT_TRUE(QDir(hedef).isEmpty());
  EXPECT_TRUE(data->g_ayar.FieldByName("SONYEDEKTARIHI").IsNull());
}

TEST_F(YedeklemeTest, SecondBackupOfTheDayAsksAndOverwritesOrTakesANewName) {
  isyerleri_kur();
  kayit_ekle("1");
  // The first backup creates 20261211, so every later backup today meets the same-day question.
  ASSERT_TRUE(yedekle(*data, veri_dizini(), hedef).tamam());
  kayit_ekle("2");
  // What only the first backup holds stays (a file, a company folder that this backup does not
  // take): existing files are overwritten, not removed.
  QFile(yedek_klasoru_adi() + "/eski.txt").open(QIODevice::WriteOnly);
  QDir(yedek_klasoru_adi()).mkpath("ESKI");
  QFile(yedek_klasoru_adi() + "/ESKI/barbilgi.DB").open(QIODevice::WriteOnly);

  sp.shown.clear();
  sp.answers = {PromptButton::Yes};
  // Yes overwrites in place: barbilgi now has two rows, and eski.txt and ESKI/barbilgi.DB stay.
  const YedekSonucu ustune = yedekle(*data, veri_dizini(), hedef);
  ASSERT_TRUE(ustune.tamam());
  EXPECT_EQ(sp.shown[0].kind, Kind::Question);
  EXPECT_EQ(sp.shown[0].caption, "Soru");
  EXPECT_EQ(sp.shown[0].text, "Bugün Tarihli Bir Yedeğiniz Var; Onun Üzerine Yazılsın Mı?");
  EXPECT_EQ(tablo_dokumu(yedek_klasoru_adi() + "/Veriler/barbilgi.DB").size(), 2);
  EXPECT_TRUE(QFileInfo::exists(yedek_klasoru_adi() + "/eski.txt"));
  EXPECT_TRUE(QFileInfo::exists(yedek_klasoru_adi() + "/ESKI/barbilgi.DB"));
  EXPECT_EQ(QDir(hedef).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"20261211"})
      << "neither the working folder nor the earlier backup is left beside it";

  // No, then Yes: a name already taken asks again, then a new name is used beside it.
  QDir(hedef).mkdir("ogle");
  sp.shown.clear();
  // No refuses the overwrite, and Yes asks for another name. "ogle" is taken, Yes tries again, and
  // "aksam" is used.
  sp.answers = {PromptButton::No, PromptButton::Yes, PromptButton::Yes};
  sp.inputs = {"ogle", "aksam"};
  const YedekSonucu yeni = yedekle(*data, veri_dizini(), hedef);
  ASSERT_TRUE(yeni.tamam());
  EXPECT_EQ(yeni.klasor, hedef + "/aksam");
  EXPECT_EQ(sp.texts().mid(0, 5),
            QStringList({"Bugün Tarihli Bir Yedeğiniz Var; Onun Üzerine Yazılsın Mı?",
                         "Farklı Bir İsimde Yedeklemek İster Misiniz?", "Klasör Adını Giriniz ",
                         "Belirttiğiniz İsim de Mevcut! Tekrar Denemek İster Misiniz?",
                         "Klasör Adını Giriniz "}));
  // Six files: the three shared tables plus the company's three tables.
  EXPECT_EQ(dosya_listesi(hedef + "/aksam").size(), 6);
  // The taken folder `ogle` is left untouched.
  EXPECT_TRUE(QDir(hedef + "/ogle").isEmpty());
}

TEST_F(YedeklemeTest, NameLoopRefusesNamesThatAreNotAFolderAndEveryNoCancels) {
  isyerleri_kur();
  QDir(hedef).mkdir("20261211");
  struct Durum {
    const char* ne;
    std::deque<PromptButton> cevaplar;
    std::deque<QString> adlar;
    QStringList beklenen;
  };
  const QString ayni = "Bugün Tarihli Bir Yedeğiniz Var; Onun Üzerine Yazılsın Mı?";
  const QString farkli = "Farklı Bir İsimde Yedeklemek İster Misiniz?";
  const QString ad = "Klasör Adını Giriniz ";
  const QString gecersiz =
      "Girdiğiniz İsim ; Klasör İsmi Olarak Verilemez! Tekrar Denemek İster Misiniz?";
  const QString iptal = "Yedekleme İşlemini İptal Ettiniz.";
  // Every route ends with the same cancel message under "Bilgi". An empty name cancels straight
  // away, without offering another try.
  const Durum durumlar[] = {
      {"no to another name", {PromptButton::No, PromptButton::No}, {}, {ayni, farkli, iptal}},
      {"empty name", {PromptButton::No, PromptButton::Yes}, {""}, {ayni, farkli, ad, iptal}},
      // A name that would leave the target folder is no folder name.
      {"path out of the target",
       {PromptButton::No, PromptButton::Yes, PromptButton::No},
       {"../disari"},
       {ayni, farkli, ad, gecersiz, iptal}},
      {"separator",
       {PromptButton::No, PromptButton::Yes, PromptButton::No},
       {"a/b"},
       {ayni, farkli, ad, gecersiz, iptal}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ne);
    sp.shown.clear();
    sp.answers = d.cevaplar;
    sp.inputs = d.adlar;
    const YedekSonucu s = yedekle(*data, veri_dizini(), hedef);
    EXPECT_EQ(s.durum, YedekSonucu::Durum::Iptal);
    EXPECT_EQ(sp.texts(), d.beklenen);
    EXPECT_EQ(sp.last().caption, "Bilgi");
  }
  EXPECT_EQ(QDir(hedef).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"20261211"});
  // The path name is refused before anything is made, so nothing appears outside the target.
  EXPECT_FALSE(QFileInfo::exists(root + "/disari"));
}

TEST_F(YedeklemeTest, AutomaticBackupAsksAboutTodaysFolderOnlyWhenTheSettingSaysSo) {
  isyerleri_kur();
  QDir(hedef).mkdir("20261211");

  // With the setting off, the automatic backup writes over today's folder without asking.
  ayar("AYNITARIHLIYEDEKTEUYAR", false);
  ASSERT_TRUE(otomatik_yedekle(*data).tamam());
  EXPECT_EQ(sp.texts(), QStringList{"Otomatik Yedekleme İşlemi Yapıldı."});

  // The backup on demand asks all the same.
  sp.shown.clear();
  sp.answers = {PromptButton::Yes};
  ASSERT_TRUE(yedekle(*data, veri_dizini(), hedef).tamam());
  EXPECT_EQ(sp.shown.front().text, "Bugün Tarihli Bir Yedeğiniz Var; Onun Üzerine Yazılsın Mı?");

  ayar("AYNITARIHLIYEDEKTEUYAR", true);
  sp.shown.clear();
  // With the setting on, the answers are No to overwriting and Yes to another name. The name "a:b"
  // is refused, and No to trying again cancels the backup.
  sp.answers = {PromptButton::No, PromptButton::Yes, PromptButton::No};
  sp.inputs = {"a:b"};
  EXPECT_EQ(otomatik_yedekle(*data).durum, YedekSonucu::Durum::Iptal);
  // The automatic backup refuses a name with its own message number (same text).
  EXPECT_EQ(sp.texts().at(3),
            "Girdiğiniz İsim ; Klasör İsmi Olarak Verilemez! Tekrar Denemek İster Misiniz?");
}

TEST_F(YedeklemeTest, AutomaticBackupReportsToItsWindowAndAlwaysStartsItsClosingTimer) {
  isyerleri_kur({"Veriler", "ABC"});
  ayar("TUMUNUYEDEKLE", true);
  QFile(isyeri_klasoru("ABC") + "/ek.txt").open(QIODevice::WriteOnly);
  KayitliIlerleme pencere;
  yedekleme_ortami().ilerleme = &pencere;

  ASSERT_TRUE(otomatik_yedekle(*data).tamam());
  EXPECT_EQ(pencere.durumlar, QStringList{"Tüm İşyerleri Yedekleniyor.."});
  // The first header is "Data" for the shared tables, then one header per company, in company
  // order.
  EXPECT_EQ(pencere.basliklar, QStringList({"Data", "Veriler", "ABC"}));
  // Three shared tables + two companies times the four files of the last one.
  EXPECT_EQ(pencere.en_cok_deger, 3 + 2 * 4);
  // The steps are one per file actually copied: 3 shared tables, 3 for Veriler and 4 for ABC,
  // counting ek.txt.
  EXPECT_EQ(pencere.ilerlenen, 3 + 3 + 4);
  EXPECT_EQ(pencere.bitis, 1);
  EXPECT_TRUE(sp.shown.empty());  // no box while the window shows the outcome

  ayar("TUMUNUYEDEKLE", false);
  ayar("YEDEKLENECEKDIZIN", root + "/yok");
  pencere = {};
  // A backup that fails because its target is missing still calls bitti once, after showing the
  // active-company status line.
  EXPECT_FALSE(otomatik_yedekle(*data).tamam());
  EXPECT_EQ(pencere.durumlar, QStringList{"Aktif İşyeri Yedekleniyor.."});
  EXPECT_EQ(pencere.bitis, 1);
}

TEST_F(YedeklemeTest, DiskWarningOffersTheCleanUpAdviceBeforeTheBackup) {
  isyerleri_kur();
  int oneri = 0;
  yedekleme_ortami().seyreltme_onerisi = [&] { ++oneri; };
  yedekleme_ortami().disk = [](const QString&) {
    // 4 MB free of 100 MB is 96 % full, above the limit, so the warning comes first. Answering Yes
    // calls the clean-up advice exactly once, and the backup then goes on.
    return std::optional<DiskDurumu>(DiskDurumu{"/", 100LL << 20, 4LL << 20});
  };
  sp.answers = {PromptButton::Yes};

  ASSERT_TRUE(yedekle(*data, veri_dizini(), hedef).tamam());
  EXPECT_EQ(sp.shown.front().caption, "ÖNEMLİ BİLGİLENDİRME");
  EXPECT_EQ(sp.shown.front().icon, PromptIcon::Warning);
  EXPECT_EQ(sp.shown.front().buttons, PromptButton::Yes | PromptButton::No | PromptButton::Cancel);
  EXPECT_EQ(oneri, 1);
}

// The warning's text, built here from the pieces the product defines.
namespace {

// Lines are broken with \r, and the exact spacing, stars and dashes are part of the compared text.
const QString giris =
    "****** ÖNEMLİ BİLGİLENDİRME *****\r\rBİLGİSAYARINIZDA DİSK ALANINIZ ÇOK DOLU !!!\r\rBU "
    "DURUM, PROGRAMINIZIN DÜZGÜN ÇALIŞMAMASINA\r\r ve VERİ KAYIPLARINA NEDEN OLABİLİR !!!\r";
const QString cizgi = "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - ";
const QString yildiz = "*  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  ";
const QString kapanis =
    "\r" + cizgi +
    "\r\r(Lütfen İşletme Yöneticinizi konuyla ilgili acilen bilgilendiriniz\rve "
    "bilgisayarınızdaki gereksiz dosyaları kaldırıp diskte yer açınız.)";
const QString soru_eki = "\r" + cizgi + "\r\r\rDetaylı Teknik Bilgi Almak İster Misiniz ?\r";

// The program-drive line says "Bilgisayarım", while the backup-drive line says "Bilgisayar".
QString program_satiri(const QString& kok, int oran) {
  return "Programın ÇALIŞTIĞI disk biriminde;\r\rBilgisayarım > " + kok +
         " Diski Doluluk Durumu: %" + QString::number(oran) + "\r";
}
QString yedek_satiri(const QString& kok, int oran) {
  return "\r\r" + yildiz + "\rProgramın YEDEKLENDİĞİ disk biriminde;\r\rBilgisayar > " + kok +
         " Diski Doluluk Durumu: %" + QString::number(oran) + "\r";
}

constexpr qint64 MB = 1024 * 1024;

}  // namespace

TEST(DiskDolulukTest, TextFollowsBothDrivesAndItsButtons) {
  struct Disk {
    QString kok;
    qint64 boyut, bos;
  };
  struct Durum {
    const char* ne;
    std::optional<Disk> veri, yedek;
    std::optional<QString> metin;  // nullopt: nothing shown
    bool soru;
  };
  // Every warning starts with the introduction, a dash line and a drive line, and ends with the
  // closing text.
  const QString basi = giris + "\r" + cizgi + "\r";
  // 96 % triggers a warning and exactly 95 % does not, so the limit is strictly above 95. The
  // question is added only when the drive shown as full is the backup drive, or shares its root
  // with the program drive.
  const Durum durumlar[] = {
      {"96% with the backup on the same drive: question", Disk{"/", 100 * MB, 4 * MB},
       Disk{"/", 100 * MB, 4 * MB}, basi + program_satiri("/", 96) + kapanis + soru_eki, true},
      {"96% with the backup on another drive at 50%: OK only", Disk{"/", 100 * MB, 4 * MB},
       Disk{"/media/usb", 100 * MB, 50 * MB}, basi + program_satiri("/", 96) + kapanis, false},
      {"exactly 95%: nothing", Disk{"/", 100 * MB, 5 * MB}, Disk{"/", 100 * MB, 5 * MB},
       std::nullopt, false},
      // Whole megabytes, remainders dropped: 100.5 MB with 5.99 MB free is 100 and 5 -> 95.
      {"megabytes truncated", Disk{"/", 100 * MB + 512 * 1024, 5 * MB + 1023 * 1024},
       Disk{"/", 1, 1}, std::nullopt, false},
      {"only the backup drive full: question", Disk{"/", 100 * MB, 50 * MB},
       Disk{"/media/usb", 200 * MB, 2 * MB},
       basi + yedek_satiri("/media/usb", 99) + kapanis + soru_eki, true},
      {"both full on two drives", Disk{"/", 100 * MB, 1 * MB}, Disk{"/yedek", 100 * MB, 0},
       basi + program_satiri("/", 99) + yedek_satiri("/yedek", 100) + kapanis + soru_eki, true},
      {"unreadable backup drive: nothing", Disk{"/", 100 * MB, 1 * MB}, std::nullopt, std::nullopt,
       false},
      {"zero-sized drive: nothing", Disk{"/", 0, 0}, Disk{"/", 0, 0}, std::nullopt, false},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ne);
    // "veri" stands for the data drive and any other folder for the backup drive. A missing Disk
    // means the drive's state cannot be read.
    const DiskKaynagi kaynak = [&](const QString& klasor) -> std::optional<DiskDurumu> {
      const std::optional<Disk>& disk = klasor == "veri" ? d.veri : d.yedek;
      if (!disk) return std::nullopt;
      return DiskDurumu{disk->kok, disk->boyut, disk->bos};
    };
    const auto uyari = disk_doluluk_metni("veri", "yedek", kaynak);
    ASSERT_EQ(uyari.has_value(), d.metin.has_value());
    if (!uyari) continue;
    EXPECT_EQ(uyari->metin, *d.metin);
    EXPECT_EQ(uyari->soru, d.soru);
  }
}

TEST(YedekSeyreltmeTest, ThreeListsMarkWhichBackupsToKeep) {
  const auto listeler = yedek_seyreltme_listeleri(QDate(2026, 12, 11));
  // List 0 runs from today back to 60 days before (61 entries, all kept). List 1 covers 61 to 120
  // days before (60 entries), and list 2 covers 365 to 465 days before (101 entries).
  ASSERT_EQ(listeler[0].size(), 61u);
  ASSERT_EQ(listeler[1].size(), 60u);
  ASSERT_EQ(listeler[2].size(), 101u);
  EXPECT_EQ(listeler[0].front().ad, "20261211");
  EXPECT_EQ(listeler[0].back().ad, "20261012");  // 60 days before
  EXPECT_EQ(listeler[1].front().ad, "20261011");
  EXPECT_EQ(listeler[1].back().ad, "20260813");
  EXPECT_EQ(listeler[2].front().ad, "20251211");  // 365 days before
  EXPECT_EQ(listeler[2].back().ad, "20250902");   // 465 days before
  for (const auto& o : listeler[0]) EXPECT_TRUE(o.sakla) << o.ad;
  for (const auto& o : listeler[1])
    EXPECT_EQ(o.sakla, o.ad.endsWith("01") || o.ad.endsWith("15")) << o.ad;
  for (const auto& o : listeler[2]) EXPECT_EQ(o.sakla, o.ad.endsWith("01")) << o.ad;
}
