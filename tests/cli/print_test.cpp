#include <gtest/gtest.h>

#include <QFile>

#include "../printing/kayitlar.h"
#include "../printing/ornek_katalog.h"
#include "decode.h"
#include "kartelon_cli.h"
#include "scripted_prompter.h"

namespace {

CliRun calistir(const QStringList& args) {
  return runKartelon(QStringList{"print"} + args);
}

class PrintVerb : public ::testing::Test {
 protected:
  void SetUp() override {
    katalog.dizayn_ekle("Raf", a4_3x8());
    QVariantMap kucuk = a4_3x8();
    kucuk["Syf_Etiket_Sayisi_Dikeyde"] = 2;
    katalog.dizayn_ekle("Kucuk", kucuk);
    katalog.kayit_ekle("KRT0001", 10);
    katalog.kayit_ekle("KRT0002", 0, true);
    katalog.kayit_ekle("KRT0003", 3, true);
    katalog.kayit_ekle("KRT0004", QVariant());  // empty count: once
    katalog.kayit_ekle("KRT0005", 16);
    katalog.kapat();
    pdf = katalog.tmp.filePath("etiket.pdf");
  }
  ScriptedPrompter prompter;
  OrnekKatalog katalog;
  QString pdf;
};

TEST_F(PrintVerb, ListRunFromAStartPositionOnePagePerSheet) {
  const CliRun c =
      calistir({"--root", katalog.root, "--out", pdf, "--design", "Raf", "--start", "5"});
  ASSERT_EQ(c.code, 0) << c.err.toStdString();
  EXPECT_EQ(c.out.trimmed(), "30 labels on 2 sheets");
  const std::vector<QImage> sayfalar = pdfPages(pdf, 150);
  ASSERT_EQ(sayfalar.size(), 2u);
  // Sheet 2 starts at position 1 with the 21st label: the 7th copy of KRT0005.
  const QImage& s2 = sayfalar[1];
  const QRect ilk(0, 0, s2.width() / 3, s2.height() / 8 + 20);
  EXPECT_EQ(decodeText(s2.copy(ilk)), "KRT0005");
}

TEST_F(PrintVerb, SelectedRecordsOnlyAndTheLastDesignByDefault) {
  const CliRun c = calistir({"--root", katalog.root, "--out", pdf, "--selected", "--frames"});
  ASSERT_EQ(c.code, 0) << c.err.toStdString();
  // KRT0003 three times on the 3 x 2 "Kucuk" design: one sheet.
  EXPECT_EQ(c.out.trimmed(), "3 labels on 1 sheet");
  EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(PrintVerb, BadInputIsAClearErrorAndLeavesNoFile) {
  struct Case {
    QStringList args;
    int kod;
    const char* mesaj;
  } cases[] = {
      {{"--out", pdf, "--design", "Yok"}, 1, "no label design named 'Yok'"},
      {{"--out", pdf, "--design", "Raf", "--start", "25"}, 1, "--start must be between 1 and 24"},
      {{"--out", pdf, "--start", "0"}, 1, "--start must be between 1 and 6"},
      {{"--out", pdf, "--start", "iki"}, 2, "--start needs a whole number"},
      {{"--out", katalog.tmp.filePath("yok/etiket.pdf")}, 1, "cannot write"},
      {{"--design", "Raf"}, 2, "give either --out FILE.pdf or --printer NAME"},
      {{"--out", pdf, "--printer", "Ofis"}, 2, "give either --out FILE.pdf or --printer NAME"},
      {{"--out", pdf, "--printer-name", "x"}, 2, "unknown option '--printer-name'"},
      {{"--printer", "Yok Boyle Yazici"}, 1, "no printer named 'Yok Boyle Yazici'"},
  };
  for (const Case& c : cases) {
    const CliRun r = calistir(QStringList{"--root", katalog.root} + c.args);
    EXPECT_EQ(r.code, c.kod) << c.args.join(' ').toStdString();
    EXPECT_TRUE(r.err.contains(c.mesaj)) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf)) << c.args.join(' ').toStdString();
  }
  const CliRun kok = calistir({"--root", katalog.tmp.filePath("bos"), "--out", pdf});
  EXPECT_EQ(kok.code, 1);
  EXPECT_TRUE(kok.err.contains("holds no program folder")) << kok.err.toStdString();
}

TEST(PrintVerbNothing, NothingToPrintIsAnError) {
  ScriptedPrompter prompter;
  OrnekKatalog k;
  k.dizayn_ekle("Raf", a4_3x8());
  k.kayit_ekle("KRT0001", 0);
  k.kapat();
  const QString pdf = k.tmp.filePath("x.pdf");
  const CliRun c = calistir({"--root", k.root, "--out", pdf});
  EXPECT_EQ(c.code, 1);
  EXPECT_TRUE(c.err.contains("nothing to print")) << c.err.toStdString();
  EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace

namespace {

// Numbers that cannot be printed stop the run and are named; with --skip-invalid their labels are
// printed without a barcode. Read back from the PDF, every other label carries its own number and
// no label carries the kit's sample (1234567890128) in place of a refused one. The first record
// has an empty number (and prints no label): it once stripped every barcode of the run.
TEST(PrintVerbNumbers, RefusedAndEmptyNumbersLeaveOnlyTheirOwnLabelsWithoutABarcode) {
  ScriptedPrompter prompter;
  OrnekKatalog k;
  k.dizayn_ekle("Raf", a4_3x8());
  k.kayit_ekle("", 0);
  k.kayit_ekle("", 1);                               // position 1
  k.kayit_ekle("86912A450002", 1, false, "EAN 13");  // 2: a letter
  k.kayit_ekle("KRT0003", 1);                        // 3
  k.kayit_ekle("869123456789", 1, false, "EAN 13");  // 4
  k.kayit_ekle("12345", 2, false, "EAN 13");         // 5 and 6: too short for EAN 13
  k.kapat();
  const QString pdf = k.tmp.filePath("etiket.pdf");

  CliRun c = calistir({"--root", k.root, "--out", pdf});
  EXPECT_EQ(c.code, 1);
  EXPECT_TRUE(
      c.err.contains("2 records have numbers that cannot be printed as a barcode (3 labels)"))
      << c.err.toStdString();
  EXPECT_TRUE(c.err.contains("86912A450002 (EAN 13): Invalid character: A")) << c.err.toStdString();
  EXPECT_TRUE(c.err.contains("12345 (EAN 13)")) << c.err.toStdString();
  EXPECT_TRUE(c.err.contains("--skip-invalid")) << c.err.toStdString();
  EXPECT_FALSE(QFile::exists(pdf));

  c = calistir({"--root", k.root, "--out", pdf, "--skip-invalid"});
  ASSERT_EQ(c.code, 0) << c.err.toStdString();
  EXPECT_EQ(c.out.trimmed(),
            "6 labels on 1 sheet, 3 of them without a barcode (numbers that cannot be printed)");
  const std::vector<QImage> sayfalar = pdfPages(pdf, 300);
  ASSERT_EQ(sayfalar.size(), 1u);
  const char* beklenen[] = {"", "", "KRT0003", "8691234567890", "", ""};
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(decodeText(a4_3x8_etiketi(sayfalar[0], i, 300)), beklenen[i - 1]) << "position " << i;
  QStringList okunan;
  for (const DecodedSymbol& d : decodeAll(sayfalar[0])) okunan << d.text;
  okunan.sort();
  EXPECT_EQ(okunan, QStringList({"8691234567890", "KRT0003"}));
}

}  // namespace

namespace {

// A barcode longer than its label stops the run and is named, as a refused number is; with
// --skip-invalid its labels print without it and every other label carries its own.
TEST(PrintVerbNumbers, BarcodeWiderThanItsLabelIsNamedBeforePrinting) {
  ScriptedPrompter prompter;
  OrnekKatalog k;
  k.dizayn_ekle("Raf", a4_3x8());
  const QString uzun = QStringLiteral("UZUN-%1").arg(QString(25, QLatin1Char('X')));
  k.kayit_ekle("KISA-1", 2);
  k.kayit_ekle(uzun, 1);  // position 3, the right-hand column
  k.kayit_ekle("KISA-2", 1);
  k.kapat();
  const QString pdf = k.tmp.filePath("etiket.pdf");

  CliRun c = calistir({"--root", k.root, "--out", pdf});
  EXPECT_EQ(c.code, 1);
  EXPECT_TRUE(c.err.contains("1 record has a number that cannot be printed as a barcode (1 label)"))
      << c.err.toStdString();
  EXPECT_TRUE(c.err.contains(uzun + " (Code 128): barkod ")) << c.err.toStdString();
  EXPECT_FALSE(QFile::exists(pdf));

  c = calistir({"--root", k.root, "--out", pdf, "--skip-invalid"});
  ASSERT_EQ(c.code, 0) << c.err.toStdString();
  EXPECT_EQ(c.out.trimmed(),
            "4 labels on 1 sheet, 1 of them without a barcode (numbers that cannot be printed)");
  const std::vector<QImage> sayfalar = pdfPages(pdf, 300);
  ASSERT_EQ(sayfalar.size(), 1u);
  EXPECT_EQ(pdfInfo(pdf).title, "Kartelon - Raf: KISA-1 - KISA-2");
  const char* beklenen[] = {"KISA-1", "KISA-1", "", "KISA-2"};
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(decodeText(a4_3x8_etiketi(sayfalar[0], i, 300)), beklenen[i - 1]) << "position " << i;
}

}  // namespace
