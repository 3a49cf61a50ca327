// The backup windows driven through their controls: settings, automatic backup, clean-up advice
// and restore.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

#include "../store/child_process.h"
#include "child_mode.h"
#include "kurulum.h"
#include "scripted_prompter.h"
#include "store/tarih.h"
#include "store/veri_kilidi.h"
#include "store/yedekleme.h"
#include "ui/app/pencere_kayitlari.h"
#include "ui/backup/geri_yukle_U.h"
#include "ui/backup/oto_ydk_U.h"
#include "ui/backup/y_ayar_U.h"
#include "ui/backup/yedek_sil_U.h"
#include "ui/widgets/bound_controls.h"

// Another program with the data folder open: holds its shared lock until it is killed.
KARTELON_CHILD_MODE(veri_klasorunu_tutan) {
  // The lock is kept in a local for the life of this endless function, so the folder stays held
  // until the process is killed.
  const auto kilit =
      VeriKilidi::al(qEnvironmentVariable("KARTELON_TEST_VERI"), VeriKilidi::Tur::Ortak);
  // One line tells the parent whether the lock was taken; the parent waits for "tutuyor".
  std::printf(kilit ? "tutuyor\n" : "alamadi\n");
  // Output goes out at once, because stdout into a pipe is buffered and the parent would otherwise
  // wait on a line still in the buffer.
  std::fflush(stdout);
  for (;;) QThread::sleep(1);
}

namespace {

// Runs statements on one table file, as an older version's file is made from a current one.
void tabloda_calistir(const QString& dosya, const QStringList& ifadeler) {
  {
    // A named connection of its own, removed again at the end, so repeated calls start fresh.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "eski_surum");
    db.setDatabaseName(dosya);
    ASSERT_TRUE(db.open());
    for (const QString& ifade : ifadeler) {
      QSqlQuery q(db);
      ASSERT_TRUE(q.exec(ifade)) << ifade.toStdString() << ": "
                                 << q.lastError().text().toStdString();
    }
    db.close();
  }
  // This runs after the scope closes, once db and every query are destroyed; Qt warns that a
  // connection is still in use if it is removed while they exist.
  QSqlDatabase::removeDatabase("eski_surum");
}

class YedeklemePencereleri : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test starts on freshly opened data, and a setup that does not finish opening stops the
    // test.
    ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
    FormActivate(*k.d, k.p(), QDateTime::currentDateTime());  // the first settings record
    // The disk check is stubbed to report the same two sizes, 100 GiB and 90 GiB, so a backup does
    // not depend on the space of the real disk.
    yedekleme_ortami().disk = [](const QString&) {
      return std::optional<DiskDurumu>(DiskDurumu{"/", 100LL << 30, 90LL << 30});
    };
    hedef = k.tmp.filePath("yedekler");
    QDir().mkpath(hedef);
    // Backups go into a folder inside the test's temporary folder, which every test knows as
    // hedef.
    ayar("YEDEKLENECEKDIZIN", hedef);
    // Drops any box raised while opening, so each test counts only its own boxes.
    sp.shown.clear();
  }
  // The backup environment is process-wide. Resetting it keeps stubbed dates and disks out of
  // later tests.
  void TearDown() override { yedekleme_ortami() = {}; }

  Field& alan(const char* ad) { return k.d->g_ayar.FieldByName(ad); }
  void ayar(const char* ad, const QVariant& v) {
    // Edit, set, Post: the settings record is left posted and in Browse.
    k.d->g_ayar.Edit();
    alan(ad).setValue(v);
    k.d->g_ayar.Post();
  }
  void kayit_ekle(const QString& numara) {
    // Appends one record to bar_bilgi. The restore tests count these records to tell which backup
    // is open.
    k.d->bar_bilgi.Insert();
    k.d->bar_bilgi.FieldByName("Numarasi").setAsString(numara);
    k.d->bar_bilgi.Post();
  }
  QString bugunku() const {
    // Today's backup folder is the date as tarihi_yil_ay_gun_dondur writes it, e.g. 20260105,
    // under hedef.
    return QDir(hedef).filePath(tarihi_yil_ay_gun_dondur(QDate::currentDate()));
  }

  // sp records each box and answers from sp.answers. It is declared before k, so it is built
  // before the Kurulum and destroyed after it.
  ScriptedPrompter sp;
  Kurulum k;
  QString hedef;
};

}  // namespace

TEST_F(YedeklemePencereleri, SettingsShowTheRecordAndWriteEveryChoice) {
  Ty_ayar_F f(*k.d);
  // The defaults of a new settings record.
  EXPECT_TRUE(f.OTOMATIKYEDEKLEME_AKTIF->isChecked());
  EXPECT_FALSE(f.otomatik_paneli->isHidden());
  // The window is 556 high with the automatic panel shown and 400 with it hidden, as the click
  // below shows.
  EXPECT_EQ(f.height(), 556);
  EXPECT_TRUE(f.TUMUNUYEDEKLE->button(1)->isChecked());
  EXPECT_EQ(f.TUMUNUYEDEKLE->button(1)->text(), "Tüm İşyerleri Verilerini Yedekle");
  EXPECT_TRUE(f.YEDEKLEMEARALIGI->button(1)->isChecked());
  EXPECT_EQ(f.YEDEKLEMEARALIGI->button(1)->text(), "Günlük yedekle");
  EXPECT_TRUE(f.AYNITARIHLIYEDEKTEUYAR->button(1)->isChecked());
  EXPECT_EQ(f.YEDEKLENECEKDIZIN->text(), hedef);
  EXPECT_EQ(f.SONYEDEKTARIHI->text(), "");

  // Button 2 is written as 7, as checked below; a later test shows button 3 written as 30.
  f.YEDEKLEMEARALIGI->button(2)->click();        // "Haftalık yedekle"
  f.AYNITARIHLIYEDEKTEUYAR->button(0)->click();  // "Üzerine Yaz"
  f.TUMUNUYEDEKLE->button(0)->click();
  f.OTOMATIKYEDEKLEME_AKTIF->click();
  EXPECT_TRUE(f.otomatik_paneli->isHidden());
  EXPECT_EQ(f.height(), 400);
  f.cikis_dugmesi->click();  // closing saves

  // Saving posts the record, so it is back in Browse and not left in Edit.
  EXPECT_EQ(k.d->g_ayar.State(), DatasetState::Browse);
  EXPECT_EQ(alan("YEDEKLEMEARALIGI").AsInteger(), 7);
  EXPECT_FALSE(alan("AYNITARIHLIYEDEKTEUYAR").AsBoolean());
  EXPECT_FALSE(alan("TUMUNUYEDEKLE").AsBoolean());
  EXPECT_FALSE(alan("OTOMATIKYEDEKLEME_AKTIF").AsBoolean());

  // Opened unticked, the panel starts hidden.
  Ty_ayar_F g(*k.d);
  // On opening, the panel's visibility and the height follow the stored OTOMATIKYEDEKLEME_AKTIF,
  // not only a click.
  EXPECT_TRUE(g.otomatik_paneli->isHidden());
  EXPECT_EQ(g.height(), 400);
  EXPECT_TRUE(g.YEDEKLEMEARALIGI->button(2)->isChecked());
}

TEST_F(YedeklemePencereleri, PickingTheFolderSavesItAndBackUpNowWritesThere) {
  Ty_ayar_F f(*k.d);
  std::vector<KlasorSecimi> istenen;
  const QString yeni = k.tmp.filePath("baska");
  QDir().mkpath(yeni);
  // The folder picker is a hook: it records what the window asks for and answers with the new
  // folder, with no dialog.
  f.klasor_sec = [&](const KlasorSecimi& s) -> std::optional<QString> {
    istenen.push_back(s);
    return yeni;
  };
  f.sec_dugmesi->click();
  ASSERT_EQ(istenen.size(), 1u);
  EXPECT_EQ(istenen[0].baslik, "Yedeklemenin Yapılacağı Klasörü Seçiniz");
  EXPECT_FALSE(istenen[0].harici);
  EXPECT_EQ(istenen[0].baslangic, hedef);
  // The choice is written to the settings record at once, before the window closes.
  EXPECT_EQ(alan("YEDEKLENECEKDIZIN").AsString(), yeni);
  EXPECT_EQ(k.d->g_ayar.State(), DatasetState::Browse);
  EXPECT_EQ(f.YEDEKLENECEKDIZIN->text(), yeni);

  // Backing up now writes to the folder just chosen, not to hedef.
  f.simdi_yedekle_dugmesi->click();
  EXPECT_TRUE(QFileInfo::exists(
      QDir(yeni).filePath(tarihi_yil_ay_gun_dondur(QDate::currentDate()) + "/isyeri.DB")));
  EXPECT_EQ(sp.last().text, "Yedekleme İşlemi Yapıldı.");
  // The backup refreshes the last backup date on screen in dd.MM.yyyy.
  EXPECT_EQ(f.SONYEDEKTARIHI->text(), QDate::currentDate().toString("dd.MM.yyyy"));
}

TEST_F(YedeklemePencereleri, ExternalDiskBackupAsksForTheDiskAndRemembersIt) {
  Ty_ayar_F f(*k.d);
  std::optional<QString> cevap;
  KlasorSecimi istenen;
  // Answers whatever cevap holds; an empty optional stands for a cancelled picker.
  f.klasor_sec = [&](const KlasorSecimi& s) {
    istenen = s;
    return cevap;
  };
  f.harici_disk_dugmesi->click();  // cancelled: nothing happens
  EXPECT_EQ(istenen.baslik, "Yedeklenecek Harici Diski Seçiniz");
  EXPECT_TRUE(istenen.harici);
  EXPECT_TRUE(sp.shown.empty());
  // ALPHA20 holds the remembered external disk, and after a cancel it stays null.
  EXPECT_TRUE(alan("ALPHA20").IsNull());

  const QString disk = k.tmp.filePath("usb");
  QDir().mkpath(disk);
  cevap = disk;
  f.harici_disk_dugmesi->click();
  EXPECT_EQ(alan("ALPHA20").AsString(), disk);
  EXPECT_TRUE(QFileInfo::exists(
      QDir(disk).filePath(tarihi_yil_ay_gun_dondur(QDate::currentDate()) + "/g_ayar.DB")));
  EXPECT_EQ(sp.last().text, "Yedekleme İşlemi Yapıldı.");
  // The third request is cancelled, but it already carries the stored disk as its starting place.
  cevap.reset();
  f.harici_disk_dugmesi->click();
  EXPECT_EQ(istenen.baslangic, disk);  // the picker starts on the remembered disk
}

TEST_F(YedeklemePencereleri, AutomaticBackupShowsProgressAndClosesItself) {
  Toto_ydk_F f(*k.d);
  // Before FormActivate the title is still the one the window was built with; activation replaces
  // it with the company's name, Veriler.
  EXPECT_EQ(f.baslik->text(), "Data");
  EXPECT_TRUE(f.harici_disk_resmi->isHidden());
  // FormActivate runs the whole backup before returning, so the checks below look at the finished
  // window.
  f.FormActivate();
  EXPECT_EQ(f.durum->text(), "Tüm İşyerleri Yedekleniyor..");
  EXPECT_EQ(f.baslik->text(), "Veriler");
  EXPECT_EQ(f.ilerleme_cubugu->maximum(), 6);  // three shared tables + one company of three
  // The bar reached its maximum, one step per table written.
  EXPECT_EQ(f.ilerleme_cubugu->value(), 6);
  EXPECT_TRUE(QFileInfo::exists(bugunku() + "/Veriler/barbilgi.DB"));
  EXPECT_TRUE(sp.shown.empty());  // the window shows the outcome, no box
  EXPECT_TRUE(f.bitti_mi());
  // Closing is left to a 500 ms timer, which QTRY below waits up to 2 s for.
  EXPECT_TRUE(f.kapanis->isActive());
  EXPECT_EQ(f.kapanis->interval(), 500);
  QTRY_COMPARE_WITH_TIMEOUT(f.result(), int(QDialog::Accepted), 2000);
  // The automatic run records today as the last backup date.
  EXPECT_EQ(alan("SONYEDEKTARIHI").AsDate(), QDate::currentDate());
}

TEST_F(YedeklemePencereleri, AutomaticBackupOffersTheExternalDiskWhenItIsThere) {
  const QString disk = k.tmp.filePath("usb");
  ayar("LOGICAL3", true);
  ayar("ALPHA20", disk);
  // With the same-date warning off, the repeated backups of this day go ahead without asking
  // first, so the first box is the external-disk question.
  ayar("AYNITARIHLIYEDEKTEUYAR", false);
  {
    // A removed disk is simply not offered.
    Toto_ydk_F f(*k.d);
    f.FormActivate();
    EXPECT_TRUE(sp.shown.empty());
  }
  // The disk folder is created only now, so the window in the block above found no disk.
  QDir().mkpath(disk);
  // Answering Yes to the offer makes the external backup follow the automatic one.
  sp.answers = {PromptButton::Yes};
  Toto_ydk_F f(*k.d);
  f.FormActivate();
  // At least one box, because a success box follows the question.
  ASSERT_GE(sp.shown.size(), 1u);
  EXPECT_EQ(sp.shown[0].caption, "HARİCİ DİSKE YEDEKLEME");
  EXPECT_EQ(sp.shown[0].icon, PromptIcon::Question);
  EXPECT_EQ(sp.shown[0].text, "Otomatik Yedekleme Yapıldı.\r\rHarici Diske de Yedek Alınsın Mı?");
  EXPECT_TRUE(QFileInfo::exists(
      QDir(disk).filePath(tarihi_yil_ay_gun_dondur(QDate::currentDate()) + "/isyeri.DB")));
  EXPECT_EQ(sp.last().text, "Yedekleme İşlemi Yapıldı.");
  EXPECT_TRUE(f.harici_disk_resmi->isHidden());  // back as it was
  EXPECT_FALSE(f.ilerleme_cubugu->styleSheet().contains("#f28c28"));

  // An automatic backup that found no target: the bar did not move, the other question, and the
  // window still closes.
  ayar("YEDEKLENECEKDIZIN", k.tmp.filePath("yok"));
  sp.shown.clear();
  // No to the external-disk question, so exactly two boxes are shown.
  sp.answers = {PromptButton::No};
  Toto_ydk_F g(*k.d);
  g.FormActivate();
  EXPECT_EQ(sp.texts(), QStringList({"İşlem Başarısız! Yedeklemenin Yapılacağı Yer Bulunamadı",
                                     "\r\rHarici Diske Yedek Alınsın Mı?"}));
  // Even after the failure, the window closes by its timer with Accepted.
  QTRY_COMPARE_WITH_TIMEOUT(g.result(), int(QDialog::Accepted), 2000);
}

TEST_F(YedeklemePencereleri, CleanUpAdviceListsAndOpensTheBackupFolder) {
  // A fixed today of 11 December 2026 keeps the lists the same on whatever day the test runs.
  Tyedek_sil_F f(hedef, QDate(2026, 12, 11));
  ASSERT_EQ(f.listeler[0]->count(), 61);
  ASSERT_EQ(f.listeler[1]->count(), 60);
  ASSERT_EQ(f.listeler[2]->count(), 101);
  EXPECT_EQ(f.listeler[1]->item(0)->text(), "20261011");
  int saklanan = 0;
  for (int i = 0; i < f.listeler[2]->count(); ++i)
    saklanan += f.listeler[2]->item(i)->data(Tyedek_sil_F::sakla_rolu).toBool();
  EXPECT_EQ(saklanan, 3);  // 1 December, 1 November, 1 October 2025
  EXPECT_EQ(f.basliklar[0]->text(), "Son 2 Aya Ait Klasörlere Dokunmayınız..");

  QList<QUrl> acilan;
  // Opening a URL is a hook here, so the test sees the request and nothing is opened.
  f.url_ac = [&](const QUrl& u) {
    acilan << u;
    return true;
  };
  f.klasoru_goster_dugmesi->click();
  // The existing folder is opened once, as a local file URL.
  EXPECT_EQ(acilan, QList<QUrl>{QUrl::fromLocalFile(hedef)});

  Tyedek_sil_F g(k.tmp.filePath("yok"), QDate(2026, 12, 11));
  // This is the same hook appending to the same list, so the list's size shows whether g opened
  // anything.
  g.url_ac = f.url_ac;
  g.klasoru_goster_dugmesi->click();
  // Still one: a folder that does not exist is not opened, and a warning is shown instead.
  EXPECT_EQ(acilan.size(), 1);
  EXPECT_EQ(sp.last().caption, "Hata");
  EXPECT_EQ(sp.last().icon, PromptIcon::Warning);
  EXPECT_EQ(sp.last().text, k.tmp.filePath("yok") + " Dosyası Bulunamadı..");
}

TEST_F(YedeklemePencereleri, RestoreWindowListsNewestFirstRestoresAndUndoes) {
  kayit_ekle("111");
  // Stubbing today names the backups 20260105 and 20260201, whatever the real date is.
  yedekleme_ortami().bugun = [] { return QDate(2026, 1, 5); };
  // The first backup holds record 111 only and the second holds 111 and 222; 333 is in no backup.
  ASSERT_TRUE(yedekle(*k.d, veri_dizini(), hedef).tamam());
  kayit_ekle("222");
  yedekleme_ortami().bugun = [] { return QDate(2026, 2, 1); };
  ASSERT_TRUE(yedekle(*k.d, veri_dizini(), hedef).tamam());
  kayit_ekle("333");
  sp.shown.clear();

  Tgeri_yukle_F f(*k.d, hedef);
  // Listed newest first.
  ASSERT_EQ(f.yedekler->topLevelItemCount(), 2);
  EXPECT_EQ(f.yedekler->topLevelItem(0)->text(0), "20260201");
  EXPECT_EQ(f.yedekler->topLevelItem(0)->text(1), "01.02.2026");
  EXPECT_EQ(f.yedekler->topLevelItem(0)->text(2), "Ortak tablolar + 1 işyeri (Veriler)");
  EXPECT_EQ(f.yedekler->topLevelItem(1)->text(0), "20260105");
  // Everything is chosen by default, and undo has nothing to undo yet.
  EXPECT_TRUE(f.tumu->isChecked());
  EXPECT_FALSE(f.geri_al_dugmesi->isEnabled());

  // A global flag, reset so the check below sees only this restore.
  veriler_geri_yuklendi = false;
  // The older backup is chosen, so the record count shows which one was restored: 1 record against
  // the 3 there now.
  f.yedekler->setCurrentItem(f.yedekler->topLevelItem(1));
  sp.answers = {PromptButton::No};
  f.geri_yukle_dugmesi->click();  // asked, and No changes nothing
  // Answering No at the confirmation leaves all three records.
  EXPECT_EQ(k.d->bar_bilgi.RecordCount(), 3);

  sp.answers = {PromptButton::Yes};
  f.geri_yukle_dugmesi->click();
  // shown[0] is the question answered No above, and shown[1] is this click's confirmation.
  EXPECT_EQ(sp.shown[1].caption, "Onayla");
  EXPECT_TRUE(
      sp.shown[1].text.startsWith("05.01.2026 tarihli \"20260105\" yedeğinden tüm "
                                  "veriler geri yüklenecek."))
      << sp.shown[1].text.toStdString();
  EXPECT_EQ(sp.last().caption, "Bilgi");
  EXPECT_TRUE(sp.last().text.startsWith("Geri Yükleme Tamamlandı."))
      << sp.last().text.toStdString();
  EXPECT_TRUE(sp.last().text.contains("Yedeğin tarihi: 05.01.2026"));
  EXPECT_EQ(k.d->bar_bilgi.RecordCount(), 1);  // the tables are open on the restored files
  EXPECT_TRUE(f.geri_yuklendi());
  EXPECT_TRUE(veriler_geri_yuklendi);
  EXPECT_TRUE(f.geri_al_dugmesi->isEnabled());

  sp.answers = {PromptButton::Yes};
  // Undo brings back the data from before the restore: the three records return and undo turns
  // off.
  f.geri_al_dugmesi->click();
  EXPECT_EQ(k.d->bar_bilgi.RecordCount(), 3);
  EXPECT_FALSE(f.geri_al_dugmesi->isEnabled());
}

TEST_F(YedeklemePencereleri, RestoreWindowRefusesADamagedBackup) {
  kayit_ekle("111");
  ASSERT_TRUE(yedekle(*k.d, veri_dizini(), hedef).tamam());
  // Overwrites one company table of today's backup with a few bytes that are not a database.
  QFile f(bugunku() + "/Veriler/bardzyn.DB");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write("bozuk");
  f.close();
  kayit_ekle("222");
  sp.shown.clear();

  Tgeri_yukle_F w(*k.d, hedef);
  // One company alone can be chosen too.
  w.tek_isyeri->setChecked(true);
  // Choosing one company enables the company list, with Veriler picked.
  EXPECT_TRUE(w.isyerleri->isEnabled());
  EXPECT_EQ(w.isyerleri->currentText(), "Veriler");
  sp.answers = {PromptButton::Yes};
  w.geri_yukle_dugmesi->click();
  EXPECT_EQ(sp.last().caption, "Hata");
  EXPECT_TRUE(
      sp.last().text.startsWith("Bu yedek geri yüklenemez; verilerinizde hiçbir "
                                "değişiklik yapılmadı."));
  EXPECT_TRUE(sp.last().text.contains("bardzyn.DB")) << sp.last().text.toStdString();
  // Both records are still there: a refused restore changes nothing.
  EXPECT_EQ(k.d->bar_bilgi.RecordCount(), 2);
  EXPECT_FALSE(w.geri_yuklendi());
}

// A restore from the window takes the folder to itself as the command line's does: with another
// program on the folder it refuses, names that program and changes nothing; this program's own
// hold on the folder (the windowed program keeps one for its whole run) is no obstacle.
TEST_F(YedeklemePencereleri, RestoreWindowRefusesWhileAnotherProgramHasTheFolder) {
  kayit_ekle("111");
  ASSERT_TRUE(yedekle(*k.d, veri_dizini(), hedef).tamam());
  kayit_ekle("222");
  // This test's own shared hold, like the one the windowed program keeps.
  const auto kendi = VeriKilidi::al(veri_dizini(), VeriKilidi::Tur::Ortak);
  ASSERT_TRUE(kendi);
  // A second process holds the folder too. Waiting for its "tutuyor" line makes sure the lock is
  // taken before the click.
  ChildProcess diger("veri_klasorunu_tutan", {{"KARTELON_TEST_VERI", veri_dizini()}});
  ASSERT_TRUE(diger.waitFor("tutuyor"));
  sp.shown.clear();

  Tgeri_yukle_F f(*k.d, hedef);
  f.show();
  sp.answers = {PromptButton::Yes};
  QTest::mouseClick(f.geri_yukle_dugmesi, Qt::LeftButton);
  EXPECT_EQ(sp.last().caption, "Uyarı");
  EXPECT_TRUE(sp.last().text.startsWith("Veri klasörü şu anda başka bir programda açık: "))
      << sp.last().text.toStdString();
  EXPECT_TRUE(sp.last().text.contains("\"test_ui\" programı (işlem no "))
      << sp.last().text.toStdString();
  EXPECT_TRUE(sp.last().text.contains("hiçbir değişiklik yapılmadı"));
  EXPECT_EQ(k.d->bar_bilgi.RecordCount(), 2) << "nothing changed, the tables stay open";
  EXPECT_FALSE(f.geri_yuklendi());

  // With the other program gone, the same click restores, even though kendi still holds the folder
  // shared.
  diger.kill();
  sp.answers = {PromptButton::Yes};
  QTest::mouseClick(f.geri_yukle_dugmesi, Qt::LeftButton);
  EXPECT_TRUE(sp.last().text.startsWith("Geri Yükleme Tamamlandı."))
      << sp.last().text.toStdString();
  EXPECT_EQ(k.d->bar_bilgi.RecordCount(), 1);
  // This program holds the folder shared again: others may share it, no restore may have it.
  EXPECT_FALSE(VeriKilidi::al(veri_dizini(), VeriKilidi::Tur::Tek));
  EXPECT_TRUE(VeriKilidi::al(veri_dizini(), VeriKilidi::Tur::Ortak));
}

// The newest backup is preselected whatever its name; restoring everything says beforehand that
// the general settings (the opening password among them) go back too.
TEST_F(YedeklemePencereleri, RestoreWindowPreselectsTheNewestAndNamesTheSettings) {
  kayit_ekle("111");
  ASSERT_TRUE(yedekle(*k.d, veri_dizini(), hedef).tamam());
  // A backup named by hand earlier today (its tables written at 00:00:01).
  const QString ozel = QDir(hedef).filePath("Ozel Yedek");
  // 00:00:01 today is older than today's backup written after it, yet on the same day.
  const QDateTime sabah(QDate::currentDate(), QTime(0, 0, 1));
  // The six files of today's first backup are copied into a folder with a hand-made name.
  for (const QString& goreli : {QString("isyeri.DB"), QString("aktif.db"), QString("g_ayar.DB"),
                                QString("Veriler/barbilgi.DB"), QString("Veriler/bardzyn.DB"),
                                QString("Veriler/bardzyn_dty.DB")}) {
    const QString hedef_dosya = QDir(ozel).filePath(goreli);
    QDir().mkpath(QFileInfo(hedef_dosya).absolutePath());
    ASSERT_TRUE(QFile::copy(QDir(bugunku()).filePath(goreli), hedef_dosya)) << goreli.toStdString();
    QFile d(hedef_dosya);
    // QFile sets a file time only on an open file.
    ASSERT_TRUE(d.open(QIODevice::ReadWrite));
    ASSERT_TRUE(d.setFileTime(sabah, QFileDevice::FileModificationTime));
  }
  kayit_ekle("222");
  sp.answers = {PromptButton::Yes};  // today's backup is written over
  ASSERT_TRUE(yedekle(*k.d, veri_dizini(), hedef).tamam());
  sp.shown.clear();

  Tgeri_yukle_F f(*k.d, hedef);
  ASSERT_EQ(f.yedekler->topLevelItemCount(), 2);
  // The current item is today's rewritten backup, the newest by time.
  EXPECT_EQ(f.yedekler->currentItem()->text(0), tarihi_yil_ay_gun_dondur(QDate::currentDate()));
  EXPECT_EQ(f.yedekler->topLevelItem(1)->text(0), "Ozel Yedek");
  // A folder with no date in its name is dated by its files' time, to the minute, so 00:00:01
  // shows as 00:00.
  EXPECT_EQ(f.yedekler->topLevelItem(1)->text(1),
            QDate::currentDate().toString("dd.MM.yyyy") + " 00:00");

  sp.answers = {PromptButton::No};
  QTest::mouseClick(f.geri_yukle_dugmesi, Qt::LeftButton);
  // Only one box: answering No ends the restore at its confirmation.
  ASSERT_EQ(sp.shown.size(), 1u);
  EXPECT_TRUE(sp.last().text.contains(
      "genel ayarlar (açılış şifresi, yedekleme ve dil ayarları yedekteki hâline döner)"))
      << sp.last().text.toStdString();
  EXPECT_TRUE(sp.last().text.contains("1 işyerinin verileri (Veriler)"));

  // One company alone leaves the settings as they are, and says so.
  QTest::mouseClick(f.tek_isyeri, Qt::LeftButton);
  sp.answers = {PromptButton::No};
  QTest::mouseClick(f.geri_yukle_dugmesi, Qt::LeftButton);
  EXPECT_TRUE(sp.last().text.contains("genel ayarlar değişmez")) << sp.last().text.toStdString();
  // Both No answers left the two records as they were.
  EXPECT_EQ(k.d->bar_bilgi.RecordCount(), 2);
}

// A backup taken by an older version lacks fields added since: the restore brings its tables up
// to date, as the start-up does for the tables in use, and says so.
TEST_F(YedeklemePencereleri, RestoreWindowUpgradesABackupOfAnOlderVersion) {
  kayit_ekle("111");
  ASSERT_TRUE(yedekle(*k.d, veri_dizini(), hedef).tamam());
  // Drops two columns from the backup's bardzyn table, so it lacks two fields the current tables
  // have.
  tabloda_calistir(QDir(bugunku()).filePath("Veriler/bardzyn.DB"),
                   {"ALTER TABLE bardzyn DROP COLUMN Yazi_Ekle_21",
                    "ALTER TABLE bardzyn DROP COLUMN Rsm_Ekle_31"});
  kayit_ekle("222");
  sp.shown.clear();

  Tgeri_yukle_F f(*k.d, hedef);
  sp.answers = {PromptButton::Yes};
  QTest::mouseClick(f.geri_yukle_dugmesi, Qt::LeftButton);
  EXPECT_TRUE(sp.last().text.startsWith("Geri Yükleme Tamamlandı."))
      << sp.last().text.toStdString();
  EXPECT_TRUE(sp.last().text.contains(
      "Yedek, programın eski bir sürümünden; şu tablolar bu sürüme yükseltildi: "
      "Veriler/bardzyn.DB"))
      << sp.last().text.toStdString();
  EXPECT_EQ(k.d->bar_bilgi.RecordCount(), 1);
  EXPECT_TRUE(k.d->bar_dzyn.Active());
  // The field that the upgrade added reads false.
  EXPECT_FALSE(k.d->bar_dzyn.FieldByName("Yazi_Ekle_21").AsBoolean());
  // The backup itself is left as it was.
  QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "yedege_bak");
  db.setDatabaseName(QDir(bugunku()).filePath("Veriler/bardzyn.DB"));
  ASSERT_TRUE(db.open());
  QSqlQuery q(db);
  // The query fails because the backup file still lacks the column.
  EXPECT_FALSE(q.exec("SELECT Yazi_Ekle_21 FROM bardzyn"));
  // The query and the database handle are released first, so removeDatabase finds the connection
  // unused.
  q = QSqlQuery();
  db.close();
  db = QSqlDatabase();
  QSqlDatabase::removeDatabase("yedege_bak");
}

TEST_F(YedeklemePencereleri, SettingsFollowARestoreMadeFromThem) {
  ASSERT_TRUE(yedekle(*k.d, veri_dizini(), hedef).tamam());
  const QString baska = k.tmp.filePath("baska");
  ayar("YEDEKLENECEKDIZIN", baska);
  ayar("YEDEKLEMEARALIGI", 30);
  // The restore window is replaced by a call that restores today's backup at once, so the settings
  // button runs a restore with no dialog.
  pencere_kaydet(Pencere::geri_yukle, [&](QWidget*) {
    geri_yukle(*k.d, GeriYuklemeIstegi{bugunku(), veri_dizini(), yedek_klasoru(), {}, {}});
  });
  Ty_ayar_F f(*k.d);
  // The settings changed after the backup are on screen before the restore.
  EXPECT_EQ(f.YEDEKLENECEKDIZIN->text(), baska);
  f.geri_yukle_dugmesi->click();
  // The settings record was closed, replaced and opened again under the dialog.
  EXPECT_EQ(f.YEDEKLENECEKDIZIN->text(), hedef);
  EXPECT_TRUE(f.YEDEKLEMEARALIGI->button(1)->isChecked());
  EXPECT_EQ(f.SONYEDEKTARIHI->text(), "");  // the backup holds the record as it was before it
  // Button 3 is written as 30, as read back below, while the folder stays the restored hedef.
  f.YEDEKLEMEARALIGI->button(3)->click();
  f.cikis_dugmesi->click();
  EXPECT_EQ(alan("YEDEKLEMEARALIGI").AsInteger(), 30);
  EXPECT_EQ(alan("YEDEKLENECEKDIZIN").AsString(), hedef);
  // This puts back an empty opener so the restore stub does not outlive the test.
  pencere_kaydet(Pencere::geri_yukle, {});
}
