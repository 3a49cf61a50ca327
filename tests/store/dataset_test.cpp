// Cursor mechanics: states, the order of events, navigation, field values and refresh.
#include <QStringList>

#include "store/errors.h"
#include "store_fixture.h"

namespace {

// Records every hook of a dataset as "Event" or "Event:FIELD".
struct EventLog {
  QStringList events;
  explicit EventLog(Dataset& ds) {
    auto hook = [this](const char* name) {
      return [this, name](Dataset&) { events << QString::fromLatin1(name); };
    };
    ds.AfterOpen = hook("AfterOpen");
    ds.BeforeInsert = hook("BeforeInsert");
    ds.AfterInsert = hook("AfterInsert");
    ds.BeforeEdit = hook("BeforeEdit");
    ds.AfterEdit = hook("AfterEdit");
    ds.BeforePost = hook("BeforePost");
    ds.AfterPost = hook("AfterPost");
    ds.BeforeCancel = hook("BeforeCancel");
    ds.AfterCancel = hook("AfterCancel");
    ds.BeforeDelete = hook("BeforeDelete");
    ds.AfterDelete = hook("AfterDelete");
    ds.BeforeScroll = hook("BeforeScroll");
    ds.AfterScroll = hook("AfterScroll");
    ds.OnFieldChange = [this](Field& f) { events << "Change:" + f.FieldName(); };
  }
  QStringList take() { return std::exchange(events, {}); }
};

void addBarcodes(Dataset& ds, const QStringList& numbers) {
  for (const QString& n : numbers) {
    ds.Insert();
    ds.FieldByName("Numarasi").setAsString(n);
    ds.Post();
  }
}

QStringList walk(Dataset& ds, const char* field = "Numarasi") {
  QStringList out;
  for (ds.First(); !ds.Eof(); ds.Next()) out << ds.FieldByName(field).AsString();
  return out;
}

}  // namespace

using DatasetTest = StoreFixture;

TEST_F(DatasetTest, EventsRunInOrderThroughInsertEditPostCancelDelete) {
  Dataset& ds = data->bar_bilgi;
  EventLog log(ds);
  openAlone(ds);
  EXPECT_EQ(log.take(), (QStringList{"AfterOpen", "AfterScroll"}));
  EXPECT_EQ(ds.State(), DatasetState::Browse);
  EXPECT_TRUE(ds.IsEmpty());
  EXPECT_TRUE(ds.Eof() && ds.Bof());

  ds.Insert();
  EXPECT_EQ(ds.State(), DatasetState::Insert);
  ds.FieldByName("Numarasi").setAsString("111");
  ds.Post();
  EXPECT_EQ(log.take(), (QStringList{"BeforeInsert", "BeforeScroll", "AfterInsert", "AfterScroll",
                                     "Change:Numarasi", "BeforePost", "AfterPost"}));
  EXPECT_EQ(ds.State(), DatasetState::Browse);
  EXPECT_GT(ds.FieldByName("AUTO_BARBILGI_NO").AsInteger(), 0) << "counter given on insert";

  ds.Edit();
  ds.FieldByName("Numarasi").setAsString("222");
  ds.Cancel();
  EXPECT_EQ(log.take(), (QStringList{"BeforeEdit", "AfterEdit", "Change:Numarasi", "BeforeCancel",
                                     "AfterCancel"}));
  EXPECT_EQ(ds.FieldByName("Numarasi").AsString(), "111");

  ds.Insert();
  ds.Cancel();
  EXPECT_EQ(log.take(), (QStringList{"BeforeInsert", "BeforeScroll", "AfterInsert", "AfterScroll",
                                     "BeforeCancel", "AfterCancel", "AfterScroll"}));
  EXPECT_EQ(ds.FieldByName("Numarasi").AsString(), "111") << "back on the record it left";

  ds.Delete();
  EXPECT_EQ(log.take(),
            (QStringList{"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}));
  EXPECT_TRUE(ds.IsEmpty());
}

TEST_F(DatasetTest, RefusingHookLeavesStateAsItWas) {
  Dataset& ds = openAlone(data->bar_bilgi);
  addBarcodes(ds, {"1"});
  ds.BeforePost = [](Dataset&) { throw Abort(); };
  ds.BeforeDelete = [](Dataset&) { throw Abort(); };
  ds.Edit();
  ds.FieldByName("Numarasi").setAsString("2");
  EXPECT_THROW(ds.Post(), Abort);
  EXPECT_EQ(ds.State(), DatasetState::Edit);
  ds.Cancel();
  EXPECT_THROW(ds.Delete(), Abort);
  EXPECT_EQ(ds.RecordCount(), 1);
  ds.Refresh();
  EXPECT_EQ(ds.FieldByName("Numarasi").AsString(), "1");
}

TEST_F(DatasetTest, NavigationFollowsStoredOrderWithEofAndBof) {
  Dataset& ds = openAlone(data->bar_bilgi);
  addBarcodes(ds, {"c", "a", "b"});
  EXPECT_EQ(walk(ds), (QStringList{"c", "a", "b"}));
  EXPECT_TRUE(ds.Eof());
  EXPECT_EQ(ds.RecNo(), 3) << "Next at the end stays on the last record";
  ds.First();
  EXPECT_TRUE(ds.Bof());
  ds.Prior();
  EXPECT_TRUE(ds.Bof());
  EXPECT_EQ(ds.RecNo(), 1);
  ds.Last();
  EXPECT_TRUE(ds.Eof());
  EXPECT_EQ(ds.FieldByName("Numarasi").AsString(), "b");
  EXPECT_EQ(ds.MoveBy(-5), -2);
  EXPECT_EQ(ds.RecNo(), 1);
  EXPECT_TRUE(ds.Locate("Numarasi", "A", /*caseBlind=*/true));
  EXPECT_EQ(ds.RecNo(), 2);
  EXPECT_FALSE(ds.Locate("Numarasi", "zz"));
  EXPECT_EQ(ds.RecNo(), 2) << "a failed locate stays put";
  EXPECT_TRUE(ds.Locate("Numarasi", "b"));
  const qint64 mark = ds.RowId();
  ds.First();
  EXPECT_TRUE(ds.GotoRowId(mark));
  EXPECT_EQ(ds.FieldByName("Numarasi").AsString(), "b");
}

TEST_F(DatasetTest, MovingAwayPostsAChangedRecordAndDropsAnUntouchedInsert) {
  Dataset& ds = openAlone(data->bar_bilgi);
  ds.AfterInsert = nullptr;  // the mechanics only: the record rules fill a new record
  addBarcodes(ds, {"1", "2"});
  ds.First();
  ds.Edit();
  ds.FieldByName("Numarasi").setAsString("1x");
  ds.Next();
  EXPECT_EQ(ds.State(), DatasetState::Browse);
  ds.Insert();
  ds.First();
  EXPECT_EQ(ds.RecordCount(), 2) << "an insert nobody filled is cancelled";
  EXPECT_EQ(walk(ds), (QStringList{"1x", "2"}));
}

TEST_F(DatasetTest, FieldValuesConvertAndEmptyIsNull) {
  Dataset& ds = openAlone(data->isyeri);
  ds.BeforePost = nullptr;  // the mechanics only, without the company rules
  ds.Insert();
  Field& kodu = ds.FieldByName("KODU");
  kodu.setAsString("ABCDEFGHIJ");
  EXPECT_EQ(kodu.AsString(), "ABCDEFGH") << "text(8) keeps 8 characters";
  ds.FieldByName("KURULUSTARIHI").setAsString("05.03.2021");
  ds.FieldByName("LOGO_TRANSPARENT").setAsBoolean(true);
  ds.Post();

  ds.Refresh();
  EXPECT_EQ(ds.FieldByName("KURULUSTARIHI").AsDate(), QDate(2021, 3, 5));
  EXPECT_EQ(ds.FieldByName("KURULUSTARIHI").AsString(), "05.03.2021");
  EXPECT_EQ(ds.FieldByName("LOGO_TRANSPARENT").AsString(), "True");
  struct EmptyRead {
    const char* field;
    QString asString;
  };
  for (const EmptyRead& e : {EmptyRead{"ADI", ""}, EmptyRead{"KAYITTARIHI", ""},
                             EmptyRead{"LOGO_ORTALA_UZAT", ""}, EmptyRead{"NOT", ""}}) {
    Field& f = ds.FieldByName(e.field);
    EXPECT_TRUE(f.IsNull()) << e.field;
    EXPECT_EQ(f.AsString(), e.asString) << e.field;
    EXPECT_EQ(f.AsInteger(), 0) << e.field;
    EXPECT_FALSE(f.AsBoolean()) << e.field;
  }
  EXPECT_FALSE(ds.FieldByName("KAYITTARIHI").AsDate().isValid());

  ds.Edit();
  ds.FieldByName("KODU").setAsString("");
  ds.Post();
  EXPECT_TRUE(ds.FieldByName("KODU").IsNull()) << "assigning an empty text empties the field";
}

TEST_F(DatasetTest, MisuseIsReportedWithTheDatasetName) {
  Dataset& ds = openAlone(data->bar_bilgi);
  struct Case {
    const char* name;
    std::function<void()> act;
    QString message;
  };
  const Case cases[] = {
      {"write in browse", [&] { ds.FieldByName("Numarasi").setAsString("1"); },
       "bar_bilgi: Dataset not in edit or insert mode"},
      {"undeclared field", [&] { ds.FieldByName("ALPHA8"); },
       "bar_bilgi: Field 'ALPHA8' not found"},
      {"delete on empty", [&] { ds.Delete(); },
       "bar_bilgi: Cannot perform this operation on an empty dataset"},
      {"counter",
       [&] {
         ds.Insert();
         ds.FieldByName("AUTO_BARBILGI_NO").setAsInteger(5);
       },
       "bar_bilgi: Field 'AUTO_BARBILGI_NO' cannot be modified"},
  };
  for (const Case& c : cases) {
    try {
      c.act();
      ADD_FAILURE() << c.name << ": no error";
    } catch (const DatabaseError& e) {
      EXPECT_EQ(e.message(), c.message) << c.name;
    }
  }
}

TEST_F(DatasetTest, EditOnEmptyDatasetInserts) {
  Dataset& ds = openAlone(data->aktif);
  ds.Edit();
  EXPECT_EQ(ds.State(), DatasetState::Insert);
  ds.FieldByName("KODU").setAsString("X");
  ds.Post();
  EXPECT_EQ(ds.RecordCount(), 1);
}

TEST_F(DatasetTest, CursorsOnOneFileSeeEachOtherAfterRefresh) {
  openCompany();
  Dataset& a = data->bar_bilgi;
  Dataset& b = data->bar_bilgi2;
  a.AfterPost = b.AfterPost = nullptr;  // the mechanics only: the rules refresh other cursors
  addBarcodes(a, {"1", "2"});
  EXPECT_EQ(b.RecordCount(), 0) << "the other cursor keeps its rows until refreshed";
  b.Refresh();
  EXPECT_EQ(walk(b), (QStringList{"1", "2"}));
  b.First();
  b.Edit();
  b.FieldByName("Numarasi").setAsString("1b");
  b.Post();
  a.First();
  a.Edit();  // editing re-reads the record
  EXPECT_EQ(a.FieldByName("Numarasi").AsString(), "1b");
  a.FieldByName("Grubu").setAsString("C");
  a.Post();
  b.Refresh();
  EXPECT_EQ(b.FieldByName("Grubu").AsString(), "C");
  EXPECT_EQ(b.FieldByName("Numarasi").AsString(), "1b") << "posting writes only changed fields";
}

TEST_F(DatasetTest, BatchGroupsPostsAndKeepsThemAfterAFailure) {
  Dataset& ds = openAlone(data->bar_bilgi);
  try {
    Batch batch(ds, 3);
    for (int i = 0; i < 10; ++i) {
      ds.Insert();
      ds.FieldByName("Numarasi").setAsString(QString::number(i));
      ds.Post();
    }
    throw DatabaseError("stop");
  } catch (const DatabaseError&) {
  }
  ds.Close();
  ds.Open();
  EXPECT_EQ(ds.RecordCount(), 10);
}

TEST_F(DatasetTest, GridsReadRowsWithoutMovingAndHearOfChanges) {
  Dataset& ds = openAlone(data->bar_bilgi);
  {
    Batch batch(ds);
    for (int i = 0; i < 150; ++i) addBarcodes(ds, {QString::number(i)});
  }
  QStringList heard;
  {
    auto sub = ds.subscribe([&](Dataset&, const Dataset::Notice& n) {
      heard << QString::number(static_cast<int>(n.change)) +
                   (n.field ? ":" + n.field->FieldName() : QString());
    });
    ds.setRecNo(10);
    int scrolls = 0;
    ds.AfterScroll = [&](Dataset&) { ++scrolls; };
    for (int row : {0, 140, 70, 149, 9})
      EXPECT_EQ(ds.ValueAt(row, "Numarasi").toString(), QString::number(row)) << row;
    EXPECT_FALSE(ds.ValueAt(150, "Numarasi").isValid());
    EXPECT_EQ(ds.RecNo(), 10);
    EXPECT_EQ(scrolls, 0) << "reading for a grid runs no rules";

    ds.Edit();
    ds.FieldByName("Numarasi").setAsString("nine");
    EXPECT_EQ(ds.ValueAt(9, "Numarasi").toString(), "nine") << "the edited record shows its buffer";
    ds.Post();
    ds.Delete();
    using C = Dataset::Change;
    auto code = [](C c) { return QString::number(static_cast<int>(c)); };
    EXPECT_EQ(heard, (QStringList{code(C::Scrolled), code(C::State), code(C::Field) + ":Numarasi",
                                  code(C::State), code(C::Rows)}));
  }
  heard.clear();
  ds.First();
  EXPECT_TRUE(heard.isEmpty()) << "the subscription ended with its object";
}
