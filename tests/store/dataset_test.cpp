// Cursor mechanics: states, the order of events, navigation, field values and refresh.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <functional>

#include "scripted_prompter.h"
#include "store/errors.h"
#include "store/table_file.h"
#include "store_fixture.h"

namespace {

// Records every hook of a dataset as "Event" or "Event:FIELD".
struct EventLog {
  // Hook names in firing order. take() hands them over and starts a fresh list, so each
  // expectation sees only the events since the previous take.
  QStringList events;
  // Assigns every hook, replacing any hooks already set on the dataset, so the log shows the
  // dataset's own sequence.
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

// Each number goes through a full Insert, assign, Post cycle, so every hook and notice of a single
// insert fires once per number.
void addBarcodes(Dataset& ds, const QStringList& numbers) {
  for (const QString& n : numbers) {
    ds.Insert();
    ds.FieldByName("Numarasi").setAsString(n);
    ds.Post();
  }
}

// Eof becomes true only when Next tries to pass the last record, so every record is read once. On
// an empty dataset First already leaves Eof set and the list is empty.
QStringList walk(Dataset& ds, const char* field = "Numarasi") {
  QStringList out;
  for (ds.First(); !ds.Eof(); ds.Next()) out << ds.FieldByName(field).AsString();
  return out;
}

}  // namespace

class DatasetTest : public BackendFixture {};
KARTELON_ON_BOTH_BACKENDS(DatasetTest);

// How a batch copes with another program's transaction on the same SQLite file.
using DatasetFileTest = StoreFixture;

// Insert moves the cursor to the new row, hence the scroll pair inside the insert pair. The field
// change is logged before BeforePost because assignment reports it at once.
TEST_P(DatasetTest, EventsRunInOrderThroughInsertEditPostCancelDelete) {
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

  // Cancelling an insert scrolls back to the record it left, which adds an AfterScroll that
  // cancelling the edit above does not.
  ds.Insert();
  ds.Cancel();
  EXPECT_EQ(log.take(), (QStringList{"BeforeInsert", "BeforeScroll", "AfterInsert", "AfterScroll",
                                     "BeforeCancel", "AfterCancel", "AfterScroll"}));
  EXPECT_EQ(ds.FieldByName("Numarasi").AsString(), "111") << "back on the record it left";

  // Delete reports a scroll as well, because the cursor leaves the removed row.
  ds.Delete();
  EXPECT_EQ(log.take(),
            (QStringList{"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}));
  EXPECT_TRUE(ds.IsEmpty());
}

// An Abort from BeforePost or BeforeDelete stops the operation before anything is written. The
// edit stays open, and after Cancel and Refresh the stored value is still 1.
TEST_P(DatasetTest, RefusingHookLeavesStateAsItWas) {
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

// Records come back in the order they were posted, not sorted by value.
TEST_P(DatasetTest, NavigationFollowsStoredOrderWithEofAndBof) {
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
  // MoveBy returns the distance actually moved: from record 3 a request of -5 stops at record 1,
  // so it returns -2.
  EXPECT_EQ(ds.MoveBy(-5), -2);
  EXPECT_EQ(ds.RecNo(), 1);
  EXPECT_TRUE(ds.Locate("Numarasi", "A", /*caseBlind=*/true));
  EXPECT_EQ(ds.RecNo(), 2);
  EXPECT_FALSE(ds.Locate("Numarasi", "zz"));
  EXPECT_EQ(ds.RecNo(), 2) << "a failed locate stays put";
  EXPECT_FALSE(ds.Locate("Numarasi", "B")) << "exact unless asked otherwise";
  EXPECT_TRUE(ds.Locate("Numarasi", "b"));
  // RowId names the record itself, so GotoRowId finds it again after the cursor has moved.
  const qint64 mark = ds.RowId();
  ds.First();
  EXPECT_TRUE(ds.GotoRowId(mark));
  EXPECT_EQ(ds.FieldByName("Numarasi").AsString(), "b");
}

TEST_P(DatasetTest, MovingAwayPostsAChangedRecordAndDropsAnUntouchedInsert) {
  Dataset& ds = openAlone(data->bar_bilgi);
  ds.AfterInsert = nullptr;  // the mechanics only: the record rules fill a new record
  addBarcodes(ds, {"1", "2"});
  ds.First();
  ds.Edit();
  ds.FieldByName("Numarasi").setAsString("1x");
  // Next while editing posts the pending change first, leaving the cursor in Browse with 1x
  // stored.
  ds.Next();
  EXPECT_EQ(ds.State(), DatasetState::Browse);
  ds.Insert();
  // First on an insert with no assigned fields cancels it instead of posting an empty record.
  ds.First();
  EXPECT_EQ(ds.RecordCount(), 2) << "an insert nobody filled is cancelled";
  EXPECT_EQ(walk(ds), (QStringList{"1x", "2"}));
}

TEST_P(DatasetTest, FieldValuesConvertAndEmptyIsNull) {
  Dataset& ds = openAlone(data->isyeri);
  ds.BeforePost = nullptr;  // the mechanics only, without the company rules
  ds.Insert();
  Field& kodu = ds.FieldByName("KODU");
  // Assignment truncates to the declared width at once, so the read straight after shows 8
  // characters before any post.
  kodu.setAsString("ABCDEFGHIJ");
  EXPECT_EQ(kodu.AsString(), "ABCDEFGH") << "text(8) keeps 8 characters";
  // Dates are assigned and read as day.month.year text: 05.03.2021 is 5 March 2021.
  ds.FieldByName("KURULUSTARIHI").setAsString("05.03.2021");
  ds.FieldByName("LOGO_TRANSPARENT").setAsBoolean(true);
  ds.Post();

  // Refresh re-reads from storage, so the checks below see what Post wrote, not the edit buffer.
  ds.Refresh();
  EXPECT_EQ(ds.FieldByName("KURULUSTARIHI").AsDate(), QDate(2021, 3, 5));
  EXPECT_EQ(ds.FieldByName("KURULUSTARIHI").AsString(), "05.03.2021");
  EXPECT_EQ(ds.FieldByName("LOGO_TRANSPARENT").AsString(), "True");
  struct EmptyRead {
    const char* field;
    QString asString;
  };
  // Fields never assigned read as null, and every accessor gives its empty value: empty text, 0
  // and false.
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

// Each misuse throws DatabaseError whose message starts with the dataset name and a colon.
TEST_P(DatasetTest, MisuseIsReportedWithTheDatasetName) {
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
         // This case must stay last. It leaves the dataset in Insert, where the browse-mode write
         // above would no longer fail.
         ds.Insert();
         ds.FieldByName("AUTO_BARBILGI_NO").setAsInteger(5);
       },
       "bar_bilgi: Field 'AUTO_BARBILGI_NO' cannot be modified"},
  };
  // ADD_FAILURE records a case whose action returned without throwing. Any other exception type
  // escapes the loop and fails the test.
  for (const Case& c : cases) {
    try {
      c.act();
      ADD_FAILURE() << c.name << ": no error";
    } catch (const DatabaseError& e) {
      EXPECT_EQ(e.message(), c.message) << c.name;
    }
  }
}

// Edit on an empty dataset switches to Insert, so the Post adds the first record.
TEST_P(DatasetTest, EditOnEmptyDatasetInserts) {
  Dataset& ds = openAlone(data->aktif);
  ds.Edit();
  EXPECT_EQ(ds.State(), DatasetState::Insert);
  ds.FieldByName("KODU").setAsString("X");
  ds.Post();
  EXPECT_EQ(ds.RecordCount(), 1);
}

TEST_P(DatasetTest, CursorsOnOneFileSeeEachOtherAfterRefresh) {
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

// A refresh of a cursor nothing watches waits for the cursor's next use; every use that needs the
// records catches it up, as if Refresh had run just then.
TEST_P(DatasetTest, DeferredRefreshCatchesUpOnFirstUse) {
  openCompany();
  Dataset& a = data->bar_bilgi;
  Dataset& b = data->bar_bilgi2;
  // Clearing these hooks keeps the record rules out of the way, so only the explicit Refresh calls
  // change what b sees.
  a.AfterPost = b.AfterPost = a.AfterDelete = b.AfterDelete = a.BeforeDelete = nullptr;
  addBarcodes(a, {"1", "2", "3"});
  b.Refresh();
  ASSERT_TRUE(b.Locate("Numarasi", "2"));
  const qint64 two = b.RowId();

  // Each use names one call that should catch up a pending refresh. staysOnTwo marks the calls
  // that keep the cursor on record 2 rather than moving it.
  struct Use {
    const char* what;
    std::function<void(Dataset&)> use;
    bool staysOnTwo;
  };
  const Use uses[] = {
      {"RecordCount", [](Dataset& d) { (void)d.RecordCount(); }, true},
      {"IsEmpty", [](Dataset& d) { (void)d.IsEmpty(); }, true},
      {"Eof", [](Dataset& d) { (void)d.Eof(); }, true},
      {"Bof", [](Dataset& d) { (void)d.Bof(); }, true},
      {"RecNo", [](Dataset& d) { (void)d.RecNo(); }, true},
      {"RowId", [](Dataset& d) { (void)d.RowId(); }, true},
      {"field read", [](Dataset& d) { (void)d.FieldByName("Numarasi").AsString(); }, true},
      {"IsNull", [](Dataset& d) { (void)d.FieldByName("Grubu").IsNull(); }, true},
      {"ValueAt", [](Dataset& d) { (void)d.ValueAt(0, "Numarasi"); }, true},
      {"Edit",
       [](Dataset& d) {
         d.Edit();
         d.Cancel();
       },
       true},
      {"Next", [](Dataset& d) { d.Next(); }, false},
      {"Last", [](Dataset& d) { d.Last(); }, false},
      {"Locate", [](Dataset& d) { d.Locate("Numarasi", "1"); }, false},
  };
  // One record is added through a per use, so after catching up b must count the three originals
  // plus added.
  int added = 0;
  for (const Use& u : uses) {
    // b is put back on record 2 each round, since Next, Last and Locate move it away.
    ASSERT_TRUE(b.GotoRowId(two)) << u.what;
    addBarcodes(a, {QStringLiteral("n%1").arg(++added)});
    // b has no subscriber and no AfterScroll here, so this Refresh only marks itself pending.
    b.Refresh();
    EXPECT_TRUE(b.RefreshPending()) << u.what;
    u.use(b);
    // RefreshPending is checked before RecordCount because RecordCount is itself one of the
    // catching-up calls.
    EXPECT_FALSE(b.RefreshPending()) << u.what;
    EXPECT_EQ(b.RecordCount(), 3 + added) << u.what << ": sees the record added elsewhere";
    if (u.staysOnTwo) {
      EXPECT_EQ(b.RowId(), two) << u.what;
      EXPECT_EQ(b.FieldByName("Numarasi").AsString(), "2") << u.what;
      EXPECT_EQ(b.RecNo(), 2) << u.what;
    }
  }
  EXPECT_EQ(walk(b).mid(0, 4), (QStringList{"1", "2", "3", "n1"}));

  // Deletions elsewhere: the position moves on to the next record, as an immediate refresh does.
  ASSERT_TRUE(b.GotoRowId(two));
  // Deleting 2 and 1 through a removes b's record. The caught-up cursor then stands on 3, now
  // record 1 of 1 + added.
  ASSERT_TRUE(a.Locate("Numarasi", "2"));
  a.Delete();
  ASSERT_TRUE(a.Locate("Numarasi", "1"));
  a.Delete();
  b.Refresh();
  EXPECT_EQ(b.FieldByName("Numarasi").AsString(), "3");
  EXPECT_EQ(b.RecNo(), 1);
  EXPECT_EQ(b.RecordCount(), 1 + added);
  EXPECT_FALSE(b.Locate("Numarasi", "2"));

  // Refreshing again while stale, then deleting through the stale cursor, removes the record the
  // caught-up cursor stands on.
  b.Last();
  // b already stands on the last record. a deletes that record, b refreshes twice and still
  // deletes only one record, the new last one, leaving added - 1 rows: two pending refreshes act
  // as one.
  a.Last();
  a.Delete();
  b.Refresh();
  b.Refresh();
  b.Delete();
  EXPECT_EQ(b.RecordCount(), added - 1);
  a.Refresh();
  EXPECT_EQ(walk(a), walk(b));

  // A refresh that is never used costs nothing and closing drops it.
  b.Refresh();
  // Close discards the pending refresh, and Open reads the rows afresh, so nothing is lost by
  // never catching up.
  b.Close();
  EXPECT_FALSE(b.RefreshPending());
  b.Open();
  EXPECT_EQ(b.RecordCount(), added - 1);
}

// Grids and AfterScroll rules learn of a refresh when it happens, so a watched cursor refreshes
// at once and tells them.
TEST_P(DatasetTest, WatchedCursorsRefreshAtOnce) {
  openCompany();
  Dataset& a = data->bar_bilgi;
  Dataset& b = data->bar_bilgi2;
  a.AfterPost = b.AfterPost = nullptr;
  addBarcodes(a, {"1"});
  {
    int opened = 0;
    // A subscriber makes b watched, so Refresh runs now and sends one Opened notice. sub ends the
    // subscription when the block closes.
    auto sub = b.subscribe([&](Dataset&, const Dataset::Notice& n) {
      if (n.change == Dataset::Change::Opened) ++opened;
    });
    b.Refresh();
    EXPECT_FALSE(b.RefreshPending());
    EXPECT_EQ(opened, 1);
  }
  addBarcodes(a, {"2"});
  int scrolled = 0;
  // With the subscriber gone, an AfterScroll hook alone still makes b refresh at once, and the
  // hook already sees the second record.
  b.AfterScroll = [&](Dataset& d) {
    ++scrolled;
    EXPECT_EQ(d.RecordCount(), 2) << "the hook sees the re-read rows";
  };
  b.Refresh();
  EXPECT_FALSE(b.RefreshPending());
  EXPECT_EQ(scrolled, 1);
  b.AfterScroll = nullptr;

  // A detail follows its master's refresh: the master of a link never waits.
  Dataset& m = data->bar_dzyn;
  // bar_dzyn has no subscriber or AfterScroll set by this test, yet its Refresh is not deferred.
  m.Refresh();
  EXPECT_FALSE(m.RefreshPending());
}

// The exception leaves the scope and destroys the batch. The reopened cursor still finds all 10
// records, so posts grouped before the failure are not rolled back.
TEST_P(DatasetTest, BatchGroupsPostsAndKeepsThemAfterAFailure) {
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

// A batch that fails to start must not leave the file thinking it is inside one: later posts
// would then commit a transaction nobody opened and fail.
TEST_F(DatasetFileTest, ABatchThatCannotStartLeavesLaterPostsWorking) {
  Dataset& ds = openAlone(data->bar_bilgi);
  // A second handle on the same file lets the test open and commit transactions outside the
  // dataset.
  const auto file =
      TableFile::open(QDir(isyeri_klasoru("Veriler")).filePath("barbilgi.DB"), "bar_bilgi");
  file->exec("BEGIN");  // a transaction already open makes the batch's own fail
  EXPECT_THROW(Batch(ds, 1), DatabaseError);
  file->exec("COMMIT");
  EXPECT_FALSE(file->inBatch());
  // A plain post after the failed batch must reach the file; reopening confirms it.
  addBarcodes(ds, {"1"});
  ds.Close();
  ds.Open();
  EXPECT_EQ(ds.RecordCount(), 1);
}

// When a batch's last commit fails (another program holds a read lock on the file), the posts
// that follow are still saved, not left inside a transaction that closing the file drops.
TEST_F(DatasetFileTest, PostsAfterAFailedBatchCommitAreKept) {
  Dataset& ds = openAlone(data->bar_bilgi);
  const QString path = QDir(isyeri_klasoru("Veriler")).filePath("barbilgi.DB");
  // count queries through the separately registered reader connection, so it sees only what has
  // been committed to the file.
  auto count = [&] {
    QSqlDatabase raw = QSqlDatabase::database("reader");
    QSqlQuery q(raw);
    EXPECT_TRUE(q.exec("SELECT count(*) FROM barbilgi"));
    return q.next() ? q.value(0).toInt() : -1;
  };
  {
    QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "reader");
    raw.setDatabaseName(path);
    ASSERT_TRUE(raw.open());
    {
      // The post inside this batch stays uncommitted until the batch is destroyed at the closing
      // brace, which is why the reader counts 0.
      Batch batch(ds, 100);
      addBarcodes(ds, {"1"});
      QSqlQuery(raw).exec("BEGIN");
      EXPECT_EQ(count(), 0);  // the reader now holds its lock until it commits
    }
    // The reader releases its lock only after the batch's final commit has already been attempted
    // at the closing brace above.
    QSqlQuery(raw).exec("COMMIT");
    addBarcodes(ds, {"2"});
    ds.Close();
    EXPECT_EQ(count(), 1);
    raw.close();
  }
  // removeDatabase comes after the block so no QSqlDatabase handle to reader is still alive when
  // the connection is removed.
  QSqlDatabase::removeDatabase("reader");
}

TEST_P(DatasetTest, GridsReadRowsWithoutMovingAndHearOfChanges) {
  Dataset& ds = openAlone(data->bar_bilgi);
  {
    // One batch wraps all 150 posts. The loop posts one number per row, so row i holds the text of
    // i.
    Batch batch(ds);
    for (int i = 0; i < 150; ++i) addBarcodes(ds, {QString::number(i)});
  }
  QStringList heard;
  {
    auto sub = ds.subscribe([&](Dataset&, const Dataset::Notice& n) {
      // Each notice is recorded as its change code, with the field name appended when the notice
      // names a field.
      heard << QString::number(static_cast<int>(n.change)) +
                   (n.field ? ":" + n.field->FieldName() : QString());
    });
    // setRecNo is one-based: record 10 is row 9 for ValueAt, which counts from 0.
    ds.setRecNo(10);
    int scrolls = 0;
    ds.AfterScroll = [&](Dataset&) { ++scrolls; };
    // ValueAt reads rows in any order without moving the cursor or running AfterScroll. Row 150 is
    // past the end and yields an invalid value.
    for (int row : {0, 140, 70, 149, 9})
      EXPECT_EQ(ds.ValueAt(row, "Numarasi").toString(), QString::number(row)) << row;
    EXPECT_FALSE(ds.ValueAt(150, "Numarasi").isValid());
    EXPECT_EQ(ds.RecNo(), 10);
    EXPECT_EQ(scrolls, 0) << "reading for a grid runs no rules";

    ds.Edit();
    ds.FieldByName("Numarasi").setAsString("nine");
    EXPECT_EQ(ds.ValueAt(9, "Numarasi").toString(), "nine") << "the edited record shows its buffer";
    ds.Post();
    ScriptedPrompter p;
    p.answers = {PromptButton::Yes};  // the record rule asks, and "Hayır" is its default
    ds.Delete();
    using C = Dataset::Change;
    auto code = [](C c) { return QString::number(static_cast<int>(c)); };
    // setRecNo gives a scroll, Edit and Post one state change each, the assignment a field change,
    // and Delete a row change. The ValueAt reads added nothing.
    EXPECT_EQ(heard, (QStringList{code(C::Scrolled), code(C::State), code(C::Field) + ":Numarasi",
                                  code(C::State), code(C::Rows)}));
    ds.AfterScroll = nullptr;  // it counts into this block's variable
  }
  heard.clear();
  ds.First();
  EXPECT_TRUE(heard.isEmpty()) << "the subscription ended with its object";
}
