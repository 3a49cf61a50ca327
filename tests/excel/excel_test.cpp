// Import of worksheet rows as barcode records and export of the listed records, on a fresh
// company. Fixture workbooks: tests/workbook/fixtures (see make_fixtures.sh for their rows).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "../store/store_fixture.h"
#include "excel/excel_hatasi.h"
#include "excel/excelden_al.h"
#include "excel/excele_gonder.h"
#include "excel/sutun.h"
#include "i18n/mesajlar.h"
#include "store/bayraklar.h"
#include "store/kural_yardimcilari.h"
#include "workbook/reader.h"
#include "workbook/zip_archive.h"

namespace {

// Joins the name to the fixture folder of the source tree, so the workbooks are found wherever the
// test binary runs from.
QString fixture(const char* name) {
  return QStringLiteral(KARTELON_SOURCE_DIR "/tests/workbook/fixtures/") + QLatin1String(name);
}

// Each test gets a store with a company already open, plus a temporary folder for the files it
// writes; the folder goes with the fixture.
class Excel : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    openCompany();
  }
  // The QFile closes when it leaves scope, so the bytes are on disk before the returned path is
  // read. A failed open is only a non-fatal expectation, so the test goes on.
  QString write(const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(QLatin1String(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  // Every record of the catalogue as "field=value" texts of the given fields, in stored order.
  std::vector<QStringList> records(const QStringList& fields) {
    std::vector<QStringList> all;
    Dataset& ds = data->bar_bilgi;
    // Refreshes, then walks from First to Eof. Every field is read with AsString, so a count comes
    // back as text, e.g. BASKI_ADEDI "7".
    ds.Refresh();
    for (ds.First(); !ds.Eof(); ds.Next()) {
      QStringList r;
      for (const QString& f : fields) r << ds.FieldByName(f).AsString();
      all.push_back(r);
    }
    return all;
  }
  QTemporaryDir dir;
};

// 85 letters run A..Z (26), AA..AZ (52), BA..BZ (78), CA..CG (85). So BA = 2·26+1 = 53 and CG =
// 3·26+7 = 85. Past CG, lower case or empty gives 0.
TEST(ColumnLetters, AsTheColumnListsOfferThem) {
  EXPECT_EQ(sutun_harfleri().size(), 85);
  EXPECT_EQ(sutun_numarasi("A"), 1);
  EXPECT_EQ(sutun_numarasi("Z"), 26);
  EXPECT_EQ(sutun_numarasi("AA"), 27);
  EXPECT_EQ(sutun_numarasi("BA"), 53);
  EXPECT_EQ(sutun_numarasi("CG"), 85);
  EXPECT_EQ(sutun_numarasi("CH"), 0);
  EXPECT_EQ(sutun_numarasi("c"), 0);  // exact: capitals only
  EXPECT_EQ(sutun_numarasi(""), 0);
}

TEST_F(Excel, ImportsRowsWithTheirColumnsAndListsTheRowsLeftOut) {
  ExcelGirisAyarlari a;
  a.ilk_satir = 2;
  a.numara_sutunu = "A";
  a.format_sutunu = "I";
  a.yazi_sutunlari[0] = "B";
  a.yazi_sutunlari[1] = "E";
  a.yazi_sutunlari[2] = "F";
  a.yazi_sutunlari[3] = "H";
  a.adet_sutunu = "C";
  std::vector<std::pair<int, int>> progress;
  // The lambda records each (done, total) call of the progress callback in order, to be compared
  // below.
  const ExcelGirisSonucu r = excelden_al(*data, fixture("calc.xlsx"), a,
                                         [&](int d, int t) { progress.emplace_back(d, t); });
  EXPECT_EQ(r.eklenen, 2);
  // No last row was set, yet 4 is reported; the refusal table below shows this sheet ends at row
  // 4.
  EXPECT_EQ(r.son_satir, 4);
  // 8691234567892: the GS1 check digit of 869123456789 is 0, not 2.
  ASSERT_EQ(r.atlananlar.size(), 1u);
  EXPECT_EQ(r.atlananlar[0].satir, 2);
  EXPECT_EQ(r.atlananlar[0].neden, "8691234567892 (EAN 13): " + mesaj(1002));
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));

  const QStringList fields{"Numarasi",     "Formati",      "YAZI_METNI_1", "YAZI_METNI_2",
                           "YAZI_METNI_3", "YAZI_METNI_4", "BASKI_ADEDI",  "Grubu"};
  // Grubu "A" comes from no column of the settings. Text 2 keeps its leading zeros ("007").
  const std::vector<QStringList> expected{
      {"4006381333931", "EAN 13", "Çay İnce Belli", "007", "31.12.2023", "14", "7", "A"},
      {"ABC-123", "Code 128", "Kahve", "0", "01.01.1999", "2", "1", "A"}};
  EXPECT_EQ(records(fields), expected);
  // The first record made the company's first design, which the second one names.
  data->bar_bilgi.Last();
  EXPECT_FALSE(data->bar_bilgi.FieldByName("ALPHA3").AsString().isEmpty());
}

TEST_F(Excel, RowsThatCannotBecomeRecordsAreSkippedWithTheReason) {
  // Semicolon-separated text with a heading on row 1. Rows: 2 added, 3 empty, 4 bad count, 5
  // unknown format, 6 letters Code 39 refuses, 7 no number, 8 added, which gives eklenen 2.
  const QString csv = write("liste.csv",
                            "Numara;Ad;Adet;Format\n"
                            "12345670;Bir;2;EAN 8\n"
                            ";;;\n"
                            "X1;Iki;beş;Code 128\n"
                            "X2;Üç;1;QR\n"
                            "ÇAY;Dört;1;Code 39\n"
                            ";Beş;1;\n"
                            "ONEIL;Altı 'x';;code 39\n");
  ExcelGirisAyarlari a;
  a.ilk_satir = 2;
  a.numara_sutunu = "A";
  a.yazi_sutunlari[0] = "B";
  a.adet_sutunu = "C";
  a.format_sutunu = "D";
  const ExcelGirisSonucu r = excelden_al(*data, csv, a);
  EXPECT_EQ(r.eklenen, 2);
  std::vector<std::pair<int, QString>> skipped;
  for (const AtlananSatir& s : r.atlananlar) skipped.emplace_back(s.satir, s.neden);
  const std::vector<std::pair<int, QString>> expected{
      {3, "empty row"},
      {4, "the print count 'beş' in column C is not a whole number"},
      {5, "'QR' in column D is not a barcode format"},
      {6, "ÇAY (Code 39): " + mesaj(1001)},  // Code 39 has no Turkish letters
      {7, "no barcode number"}};
  EXPECT_EQ(skipped, expected);
  // Apostrophes of texts become blanks on saving, as for any record; the format is matched
  // without case.
  EXPECT_EQ(records({"Numarasi", "Formati", "YAZI_METNI_1", "BASKI_ADEDI"}),
            (std::vector<QStringList>{{"12345670", "EAN 8", "Bir", "2"},
                                      {"ONEIL", "Code 39", "Altı  x ", ""}}));
}

// Each case must throw ExcelHatasi whose text contains the expected part. In the wide case, row 2
// has 16384 separators, so "y" is field 16385, column XFE, one past the last column XFD.
TEST_F(Excel, SettingsThatDoNotFitTheSheetAreRefusedBeforeAnythingIsWritten) {
  const struct {
    const char* what;
    QString file;
    QString column;
    int first;
    const char* says;
  } cases[] = {
      {"lower-case letter", fixture("calc.xlsx"), "c", 2,
       "barcode number column: 'c' is not a column letter (A ... CG, in capitals)"},
      {"column beyond the sheet", fixture("calc.xlsx"), "M", 2,
       "the barcode number column is M, but the sheet 'Ürünler' ends at column J"},
      {"first row missing", fixture("calc.xlsx"), "A", 0,
       "the first row of the records is not given"},
      {"first row after the last", fixture("calc.xlsx"), "A", 9,
       "the sheet 'Ürünler' ends at row 4, before the first row 9"},
      {"empty sheet", fixture("empty.xlsx"), "A", 1, "the sheet 'Boş' is empty"},
      {"password", fixture("encrypted.xls"), "A", 1, "protected by a password"},
      {"not a workbook", write("not.xlsx", "hello"), "A", 1, "not a workbook"},
      // The good first row is not imported either: the file is refused as a whole.
      {"a row wider than a sheet",
       write("wide.csv", "12345670;x\n" + QByteArray(16384, ';') + "y\n"), "A", 1,
       "at XFE2, a cell beyond the sheet's 1048576 rows and 16384 columns"},
  };
  for (const auto& c : cases) {
    ExcelGirisAyarlari a;
    a.ilk_satir = c.first;
    a.numara_sutunu = c.column;
    // Returning normally is a failure: no case may import.
    try {
      excelden_al(*data, c.file, a);
      ADD_FAILURE() << c.what << ": imported";
    } catch (const ExcelHatasi& e) {
      EXPECT_TRUE(e.metin().contains(QString::fromUtf8(c.says))) << c.what << ": " << e.metin();
    }
  }
  // After every refusal the catalogue is still empty, including the wide file whose first row
  // alone would fit.
  EXPECT_TRUE(data->bar_bilgi.IsEmpty());
}

// A last row above the first row is neither an error nor a skipped row. Unlike a first row past
// the sheet's end, it does not throw.
TEST_F(Excel, LastRowBeforeFirstImportsNothing) {
  ExcelGirisAyarlari a;
  a.ilk_satir = 2;
  a.son_satir = 1;
  a.numara_sutunu = "A";
  const ExcelGirisSonucu r = excelden_al(*data, fixture("calc.xlsx"), a);
  EXPECT_EQ(r.eklenen, 0);
  EXPECT_TRUE(r.atlananlar.empty());
  EXPECT_TRUE(data->bar_bilgi.IsEmpty());
}

// Records with what tends to get lost: leading zeros, long digit strings, Turkish letters.
void addRecords(TData& data) {
  // The columns are Numarasi, Formati, YAZI_METNI_1, YAZI_METNI_10, BASKI_ADEDI and Grubu. The
  // third row's EAN 13 check digit is wrong on purpose.
  const std::vector<QStringList> rows{
      {"0012345678905", "Code 128", "Şeker ÇĞİÖŞÜ çğıöşü", "007", "2", "B"},
      {"8691234567890", "EAN 13", "Çay", "", "", "A"},
      {"1234567890127", "EAN 13", "", "x", "10", "C"},
      {"12345670", "EAN 8", "Kalem; \"mavi\"", "", "1", "A"}};
  for (const QStringList& r : rows) {
    Dataset& ds = data.bar_bilgi;
    ds.Insert();
    ds.FieldByName("Numarasi").setAsString(r[0]);
    ds.FieldByName("Formati").setAsString(r[1]);
    ds.FieldByName("YAZI_METNI_1").setAsString(r[2]);
    ds.FieldByName("YAZI_METNI_10").setAsString(r[3]);
    ds.FieldByName("BASKI_ADEDI").setAsString(r[4]);
    ds.FieldByName("Grubu").setAsString(r[5]);
    ds.Post();
  }
}

TEST_F(Excel, ExportThenImportGivesTheSameRecords) {
  const QStringList fields{"Numarasi", "Formati", "YAZI_METNI_1", "YAZI_METNI_10", "BASKI_ADEDI"};
  // Holds toplu_silme_suruyor while deleting from the first row until the dataset is empty. The
  // flag is dropped when silme leaves scope.
  auto clear = [&] {
    BayrakTut silme(toplu_silme_suruyor);
    for (data->bar_bilgi.First(); !data->bar_bilgi.IsEmpty();) data->bar_bilgi.Delete();
  };
  for (const char* name : {"liste.xlsx", "liste.csv"}) {
    SCOPED_TRACE(name);
    clear();
    addRecords(*data);
    std::vector<QStringList> expected = records(fields);
    const QString path = dir.filePath(QLatin1String(name));
    // The export returns the number of records written, here all four.
    EXPECT_EQ(excele_gonder(data->bar_bilgi, path, dizayn_yazi_adlari(*data), false), 4);
    clear();
    ExcelGirisAyarlari a;
    // The .xlsx has its title and heading rows above the records, which start on row 4. The .csv
    // has one heading row.
    a.ilk_satir = QString(name).endsWith("xlsx") ? 4 : 2;  // below the titles
    a.numara_sutunu = "A";
    a.yazi_sutunlari[0] = "B";
    // Index 9 is text 10. With the number in A and texts 1..10 in B..K (columns 2..11), the format
    // falls in L (12) and the count in M (13), matching the headings checked in the next test.
    a.yazi_sutunlari[9] = "K";
    a.format_sutunu = "L";
    a.adet_sutunu = "M";
    const ExcelGirisSonucu r = excelden_al(*data, path, a);
    // The EAN 13 number with a wrong check digit is the card's warning 1002 and stays out.
    ASSERT_EQ(r.atlananlar.size(), 1u);
    EXPECT_EQ(r.atlananlar[0].neden, "1234567890127 (EAN 13): " + mesaj(1002));
    // Index 2 is the 1234567890127 record, third in stored order, which the import skipped.
    expected.erase(expected.begin() + 2);
    EXPECT_EQ(records(fields), expected);
  }
}

TEST_F(Excel, ExportLayoutTitlesAndCheckDigits) {
  addRecords(*data);
  data->bar_dzyn.Edit();
  // This design caption becomes the heading of text column 1, "1- Ürün Adı" in B3.
  data->bar_dzyn.FieldByName("Yazi_1_Tanim").setAsString("Ürün Adı");
  data->bar_dzyn.Post();
  for (bool complete : {false, true}) {
    const QString path = dir.filePath(complete ? "evet.xlsx" : "hayir.xlsx");
    excele_gonder(data->bar_bilgi, path, dizayn_yazi_adlari(*data), complete);
    const workbook::Table t = workbook::readSheet(path).table;
    EXPECT_EQ(t.cell(1, 1), "TOPLU BARKOD LİSTESİ");
    EXPECT_EQ(t.cell(3, 1), "BARKOD NUMARASI");
    EXPECT_EQ(t.cell(3, 2), "1- Ürün Adı");
    const QStringList titles{"BAR.FORMATI", "BASKI SAYISI", "Resim_Yolu",
                             "Sekil_Ismi",  "Sembol_Ismi",  "GRUBU"};
    // Headings from column 12 (L) to 17 (Q), after the number and the ten text columns.
    for (int c = 0; c < titles.size(); ++c) EXPECT_EQ(t.cell(3, 12 + c), titles[c]);
    EXPECT_EQ(t.cell(4, 1), "0012345678905");
    EXPECT_EQ(t.cell(4, 2), "Şeker ÇĞİÖŞÜ çğıöşü");
    EXPECT_EQ(t.cell(4, 13), "2");
    // With the answer Yes the EAN 13 number gets its check digit 8 (GS1 mod 10 of
    // 123456789012); the EAN 8 number 12345670 is already complete.
    EXPECT_EQ(t.cell(6, 1), complete ? "1234567890128" : "1234567890127");
    EXPECT_EQ(t.cell(7, 1), "12345670");
    // Three rows of title and headings above the four records, rows 4 to 7.
    EXPECT_EQ(t.rowCount(), 7);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Reopens the written file as a zip package. value_or("") turns a missing sheet part into
    // failed contains checks instead of a crash.
    const auto zip = workbook::ZipArchive::open(bytes, nullptr);
    ASSERT_TRUE(zip);
    const QByteArray sheet = zip->read("xl/worksheets/sheet1.xml", nullptr).value_or("");
    EXPECT_TRUE(sheet.contains("<mergeCell ref=\"A1:J1\"/>"));
    // Texts are text cells (no number conversion) in a text number format.
    EXPECT_TRUE(sheet.contains("t=\"inlineStr\"><is><t>0012345678905</t>"));
  }
}

// The folder "yok" does not exist inside the temporary folder, so the export must throw an error
// naming the path and leave no file behind.
TEST_F(Excel, FailedExportLeavesNoFile) {
  addRecords(*data);
  const QString path = dir.filePath("yok/liste.xlsx");
  try {
    excele_gonder(data->bar_bilgi, path, {}, false);
    FAIL() << "exported into a missing folder";
  } catch (const ExcelHatasi& e) {
    EXPECT_TRUE(e.metin().contains(path)) << e.metin();
  }
  EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
