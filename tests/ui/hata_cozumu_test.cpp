// The troubleshooting window: finding and starting the external programs, and its help panels.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "kurulum.h"
#include "scripted_prompter.h"
#include "store/yedekleme.h"
#include "ui/app/hata_cozumu_U.h"

namespace {

// Creates an empty file at the path, making its parent folders first; the lookups below only check
// that a file exists, so nothing is written. A failed open ends only this helper, not the calling
// test.
void dosya_yap(const QString& yol) {
  QDir().mkpath(QFileInfo(yol).path());
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Records what the troubleshooting window asks of its surroundings: table closes, program
// shutdowns, restore-window openings, started paths, and the backup path it is told about.
struct Ortam {
  QTemporaryDir tmp;
  int kapatildi = 0, tablolar = 0;
  QStringList baslatilan;
  QString yedek;
  int geri_yukleme = 0;
  bool geri_yukler = false;
  // Builds the window's environment by position, so the order must match HataCozumuOrtami's
  // fields; the lambdas capture this, so the Ortam has to outlive every window made from it.
  HataCozumuOrtami ortam() {
    return {tmp.path(),
            [this] { ++tablolar; },
            [this] { return yedek; },
            [this] { ++kapatildi; },
            [this](const QString& p) {
              // Starting is only recorded and reported as successful, so no real program runs.
              baslatilan << p;
              return true;
            },
            nullptr,
            [this](QWidget*) {
              // geri_yukler decides whether the restore window reports a restore, so one window
              // can see both outcomes.
              ++geri_yukleme;
              return geri_yukler;
            }};
  }
};

}  // namespace

// Traced lookup order: with nothing present the result is empty; a copy in the program folder is
// found; a copy under Help named without ".exe" then wins over it; and the exact name under Help
// wins over both.
TEST(HataCozumu, ProgramsAreLookedUpInHelpThenTheProgramFolder) {
  Ortam o;
  const QString kok = o.tmp.path();
  EXPECT_EQ(dis_program_bul(kok, "VERI_KURTAR.exe"), "");
  dosya_yap(kok + "/VERI_KURTAR.exe");
  EXPECT_EQ(dis_program_bul(kok, "VERI_KURTAR.exe"), kok + "/VERI_KURTAR.exe");
  dosya_yap(kok + "/Help/VERI_KURTAR");
  EXPECT_EQ(dis_program_bul(kok, "VERI_KURTAR.exe"), kok + "/Help/VERI_KURTAR");
  dosya_yap(kok + "/Help/VERI_KURTAR.exe");
  EXPECT_EQ(dis_program_bul(kok, "VERI_KURTAR.exe"), kok + "/Help/VERI_KURTAR.exe");
}

// This system ships no repair program: its step is offered only where one is installed, after
// the built-in restore.
TEST(HataCozumu, RestoreComesFirstAndTheRepairStepOnlyWhenItCanRun) {
  Ortam o;
  {
    // Built in its own scope so this window is gone before the repair program's file is created;
    // the second window is made after the file exists.
    Thata_cozumu_F f(o.ortam());
    f.show();
    EXPECT_TRUE(f.geri_yukle_dugmesi->isVisible());
    EXPECT_FALSE(f.veri_kurtar_dugmesi->isVisible());
    // Comparing y positions checks the vertical order of the buttons: restore above contact.
    EXPECT_LT(f.geri_yukle_dugmesi->y(), f.irtibat_dugmesi->y());
  }
  dosya_yap(o.tmp.path() + "/Help/VERI_KURTAR.exe");
  Thata_cozumu_F f(o.ortam());
  f.show();
  EXPECT_TRUE(f.veri_kurtar_dugmesi->isVisible());
  // With the repair program present, its button sits between restore and contact.
  EXPECT_LT(f.geri_yukle_dugmesi->y(), f.veri_kurtar_dugmesi->y());
  EXPECT_LT(f.veri_kurtar_dugmesi->y(), f.irtibat_dugmesi->y());
}

// The window fits a small screen even with its help panel open: what does not fit scrolls.
TEST(HataCozumu, FitsTheScreen) {
  Ortam o;
  Thata_cozumu_F f(o.ortam());
  f.show();
  // Opening the backup-location panel makes the window as tall as it gets before its size is
  // checked.
  QTest::mouseClick(f.yedek_nereye_dugmesi, Qt::LeftButton);
  // The available geometry leaves out screen areas the system reserves, and the frame geometry
  // includes the title bar and borders, so the whole window must fit the usable area.
  const QSize ekran = f.screen()->availableGeometry().size();
  EXPECT_LE(f.frameGeometry().height(), ekran.height());
  EXPECT_LE(f.frameGeometry().width(), ekran.width());
  // The exit button still being visible shows the open panel did not push it out of the window.
  EXPECT_TRUE(f.cikis_dugmesi->isVisible());
}

// Someone following the manual steps word for word gets their data back: the folder they are
// told to rename and to name the backup after is the one the program reads.
TEST(HataCozumu, ManualRestoreStepsFollowedLiterallyBringTheDataBack) {
  ScriptedPrompter sp;
  Kurulum k;
  // Opens the program folder as on a first start; the prompter catches any questions it asks.
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  const QString kok = program_dizini();
  // Adds a catalogue record through the data module; one is added before the backup and one after,
  // so the record count later tells which data was read.
  const auto kayit_ekle = [&](const char* numara) {
    k.d->bar_bilgi.Insert();
    k.d->bar_bilgi.FieldByName("Numarasi").setAsString(numara);
    k.d->bar_bilgi.Post();
  };
  kayit_ekle("111");
  // The backup clock and disk check are pinned so the backup folder's name is known and the disk
  // has room: 100 << 30 and 90 << 30 are 100 and 90 GiB.
  yedekleme_ortami().bugun = [] { return QDate(2026, 3, 9); };
  yedekleme_ortami().disk = [](const QString&) {
    return std::optional<DiskDurumu>(DiskDurumu{"/", 100LL << 30, 90LL << 30});
  };
  ASSERT_TRUE(QDir().mkpath(k.tmp.filePath("yedekler")));
  // On failure the prompts shown so far are printed as the reason.
  ASSERT_TRUE(yedekle(*k.d, veri_dizini(), k.tmp.filePath("yedekler")).tamam())
      << sp.texts().join(" | ").toStdString();
  // Resets the backup hooks so nothing after this point sees the pinned clock or disk.
  yedekleme_ortami() = {};
  kayit_ekle("222");
  k.d->tablolari_kapat();  // "1- Programı kapatınız."

  Ortam o;
  HataCozumuOrtami ortam = o.ortam();
  // The window is pointed at the real program and data folders instead of the temporary one, so
  // its steps name the folders the program reads.
  ortam.program_dizini = kok;
  ortam.veri_dizini = veri_dizini();
  Thata_cozumu_F f(ortam);
  QTest::mouseClick(f.yedek_nereye_dugmesi, Qt::LeftButton);
  const QString adimlar = f.yardim_metni->toPlainText();
  EXPECT_LT(adimlar.indexOf("YEDEKTEN GERİ YÜKLEME PROGRAMI"), adimlar.indexOf("1- "))
      << "the built-in restore comes first";
  // Steps 5 and 6 name the folders in quotes: the first quoted name is the one to rename.
  const QRegularExpression adim5("5- [^\"]*\"([^\"]+)\"[^\"]*\"([^\"]+)\"");
  const QRegularExpression adim6("6- [^\"]*\"([^\"]+)\"");
  const auto m5 = adim5.match(adimlar), m6 = adim6.match(adimlar);
  ASSERT_TRUE(m5.hasMatch() && m6.hasMatch()) << adimlar.toStdString();
  // The steps show the program folder with native separators, as a user on that system would see
  // it.
  EXPECT_TRUE(adimlar.contains(QDir::toNativeSeparators(kok)));
  // Followed literally.
  QDir program(kok);
  // Step 5's first quoted name is renamed to its second, moving the current data aside without
  // deleting it.
  ASSERT_TRUE(program.rename(m5.captured(1), m5.captured(2)));
  // The dated backup folder is moved into the program folder under the name step 6 gives.
  ASSERT_TRUE(QDir().rename(k.tmp.filePath("yedekler/20260309"), program.filePath(m6.captured(1))));
  // The program started again (it lays out what an installer ships first): the catalogue is the
  // backup's.
  layOutProgramFolder(kok);
  // Earlier prompts are dropped so a failed start reports only its own.
  sp.shown.clear();
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi) << sp.texts().join(" | ").toStdString();
  // One record means the backup's catalogue; the data in place before the restore held two.
  EXPECT_EQ(k.d->bar_bilgi.RecordCount(), 1) << "the program reads the restored folder";
  EXPECT_TRUE(QFileInfo(program.filePath(m5.captured(2))).isDir()) << "the old data is kept";
}

TEST(HataCozumu, MissingRepairProgramKeepsTheProgramRunning) {
  ScriptedPrompter sp;
  Ortam o;
  Thata_cozumu_F f(o.ortam());
  // The window was never shown and no repair program file exists, so the lookup made at click time
  // fails.
  f.veri_kurtar_dugmesi->click();  // the program went missing after the window opened
  // Exactly one warning, headed "Hata", beginning with the full path where the program was looked
  // for.
  ASSERT_EQ(sp.shown.size(), 1u);
  EXPECT_EQ(sp.last().caption, "Hata");
  EXPECT_EQ(sp.last().icon, PromptIcon::Warning);
  EXPECT_TRUE(sp.last().text.startsWith(o.tmp.path() + "/Help/VERI_KURTAR.exe Dosyası "
                                                       "Bulunamadı..\r\r\rDilerseniz, ZENTORIKA "
                                                       "KARTELON programını;\r\r"));
  // The failure leaves everything as it was: the program not ended, no tables closed, nothing
  // started.
  EXPECT_EQ(o.kapatildi, 0);
  EXPECT_EQ(o.tablolar, 0);
  EXPECT_TRUE(o.baslatilan.isEmpty());
}

TEST(HataCozumu, FoundProgramClosesTablesStartsItAndEndsTheProgram) {
  ScriptedPrompter sp;
  Ortam o;
  dosya_yap(o.tmp.path() + "/Help/VERI_KURTAR.exe");
  Thata_cozumu_F f(o.ortam());
  f.veri_kurtar_dugmesi->click();
  // No prompt is shown; tables are closed once, the found path is started, and the program is
  // ended once.
  EXPECT_TRUE(sp.shown.empty());
  EXPECT_EQ(o.tablolar, 1);
  EXPECT_EQ(o.baslatilan, QStringList{o.tmp.path() + "/Help/VERI_KURTAR.exe"});
  EXPECT_EQ(o.kapatildi, 1);
}

TEST(HataCozumu, RestoreButtonOpensTheRestoreWindowAndClosesWhenItRestored) {
  ScriptedPrompter sp;
  Ortam o;
  // An old external restore program beside the program is no longer started.
  dosya_yap(o.tmp.path() + "/Help/Geri_Yukle.exe");
  Thata_cozumu_F f(o.ortam());
  f.show();
  f.geri_yukle_dugmesi->click();
  // The restore hook ran once and returned false, so geri_yuklendi stays false and the window
  // stays open.
  EXPECT_EQ(o.geri_yukleme, 1);
  EXPECT_FALSE(f.geri_yuklendi());
  EXPECT_TRUE(f.isVisible());  // nothing restored: the window stays

  // Now the hook reports a restore: the window closes accepted, without starting anything or
  // ending the program.
  o.geri_yukler = true;
  f.geri_yukle_dugmesi->click();
  EXPECT_TRUE(f.geri_yuklendi());
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_TRUE(o.baslatilan.isEmpty());
  EXPECT_EQ(o.kapatildi, 0);  // the program goes on with the restored data
}

TEST(HataCozumu, ErrorLabelAndHelpPanels) {
  Ortam o;
  Thata_cozumu_F f(o.ortam());
  // The message and class are set into the label on two lines with a blank line between them.
  f.hatayi_goster("Table is busy", "DatabaseError");
  EXPECT_EQ(f.Label_hata_msg_eng->text(),
            "Hata Mesajı : Table is busy\n\nHata Sınıfı : DatabaseError");
  EXPECT_EQ(f.cikis_dugmesi->text(), " ÇIKIŞ ");
  EXPECT_EQ(f.cikis_dugmesi->toolTip(), "Formu Kapat..          (Esc)");

  // The help panel starts hidden, and TAMAM hides it again after a help button opened it.
  EXPECT_TRUE(f.yardim_paneli->isHidden());
  f.yedeklerim_nerede_dugmesi->click();
  EXPECT_FALSE(f.yardim_paneli->isHidden());
  EXPECT_EQ(o.tablolar, 2);  // closed before and after reading the settings
  EXPECT_TRUE(f.yardim_metni->toPlainText().contains(
      "Yedeklerin bulunduğu yeri aşağıdaki ipuçlarını kullanarak bulmayı deneyiniz."));
  f.tamam_dugmesi->click();
  EXPECT_TRUE(f.yardim_paneli->isHidden());

  // A window built after setting yedek sees the backup path, because the environment fetches it
  // through the lambda.
  o.yedek = "/srv/yedek";
  Thata_cozumu_F g(o.ortam());
  g.yedeklerim_nerede_dugmesi->click();
  const QString m = g.yardim_metni->toPlainText();
  // The backup path is listed under its heading, and the file manager hint names the program
  // folder's backups subfolder.
  EXPECT_TRUE(m.contains("  Verilerin Yedeklendiği Yer:\n  /srv/yedek\n")) << m.toStdString();
  EXPECT_TRUE(m.contains("Dosya Yöneticisi -> " + o.tmp.path() +
                         "/backups  klasörü içinde "
                         "bulunabilir."))
      << m.toStdString();
  // None of the Windows-style hints appear in the text.
  for (const char* windows : {"Bilgisayarım", "Başlat Menüsü", "D:\\"})
    EXPECT_FALSE(m.contains(windows)) << windows;

  // Each help button replaces the panel's text with its own.
  g.yedek_nereye_dugmesi->click();
  EXPECT_TRUE(g.yardim_metni->toPlainText().contains(o.tmp.path()));
  g.bilgilendirme_dugmesi->click();
  EXPECT_TRUE(g.yardim_metni->toPlainText().contains("KISA BİR BİLGİLENDİRME"));
}

TEST(HataCozumu, BackupLocationExamplesComeFromTheDate) {
  // No backup path, program folder "/p" and a fixed day: the examples carry the day's
  // year-and-month form and its full form, each between spaces.
  const QStringList s = yedek_yeri_metni("", "/p", QDate(2024, 3, 9));
  const QString m = s.join('\n');
  EXPECT_TRUE(m.contains(" 202403 ")) << m.toStdString();
  EXPECT_TRUE(m.contains(" 20240309 "));
  // The heading is the second line of the returned list.
  EXPECT_EQ(s[1], "  PROGRAMA AİT YEDEKLER NEREDE BULUNUYOR?");
}
