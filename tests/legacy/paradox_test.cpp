/*
 * Builds Paradox tables with ParadoxYazici and checks them from three sides: ParadoxTablosu reads
 * every field type back in both Turkish code pages and refuses a foreign header; migrate-paradox
 * and paradox_klasorunu_yaz convert an old data folder to SQLite in place, keep the old files with
 * a report in a DATA_paradox_ folder, upgrade the schemas and leave a folder that prints; and
 * start-up asks before converting. eski_klasor_yaz builds the shared old folder, and satirlar
 * turns SQLite results into pipe-joined strings.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTime>

#include "../printing/kayitlar.h"
#include "../ui/kurulum.h"
#include "decode.h"
#include "kartelon_cli.h"
#include "legacy/eski_veri_sorusu.h"
#include "legacy/paradox_donusumu.h"
#include "legacy/paradox_tablosu.h"
#include "paradox_yazici.h"
#include "scripted_prompter.h"
#include "store/errors.h"

namespace {

// "ÇĞİÖŞÜçğıöşü" in the two code pages of Turkish Paradox tables, from the code page charts:
// Windows-1254 and IBM 857.
const QString turkce = QStringLiteral("ÇĞİÖŞÜçğıöşü");
const QByteArray turkce_1254("\xC7\xD0\xDD\xD6\xDE\xDC\xE7\xF0\xFD\xF6\xFE\xFC");
const QByteArray turkce_857("\x80\xA6\x98\x99\x9E\x9A\x87\xA7\x8D\x94\x9F\x81");

// 15 March 2024 is Julian day 2460385; the format counts days from 1 January 1 (day 1, Julian day
// 1721426): 2460385 - 1721425.
constexpr long gun_2024_03_15 = 738960;
// Times are milliseconds after midnight: 12 h 34 min 56 s is 45296 s, so 45296000 ms.
constexpr long ms_12_34_56 = (12 * 3600 + 34 * 60 + 56) * 1000L;

// Used to make memo values far longer than the 20 bytes the memo field has in the record.
QByteArray tekrar(const QByteArray& parca, int kez) {
  QByteArray b;
  for (int i = 0; i < kez; ++i) b += parca;
  return b;
}

// One field of each type, in the column order of the expected rows below; the counter comes first,
// so each inserted record gets the next number.
const std::vector<PxAlan> her_tur{
    {"N", pxfAutoInc, 4}, {"A", pxfAlpha, 20}, {"S", pxfShort, 2},
    {"L", pxfLong, 4},    {"F", pxfNumber, 8}, {"B", pxfLogical, 1},
    {"D", pxfDate, 4},    {"T", pxfTime, 4},   {"M", pxfMemoBLOb, 20}};

// numara goes into the header; turkce and s_harfi are the same letters as that code page's bytes.
struct KodSayfasi {
  int numara;
  QByteArray turkce;
  QByteArray s_harfi;  // "ş"
};

class ParadoxOkuma : public ::testing::TestWithParam<KodSayfasi> {};

// Every field type, filled and empty, read back: empty fields are empty (not 0 or -2147483648),
// alpha and memo text in the table's code page, memos kept in the record, sharing a block of the
// .MB and filling blocks of their own.
TEST_P(ParadoxOkuma, EveryFieldTypeFilledAndEmpty) {
  const KodSayfasi k = GetParam();
  QTemporaryDir tmp;
  const QString yol = tmp.filePath("t.DB");
  {
    // true gives the table a .MB file for the long memos; y closes the table when it leaves the
    // block, before the table is read.
    ParadoxYazici y(yol, her_tur, k.numara, true);
    y.ekle({{},
            k.turkce,
            -2L,
            123456L,
            -12.5,
            1L,
            gun_2024_03_15,
            ms_12_34_56,
            QByteArray("k") + k.s_harfi});
    // No values at all: only the counter is filled, giving record 2, whose other fields must read
    // back as invalid QVariants.
    y.ekle({});
    // Zero must stay distinct from empty: logical 0 reads as false, day 1 as 1 January of year 1,
    // and 0 ms as midnight.
    y.ekle({{}, {}, 0L, -2147483647L, 0.0, 0L, 1L, 0L, tekrar(k.s_harfi, 300)});
    // Edge values: 30 bytes into a 20-byte alpha field come back as 20 x after the writer cuts
    // them, 32767 is the largest short, 86399999 ms is 23:59:59.999, and the memo is 6000 bytes.
    y.ekle({{}, QByteArray(30, 'x'), 32767L, 0L, 1e300, {}, {}, 86399999L, tekrar("ab", 3000)});
  }
  ParadoxTablosu t(yol);
  EXPECT_EQ(t.kod_sayfasi(), k.numara);
  ASSERT_EQ(t.kayit_sayisi(), 4);
  // The last counter value handed out, 4 after four inserts with an empty counter.
  EXPECT_EQ(t.son_sayac(), 4);
  const QString s = QString(QChar(0x015F));
  const std::vector<std::vector<QVariant>> beklenen{
      {1LL, turkce, -2LL, 123456LL, -12.5, true, QDate(2024, 3, 15), QTime(12, 34, 56),
       QStringLiteral("k") + s},
      {2LL, {}, {}, {}, {}, {}, {}, {}, {}},
      {3LL, {}, 0LL, -2147483647LL, 0.0, false, QDate(1, 1, 1), QTime(0, 0), s.repeated(300)},
      {4LL,
       QString(20, QLatin1Char('x')),
       32767LL,
       0LL,
       1e300,
       {},
       {},
       QTime(23, 59, 59, 999),
       QStringLiteral("ab").repeated(3000)},
  };
  for (int r = 0; r < 4; ++r) {
    std::vector<QVariant> d;
    QStringList sorunlar;
    QString neden;
    ASSERT_TRUE(t.kayit_oku(r, d, sorunlar, neden)) << neden.toStdString();
    EXPECT_TRUE(sorunlar.isEmpty()) << sorunlar.join("; ").toStdString();
    for (size_t f = 0; f < d.size(); ++f) {
      const QVariant& b = beklenen[size_t(r)][f];
      // Validity is compared first so an empty field cannot pass as 0 or an empty string; values
      // are compared only where one is expected.
      EXPECT_EQ(d[f].isValid(), b.isValid()) << "record " << r << " field " << her_tur[f].ad;
      if (b.isValid()) {
        EXPECT_EQ(d[f], b) << "record " << r << " field " << her_tur[f].ad;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(KodSayfalari, ParadoxOkuma,
                         ::testing::Values(KodSayfasi{1254, turkce_1254, "\xFE"},
                                           KodSayfasi{857, turkce_857, "\x9F"}),
                         [](const auto& i) { return "cp" + std::to_string(i.param.numara); });

TEST(ParadoxOkuma, HeaderThatIsNotParadoxIsRefused) {
  QTemporaryDir tmp;
  const QString yol = tmp.filePath("isyeri.DB");
  { ParadoxYazici y(yol, {{"KODU", pxfAlpha, 8}}, 1254); }
  // Only the version byte of an otherwise valid table changes, so the refusal comes from that byte
  // alone; the constructor must refuse by throwing ParadoxHatasi.
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  f.seek(0x39);  // the file version byte
  f.write("\x63", 1);
  f.close();
  EXPECT_FALSE(paradox_tablosu_mu(yol));
  try {
    ParadoxTablosu t(yol);
    FAIL() << "opened";
  } catch (const ParadoxHatasi& e) {
    EXPECT_TRUE(e.message().contains("not a Paradox table")) << e.message().toStdString();
  }
}

// A data folder as an old version left it. `veri` receives the shared tables and the company
// "Veriler"; record 2 of the catalogue was deleted, and the design and settings tables are those
// of versions before the later fields.
void eski_klasor_yaz(const QString& veri) {
  QDir().mkpath(veri + "/Veriler");
  {
    // isyeri is the one table here with a memo file, so its ADRES memo lands in isyeri.MB, which
    // the conversion test looks for in the backup.
    ParadoxYazici y(veri + "/isyeri.DB",
                    {{"AUTO_ISYERINO", pxfAutoInc, 4},
                     {"KODU", pxfAlpha, 8},
                     {"ADI", pxfAlpha, 50},
                     {"KURULUSTARIHI", pxfDate, 4},
                     {"ADRES", pxfMemoBLOb, 20},
                     {"LOGO_TRANSPARENT", pxfLogical, 1}},
                    1254, true);
    y.ekle({{},
            QByteArray("Veriler"),
            QByteArray("\xDE") + "irket",
            gun_2024_03_15,
            tekrar("Ba\xF0\x63\x61 Sok. ", 10),
            0L});
  }
  {
    ParadoxYazici y(veri + "/aktif.db",
                    {{"AKTIFISYERINO", pxfNumber, 8}, {"KODU", pxfAlpha, 8}, {"ADI", pxfAlpha, 50}},
                    1254);
    y.ekle({1.0, QByteArray("Veriler"), QByteArray("\xDE") + "irket"});
  }
  {
    // ALPHA25 is a field the conversion drops, and DEFAULT_BAR_FORMAT is absent, so it must appear
    // as NULL afterwards.
    ParadoxYazici y(veri + "/g_ayar.DB",
                    {{"OTOMATIKYEDEKLEME_AKTIF", pxfLogical, 1},
                     {"YEDEKLEMEARALIGI", pxfLong, 4},
                     {"NUMBER14", pxfNumber, 8},
                     {"NUMBER15", pxfNumber, 8},
                     {"ALPHA25", pxfAlpha, 10}},
                    1254);
    y.ekle({0L, 7L, 297.0, 210.0, QByteArray("eski")});
  }
  {
    // Code page 857, unlike the other tables' 1254, so one conversion must decode both; short
    // value lists leave the remaining fields empty.
    ParadoxYazici y(veri + "/Veriler/barbilgi.DB",
                    {{"AUTO_BARBILGI_NO", pxfAutoInc, 4},
                     {"Numarasi", pxfAlpha, 255},
                     {"Formati", pxfAlpha, 100},
                     {"YAZI_METNI_1", pxfAlpha, 255},
                     {"Grubu", pxfAlpha, 255},
                     {"SECILDI", pxfLogical, 1},
                     {"BASKI_ADEDI", pxfNumber, 8},
                     {"ALPHA3", pxfAlpha, 30},
                     {"TIME1", pxfTime, 4},
                     {"DATE1", pxfDate, 4}},
                    857);
    const QByteArray c128("Code 128");
    y.ekle({{}, QByteArray("PDX0001"), c128, turkce_857, QByteArray("A"), 1L, 1.0});
    y.ekle({{}, QByteArray("PDX0002"), c128, {}, QByteArray("A"), 0L, 1.0});
    y.ekle({{}, QByteArray("PDX0003"), c128, {}, QByteArray("\x9E"), {}, 1.0, {}, ms_12_34_56});
    y.ekle({{},
            QByteArray("PDX0004"),
            c128,
            {},
            QByteArray("B"),
            {},
            2.0,
            QByteArray("Raf"),
            {},
            gun_2024_03_15});
    // sil takes a zero-based position, so this deletes the second record, PDX0002.
    y.sil(1);
  }
  {
    std::vector<PxAlan> alanlar{{"AUTO_BARDZYN_NO", pxfAutoInc, 4}, {"DIZAYN_ADI", pxfAlpha, 30},
                                {"Kagit_Boyutu", pxfAlpha, 255},    {"KAGIT_YONU", pxfAlpha, 30},
                                {"BAR_F_NAME", pxfAlpha, 30},       {"SIGMAYINCA_1", pxfShort, 2},
                                {"Yazi_Ekle_1", pxfLogical, 1},     {"ALPHA1", pxfAlpha, 10}};
    std::vector<PxDeger> d{{},
                           QByteArray("Raf"),
                           QByteArray("A4"),
                           QByteArray("D\xDD") + "KEY",
                           QByteArray("Arial"),
                           1L,
                           1L,
                           QByteArray("x")};
    // The 13 layout numbers come from a4_3x8(), so the converted design puts its labels where
    // a4_3x8_etiketi looks for them.
    const QVariantMap dz = a4_3x8();
    for (const char* ad :
         {"Syf_Etiket_Sayisi_Yatayda", "Syf_Etiket_Sayisi_Dikeyde", "Etiketlerin_Arasi_Yatayda",
          "Etiketlerin_Arasi_Dikeyde", "Sayfa_Kenar_Bosluk_Sol", "Sayfa_Kenar_Bosluk_Ust",
          "ETIKET_ENI", "ETIKET_BOYU", "BARKOD_ACI", "BAR_BOYU", "BARKOD_SOL_MESAFE",
          "BARKOD_UST_MESAFE", "BAR_F_SIZE"}) {
      alanlar.push_back({ad, pxfNumber, 8});
      d.push_back(dz.value(ad).toDouble());
    }
    ParadoxYazici y(veri + "/Veriler/bardzyn.DB", alanlar, 1254);
    y.ekle(d);
  }
}

QSqlDatabase sqlite(const QString& yol) {
  // Connections are named by file path, so repeated calls reuse one per file.
  const QString ad = QStringLiteral("paradox_test_") + yol;
  QSqlDatabase db = QSqlDatabase::contains(ad) ? QSqlDatabase::database(ad)
                                               : QSqlDatabase::addDatabase("QSQLITE", ad);
  db.setDatabaseName(yol);
  db.open();
  return db;
}

QStringList satirlar(const QString& yol, const QString& sql) {
  QStringList s;
  {
    QSqlQuery q(sqlite(yol));
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
    while (q.next()) {
      QStringList alanlar;
      for (int i = 0; i < q.record().count(); ++i)
        alanlar << (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
      s << alanlar.join('|');
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("paradox_test_") + yol);
  return s;
}

QByteArray dosya(const QString& yol) {
  QFile f(yol);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

// The main use: the program folder's own DATA holds the old tables. After the conversion the
// program opens it, prints its labels and every barcode decodes to its record.
TEST(ParadoxDonusumu, OldDataFolderConvertedInPlaceAndItsLabelsPrint) {
  QTemporaryDir tmp;
  const QString kok = tmp.filePath("kartelon"), veri = kok + "/DATA";
  eski_klasor_yaz(veri);
  // Kept to prove the backup copy is byte for byte the same.
  const QByteArray eski_barbilgi = dosya(veri + "/Veriler/barbilgi.DB");

  const CliRun c = runKartelon({"migrate-paradox", "--from", veri, "--root", kok});
  ASSERT_EQ(c.code, 0) << c.err.toStdString() << c.out.toStdString();
  // The deleted record is not counted; a table with no old file, such as bardzyn_dty, is only
  // reported.
  EXPECT_TRUE(c.out.contains("Veriler/barbilgi.DB: 3 records read, 3 written (code page 857)"))
      << c.out.toStdString();
  EXPECT_TRUE(c.out.contains("isyeri.DB: 1 records read, 1 written (code page 1254)"));
  EXPECT_TRUE(c.out.contains("Veriler/bardzyn_dty.DB: no old table"));
  EXPECT_TRUE(c.out.contains("0 records or fields could not be read."));

  // The old files, untouched, in the dated folder with the report.
  const QStringList kopyalar = QDir(kok).entryList({"DATA_paradox_*"}, QDir::Dirs);
  ASSERT_EQ(kopyalar.size(), 1);
  const QString kopya = kok + "/" + kopyalar[0];
  EXPECT_EQ(dosya(kopya + "/Veriler/barbilgi.DB"), eski_barbilgi);
  EXPECT_TRUE(QFile::exists(kopya + "/isyeri.MB"));
  EXPECT_TRUE(dosya(kopya + "/donusum_raporu.txt").contains("3 records read, 3 written"));
  // The memo file leaves DATA with the conversion; only the backup keeps it.
  EXPECT_FALSE(QFile::exists(veri + "/isyeri.MB"));

  // Record numbers kept (2 was deleted), Turkish text from both code pages, empty fields empty,
  // and the counter goes on after the last number given.
  const QString bb = veri + "/Veriler/barbilgi.DB";
  // Numbers 1, 3 and 4 keep their gap, fields the old table lacked such as Resim_Yolu_38 read
  // NULL, time and date come out as text, and the Grubu letter from code page 857 decodes.
  EXPECT_EQ(satirlar(bb,
                     "SELECT AUTO_BARBILGI_NO, Numarasi, YAZI_METNI_1, Grubu, SECILDI, "
                     "BASKI_ADEDI, ALPHA3, TIME1, DATE1, Resim_Yolu_38 FROM barbilgi ORDER BY 1"),
            (QStringList{"1|PDX0001|" + turkce + "|A|1|1|NULL|NULL|NULL|NULL",
                         "3|PDX0003|NULL|Ş|NULL|1|NULL|12:34:56|NULL|NULL",
                         "4|PDX0004|NULL|B|NULL|2|Raf|NULL|2024-03-15|NULL"}));
  // sqlite_sequence holds 4, so the next counter value is 5 and not 4.
  EXPECT_EQ(satirlar(bb, "SELECT seq FROM sqlite_sequence WHERE name = 'barbilgi'"),
            QStringList{"4"});
  EXPECT_EQ(satirlar(veri + "/isyeri.DB", "SELECT KODU, ADI, KURULUSTARIHI, ADRES FROM isyeri"),
            QStringList{"Veriler|Şirket|2024-03-15|" + QString("Bağca Sok. ").repeated(10)});
  // The upgrade of old tables: later fields added, fields no longer used dropped.
  EXPECT_EQ(satirlar(veri + "/Veriler/bardzyn.DB",
                     "SELECT DIZAYN_ADI, KAGIT_YONU, SIGMAYINCA_1, Yazi_Ekle_21, Rsm_Ekle_31 "
                     "FROM bardzyn"),
            QStringList{"Raf|DİKEY|1|NULL|NULL"});
  // Empty means ALPHA1 is no longer a column of the converted design table.
  EXPECT_TRUE(satirlar(veri + "/Veriler/bardzyn.DB",
                       "SELECT 1 FROM pragma_table_info('bardzyn') WHERE name = 'ALPHA1'")
                  .isEmpty());
  // The count of 0 shows ALPHA25 dropped; DEFAULT_BAR_FORMAT, added by the upgrade, is NULL.
  EXPECT_EQ(satirlar(veri + "/g_ayar.DB",
                     "SELECT YEDEKLEMEARALIGI, DEFAULT_BAR_FORMAT, "
                     "(SELECT count(*) FROM pragma_table_info('g_ayar') WHERE name = 'ALPHA25') "
                     "FROM g_ayar"),
            QStringList{"7|NULL|0"});

  const QString pdf = tmp.filePath("etiket.pdf");
  const CliRun p = runKartelon({"print", "--root", kok, "--out", pdf, "--design", "Raf"});
  ASSERT_EQ(p.code, 0) << p.err.toStdString();
  const std::vector<QImage> sayfalar = pdfPages(pdf, 300);
  ASSERT_EQ(sayfalar.size(), 1u);
  QStringList okunan;
  // Labels follow the records and their BASKI_ADEDI: PDX0001 once, PDX0003 once, PDX0004 twice, so
  // the fifth label stays blank.
  for (int i = 1; i <= 5; ++i) okunan << decodeText(a4_3x8_etiketi(sayfalar[0], i, 300));
  EXPECT_EQ(okunan, (QStringList{"PDX0001", "PDX0003", "PDX0004", "PDX0004", ""}));
}

// A table cut short: the records of its whole blocks are converted, each lost one is named.
TEST(ParadoxDonusumu, TruncatedTableKeepsWhatItHasAndNamesTheRest) {
  QTemporaryDir tmp;
  const QString eski = tmp.filePath("eski");
  QDir().mkpath(eski + "/Veriler");
  const QString yol = eski + "/Veriler/barbilgi.DB";
  {
    ParadoxYazici y(yol, {{"AUTO_BARBILGI_NO", pxfAutoInc, 4}, {"Numarasi", pxfAlpha, 20}}, 1254);
    // Each record is 4 + 20 = 24 bytes, so 100 of them need a second data block.
    for (int i = 1; i <= 100; ++i) y.ekle({{}, QByteArray::number(i)});
  }
  // 2048-byte header and blocks; a block holds (2048 - 6) / 24 = 85 records of 24 bytes.
  QFile::resize(yol, 2048 + 2048);
  // Only the header and the first block remain, so 85 records convert while the header still
  // counts 100, and records 86 to 100 become 15 problems; the conversion writes to a separate
  // folder here.
  const ParadoxDonusumRaporu r = paradox_klasorunu_yaz(eski, tmp.filePath("yeni"));
  const auto t = std::find_if(r.tablolar.begin(), r.tablolar.end(),
                              [](const auto& t) { return t.tablo == "Veriler/barbilgi.DB"; });
  ASSERT_NE(t, r.tablolar.end());
  EXPECT_EQ(t->okunan, 100);
  EXPECT_EQ(t->yazilan, 85);
  ASSERT_EQ(t->sorunlar.size(), 15);
  EXPECT_TRUE(t->sorunlar[0].startsWith("record 86: ")) << t->sorunlar[0].toStdString();
  EXPECT_TRUE(r.metin().contains("15 records or fields could not be read."));
}

// A shared table whose header is not a Paradox table's: nothing converted, nothing changed.
TEST(ParadoxDonusumu, UnreadableTableChangesNothing) {
  QTemporaryDir tmp;
  const QString kok = tmp.filePath("kartelon"), veri = kok + "/DATA";
  eski_klasor_yaz(veri);
  QFile f(veri + "/aktif.db");
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  f.write(QByteArray(8, 'Z'));
  f.close();
  const QStringList once = QDir(veri).entryList(QDir::Files);
  const CliRun c = runKartelon({"migrate-paradox", "--from", veri, "--root", kok});
  // Exit code 1, the same file list, isyeri.DB still Paradox and no backup folder show that one
  // unreadable table stops the conversion before any table is written.
  EXPECT_EQ(c.code, 1);
  EXPECT_TRUE(c.err.contains("aktif.db: not a Paradox table")) << c.err.toStdString();
  EXPECT_EQ(QDir(veri).entryList(QDir::Files), once);
  EXPECT_TRUE(paradox_tablosu_mu(veri + "/isyeri.DB"));
  EXPECT_TRUE(QDir(kok).entryList({"DATA_paradox_*"}, QDir::Dirs).isEmpty());
}

// At start-up a data folder of Paradox tables is not taken for a damaged one: the user is asked,
// a "no" stops the start-up with the command that converts it later, a "yes" converts it and the
// start-up goes on with the converted catalogue.
TEST(ParadoxDonusumu, StartUpOffersTheConversionOfAnOldDataFolder) {
  ScriptedPrompter sp;
  Kurulum k;
  // Removes the setup's tables of these names so the data folder holds only the Paradox ones.
  for (const char* ad : {"isyeri.DB", "aktif.db", "g_ayar.DB", "Veriler/barbilgi.DB",
                         "Veriler/bardzyn.DB", "Veriler/bardzyn_dty.DB"})
    QFile::remove(k.veri(ad));
  eski_klasor_yaz(k.veri());
  AcilisPencereleri p = k.p();
  // The start-up hook asks the real question, so the scripted answers decide the outcome.
  p.eski_veri_klasoru = [&] { return eski_veri_klasorunu_donustur_sor(*k.d); };

  // A no stops start-up after two messages, the question and one naming the migrate-paradox
  // command; k.cozum stays empty and the tables stay Paradox.
  sp.answers = {PromptButton::No};
  EXPECT_EQ(FormShow(*k.d, p), AcilisSonucu::Durdu);
  ASSERT_EQ(sp.shown.size(), 2u);
  EXPECT_EQ(sp.shown[0].kind, PromptRecord::Kind::Question);
  EXPECT_TRUE(sp.shown[0].text.contains("Paradox tabloları bulundu"));
  EXPECT_TRUE(sp.shown[1].text.contains("kartelon migrate-paradox --from"));
  EXPECT_TRUE(k.cozum.isEmpty());  // not sent to troubleshooting as a damaged table
  EXPECT_TRUE(paradox_tablosu_mu(k.veri("isyeri.DB")));

  sp.shown.clear();
  sp.answers = {PromptButton::Yes};
  k.kart = 0;
  // A yes converts in place, shows the Turkish report under Bilgi, and start-up completes with the
  // converted tables open: 3 barbilgi records and a decoded company name.
  ASSERT_EQ(FormShow(*k.d, p), AcilisSonucu::Tamamlandi);
  ASSERT_GE(sp.shown.size(), 2u);
  EXPECT_EQ(sp.shown[1].caption, "Bilgi");
  EXPECT_TRUE(sp.shown[1].text.contains("Veriler/barbilgi.DB: 3 kayıt okundu, 3 kayıt yazıldı"))
      << sp.shown[1].text.toStdString();
  EXPECT_TRUE(k.cozum.isEmpty());
  EXPECT_EQ(k.d->bar_bilgi.RecordCount(), 3);
  EXPECT_EQ(k.d->isyeri.FieldByName("ADI").AsString(), "Şirket");
  EXPECT_FALSE(paradox_veri_klasoru_mu(k.veri()));
}

}  // namespace
