// Filter texts as the barcode list builds them, record predicates, and the master-detail link.
#include <QStringList>

#include "store/barkod_kurallari.h"
#include "store/errors.h"
#include "store_fixture.h"

namespace {

// One record of the sample table; a null yazi1 leaves YAZI_METNI_1 unset, which makes "86x" the
// only record matched by the empty-text filter.
struct Row {
  const char* numarasi;
  const char* grubu;
  const char* formati;
  bool secildi;
  const char* yazi1;
};

// Record numbers are 1..7 in this order.
const Row rows[] = {
    {"869001", "B", "EAN 13", true, "Elma"},   {"869002", "A", "EAN 8", false, "elma suyu"},
    {"8690", "b", "Code 128", false, "Armut"}, {"770001", "B", "EAN 13", true, "O NEIL"},
    {"86x", "C", "Code 39", false, nullptr},   {"100%_1", "B", "Code 128", false, "yüzde"},
    {"555", "Ç", "EAN 8", false, "çay"},
};

class FilterTest : public BackendFixture {
 protected:
  void SetUp() override {
    BackendFixture::SetUp();
    // A skipped back end or a failed base setup leaves no table to fill, so filling stops here.
    if (IsSkipped() || HasFatalFailure()) return;
    openAlone(data->bar_bilgi);
    Dataset& ds = data->bar_bilgi;
    for (const Row& r : rows) {
      ds.Insert();
      ds.FieldByName("Numarasi").setAsString(r.numarasi);
      ds.FieldByName("Grubu").setAsString(r.grubu);
      ds.FieldByName("Formati").setAsString(r.formati);
      ds.FieldByName("SECILDI").setAsBoolean(r.secildi);
      if (r.yazi1) ds.FieldByName("YAZI_METNI_1").setAsString(r.yazi1);
      ds.Post();
    }
    // An unselected record whose mark was never set (empty, not false).
    ds.First();
    // First then Next lands on record 2 ("869002"), stored with false; clearing it leaves an empty
    // mark, which "SECILDI <>True" must still count as not selected.
    ds.Next();
    ds.Edit();
    ds.FieldByName("SECILDI").Clear();
    ds.Post();
  }

  // Walks from First to Eof, so it moves the cursor; the numbers come back in the dataset's order,
  // and the expected lists follow that order.
  QStringList listed(Dataset& ds) {
    QStringList out;
    for (ds.First(); !ds.Eof(); ds.Next()) out << ds.FieldByName("Numarasi").AsString();
    return out;
  }
};

}  // namespace

KARTELON_ON_BOTH_BACKENDS(FilterTest);

TEST_P(FilterTest, FilterTextsSelectTheExpectedRecords) {
  struct Case {
    const char* filter;
    QStringList expected;
  };
  // "<> '869*'" drops every record with that prefix; Auto_Barbilgi_No 2 to 4 are the second to
  // fourth inserted rows. "Numarasi='10_*'" matches nothing because no number begins with "10_";
  // "_" only matches itself.
  const Case cases[] = {
      {"Grubu='B' AND Numarasi='869*'", {"869001", "8690"}},  // group compared without case
      {"Numarasi='869*'", {"869001", "869002", "8690"}},
      {"Numarasi='8690'", {"8690"}},
      {"Numarasi <> '869*'", {"770001", "86x", "100%_1", "555"}},
      {"Auto_Barbilgi_No >='2' AND Auto_Barbilgi_No <='4'", {"869002", "8690", "770001"}},
      {"Formati='ean 13'", {"869001", "770001"}},
      {"SECILDI =True", {"869001", "770001"}},
      {"SECILDI <>True", {"869002", "8690", "86x", "100%_1", "555"}},  // empty counts as false
      {"Grubu='ç'", {"555"}},  // Turkish letters compared without case too
      {"Grubu<>'ç' AND Grubu<>'b'", {"869002", "86x"}},
      {"YAZI_METNI_1 = 'ÇAY*'", {"555"}},
      {"YAZI_METNI_1 = 'ELMA*'", {"869001", "869002"}},
      {"YAZI_METNI_1= ''", {"86x"}},
      {"Numarasi='100%*'", {"100%_1"}},  // wildcards of the database are plain characters here
      {"Numarasi='10_*'", {}},
      {"Numarasi='*'", {"869001", "869002", "8690", "770001", "86x", "100%_1", "555"}},
      {"", {"869001", "869002", "8690", "770001", "86x", "100%_1", "555"}},
  };
  Dataset& ds = data->bar_bilgi;
  // Filtering stays on for the whole loop; each setFilter replaces the previous text, and the
  // empty text lists all seven records.
  ds.setFiltered(true);
  for (const Case& c : cases) {
    ds.setFilter(c.filter);
    EXPECT_EQ(listed(ds), c.expected) << c.filter;
    // RecordCount has to agree with the walked list, so the count follows the filter too.
    EXPECT_EQ(ds.RecordCount(), c.expected.size()) << c.filter;
  }
}

// Whole words in another case of the Turkish alphabet (dotted and dotless i included) are the
// same word; both back ends list the same records.
TEST_P(FilterTest, TurkishWordsInAnotherCaseAreFound) {
  Dataset& ds = data->bar_bilgi;
  // These become records 8 to 14, with the word as both number and text, so the listed numbers
  // show which words matched.
  const char* words[] = {"Şeker", "ŞEKER", "şeker", "İpek", "ipek", "ışık", "IŞIK"};
  for (const char* w : words) {
    ds.Insert();
    ds.FieldByName("Numarasi").setAsString(QString::fromUtf8(w));
    ds.FieldByName("YAZI_METNI_1").setAsString(QString::fromUtf8(w));
    ds.Post();
  }
  struct Case {
    const char* filter;
    QStringList expected;
  };
  // In the last case the sample numbers all begin with a digit, which sorts below 'i', so only the
  // words folding to i or later pass "Numarasi>='İ'", and the three Şeker forms are removed by the
  // text condition.
  const Case cases[] = {
      {"YAZI_METNI_1='şeker'", {"Şeker", "ŞEKER", "şeker"}},
      {"YAZI_METNI_1='ŞEKER*'", {"Şeker", "ŞEKER", "şeker"}},
      {"YAZI_METNI_1='İPEK'", {"İpek", "ipek"}},
      {"YAZI_METNI_1='ışık*'", {"ışık", "IŞIK"}},
      {"YAZI_METNI_1='IŞIK'", {"ışık", "IŞIK"}},
      // Ranges compare folded texts too: İ is i, ı and I are i.
      {"YAZI_METNI_1<>'şeker' AND Numarasi>='İ'", {"İpek", "ipek", "ışık", "IŞIK"}},
  };
  ds.setFiltered(true);
  for (const Case& c : cases) {
    ds.setFilter(QString::fromUtf8(c.filter));
    EXPECT_EQ(listed(ds), c.expected) << c.filter;
  }
}

// One table of what a user types against what is stored, each worked out by hand from the
// Turkish alphabet's pairs (I ı İ i taken as one letter). Every row is tried as a prefix on the
// indexed number and on an unindexed text, as an exact value, and in the barcode search.
TEST_P(FilterTest, TurkishLettersMatchWithoutRegardToCase) {
  struct Case {
    const char* typed;
    const char* stored;
    bool match;
  };
  const Case cases[] = {
      {"ürün", "Ürün kodu", true},
      {"ÜRÜN", "Ürün kodu", true},
      {"ÇİKOLATA", "Çikolatalı gofret", true},
      {"çikolata", "ÇİKOLATALI", true},
      {"içindekiler", "İçindekiler: un", true},
      {"İÇİNDEKİLER", "içindekiler", true},
      {"ılık", "ILIK SÜT", true},
      {"ISTANBUL", "İstanbul", true},
      {"istanbul", "ISTANBUL", true},
      {"ĞÖŞ", "ğöş", true},
      {"şeker", "Seker", false},
      {"ürün", "Urun", false},
      {"çay", "cay", false},
      {"ÖZEL", "ozel", false},
      {"abc", "ABCD", true},
      {"abcd", "ABC", false},
  };
  Dataset& ds = data->bar_bilgi;
  int no = 0;
  for (const Case& c : cases) {
    ds.Insert();
    // The running number in front keeps each Numarasi unique and lets the number-prefix filter
    // reach exactly one record.
    ds.FieldByName("Numarasi")
        .setAsString(QStringLiteral("%1 ").arg(++no) + QString::fromUtf8(c.stored));
    ds.FieldByName("YAZI_METNI_2").setAsString(QString::fromUtf8(c.stored));
    // A distinct group "T<n>" per row lets every filter below narrow to that row alone, so each
    // count is 1 or 0.
    ds.FieldByName("Grubu").setAsString(QStringLiteral("T%1").arg(no));
    ds.Post();
  }
  ds.setFiltered(true);
  no = 0;
  for (const Case& c : cases) {
    const QString typed = QString::fromUtf8(c.typed);
    const QString tag = QString::fromUtf8(c.typed) + " / " + QString::fromUtf8(c.stored);
    const QString group = QStringLiteral("Grubu='T%1' AND ").arg(++no);
    ds.setFilter(group + QStringLiteral("Numarasi='%1 %2*'").arg(no).arg(typed));
    EXPECT_EQ(ds.RecordCount(), c.match ? 1 : 0) << "number prefix: " << tag.toStdString();
    ds.setFilter(group + QStringLiteral("YAZI_METNI_2='%1*'").arg(typed));
    EXPECT_EQ(ds.RecordCount(), c.match ? 1 : 0) << "text prefix: " << tag.toStdString();
    // An exact match also needs equal lengths: "ĞÖŞ"/"ğöş" are both 3 and match exactly, while
    // "abc"/"ABCD" (3 against 4) match only as a prefix.
    const bool whole = QString::fromUtf8(c.typed).size() == QString::fromUtf8(c.stored).size();
    ds.setFilter(group + QStringLiteral("YAZI_METNI_2='%1'").arg(typed));
    EXPECT_EQ(ds.RecordCount(), c.match && whole ? 1 : 0) << "exact: " << tag.toStdString();
    // The barcode search given the stored text must agree with the prefix result for every row,
    // including the non-matches such as "çay"/"cay".
    EXPECT_EQ(arama_eslesir({QString::fromUtf8(c.stored)}, {}, typed), c.match)
        << "search: " << tag.toStdString();
  }
}

TEST_P(FilterTest, FilterActsOnlyWhileFilteredAndMovesToFirst) {
  Dataset& ds = data->bar_bilgi;
  int scrolls = 0;
  // Counts every scroll, to show that turning the filter on moves the cursor.
  ds.AfterScroll = [&](Dataset&) { ++scrolls; };
  // Starting from the last record makes the move to the first filtered record visible.
  ds.Last();
  ds.setFilter("Grubu='C'");
  EXPECT_EQ(ds.RecordCount(), 7) << "a filter text alone changes nothing";
  scrolls = 0;
  ds.setFiltered(true);
  EXPECT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(ds.FieldByName("Numarasi").AsString(), "86x");
  EXPECT_GE(scrolls, 1) << "a filter change is a scroll";
  ds.setFiltered(false);
  EXPECT_EQ(ds.RecordCount(), 7);
  // Turning filtering off lists all seven again and also leaves the cursor on the first record.
  EXPECT_EQ(ds.RecNo(), 1);
}

TEST_P(FilterTest, MalformedFiltersRaiseTheTextsTheErrorHandlerKnows) {
  struct Case {
    const char* filter;
    const char* phrase;  // what the application's error handler looks for
  };
  // In "O'NEIL" the apostrophe closes the string early; OR, double quotes and arithmetic are
  // refused just as a trailing AND is.
  const Case cases[] = {
      {"YAZI_METNI_1 = 'O'NEIL*'", "filter expression incorrectly"},
      {"Numarasi='869", "Unterminated string constant"},
      {"Numarasi='1' AND", "filter expression incorrectly"},
      {"Numarasi='1' OR Grubu='B'", "filter expression incorrectly"},
      {"Numarasi = \"1\"", "filter expression incorrectly"},
      {"BASKI_ADEDI = 1 + 1", "Arithmetic in filter expressions not supported"},
      {"= '1'", "filter expression incorrectly"},
      {"Nosuch='1'", "Field 'Nosuch' not found"},
  };
  Dataset& ds = data->bar_bilgi;
  // A valid filter in force first lets each failure be checked for leaving it unchanged.
  ds.setFilter("Grubu='C'");
  ds.setFiltered(true);
  for (const Case& c : cases) {
    try {
      ds.setFilter(c.filter);
      ADD_FAILURE() << c.filter << ": accepted";
    } catch (const DatabaseError& e) {
      EXPECT_TRUE(e.message().startsWith("bar_bilgi: ")) << e.message();
      EXPECT_TRUE(e.message().contains(c.phrase, Qt::CaseInsensitive)) << e.message();
      // The rejected text is kept out of the message, which carries only the table name and the
      // phrase.
      EXPECT_FALSE(e.message().contains(c.filter)) << "the text may hold anything; not echoed";
    }
    EXPECT_EQ(ds.Filter(), "Grubu='C'") << "the previous filter stays in force";
    EXPECT_EQ(ds.RecordCount(), 1);
  }
}

TEST_P(FilterTest, RecordPredicateActsOnlyWhileFiltered) {
  Dataset& ds = data->bar_bilgi;
  // With no flag function, the predicate applies whenever Filtered is true.
  ds.FilterRecordActive = nullptr;  // the data module's rule acts only under its flag
  ds.OnFilterRecord = [](Dataset& d) { return d.FieldByName("SECILDI").AsBoolean(); };
  // Not filtered yet, so the predicate is ignored and all seven are counted.
  EXPECT_EQ(ds.RecordCount(), 7);
  ds.setFiltered(true);
  EXPECT_EQ(listed(ds), (QStringList{"869001", "770001"}));
  ds.setFilter("Numarasi='77*'");
  EXPECT_EQ(listed(ds), (QStringList{"770001"})) << "text and predicate both apply";
  EXPECT_TRUE(ds.Locate("Numarasi", "770001"));
  // Locate only searches records that pass both the text and the predicate.
  EXPECT_FALSE(ds.Locate("Numarasi", "869001")) << "locate finds only listed records";
  EXPECT_EQ(ds.ListedRowIds().size(), 1u);

  // A predicate that is not in force is not asked: every record passes.
  bool inForce = false;
  int asked = 0;
  ds.OnFilterRecord = [&](Dataset& d) { return ++asked, d.FieldByName("SECILDI").AsBoolean(); };
  // The flag function gates the predicate; while it returns false, reapplying the empty filter
  // must not call the predicate at all.
  ds.FilterRecordActive = [&] { return inForce; };
  ds.setFilter("");
  EXPECT_EQ(ds.RecordCount(), 7);
  EXPECT_EQ(asked, 0);
  inForce = true;
  // Refresh applies the filter again; the predicate is asked once for each of the seven records.
  ds.Refresh();
  EXPECT_EQ(listed(ds), (QStringList{"869001", "770001"}));
  EXPECT_EQ(asked, 7);
}

using MasterDetailTest = BackendFixture;
KARTELON_ON_BOTH_BACKENDS(MasterDetailTest);

TEST_P(MasterDetailTest, DetailFollowsMasterAndNewDetailGetsItsKey) {
  openCompany();
  Dataset& master = data->bar_dzyn;
  Dataset& detail = data->bar_dzyn_dty;
  // The mechanics only: the design rules add a detail on save and ask before a delete.
  master.AfterPost = nullptr;
  master.BeforeDelete = nullptr;
  QStringList order;
  // Reads the detail's value at the moment the master scrolls, showing whether the detail has
  // already moved to the new master.
  master.AfterScroll = [&](Dataset&) {
    order << "master:" + detail.FieldByName("SOL_21").AsString();
  };

  for (const char* name : {"D1", "D2"}) {
    master.Insert();
    master.FieldByName("DIZAYN_ADI").setAsString(name);
    master.Post();
    detail.Insert();
    // A new detail takes the key of the current master's AUTO_BARDZYN_NO into BARDZYN_NO.
    EXPECT_EQ(detail.FieldByName("BARDZYN_NO").AsInteger(),
              master.FieldByName("AUTO_BARDZYN_NO").AsInteger());
    detail.FieldByName("SOL_21").setAsFloat(QByteArray(name) == "D1" ? 1 : 2);
    detail.Post();
  }
  // Only the current master's (D2) detail is listed, although two detail rows exist.
  EXPECT_EQ(detail.RecordCount(), 1);
  order.clear();
  master.First();
  EXPECT_EQ(order, QStringList{"master:1"}) << "the detail is in step before the master's rule";
  EXPECT_EQ(detail.RecordCount(), 1);
  master.Next();
  EXPECT_EQ(detail.FieldByName("SOL_21").AsFloat(), 2.0);

  master.Insert();
  // An inserted master has no key yet, so no detail matches; Cancel brings back D2 and its detail.
  EXPECT_TRUE(detail.IsEmpty()) << "a design being inserted has no detail yet";
  master.Cancel();
  EXPECT_EQ(detail.FieldByName("SOL_21").AsFloat(), 2.0);

  master.Delete();
  // Deleting D2 moves the master to D1, and the detail moves with it.
  EXPECT_EQ(detail.FieldByName("SOL_21").AsFloat(), 1.0) << "follows to the remaining design";
}
