#include <gtest/gtest.h>

#include "kartelon_cli.h"

namespace {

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
