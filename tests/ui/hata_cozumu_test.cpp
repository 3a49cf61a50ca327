// The troubleshooting window: finding and starting the external programs, and its help panels.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "scripted_prompter.h"
#include "ui/app/hata_cozumu_U.h"

namespace {

void dosya_yap(const QString& yol) {
  QDir().mkpath(QFileInfo(yol).path());
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

struct Ortam {
  QTemporaryDir tmp;
  int kapatildi = 0, tablolar = 0;
  QStringList baslatilan;
  QString yedek;
  int geri_yukleme = 0;
  bool geri_yukler = false;
  HataCozumuOrtami ortam() {
    return {tmp.path(),
            [this] { ++tablolar; },
            [this] { return yedek; },
            [this] { ++kapatildi; },
            [this](const QString& p) {
              baslatilan << p;
              return true;
            },
            nullptr,
            [this](QWidget*) {
              ++geri_yukleme;
              return geri_yukler;
            }};
  }
};

}  // namespace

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

TEST(HataCozumu, MissingRepairProgramKeepsTheProgramRunning) {
  ScriptedPrompter sp;
  Ortam o;
  Thata_cozumu_F f(o.ortam());
  f.veri_kurtar_dugmesi->click();
  ASSERT_EQ(sp.shown.size(), 1u);
  EXPECT_EQ(sp.last().caption, "Hata");
  EXPECT_EQ(sp.last().icon, PromptIcon::Warning);
  EXPECT_TRUE(sp.last().text.startsWith(o.tmp.path() + "/Help/VERI_KURTAR.exe Dosyası "
                                                       "Bulunamadı..\r\r\rDilerseniz, ZENTORIKA "
                                                       "KARTELON programını;\r\r"));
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
  EXPECT_EQ(o.geri_yukleme, 1);
  EXPECT_FALSE(f.geri_yuklendi());
  EXPECT_TRUE(f.isVisible());  // nothing restored: the window stays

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
  f.hatayi_goster("Table is busy", "DatabaseError");
  EXPECT_EQ(f.Label_hata_msg_eng->text(),
            "Hata Mesajı : Table is busy\n\nHata Sınıfı : DatabaseError");
  EXPECT_EQ(f.cikis_dugmesi->text(), " ÇIKIŞ ");
  EXPECT_EQ(f.cikis_dugmesi->toolTip(), "Formu Kapat..          (Esc)");

  EXPECT_TRUE(f.yardim_paneli->isHidden());
  f.yedeklerim_nerede_dugmesi->click();
  EXPECT_FALSE(f.yardim_paneli->isHidden());
  EXPECT_EQ(o.tablolar, 2);  // closed before and after reading the settings
  EXPECT_TRUE(f.yardim_metni->toPlainText().contains(
      "Yedeklerin bulunduğu yeri aşağıdaki ipuçlarını kullanarak bulmayı deneyiniz."));
  f.tamam_dugmesi->click();
  EXPECT_TRUE(f.yardim_paneli->isHidden());

  o.yedek = "/srv/yedek";
  Thata_cozumu_F g(o.ortam());
  g.yedeklerim_nerede_dugmesi->click();
  const QString m = g.yardim_metni->toPlainText();
  EXPECT_TRUE(m.contains("  Verilerin Yedeklendiği Yer:\n  /srv/yedek\n")) << m.toStdString();
  EXPECT_TRUE(m.contains(o.tmp.path() + "\\BACKUPS  klasörü içinde bulunabilir."));

  g.yedek_nereye_dugmesi->click();
  EXPECT_TRUE(g.yardim_metni->toPlainText().contains(o.tmp.path()));
  g.bilgilendirme_dugmesi->click();
  EXPECT_TRUE(g.yardim_metni->toPlainText().contains("KISA BİR BİLGİLENDİRME"));
}

TEST(HataCozumu, BackupLocationExamplesComeFromTheDate) {
  const QStringList s = yedek_yeri_metni("", "/p", QDate(2024, 3, 9));
  const QString m = s.join('\n');
  EXPECT_TRUE(m.contains(" 202403 ")) << m.toStdString();
  EXPECT_TRUE(m.contains(" 20240309 "));
  EXPECT_EQ(s[1], "  PROGRAMA AİT YEDEKLER NEREDE BULUNUYOR?");
}
