// The progress line of long verbs: its text, and that it shows on a terminal and nowhere else.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "../printing/kayitlar.h"
#include "../printing/ornek_katalog.h"
#include "cli/ortak.h"
#include "kartelon_cli.h"

namespace {

TEST(ProgressLine, CountRateAndTimeLeft) {
  const struct {
    const char* ne;
    int yapilan, toplam;
    qint64 gecenMs;
    const char* satir;
  } cases[] = {
      {"adding", 0, 100, 0, "adding 0/100 (0%)"},
      {"adding", 1200, 100000, 3000, "adding 1200/100000 (1%), 400/s, 4:07 left"},
      {"printing sheet", 3, 40, 2000, "printing sheet 3/40 (7%), 1.5/s, 0:25 left"},
      {"adding", 10, 1000000, 1000, "adding 10/1000000 (0%), 10/s, 27:46:39 left"},
      {"adding", 500, 500, 2400, "adding 500/500 (100%), 208/s, took 0:02"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ilerleme_satiri(c.ne, c.yapilan, c.toplam, c.gecenMs), QString::fromUtf8(c.satir));
}

// The program's standard error is a terminal under script(1); its output is the terminal's.
CliRun onTerminal(const QStringList& args) {
  QString command = QStringLiteral("'%1'").arg(KARTELON_BINARY);
  for (QString a : args) command += QStringLiteral(" '%1'").arg(a.replace('\'', "'\\''"));
  return runProgram(QStringLiteral("script"), {"-qec", command, "/dev/null"});
}

TEST(ProgressLine, GenerateAndPrintShowItOnATerminalOnly) {
  OrnekKatalog katalog;
  katalog.dizayn_ekle("Raf", a4_3x8());
  katalog.kapat();
  const QString pdf = katalog.tmp.filePath("e.pdf");
  const QStringList generate{"generate", "--root", katalog.root, "--count", "2000"};
  // 2000 + 2000 labels on sheets of 24.
  const QStringList print{"print", "--root", katalog.root, "--out", pdf};

  CliRun c = runKartelon(generate);
  ASSERT_EQ(c.code, 0) << c.err.toStdString();
  // (The folder's first company gets a folder that is already there: a warning, no progress.)
  EXPECT_FALSE(c.err.contains("adding")) << c.err.toStdString();
  c = onTerminal(generate + QStringList{"--start", "20001"});
  ASSERT_EQ(c.code, 0) << c.out.toStdString();
  EXPECT_TRUE(c.out.contains(QRegularExpression("\radding 2000/2000 \\(100%\\), [0-9.]+/s, took ")))
      << c.out.toStdString();

  c = runKartelon(print);
  ASSERT_EQ(c.code, 0) << c.err.toStdString();
  EXPECT_EQ(c.err.toStdString(), "");
  EXPECT_EQ(c.out, "4000 labels on 167 sheets\n");
  c = onTerminal(print);
  ASSERT_EQ(c.code, 0) << c.out.toStdString();
  EXPECT_TRUE(c.out.contains(
      QRegularExpression("\rprinting sheet 167/167 \\(100%\\), [0-9.]+/s, took [0-9:]+ *\r?\n")))
      << c.out.toStdString();
  EXPECT_TRUE(c.out.contains("4000 labels on 167 sheets")) << c.out.toStdString();
}

}  // namespace
