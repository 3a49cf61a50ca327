// kartelon import and export: a workbook into a fresh program folder and back out; refused input
// exits non-zero with the reason and writes nothing.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "kartelon_cli.h"

namespace {

using Result = CliRun;

// Runs the program with the default environment and returns its exit code and both output streams.
Result run(const QStringList& args) {
  return runKartelon(args);
}

QString fixture(const char* name) {
  // KARTELON_SOURCE_DIR is a string-literal macro joined to the path at compile time, so the
  // fixtures are read from the source tree.
  return QStringLiteral(KARTELON_SOURCE_DIR "/tests/workbook/fixtures/") + QLatin1String(name);
}

TEST(ExcelVerbs, ImportThenExport) {
  QTemporaryDir dir;
  const QString root = dir.filePath("kok");
  const Result in =
      run({"import", "--root", root, "--in", fixture("calc.ods"), "--first-row", "2",
           "--number-col", "A", "--format-col", "I", "--text1-col", "B", "--count-col", "C"});
  EXPECT_EQ(in.code, 0) << in.err.toStdString();
  EXPECT_TRUE(in.out.startsWith("Added 2 barcode records from rows 2 to 4 of "))
      << in.out.toStdString();
  // A skipped row is listed under the summary with its row, number, format and the reason given
  // for refusing it.
  EXPECT_TRUE(in.out.contains("Skipped 1 rows:\n  row 2: 8691234567892 (EAN 13): 13. hane"))
      << in.out.toStdString();

  const QString out = dir.filePath("liste.csv");
  // The filter keeps only records whose format starts with EAN, so one of the two imported records
  // is written.
  const Result ex = run({"export", "--root", root, "--out", out, "--filter", "Formati='EAN*'"});
  EXPECT_EQ(ex.code, 0) << ex.err.toStdString();
  EXPECT_EQ(ex.out, "Wrote 1 barcode records to '" + out + "'.\n");
  QFile f(out);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n");
  ASSERT_GE(lines.size(), 2);
  EXPECT_TRUE(lines[1].startsWith("4006381333931;Çay İnce Belli;")) << lines[1].toStdString();
}

TEST(ExcelVerbs, RefusedInput) {
  QTemporaryDir dir;
  const QString root = dir.filePath("kok");
  // Option and value errors are expected to exit 2. Input the verb refuses, such as a
  // password-protected file, a column past the sheet's end, or an empty export, is expected to
  // exit 1.
  const struct {
    QStringList args;
    int code;
    const char* says;
  } cases[] = {
      {{"import", "--root", root}, 2, "kartelon import: --in is required"},
      {{"import", "--root", root, "--in", fixture("calc.xlsx"), "--first-row", "x"},
       2,
       "--first-row must be a whole number from 1 on, not 'x'"},
      {{"import", "--root", root, "--in", fixture("encrypted.xls"), "--number-col", "A"},
       1,
       "protected by a password"},
      {{"import", "--root", root, "--in", fixture("calc.xlsx"), "--number-col", "Z"},
       1,
       "the barcode number column is Z, but the sheet 'Ürünler' ends at column J"},
      {{"export", "--root", root, "--out", dir.filePath("l.pdf")},
       2,
       "--out must end in .xlsx or .csv"},
      {{"export", "--root", root, "--out", dir.filePath("l.xlsx")},
       1,
       "nothing to export: no record is listed"},
  };
  for (const auto& c : cases) {
    const Result r = run(c.args);
    EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
  }
  // The export that found nothing to write must not leave an empty workbook behind.
  EXPECT_FALSE(QFile::exists(dir.filePath("l.xlsx")));
}

}  // namespace

namespace {

// A comma-separated file as a text editor leaves it: a few numbers, a stray cell far below.
QString csv(QTemporaryDir& dir, const QString& name, const QStringList& lines) {
  // Returns an empty string when the file cannot be created. Lines are joined with \n and no
  // trailing newline.
  const QString path = dir.filePath(name);
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return {};
  f.write(lines.join("\n").toUtf8());
  return path;
}

}  // namespace

TEST(ExcelVerbs, RepeatedNumbersAndEmptyRowRanges) {
  QTemporaryDir dir;
  const QString root = dir.filePath("kok");
  // Row 3 repeats A1, rows 5 to 5004 are empty, and A9 lands on row 5005.
  QStringList satirlar{"A1", "A2", "A1", "A3"};
  for (int i = 0; i < 5000; ++i) satirlar << "";
  satirlar << "A9";
  const QString dosya = csv(dir, "liste.csv", satirlar);
  const QStringList ithal{"import", "--root", root, "--in", dosya, "--number-col", "A"};

  // Row 3 repeats row 1: refused before anything is written.
  Result r = run(ithal);
  // In the default mode a single repeat refuses the whole file with exit 1, so nothing is added.
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.err.contains("nothing added: 1 repeat a number given before (A1)"))
      << r.err.toStdString();

  // In skip mode A1, A2, A3 and A9 are added. The 5001 skipped rows are the one repeat plus the
  // 5000 empty rows, and the empty rows are reported as one range.
  r = run(ithal + QStringList{"--duplicates", "skip"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.startsWith("Added 4 barcode records")) << r.out.toStdString();
  // One line for the 5000 empty rows.
  EXPECT_TRUE(
      r.out.contains("Skipped 5001 rows:\n  row 3: the number A1 repeats row 1\n"
                     "  rows 5-5004: empty row\n"))
      << r.out.toStdString();
  // Fewer than six line breaks proves the 5000 empty rows were not listed one per line.
  EXPECT_LT(r.out.count('\n'), 6);

  // Again: all four are in the catalogue now.
  r = run(ithal);
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(
      r.err.contains("4 of the numbers already exist in the catalogue, 1 repeat a number "
                     "given before (A1, A2, A1, A3, A9)"))
      << r.err.toStdString();
  // Add mode writes every non-empty row, including the repeated A1, so all five are added.
  r = run(ithal + QStringList{"--duplicates", "add"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.startsWith("Added 5 barcode records")) << r.out.toStdString();
}
