// Several stations on one catalogue server, each a process of its own: a change saved at one
// reaches the open cursors of the others; four stations inserting and editing at once lose no
// record and no update; a station whose server stops and starts again in the middle of its work
// reports it, reconnects and carries on, and every save it reported is there.
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <functional>

#include "child_mode.h"
#include "child_process.h"
#include "store/errors.h"
#include "store/prompter.h"
#include "store/server.h"
#include "store_fixture.h"
#include "test_server.h"

namespace {

const char* rootVar = "KARTELON_STATION_ROOT";
const char* serverVar = "KARTELON_STATION_SERVER";
const char* stationVar = "KARTELON_STATION_NUMBER";
const char* countVar = "KARTELON_STATION_COUNT";

// What a station needs to find the catalogue: the program folder and the server.
void joinCatalogue() {
  program_dizinini_ata(qEnvironmentVariable(rootVar));
  QString why;
  setCatalogueServer(ServerAddress::parse(qEnvironmentVariable(serverVar), &why));
}

void say(const QString& line) {
  std::printf("%s\n", qPrintable(line));
  std::fflush(stdout);
}

// Runs the event loop until `done` answers true or `ms` pass; whether it did.
bool waitUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

// A save that another station's save got in the way of is done again on what is there now; a
// lost connection is reported and the save tried again once the server answers.
template <typename Save>
void saveUntilDone(Dataset& ds, Save save) {
  for (int attempt = 0; attempt < 2000; ++attempt) {
    try {
      save();
      return;
    } catch (const RecordChanged&) {
    } catch (const DatabaseError& e) {
      say(QStringLiteral("reported: ") + e.message());
      try {
        if (ds.State() != DatasetState::Browse) ds.Cancel();
      } catch (const DatabaseError&) {
        // Cancelling re-reads the record it stood on; the server may still be away.
      }
      QThread::msleep(100);
    }
  }
  say(QStringLiteral("gave up"));
  std::exit(3);
}

}  // namespace

// Waits for the file "go", then adds one record and changes the first.
KARTELON_CHILD_MODE(StationSavesOnGo) {
  joinCatalogue();
  Dataset ds(DatasetId::bar_bilgi);
  ds.setDatabaseName(isyeri_klasoru(QStringLiteral("Veriler")));
  ds.Open();
  say(QStringLiteral("ready"));
  const QString go = qEnvironmentVariable(rootVar) + QStringLiteral("/go");
  for (int i = 0; i < 600 && !QFile::exists(go); ++i) QThread::msleep(20);
  ds.Edit();
  ds.FieldByName("Grubu").setAsString("Z");
  ds.Post();
  ds.Insert();
  ds.FieldByName("Numarasi").setAsString("from the other station");
  ds.Post();
  say(QStringLiteral("saved"));
}

// Waits for the file "go", then deletes the records whose numbers KARTELON_STATION_DELETE lists
// (comma-separated) and inserts "X".
KARTELON_CHILD_MODE(StationDeletesOnGo) {
  joinCatalogue();
  Dataset ds(DatasetId::bar_bilgi);
  ds.setDatabaseName(isyeri_klasoru(QStringLiteral("Veriler")));
  ds.Open();
  say(QStringLiteral("ready"));
  const QString go = qEnvironmentVariable(rootVar) + QStringLiteral("/go");
  for (int i = 0; i < 600 && !QFile::exists(go); ++i) QThread::msleep(20);
  for (const QString& n : qEnvironmentVariable("KARTELON_STATION_DELETE").split(QLatin1Char(',')))
    if (ds.Locate(QStringLiteral("Numarasi"), n)) ds.Delete();
  ds.Insert();
  ds.FieldByName("Numarasi").setAsString("X");
  ds.Post();
  say(QStringLiteral("saved"));
}

// Station k: inserts its records, edits each of them, and adds one to each shared counter
// record (the numbers 1 to 4) once per record it inserted.
KARTELON_CHILD_MODE(StationAtWork) {
  joinCatalogue();
  const int k = qEnvironmentVariableIntValue(stationVar);
  const int count = qEnvironmentVariableIntValue(countVar);
  Dataset own(DatasetId::bar_bilgi), shared(DatasetId::bar_bilgi2);
  for (Dataset* ds : {&own, &shared}) {
    ds->setDatabaseName(isyeri_klasoru(QStringLiteral("Veriler")));
    ds->Open();
  }
  for (int i = 0; i < count; ++i) {
    saveUntilDone(own, [&] {
      own.Insert();
      own.FieldByName("Numarasi").setAsString(QStringLiteral("S%1-%2").arg(k).arg(i));
      own.Post();
    });
    saveUntilDone(own, [&] {
      own.Edit();
      own.FieldByName("Grubu").setAsString(QStringLiteral("E%1").arg(k));
      own.Post();
    });
    const QString counter = QString::number(i % 4 + 1);
    saveUntilDone(shared, [&] {
      shared.Refresh();
      if (!shared.Locate(QStringLiteral("Numarasi"), counter)) throw DatabaseError("no counter");
      shared.Edit();
      Field& n = shared.FieldByName("ALPHA1");
      n.setAsInteger(n.AsInteger() + 1);
      shared.Post();
    });
  }
  say(QStringLiteral("done"));
}

// Inserts numbered records one after the other and says which were saved; carries on through
// lost connections until `count` are saved.
KARTELON_CHILD_MODE(StationThroughOutage) {
  joinCatalogue();
  const int count = qEnvironmentVariableIntValue(countVar);
  Dataset ds(DatasetId::bar_bilgi);
  ds.setDatabaseName(isyeri_klasoru(QStringLiteral("Veriler")));
  ds.Open();
  for (int i = 0; i < count; ++i) {
    saveUntilDone(ds, [&] {
      ds.Insert();
      ds.FieldByName("Numarasi").setAsString(QString::number(i));
      ds.Post();
    });
    say(QStringLiteral("saved %1").arg(i));
    QThread::msleep(10);
  }
  say(QStringLiteral("done"));
}

class StationsTest : public StoreFixture {
 protected:
  void SetUp() override {
    if (!server.begin()) GTEST_SKIP() << TestServer::skipReason;
    ASSERT_TRUE(server.ok());
    StoreFixture::SetUp();
    data->isyeri_klasoru_olustur(QStringLiteral("Veriler"));
  }
  void TearDown() override {
    StoreFixture::TearDown();
    server.end();
  }

  std::vector<std::pair<QString, QString>> stationEnv(int k = 0, int count = 0) {
    return {{QString::fromLatin1(rootVar), root},
            {QString::fromLatin1(serverVar), server->address().text()},
            {QString::fromLatin1(stationVar), QString::number(k)},
            {QString::fromLatin1(countVar), QString::number(count)}};
  }

  // A cursor of the company table without the data module's rules, as a station's own.
  std::unique_ptr<Dataset> open(DatasetId id) {
    auto ds = std::make_unique<Dataset>(id);
    ds->setDatabaseName(isyeri_klasoru(QStringLiteral("Veriler")));
    ds->Open();
    return ds;
  }

  ServerCatalogue server;
};

TEST_F(StationsTest, ChangeSavedAtOneStationReachesTheOpenCursorsOfAnother) {
  auto shownCursor = open(DatasetId::bar_bilgi);
  Dataset& shown = *shownCursor;
  shown.Insert();
  shown.FieldByName("Numarasi").setAsString("first");
  shown.Post();
  int told = 0;
  auto sub = shown.subscribe([&](Dataset&, const Dataset::Notice& n) {
    if (n.change == Dataset::Change::Opened) ++told;
  });
  auto unwatchedCursor = open(DatasetId::bar_bilgi2);
  Dataset& unwatched = *unwatchedCursor;

  ChildProcess other(QStringLiteral("StationSavesOnGo"), stationEnv());
  ASSERT_TRUE(other.started());
  ASSERT_TRUE(other.waitFor("ready")) << other.output().toStdString();
  QFile go(root + QStringLiteral("/go"));
  ASSERT_TRUE(go.open(QIODevice::WriteOnly));
  go.close();
  ASSERT_TRUE(other.waitFor("saved")) << other.output().toStdString();

  // The watched cursor re-reads as soon as the server tells; nobody asked it to.
  EXPECT_TRUE(waitUntil([&] { return shown.RecordCount() == 2 && told > 0; }, 10000));
  EXPECT_EQ(shown.FieldByName("Grubu").AsString(), "Z");
  // The unwatched one owes its re-read and does it on first use.
  EXPECT_TRUE(waitUntil([&] { return unwatched.RefreshPending(); }, 10000));
  EXPECT_EQ(unwatched.RecordCount(), 2);
}

TEST_F(StationsTest, EditingCursorKeepsItsEditAndCatchesUpAfterwards) {
  auto cursor = open(DatasetId::bar_bilgi);
  Dataset& ds = *cursor;
  ds.Insert();
  ds.FieldByName("Numarasi").setAsString("first");
  ds.Post();
  int told = 0;
  auto sub = ds.subscribe([&](Dataset&, const Dataset::Notice& n) {
    if (n.change == Dataset::Change::Opened) ++told;
  });
  ds.Edit();
  ds.FieldByName("YAZI_METNI_1").setAsString("typing");

  ChildProcess other(QStringLiteral("StationSavesOnGo"), stationEnv());
  ASSERT_TRUE(other.waitFor("ready")) << other.output().toStdString();
  QFile go(root + QStringLiteral("/go"));
  ASSERT_TRUE(go.open(QIODevice::WriteOnly));
  go.close();
  ASSERT_TRUE(other.waitFor("saved")) << other.output().toStdString();
  waitUntil([] { return false; }, 500);  // the notice arrives meanwhile
  EXPECT_EQ(ds.State(), DatasetState::Edit);
  EXPECT_EQ(ds.FieldByName("YAZI_METNI_1").AsString(), "typing");
  EXPECT_EQ(told, 0);

  EXPECT_THROW(ds.Post(), RecordChanged);  // the other station changed this record
  EXPECT_TRUE(waitUntil([&] { return ds.RecordCount() == 2; }, 10000));
}

TEST_F(StationsTest, FourStationsAtOnceLoseNoRecordAndNoUpdate) {
  // 10,000 records a station in bench/; here fewer, the same work. Each counter record gets one
  // in four of every station's records: perStation in all.
  constexpr int perStation = 1000;
  auto cursor = open(DatasetId::bar_bilgi2);
  Dataset& ds = *cursor;
  for (int c = 1; c <= 4; ++c) {
    ds.Insert();
    ds.FieldByName("Numarasi").setAsString(QString::number(c));
    ds.FieldByName("ALPHA1").setAsString("0");
    ds.Post();
  }
  std::vector<std::unique_ptr<ChildProcess>> stations;
  for (int k = 1; k <= 4; ++k)
    stations.push_back(
        std::make_unique<ChildProcess>(QStringLiteral("StationAtWork"), stationEnv(k, perStation)));
  for (auto& s : stations) {
    EXPECT_EQ(s->wait(240000), 0) << s->output().toStdString();
    EXPECT_TRUE(s->output().contains("done")) << s->output().toStdString();
  }

  auto allCursor = open(DatasetId::bar_bilgi2);
  Dataset& all = *allCursor;
  EXPECT_EQ(all.RecordCount(), 4 + 4 * perStation);
  for (int k = 1; k <= 4; ++k) {
    all.setFiltered(false);
    all.setFilter(QStringLiteral("Grubu='E%1'").arg(k));
    all.setFiltered(true);
    EXPECT_EQ(all.RecordCount(), perStation) << "station " << k << ": every record, edited";
  }
  all.setFiltered(false);
  for (int c = 1; c <= 4; ++c) {
    ASSERT_TRUE(all.Locate(QStringLiteral("Numarasi"), QString::number(c)));
    EXPECT_EQ(all.FieldByName("ALPHA1").AsInteger(), perStation) << "counter " << c;
  }
}

namespace {

// A cluster of its own that a test may stop and start while the shared test server serves the
// other tests, made and removed by scripts/test-server.sh in a shell that lives as long as this.
class PrivateServer {
 public:
  PrivateServer() {
    shell_.start(
        QStringLiteral("bash"),
        {QStringLiteral("-c"),
         QStringLiteral("source \"$1\" >&2 && echo \"$KARTELON_TEST_PG|$PGPASSFILE|"
                        "$kartelon_pg_dir|$pg_bin|$kartelon_pg_port\" && read -r _"),
         QStringLiteral("bash"), QStringLiteral(KARTELON_SOURCE_DIR "/scripts/test-server.sh")});
    QByteArray line;
    while (!line.contains('\n') && shell_.waitForReadyRead(60000)) line += shell_.readAll();
    const QStringList parts = QString::fromUtf8(line.trimmed()).split(QLatin1Char('|'));
    if (parts.size() != 5) return;
    address = parts[0];
    passFile = parts[1];
    dir_ = parts[2];
    bin_ = parts[3];
    port_ = parts[4];
  }
  ~PrivateServer() {
    shell_.closeWriteChannel();
    shell_.waitForFinished(30000);
  }
  bool ok() const { return !address.isEmpty(); }
  bool stop() {
    return pgCtl({QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("stop")});
  }
  bool start() {
    return pgCtl({QStringLiteral("-l"), dir_ + QStringLiteral("/server.log"), QStringLiteral("-o"),
                  QStringLiteral("-h 127.0.0.1 -p %1 -k %2 -F").arg(port_, dir_),
                  QStringLiteral("start")});
  }

  QString address, passFile;

 private:
  bool pgCtl(QStringList args) {
    args = QStringList{bin_ + QStringLiteral("/pg_ctl"), QStringLiteral("-D"),
                       dir_ + QStringLiteral("/data"), QStringLiteral("-w")} +
           args;
    QString program = args.takeFirst();
    if (geteuid() == 0) {  // the cluster belongs to the postgres user (initdb refuses root)
      args = QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"),
                         program} +
             args;
      program = QStringLiteral("runuser");
    }
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  }

  QProcess shell_;
  QString dir_, bin_, port_;
};

// Sets an environment variable for as long as it lives.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const QString& value)
      : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value.toLocal8Bit());
  }
  ~EnvironmentVariable() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }

 private:
  const char* name_;
  QByteArray old_;
  bool had_;
};

}  // namespace

TEST(StationOutageTest, StationReportsReconnectsAndKeepsEverySaveItReported) {
  if (qEnvironmentVariableIsEmpty("KARTELON_TEST_PG")) GTEST_SKIP() << TestServer::skipReason;
  PrivateServer pg;
  ASSERT_TRUE(pg.ok());
  EnvironmentVariable pass("PGPASSFILE", pg.passFile);
  QString why;
  const std::optional<ServerAddress> address = ServerAddress::parse(pg.address, &why);
  ASSERT_TRUE(address) << why.toStdString();
  QTemporaryDir tmp;
  setCatalogueServer(address);
  createEmptyCatalogue(*address);
  layOutProgramFolder(tmp.path());
  {
    TData data(tmp.path());
    data.isyeri_klasoru_olustur(QStringLiteral("Veriler"));
  }

  constexpr int count = 300;
  ChildProcess station(QStringLiteral("StationThroughOutage"),
                       {{QString::fromLatin1(rootVar), tmp.path()},
                        {QString::fromLatin1(serverVar), pg.address},
                        {QString::fromLatin1(countVar), QString::number(count)},
                        {QStringLiteral("PGPASSFILE"), pg.passFile}});
  ASSERT_TRUE(station.waitFor("saved 50")) << station.output().toStdString();
  ASSERT_TRUE(pg.stop());
  QThread::msleep(1500);
  ASSERT_TRUE(pg.start());
  EXPECT_EQ(station.wait(180000), 0) << station.output().toStdString();
  const QString said = QString::fromUtf8(station.output());
  EXPECT_TRUE(said.contains(QStringLiteral("reported: "))) << "the outage was not noticed";
  EXPECT_TRUE(said.contains(QStringLiteral("done")));

  Dataset ds(DatasetId::bar_bilgi);
  ds.setDatabaseName(isyeri_klasoru(QStringLiteral("Veriler")));
  ds.Open();
  int checked = 0;
  for (const QString& line : said.split(QLatin1Char('\n'))) {
    if (!line.startsWith(QStringLiteral("saved "))) continue;
    const QString number = line.mid(6).trimmed();
    EXPECT_TRUE(ds.Locate(QStringLiteral("Numarasi"), number))
        << "reported saved, missing: " << number.toStdString();
    ++checked;
  }
  EXPECT_EQ(checked, count);
  ds.Close();
  setCatalogueServer(std::nullopt);
  program_dizinini_ata({});
}

// A delete question stays about its record: another station deleting that record (or all of
// them) and inserting one while the question is open neither moves the cursor under it nor makes
// the delete remove another record.
TEST_F(StationsTest, ADeleteRemovesTheRecordItAskedAboutWhateverChangesMeanwhile) {
  const struct {
    const char* deletedElsewhere;
    QStringList left;  // the numbers on the server afterwards
  } cases[] = {
      {"B", {"A", "C", "X"}},
      {"A,B,C", {"X"}},
      {"A", {"C", "X"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deletedElsewhere);
    auto cursor = open(DatasetId::bar_bilgi);
    Dataset& ds = *cursor;
    while (!ds.IsEmpty()) ds.Delete();
    for (const char* n : {"A", "B", "C"}) {
      ds.Insert();
      ds.FieldByName("Numarasi").setAsString(n);
      ds.Post();
    }
    ASSERT_TRUE(ds.Locate("Numarasi", "B"));
    QFile::remove(root + QStringLiteral("/go"));
    auto env = stationEnv();
    env.emplace_back(QStringLiteral("KARTELON_STATION_DELETE"),
                     QString::fromLatin1(c.deletedElsewhere));
    ChildProcess other(QStringLiteral("StationDeletesOnGo"), env);
    ASSERT_TRUE(other.waitFor("ready")) << other.output().toStdString();

    // The question of the record rule; while it is open the other station does its work and its
    // notice arrives.
    QString asked;
    ds.BeforeDelete = [&](Dataset& d) {
      asked = d.FieldByName("Numarasi").AsString();
      QFile go(root + QStringLiteral("/go"));
      ASSERT_TRUE(go.open(QIODevice::WriteOnly));
      go.close();
      ASSERT_TRUE(other.waitFor("saved")) << other.output().toStdString();
      // A message box the user reads for a while (the notice arrives meanwhile), then answers Yes.
      struct Box final : Prompter {
        void message(const QString&, const QString&, PromptIcon) override {}
        PromptButton question(const QString&, const QString&, PromptIcon, PromptButtons,
                              PromptButton) override {
          waitUntil([] { return false; }, 700);
          return PromptButton::Yes;
        }
        QString openFile(const QString&, const QString&, const QString&) override { return {}; }
        QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
        QString chooseFolder(const QString&, const QString&) override { return {}; }
        QString input(const QString&, const QString&, const QString&) override { return {}; }
      } box;
      Prompter* before = setPrompter(&box);
      prompter().question("Onayla", "Silinsin mi?", PromptIcon::Question,
                          PromptButton::Yes | PromptButton::No);
      setPrompter(before);
      EXPECT_EQ(d.FieldByName("Numarasi").AsString(), "B") << "the cursor stayed on its record";
    };
    ds.Delete();
    ds.BeforeDelete = nullptr;
    EXPECT_EQ(asked, "B");
    EXPECT_TRUE(waitUntil([&] { return ds.RecordCount() == c.left.size(); }, 10000));
    auto check = open(DatasetId::bar_bilgi2);
    QStringList left;
    for (check->First(); !check->Eof(); check->Next())
      left << check->FieldByName("Numarasi").AsString();
    left.sort();
    EXPECT_EQ(left, c.left);
  }
}
