/*
 * Tests the shared command-line handling: --version output, refusal of an unknown verb, and the
 * KomutSatiri option reader. A table of argument lists, each paired with its expected refusal
 * text, is read by a newly configured reader on every pass. For the one accepted list, the
 * variables bound to each option are checked. The -h case shows that help is reported through
 * yardim() rather than as an error.
 */
#include <gtest/gtest.h>

#include <climits>

#include "cli/ortak.h"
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

namespace {

// The command-line reader every verb shares: what it takes, and what it refuses in words.
TEST(KomutSatiri, ReadsOptionsFlagsAndFamiliesAndNamesWhatItRefuses) {
  // Each row is an argument list and the exact text oku() must return; an empty text marks the one
  // row that must be accepted.
  struct Durum {
    QStringList args;
    const char* hata;  // "" when accepted
  } durumlar[] = {
      {{"--root", "R", "--all", "--count", "7", "--text3", "üç", "--text10-col", "J"}, ""},
      {{"--count", "0"}, "--count must be a whole number from 1 to 99, not '0'"},
      {{"--count", "x"}, "--count must be a whole number from 1 to 99, not 'x'"},
      {{"--sheet", "0"}, "--sheet must be a whole number from 1 on, not '0'"},
      {{"--root"}, "--root needs a value"},
      {{"--text11", "a"}, "unknown option '--text11'"},
      {{"--text0", "a"}, "unknown option '--text0'"},
      {{"--text01", "a"}, "unknown option '--text01'"},
      {{"--text", "a"}, "unknown option '--text'"},
      {{"--text2-col"}, "--text2-col needs a value"},
      {{"--bogus", "1"}, "unknown option '--bogus'"},
      {{"stray"}, "unexpected 'stray'"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.args.join(' ').toStdString());
    QString root;
    bool tumu = false;
    int adet = 0, sayfa = 1;
    // These arrays are indexed directly by the family number 1 to 10, so slot 0 stays unused. That
    // is why --text0, --text01 and --text11 must be refused.
    QString yazilar[11], sutunlar[11];
    KomutSatiri k;
    // The two numarali families share the prefix --text and differ only by their suffix, "" or
    // "-col". So --text3 and --text10-col go to different callbacks.
    k.deger("--root", root)
        .bayrak("--all", tumu)
        .tamsayi("--count", 1, 99, adet)
        .tamsayi("--sheet", 1, INT_MAX, sayfa)
        .numarali("--text", "", 10, [&](int n, const QString& v) { yazilar[n] = v; })
        .numarali("--text", "-col", 10, [&](int n, const QString& v) { sutunlar[n] = v; });
    EXPECT_EQ(k.oku(d.args), QString::fromUtf8(d.hata));
    // Only the accepted row leaves the bound variables filled, so they are checked only when the
    // expected text is empty.
    if (*d.hata == 0) {
      EXPECT_EQ(root, "R");
      EXPECT_TRUE(tumu);
      EXPECT_EQ(adet, 7);
      EXPECT_EQ(yazilar[3], "üç");
      EXPECT_EQ(sutunlar[10], "J");
    }
  }
  KomutSatiri yardim;
  // Asking for help is not an error: oku() returns an empty string and yardim() reports the
  // request.
  EXPECT_EQ(yardim.oku({"-h"}), QString());
  EXPECT_TRUE(yardim.yardim());
}

}  // namespace
