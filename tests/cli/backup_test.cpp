// kartelon backup and restore: a round trip through the two verbs with undo, their refusals, and
// backups to a full and to a read-only disk (a small file system mounted in a mount namespace of
// its own, so nothing outside the test sees it).
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <optional>

#include "kartelon_cli.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "store/tarih.h"
#include "store/veri_kilidi.h"

namespace {

using Calisma = CliRun;

Calisma kartelon(const QStringList& args) {
  return runKartelon(args);
}

// The numbers of the active company's records.
QStringList numaralar(const QString& root) {
  QStringList l;
  {
    TData data(root);
    data.aktif.setDatabaseName(veri_dizini());
    data.aktif.Open();
    data.tablolari_ac();
    for (Dataset& ds = data.bar_bilgi; !ds.Eof(); ds.Next())
      l << ds.FieldByName("Numarasi").AsString();
  }
  program_dizinini_ata({});
  return l;
}

QStringList seri(int bas, int adet) {
  QStringList l;
  for (int i = 0; i < adet; ++i) l << QStringLiteral("C%1").arg(bas + i);
  return l;
}

// The command that runs a program in a mount namespace of its own, or nothing when the system
// does not allow one (not root and no user namespaces).
std::optional<QStringList> ad_alani() {
  for (const QStringList& onek : {QStringList{"unshare", "-m"}, QStringList{"unshare", "-r", "-m"}})
    if (runProgram(onek[0], onek.mid(1) + QStringList{"true"}).code == 0) return onek;
  return std::nullopt;
}

}  // namespace

TEST(BackupVerb, BackupThenRestoreThenUndo) {
  QTemporaryDir tmp;
  const QString root = tmp.filePath("kok");
  ASSERT_EQ(kartelon({"generate", "--root", root, "--count", "5"}).code, 0);

  const Calisma yedek = kartelon({"backup", "--root", root});
  ASSERT_EQ(yedek.code, 0) << yedek.err.toStdString();
  const QString klasor = yedek.out.trimmed();
  EXPECT_EQ(klasor, QDir::toNativeSeparators(root + "/backups/" +
                                             tarihi_yil_ay_gun_dondur(QDate::currentDate())));
  EXPECT_TRUE(QFileInfo::exists(klasor + "/Veriler/barbilgi.DB"));

  ASSERT_EQ(kartelon({"generate", "--root", root, "--count", "3", "--start", "20001"}).code, 0);
  ASSERT_EQ(numaralar(root), seri(10001, 5) + seri(20001, 3));

  const Calisma geri = kartelon({"restore", "--root", root, "--from", klasor});
  ASSERT_EQ(geri.code, 0) << geri.err.toStdString();
  EXPECT_EQ(numaralar(root), seri(10001, 5));
  EXPECT_TRUE(
      geri.out.startsWith("Restored the shared tables and 1 company (Veriler) from the backup of " +
                          QDate::currentDate().toString("dd.MM.yyyy")))
      << geri.out.toStdString();

  // The printed undo command brings back what the restore replaced.
  const int i = geri.out.indexOf("to undo: kartelon ");
  ASSERT_GE(i, 0) << geri.out.toStdString();
  const QStringList geri_al = geri.out.mid(i + 18).trimmed().split(' ', Qt::SkipEmptyParts);
  ASSERT_EQ(kartelon(geri_al).code, 0);
  EXPECT_EQ(numaralar(root), seri(10001, 5) + seri(20001, 3));
}

TEST(BackupVerb, OneCompanyAndRefusedInput) {
  QTemporaryDir tmp;
  const QString root = tmp.filePath("kok");
  ASSERT_EQ(kartelon({"generate", "--root", root, "--count", "2"}).code, 0);
  const QString hedef = tmp.filePath("hedef");
  QDir().mkpath(hedef);

  Calisma c = kartelon({"backup", "--root", root, "--to", hedef, "--company", "veriler"});
  ASSERT_EQ(c.code, 0) << c.err.toStdString();
  EXPECT_TRUE(QFileInfo::exists(c.out.trimmed() + "/Veriler/barbilgi.DB"));

  struct Durum {
    QStringList args;
    int kod;
    QString hata;
  };
  const Durum durumlar[] = {
      {{"backup"}, 2, "--root is required"},
      {{"backup", "--root", root, "--all", "--company", "X"}, 2, "exclude each other"},
      {{"backup", "--root", root, "--company", "YOK"}, 1, "no company with the code 'YOK'"},
      {{"backup", "--root", root, "--to", tmp.filePath("yok")},
       1,
       "İşlem Başarısız! Verinin Yapıştırılacağı Yerdeki Klasör Bulunamadı"},
      {{"backup", "--root", tmp.filePath("bos")},
       1,
       "İşlem Başarısız! Verinin Kopyalanacağı Yerdeki Klasör Bulunamadı"},
      {{"restore", "--root", root}, 2, "--from is required"},
      {{"restore", "--root", root, "--from", tmp.filePath("yok")}, 1, "folder not found"},
      {{"restore", "--root", root, "--from", hedef + "/yok"}, 1, "folder not found"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.args.join(' ').toStdString());
    c = kartelon(d.args);
    EXPECT_EQ(c.code, d.kod);
    EXPECT_TRUE(c.err.contains(d.hata)) << c.err.toStdString();
  }
  EXPECT_EQ(numaralar(root), seri(10001, 2));
}

TEST(BackupVerb, FullOrReadOnlyTargetFailsClearlyAndLosesNothing) {
  const auto onek = ad_alani();
  if (!onek) GTEST_SKIP() << "no mount namespace available";
  QTemporaryDir tmp;
  const QString root = tmp.filePath("kok");
  // Enough records that the catalogue does not fit on the small disk.
  ASSERT_EQ(
      kartelon({"generate", "--root", root, "--count", "3000", "--text1", QString(120, 'x')}).code,
      0);
  const QString hedef = tmp.filePath("disk");
  QDir().mkpath(hedef);
  // A 256 KB disk mounted on the target, the backup, then what the disk holds afterwards.
  const QString betik = QStringLiteral(
      "mount -t tmpfs -o \"$1\" tmpfs \"$2\" || exit 99; \"$3\" backup --root \"$4\" --to \"$2\"; "
      "rc=$?; echo '--disk--'; ls -A \"$2\"; exit $rc");
  struct Durum {
    const char* secenek;
    QString neden;
  };
  for (const Durum& d : {Durum{"size=256k", "Hedef diskte yer kalmadı."},
                         Durum{"size=256k,ro", "Hedef disk salt okunur; üzerine yazılamıyor."}}) {
    SCOPED_TRACE(d.secenek);
    const Calisma c =
        runProgram(onek->first(), onek->mid(1) + QStringList{"sh", "-c", betik, "sh", d.secenek,
                                                             hedef, KARTELON_BINARY, root});
    ASSERT_NE(c.code, 99) << "mount failed: " << c.err.toStdString();
    EXPECT_EQ(c.code, 1) << c.out.toStdString() << c.err.toStdString();
    EXPECT_TRUE(c.err.contains("Yedekleme İşlemi Yapılırken Hata Oluştu!")) << c.err.toStdString();
    EXPECT_TRUE(c.err.contains(d.neden)) << c.err.toStdString();
    // Nothing on the disk that looks like a backup: the working folder went too.
    EXPECT_EQ(c.out.section("--disk--", 1).trimmed(), "") << c.out.toStdString();
  }
  EXPECT_EQ(numaralar(root).size(), 3000);
}

// While the windowed program has the folder open, a restore refuses and changes nothing; once the
// program has ended (killed: a crash leaves no lock behind) the same restore goes through. While a
// restore holds the folder, the verbs that work on it are turned away.
TEST(BackupVerb, RestoreRefusesWhileTheProgramHasTheFolderOpen) {
  QTemporaryDir tmp;
  const QString root = tmp.filePath("kok");
  const QString veri = root + "/DATA";
  ASSERT_EQ(kartelon({"generate", "--root", root, "--count", "5"}).code, 0);
  const Calisma yedek = kartelon({"backup", "--root", root});
  ASSERT_EQ(yedek.code, 0) << yedek.err.toStdString();
  const QString klasor = yedek.out.trimmed();
  ASSERT_EQ(kartelon({"generate", "--root", root, "--count", "3", "--start", "20001"}).code, 0);

  QProcess program;
  program.start(QStringLiteral(KARTELON_BINARY), {"--root", root});
  ASSERT_TRUE(program.waitForStarted());
  // Started, the program holds the folder: from then on a restore's lock cannot be had.
  QDeadlineTimer sure(60000);
  while (VeriKilidi::al(veri, VeriKilidi::Tur::Tek) && !sure.hasExpired()) QThread::msleep(50);
  ASSERT_FALSE(sure.hasExpired()) << "the program never took the folder";

  Calisma geri = kartelon({"restore", "--root", root, "--from", klasor});
  EXPECT_EQ(geri.code, 1);
  // It names the program that holds the folder.
  EXPECT_TRUE(
      geri.err.contains(
          QStringLiteral("is open in the Kartelon program (pid %1)").arg(program.processId())) &&
      geri.err.contains("Nothing was changed"))
      << geri.err.toStdString();
  EXPECT_EQ(numaralar(root), seri(10001, 5) + seri(20001, 3));

  program.kill();
  program.waitForFinished();
  geri = kartelon({"restore", "--root", root, "--from", klasor});
  ASSERT_EQ(geri.code, 0) << geri.err.toStdString();
  EXPECT_EQ(numaralar(root), seri(10001, 5));

  const auto geri_yukleme = VeriKilidi::al(veri, VeriKilidi::Tur::Tek);
  ASSERT_TRUE(geri_yukleme);
  const QStringList fiiller[] = {
      {"generate", "--root", root},
      {"backup", "--root", root},
      {"print", "--root", root, "--out", tmp.filePath("a.pdf")},
      {"export", "--root", root, "--out", tmp.filePath("a.xlsx")},
  };
  for (const QStringList& f : fiiller) {
    const Calisma c = kartelon(f);
    EXPECT_EQ(c.code, 1) << f[0].toStdString();
    EXPECT_TRUE(c.err.contains("a restore is running on")) << c.err.toStdString();
  }
  EXPECT_EQ(numaralar(root), seri(10001, 5)) << "nothing was added meanwhile";
}
