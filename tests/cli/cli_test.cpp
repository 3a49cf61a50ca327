#include <gtest/gtest.h>

#include <QProcess>

namespace {

struct CliRun {
  int code;
  QString out;
  QString err;
};

CliRun runKartelon(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(KARTELON_BINARY), args);
  p.waitForFinished(60000);
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

TEST(Cli, VersionNamesProductAndVersion) {
  const CliRun r = runKartelon({"--version"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out.trimmed(), "Kartelon v5.01.02");
}

TEST(Cli, UnknownVerbIsAUsageError) {
  const CliRun r = runKartelon({"frobnicate"});
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(r.err.contains("unknown verb 'frobnicate'")) << r.err.toStdString();
}

}  // namespace
