// Exit codes of every verb (without arguments the program opens its windows): 0 done, 2 a wrong
// option or option value (with the usage), 1 input the verb refuses or a run that fails (with the
// verb's name and the reason).
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "../printing/kayitlar.h"
#include "../printing/ornek_katalog.h"
#include "kartelon_cli.h"

namespace {

// A program folder with one design and one record, and one whose only record cannot be printed.
struct Klasorler {
  // iyi holds one printable record. kotu holds one record whose number, given with the format EAN
  // 13, makes print refuse it with exit 1.
  OrnekKatalog iyi, kotu;
  QString bos, dosya;
  Klasorler() {
    iyi.dizayn_ekle("Raf", a4_3x8());
    iyi.kayit_ekle("KRT0001", 1);
    iyi.kapat();
    kotu.dizayn_ekle("Raf", a4_3x8());
    kotu.kayit_ekle("86912A450002", 1, false, "EAN 13");
    kotu.kapat();
    // This path is never created. The test ends by checking that none of the refused runs made it.
    bos = iyi.tmp.filePath("bos");  // no program folder
    dosya = iyi.tmp.filePath("dosya");
    QFile f(dosya);
    // Opening for writing leaves an empty file, used wherever a verb is handed a plain file
    // instead of a folder or a workbook.
    f.open(QIODevice::WriteOnly);
  }
};

TEST(ExitCodes, EveryVerbSaysWhatWentWrongByItsCode) {
  Klasorler k;
  const QString iyi = k.iyi.root, kotu = k.kotu.root, bos = k.bos;
  // The trailing slash lets yok + "b.png" and similar name a file inside a folder that does not
  // exist, so those writes fail with exit 1.
  const QString yok = k.iyi.tmp.filePath("yok/klasor/");  // a folder that is not there
  const QString png = k.iyi.tmp.filePath("b.png"), pdf = k.iyi.tmp.filePath("e.pdf");
  const QString csv = k.iyi.tmp.filePath("l.csv");
  const struct {
    QStringList args;
    int code;
  } cases[] = {
      {{"frobnicate"}, 2},
      {{"--version"}, 0},
      {{"--help"}, 0},

      {{"barcode", "--help"}, 0},
      {{"barcode", "--frobnicate"}, 2},
      {{"barcode", "--symbology", "Code 128", "--text", "1"}, 2},
      {{"barcode", "--symbology", "Code 128", "--text", "1", "--out", png, "--dpi", "x"}, 2},
      {{"barcode", "--symbology", "No Such Code", "--text", "1", "--out", png}, 2},
      {{"barcode", "--symbology", "Code 128", "--text", "1", "--out", png, "--charset", "D"}, 2},
      {{"barcode", "--symbology", "EAN 13", "--text", "1", "--out", png, "--charset", "A"}, 2},
      {{"barcode", "--symbology", "Code 128", "--text", "a\\q", "--out", png}, 2},
      {{"barcode", "--symbology", "EAN 13", "--text", "12345", "--out", png}, 1},
      {{"barcode", "--symbology", "Code 128", "--text", "漢", "--out", png}, 1},
      {{"barcode", "--symbology", "Code 128", "--text", "1", "--out", yok + "b.png"}, 1},

      {{"generate", "--help"}, 0},
      {{"generate", "--root", bos, "--frobnicate", "1"}, 2},
      {{"generate", "--count", "3"}, 2},
      {{"generate", "--root", bos, "--count", "0"}, 2},
      {{"generate", "--root", bos, "--count"}, 2},
      {{"generate", "--root", bos, "--start", "x"}, 2},
      {{"generate", "--root", bos, "--format", "QR"}, 2},
      {{"generate", "--root", k.dosya}, 1},

      {{"print", "--help"}, 0},
      {{"print", "--root", iyi, "--out", pdf, "--frobnicate"}, 2},
      {{"print", "--root", iyi}, 2},
      {{"print", "--root", iyi, "--out", pdf, "--printer", "P"}, 2},
      {{"print", "--root", iyi, "--out", pdf, "--start", "x"}, 2},
      {{"print", "--root", bos, "--out", pdf}, 1},
      {{"print", "--root", iyi, "--out", pdf, "--design", "Yok"}, 1},
      {{"print", "--root", iyi, "--out", pdf, "--start", "25"}, 1},
      {{"print", "--root", iyi, "--printer", "No Such Printer"}, 1},
      {{"print", "--root", iyi, "--out", yok + "e.pdf"}, 1},
      {{"print", "--root", kotu, "--out", pdf}, 1},

      {{"backup", "--help"}, 0},
      {{"backup", "--root", iyi, "--frobnicate"}, 2},
      {{"backup", "--to", yok}, 2},
      {{"backup", "--root", iyi, "--all", "--company", "Veriler"}, 2},
      {{"backup", "--root", bos}, 1},
      {{"backup", "--root", iyi, "--company", "Yok"}, 1},

      {{"restore", "--help"}, 0},
      {{"restore", "--root", iyi, "--from", yok, "--frobnicate", "1"}, 2},
      {{"restore", "--root", iyi}, 2},
      {{"restore", "--root", iyi, "--from", yok}, 1},
      {{"restore", "--root", iyi, "--from", k.dosya}, 1},

      {{"import", "--help"}, 0},
      {{"import", "--root", iyi, "--in", k.dosya, "--frobnicate", "1"}, 2},
      {{"import", "--root", iyi, "--number-col", "A"}, 2},
      {{"import", "--root", iyi, "--in", k.dosya, "--number-col", "A", "--sheet", "0"}, 2},
      {{"import", "--root", iyi, "--in", k.dosya, "--number-col", "9"}, 2},
      {{"import", "--root", iyi, "--in", k.dosya, "--number-col", "A", "--format", "QR"}, 2},
      {{"import", "--root", iyi, "--in", k.dosya}, 2},
      {{"import", "--root", iyi, "--in", yok + "a.xlsx", "--number-col", "A"}, 1},
      {{"import", "--root", iyi, "--in", k.dosya, "--number-col", "A"}, 1},

      {{"export", "--help"}, 0},
      {{"export", "--root", iyi, "--out", csv, "--frobnicate"}, 2},
      {{"export", "--root", iyi}, 2},
      {{"export", "--root", iyi, "--out", k.iyi.tmp.filePath("l.pdf")}, 2},
      {{"export", "--root", iyi, "--out", csv, "--filter", "Grubu=("}, 2},
      {{"export", "--root", iyi, "--out", csv, "--filter", "Yok='1'"}, 2},
      {{"export", "--root", bos, "--out", csv}, 1},
      {{"export", "--root", iyi, "--out", csv, "--filter", "Numarasi='X*'"}, 1},
      {{"export", "--root", iyi, "--out", yok + "l.csv"}, 1},

      {{"stock", "--help"}, 0},
      {{"stock", "--root", iyi, "--frobnicate", "1"}, 2},
      {{"stock", "--root", iyi, "--search"}, 2},
      {{"stock", "--root", iyi, "--search", "no-such-stock-anywhere"}, 1},

      {{"language", "--help"}, 0},
      {{"language", "--out", "l.xml", "--frobnicate", "1"}, 2},
      {{"language"}, 2},
      {{"language", "--out", "l.xml", "--code", "ENG"}, 2},
      {{"language", "--out", "l.xml", "--root", iyi, "--code", "../ENG"}, 2},
      {{"language", "--out", k.iyi.tmp.filePath("l.xml"), "--root", iyi, "--code", "YOK"}, 1},
      {{"language", "--out", yok + "l.xml"}, 1},

      // Nothing listens on port 1: the server cannot be reached.
      {{"server-init", "--help"}, 0},
      {{"server-init", "--server", "postgresql://127.0.0.1:1/k", "--frobnicate"}, 2},
      {{"server-init", "--server", "k"}, 2},
      {{"server-init"}, 2},
      {{"server-init", "--server", "postgresql://127.0.0.1:1/k"}, 1},
      {{"migrate", "--help"}, 0},
      {{"migrate", "--server", "postgresql://127.0.0.1:1/k"}, 2},
      {{"migrate", "--root", iyi}, 2},
      {{"migrate", "--root", bos, "--server", "postgresql://127.0.0.1:1/k"}, 1},
      {{"migrate", "--root", iyi, "--server", "postgresql://127.0.0.1:1/k"}, 1},

      {{"migrate-paradox", "--help"}, 0},
      {{"migrate-paradox", "--root", bos}, 2},
      {{"migrate-paradox", "--from", iyi}, 2},
      {{"migrate-paradox", "--root", bos, "--from", iyi, "--frobnicate"}, 2},
      {{"migrate-paradox", "--root", bos, "--from", yok}, 1},
      {{"migrate-paradox", "--root", bos, "--from", k.dosya}, 1},
      {{"migrate-paradox", "--root", bos, "--from", iyi}, 1},  // no Paradox table in it
  };
  // Every verb the program lists has its rows here.
  QSet<QString> verbs;
  // Each row's first argument is its verb, and these are gathered so the help listing can be
  // checked against them.
  for (const auto& c : cases)
    if (!c.args.isEmpty()) verbs << c.args.first();
  const CliRun help = runKartelon({"--help"});
  // The verb list is the part of --help after the line "verbs:" up to the next blank line. Each
  // line's first word is a verb name, so a verb listed there without rows here fails the test.
  const QString list = help.out.section("verbs:\n", 1).section("\n\n", 0, 0);
  ASSERT_FALSE(list.isEmpty()) << help.out.toStdString();
  for (const QString& line : list.split('\n', Qt::SkipEmptyParts))
    EXPECT_TRUE(verbs.contains(line.trimmed().section(' ', 0, 0))) << line.toStdString();

  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const CliRun r = runKartelon(c.args);
    EXPECT_EQ(r.code, c.code) << r.err.toStdString();
    // Done says nothing on standard error; a wrong option shows how the verb is used; a refusal
    // names the verb and the reason.
    const QString verb = "kartelon " + c.args.first() + ": ";
    // Exit 0 must leave standard error empty, and exit 2 must print usage, matched without regard
    // to case. Any other code must name the verb.
    const bool says = c.code == 0   ? r.err.isEmpty()
                      : c.code == 2 ? r.err.contains("usage", Qt::CaseInsensitive)
                                    : r.err.startsWith(verb) || r.err.contains("\n" + verb);
    EXPECT_TRUE(says) << r.err.toStdString();
  }
  // Nothing the refused runs named was written.
  EXPECT_FALSE(QFile::exists(png));
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_FALSE(QFile::exists(csv));
  EXPECT_FALSE(QFile::exists(bos));
}

}  // namespace
