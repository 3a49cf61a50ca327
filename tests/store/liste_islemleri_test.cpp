// The barcode list's work below its window: the filter text from the criteria, field-wide changes
// and deletions of the listed records in committed groups (also when the process is killed in
// the middle), and the record copy through its file.
#include <QDomDocument>
#include <QFile>
#include <QSqlQuery>
#include <QThread>
#include <cstdio>

#include "child_mode.h"
#include "child_process.h"
#include "store/bayraklar.h"
#include "store/errors.h"
#include "store/liste_suzgeci.h"
#include "store/satir_klonu.h"
#include "store/toplu_ekleme.h"
#include "store/toplu_guncelleme.h"
#include "store_fixture.h"

namespace {

// The name given to the one design of each test company; listed records that are rewritten end up
// with it in ALPHA3.
const QString dizayn = QStringLiteral("Raf Etiketi");

// A company with one design and the given records (number, group, print count or -1 for empty,
// selected).
struct Kayit {
  QString numara, grup;
  int adet;
  bool secili;
};

class ListeIslemleri : public StoreFixture {
 protected:
  // A company is opened, given one design, and the records are bulk-inserted; YAZI_METNI_2 holds
  // "it's " plus the number so that the apostrophe clean-up shows later.
  void kur(const std::vector<Kayit>& kayitlar) {
    openCompany();
    data->bar_dzyn.Insert();
    data->bar_dzyn.FieldByName("DIZAYN_ADI").setAsString(dizayn);
    data->bar_dzyn.Post();
    TopluEkleyici e(data->bar_bilgi, {"Numarasi", "Grubu", "BASKI_ADEDI", "SECILDI", "YAZI_METNI_2"});
    for (const Kayit& k : kayitlar)
      e.ekle({k.numara, k.grup, k.adet < 0 ? QVariant() : QVariant(k.adet), k.secili,
              QStringLiteral("it's ") + k.numara});
    e.bitir();
    // Refresh makes the cursor list the rows written by the bulk insert.
    data->bar_bilgi.Refresh();
  }
  // Field values of every record of the table in stored order, read through a fresh cursor.
  QStringList alan(const QString& ad) {
    Dataset& ds = data->bar_bilgi2.Active() ? data->bar_bilgi : data->bar_bilgi;
    QStringList l;
    // The filter is switched off to read every record and then restored, so the caller's list
    // stays as it was.
    const bool filtreli = ds.Filtered();
    ds.setFiltered(false);
    for (int i = 0; i < ds.RecordCount(); ++i) l << ds.ValueAt(i, ad).toString();
    ds.setFiltered(filtreli);
    return l;
  }
  // Sets the filter text and switches filtering on; an empty text lists every record.
  void suz(const QString& metin) {
    data->bar_bilgi.setFilter(metin);
    data->bar_bilgi.setFiltered(true);
  }
};

}  // namespace

TEST(ListeSuzgeci, FilterTextFromTheCriteria) {
  struct Satir {
    const char* ne;
    std::function<void(ListeKriterleri&)> doldur;
    QString metin;
  };
  // Parts always come in a fixed order, range, format, group, number, texts, design, selection,
  // joined by AND; the number and the texts get a trailing * to match as prefixes.
  const Satir satirlar[] = {
      {"nothing", [](ListeKriterleri&) {}, ""},
      {"number and group, in the fixed order",
       [](ListeKriterleri& k) {
         // Set before the group, yet the group comes first in the text.
         k.numarasi = "869";
         k.grubu = "B";
       },
       "Grubu='B' AND Numarasi='869*'"},
      {"record range",
       [](ListeKriterleri& k) {
         k.ilk_no = "5";
         k.son_no = "90";
       },
       "Auto_Barbilgi_No >='5' AND Auto_Barbilgi_No <='90'"},
      {"format", [](ListeKriterleri& k) { k.formati = "EAN 13"; }, "Formati='EAN 13'"},
      {"texts 1 and 10",
       [](ListeKriterleri& k) {
         k.yazilar[0] = "Elma";
         k.yazilar[9] = "kg";
       },
       "YAZI_METNI_1 = 'Elma*' AND YAZI_METNI_10= 'kg*'"},
      {"design", [](ListeKriterleri& k) { k.dizayn = "Raf"; }, "ALPHA3= 'Raf'"},
      {"selected", [](ListeKriterleri& k) { k.secim = "Seçilenler"; }, "SECILDI =True"},
      {"not selected", [](ListeKriterleri& k) { k.secim = "Seçilmeyenler"; }, "SECILDI <>True"},
      {"another selection text", [](ListeKriterleri& k) { k.secim = "Hepsi"; }, ""},
      {"an apostrophe cannot end the value", [](ListeKriterleri& k) { k.numarasi = "O'Neil"; },
       "Numarasi='O Neil*'"},
      {"every criterion",
       [](ListeKriterleri& k) {
         k.ilk_no = "1";
         k.son_no = "2";
         k.formati = "UPC A";
         k.grubu = "Ç";
         k.numarasi = "12";
         k.yazilar[4] = "x";
         k.dizayn = "D";
         k.secim = "Seçilenler";
       },
       "Auto_Barbilgi_No >='1' AND Auto_Barbilgi_No <='2' AND Formati='UPC A' AND Grubu='Ç' AND "
       "Numarasi='12*' AND YAZI_METNI_5 = 'x*' AND ALPHA3= 'D' AND SECILDI =True"},
  };
  for (const Satir& s : satirlar) {
    ListeKriterleri k;
    s.doldur(k);
    EXPECT_EQ(liste_suzgec_metni(k), s.metin) << s.ne;
  }
  // Ten texts of 20 characters: 10 x 38 + 9 x 5 = 425 characters, over the limit.
  ListeKriterleri uzun;
  for (QString& y : uzun.yazilar) y = QString(20, QLatin1Char('a'));
  // The long text is returned at its full length.
  EXPECT_EQ(liste_suzgec_metni(uzun).size(), 425);
}

TEST_F(ListeIslemleri, FilterTextsListTheRecordsTheyName) {
  // The group "b" of "8690" still matches 'B', and the range 2 to 3 picks the second and third
  // records inserted.
  kur({{"869001", "B", 1, false}, {"869002", "A", 1, true}, {"87", "B", 1, true},
       {"8690", "b", -1, false}});
  struct Satir {
    ListeKriterleri k;
    QStringList numaralar;
  };
  ListeKriterleri grup_numara;
  grup_numara.grubu = "B";
  grup_numara.numarasi = "869";
  ListeKriterleri aralik;
  aralik.ilk_no = "2";
  aralik.son_no = "3";
  ListeKriterleri secili;
  secili.secim = "Seçilenler";
  ListeKriterleri secilmeyen;
  secilmeyen.secim = "Seçilmeyenler";
  const Satir satirlar[] = {
      {grup_numara, {"869001", "8690"}},  // compared without case
      {aralik, {"869002", "87"}},
      {secili, {"869002", "87"}},
      {secilmeyen, {"869001", "8690"}},
      {ListeKriterleri{}, {"869001", "869002", "87", "8690"}},
  };
  for (const Satir& s : satirlar) {
    const QString metin = liste_suzgec_metni(s.k);
    // Each filter replaces the previous one before the listed numbers are read.
    suz(metin);
    QStringList l;
    Dataset& bb = data->bar_bilgi;
    for (int i = 0; i < bb.RecordCount(); ++i) l << bb.ValueAt(i, "Numarasi").toString();
    EXPECT_EQ(l, s.numaralar) << metin;
  }
}

TEST_F(ListeIslemleri, FieldWideChangesTouchOnlyListedRecords) {
  // -1 stores a null count; records 1, 3 and 4 are in group A.
  kur({{"1", "A", 0, false}, {"2", "B", -1, false}, {"3", "A", -1, false}, {"4", "A", 3, false}});
  suz("Grubu='A'");
  // The empty count becomes 1; 0 and 3 stay.
  TopluSonuc s = listelenenleri_guncelle(*data, data->bar_bilgi, "BASKI_ADEDI", 1,
                                         TopluKosul::BaskiAdediBos);
  EXPECT_TRUE(s.tamam()) << s.hata;
  EXPECT_EQ(s.kaydedilen, 1);
  EXPECT_EQ(s.toplam, 3);
  // Values are in stored order 1 to 4; record 2 is in group B and keeps its null count.
  EXPECT_EQ(alan("BASKI_ADEDI"), QStringList({"0", "", "1", "3"}));

  // A text of every listed record, with the save rule's clean-up: apostrophes become blanks and
  // an empty single-print design takes the current one; the unlisted record is untouched.
  s = listelenenleri_guncelle(*data, data->bar_bilgi, "YAZI_METNI_1", "Rock'n'roll");
  EXPECT_EQ(s.kaydedilen, 3);
  EXPECT_EQ(alan("YAZI_METNI_1"), QStringList({"Rock n roll", "", "Rock n roll", "Rock n roll"}));
  // The clean-up reaches other text fields too: the listed records' YAZI_METNI_2 turns "it's" into
  // "it s", while record 2 keeps its apostrophe.
  EXPECT_EQ(alan("YAZI_METNI_2"), QStringList({"it s 1", "it's 2", "it s 3", "it s 4"}));
  EXPECT_EQ(alan("ALPHA3"), QStringList({dizayn, "", dizayn, dizayn}));
  // The run clears the bulk-update flag when it ends.
  EXPECT_FALSE(toplu_islem_suruyor);

  // The format, then an empty text empties the field.
  listelenenleri_guncelle(*data, data->bar_bilgi, "Formati", "EAN 13");
  listelenenleri_guncelle(*data, data->bar_bilgi, "YAZI_METNI_1", "");
  EXPECT_EQ(alan("Formati"), QStringList({"EAN 13", "", "EAN 13", "EAN 13"}));
  EXPECT_EQ(alan("YAZI_METNI_1"), QStringList({"", "", "", ""}));

  // Select all and clear over the listed records.
  listelenenleri_guncelle(*data, data->bar_bilgi, "SECILDI", true);
  EXPECT_EQ(alan("SECILDI"), QStringList({"true", "false", "true", "true"}));
  // An empty filter lists all four, so the next change reaches record 2 as well.
  suz("");
  listelenenleri_guncelle(*data, data->bar_bilgi, "SECILDI", false);
  EXPECT_EQ(alan("SECILDI"), QStringList({"false", "false", "false", "false"}));
}

// Long runs of listed records are written as rowid ranges, scattered ones by id: an unlisted
// record inside or between them, or across a group's edge, must still be left alone.
TEST_F(ListeIslemleri, FieldWideChangesOverRunsAndGapsOfListedRecords) {
  constexpr int n = 700;
  // Listed records are in group A: every record below 400 except 150, then the even ones, giving
  // 150 + 249 + 150 records.
  const auto listede = [](int i) { return i != 150 && (i < 400 || i % 2 == 0); };
  std::vector<Kayit> kayitlar;
  int bos_listede = 0;
  for (int i = 0; i < n; ++i) {
    // Every third record gets a null count, and bos_listede counts those that are listed.
    kayitlar.push_back({QString::number(i), listede(i) ? "A" : "B", i % 3 == 0 ? -1 : 2, false});
    if (listede(i) && i % 3 == 0) ++bos_listede;
  }
  kur(kayitlar);
  suz("Grubu='A'");
  const int listelenen = data->bar_bilgi.RecordCount();
  ASSERT_EQ(listelenen, 150 + 249 + 150);

  // A group of 250 splits the list into many committed groups, 50'000 puts it all in one; both
  // must give the same values.
  for (const int grup : {250, 50'000}) {
    SCOPED_TRACE(grup);
    TopluSonuc s = listelenenleri_guncelle(*data, data->bar_bilgi, "BASKI_ADEDI", 1,
                                           TopluKosul::BaskiAdediBos, {}, grup);
    // On the second pass the listed null counts are already 1, so nothing qualifies.
    EXPECT_EQ(s.kaydedilen, grup == 250 ? bos_listede : 0) << s.hata;
    s = listelenenleri_guncelle(*data, data->bar_bilgi, "SECILDI", true, TopluKosul::Hepsi, {},
                                grup);
    EXPECT_EQ(s.kaydedilen, listelenen) << s.hata;
    EXPECT_EQ(s.toplam, listelenen);
    const QStringList adet = alan("BASKI_ADEDI"), secili = alan("SECILDI"),
                      yazi = alan("YAZI_METNI_2"), tasarim = alan("ALPHA3");
    for (int i = 0; i < n; ++i) {
      const QString no = QString::number(i);
      // Unlisted null counts stay null, and each count of 2 stays 2.
      EXPECT_EQ(adet[i], i % 3 == 0 ? (listede(i) ? "1" : "") : "2") << i;
      EXPECT_EQ(secili[i], listede(i) ? "true" : "false") << i;
      // Only listed records get the apostrophe clean-up and the design.
      EXPECT_EQ(yazi[i], (listede(i) ? "it s " : "it's ") + no) << i;
      EXPECT_EQ(tasarim[i], listede(i) ? dizayn : "") << i;
    }
  }
}

TEST_F(ListeIslemleri, BulkDeleteOfListedOrSelectedRecords) {
  kur({{"1", "A", 1, true}, {"2", "B", 1, true}, {"3", "A", 1, false}, {"4", "A", 1, true},
       {"5", "B", 1, false}});
  suz("Grubu='A'");
  // Secili removes only records that are both listed and selected: 1 and 4.
  TopluSonuc s = listelenenleri_sil(*data, data->bar_bilgi, TopluKosul::Secili);
  EXPECT_EQ(s.kaydedilen, 2);
  EXPECT_EQ(alan("Numarasi"), QStringList({"2", "3", "5"}));
  // The filter still lists group A, so only "3" is left in the list.
  EXPECT_EQ(data->bar_bilgi.RecordCount(), 1);  // the list shows what is left of it
  s = listelenenleri_sil(*data, data->bar_bilgi, TopluKosul::Secili);
  EXPECT_EQ(s.kaydedilen, 0) << "nothing selected is listed";
  // With no condition every listed record goes, here "3".
  s = listelenenleri_sil(*data, data->bar_bilgi);
  EXPECT_EQ(s.kaydedilen, 1);
  EXPECT_FALSE(toplu_silme_suruyor);
  EXPECT_EQ(alan("Numarasi"), QStringList({"2", "5"}));
}

// ---- a kill in the middle of a bulk update

namespace {
// The child reads the test root from this environment variable.
const char* kokDegiskeni = "KARTELON_TOPLU_CHILD_ROOT";
constexpr int kayit_sayisi = 100'000;
// 100'000 records in groups of 1000 make the run long enough for the kill to land in the middle.
constexpr int grup = 1000;
}  // namespace

// The child opens the store at the given root, rewrites YAZI_METNI_3 of every record in groups
// while printing each progress count, then sleeps, so it ends only when it is killed.
KARTELON_CHILD_MODE(BulkUpdateThenKilled) {
  TData data(qEnvironmentVariable(kokDegiskeni));
  data.tablolari_ac();
  listelenenleri_guncelle(data, data.bar_bilgi, "YAZI_METNI_3", "yeni", TopluKosul::Hepsi,
                          [](int yapilan, int) {
                            std::printf("saved %d\n", yapilan);
                            std::fflush(stdout);
                          },
                          grup);
  std::printf("done\n");
  std::fflush(stdout);
  QThread::sleep(60);
}

TEST_F(ListeIslemleri, KilledBulkUpdateLeavesEveryRecordWhole) {
  openCompany();
  data->bar_dzyn.Insert();
  data->bar_dzyn.FieldByName("DIZAYN_ADI").setAsString(dizayn);
  data->bar_dzyn.Post();
  {
    TopluEkleyici e(data->bar_bilgi, {"Numarasi", "YAZI_METNI_3"}, 20'000);
    for (int i = 0; i < kayit_sayisi; ++i) e.ekle({QString::number(i), QStringLiteral("eski %1").arg(i)});
    e.bitir();
  }
  // The tables are closed so that only the child works on the files.
  data->tablolari_kapat();

  int bildirilen = 0;
  {
    ChildProcess child("BulkUpdateThenKilled", {{kokDegiskeni, root}});
    ASSERT_TRUE(child.started());
    // The child is killed once 3000 is reported; bildirilen takes the largest count printed, which
    // can be above 3000 if more output came before the kill.
    ASSERT_TRUE(child.waitFor("saved 3000")) << child.output().toStdString();
    child.kill();
    for (const QByteArray& satir : child.output().split('\n'))
      if (satir.startsWith("saved ")) bildirilen = std::max(bildirilen, satir.mid(6).toInt());
  }

  data->tablolari_ac();
  Dataset& bb = data->bar_bilgi;
  ASSERT_EQ(bb.RecordCount(), kayit_sayisi);
  int degisen = 0, bozuk = 0, sira_disi = 0;
  for (int i = 0; i < kayit_sayisi; ++i) {
    const QString y = bb.ValueAt(i, "YAZI_METNI_3").toString();
    const QString d = bb.ValueAt(i, "ALPHA3").toString();
    // A record is new when both the text and the design were written, old when neither was; any
    // mix counts as broken.
    const bool yeni = y == "yeni" && d == dizayn;
    const bool eski = y == QStringLiteral("eski %1").arg(i) && d.isEmpty();
    if (!yeni && !eski) ++bozuk;
    // Changed records must form a prefix: record i may be new only if every record before it is.
    if (yeni && i != degisen) ++sira_disi;
    if (yeni) ++degisen;
  }
  EXPECT_EQ(bozuk, 0) << "a record half-written";
  EXPECT_EQ(sira_disi, 0) << "changed records are the first ones listed";
  // Groups are committed whole, so the changed count is a multiple of 1000 unless the whole run
  // finished.
  EXPECT_TRUE(degisen % grup == 0 || degisen == kayit_sayisi) << degisen;
  // Every count the child reported must be found on disk.
  EXPECT_GE(degisen, bildirilen) << "a group reported as saved was lost";
}

// ---- record copy

TEST_F(ListeIslemleri, CloneRepeatsTheRecordExceptItsNumberAndZeros) {
  kur({{"4006381333931", "K", 0, true}});
  Dataset& bb = data->bar_bilgi;
  bb.Edit();
  bb.FieldByName("Formati").setAsString("EAN 13");
  bb.FieldByName("YAZI_METNI_7").setAsString("Şeker 1 kg");
  bb.FieldByName("SHAPE_39").setAsString("qrsCircle");
  bb.Post();
  // The original's id is kept to show that the copy gets a new one.
  const qint64 asil = bb.FieldByName("AUTO_BARBILGI_NO").AsInteger();
  // The copy is added as the last record.
  ASSERT_TRUE(aktif_satiri_klonla(*data));
  ASSERT_EQ(bb.RecordCount(), 2);
  bb.Last();
  EXPECT_NE(bb.FieldByName("AUTO_BARBILGI_NO").AsInteger(), asil);
  for (int i = 0; i < bb.FieldCount(); ++i) {
    const QString ad = bb.FieldAt(i).FieldName();
    if (ad == "AUTO_BARBILGI_NO") continue;
    // Each field matches the original except the id, and the print count is null in the copy.
    const QString beklenen = ad == "BASKI_ADEDI" ? QString() : bb.ValueAt(0, ad).toString();
    EXPECT_EQ(bb.ValueAt(1, ad).toString(), beklenen) << ad;
  }

  // The file: root, one row, lower-case field elements in field order, no declaration.
  QFile f(satir_klonu_dosyasi());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray xml = f.readAll();
  EXPECT_FALSE(xml.startsWith("<?xml"));
  QDomDocument belge;
  ASSERT_TRUE(belge.setContent(xml));
  EXPECT_EQ(belge.documentElement().tagName(), "xml_satir_klonla");
  const QDomElement satir = belge.documentElement().firstChildElement("row_fhrkt");
  QStringList adlar;
  for (QDomElement e = satir.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
    adlar << e.tagName();
  // The file holds the source record: one element per field, starting with secildi, booleans as
  // "True" and the original's zero count as "0".
  EXPECT_EQ(adlar.first(), "secildi");
  EXPECT_EQ(adlar.size(), bb.FieldCount());
  EXPECT_EQ(satir.firstChildElement("secildi").text(), "True");
  EXPECT_EQ(satir.firstChildElement("baski_adedi").text(), "0");
}

TEST_F(ListeIslemleri, CloneStopsWhenItsFileCannotBeWritten) {
  kur({{"111", "A", 1, false}, {"222", "A", 1, false}});
  Dataset& bb = data->bar_bilgi;
  bb.First();
  // The first clone leaves its file on disk, holding "111".
  ASSERT_TRUE(aktif_satiri_klonla(*data));  // an older copy of "111" on disk
  bb.Locate("Numarasi", "222");
  // The folder replaced by a file: the copy cannot be written there.
  QDir(xml_dizini()).removeRecursively();
  QFile engel(xml_dizini());
  ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
  engel.close();
  // The write fails with DatabaseError; the third record is the earlier clone, and the failed
  // attempt adds nothing, neither "222" nor the stale "111".
  EXPECT_THROW(aktif_satiri_klonla(*data), DatabaseError);
  EXPECT_EQ(alan("Numarasi"), QStringList({"111", "222", "111"})) << "no stale copy inserted";
}
