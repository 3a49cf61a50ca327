// Several stations on one catalogue server (on this machine): four station processes each insert
// and edit their records at once, and add to four shared counter records (every record and every
// update accounted for afterwards); then how long a change saved at one station takes to show in
// an open list at another.
//
//   station_bench --server postgresql://user@host:port/database [--records N] [--stations N]
//
// The password comes from ~/.pgpass or PGPASSFILE. Each run works in a company of its own.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "store/datam.h"
#include "store/dizinler.h"
#include "store/errors.h"
#include "store/server.h"

namespace {

// Serves both roles: the parent fills server, records and stations from its arguments, and a child
// is a station when station is above 0 or a writer when writer is set, with root and company
// passed in by the parent.
struct Options {
  QString server, root, company;
  int records = 10'000;
  int stations = 4;
  int station = 0;  // a station process: its number
  bool writer = false;
};

// Returns the argument after name, or an empty string when name is absent or is the last argument.
QString arg(const QStringList& args, const char* name) {
  const int i = args.indexOf(QLatin1String(name));
  return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
}

std::unique_ptr<Dataset> open(DatasetId id, const QString& company) {
  auto ds = std::make_unique<Dataset>(id);
  ds->setDatabaseName(isyeri_klasoru(company));
  ds->Open();
  return ds;
}

// Saves again after another station's save got in the way.
template <typename Save>
int saveUntilDone(Save save) {
  // Returns the number of tries, 1 when the first save goes through; only RecordChanged is
  // retried, and the 1001st refusal is rethrown. Each try calls save afresh, so the lambda must
  // redo its whole change.
  for (int tries = 1;; ++tries) {
    try {
      save();
      return tries;
    } catch (const RecordChanged&) {
      if (tries > 1000) throw;
    }
  }
}

int station(const Options& o) {
  auto own = open(DatasetId::bar_bilgi, o.company);
  auto shared = open(DatasetId::bar_bilgi2, o.company);
  // Finds the four counter records by number once and keeps their row ids, so each increment goes
  // straight to its record.
  qint64 counter[4];
  for (int c = 0; c < 4; ++c) {
    shared->Locate(QStringLiteral("Numarasi"), QString::number(c + 1));
    counter[c] = shared->RowId();
  }
  // Only the counter increments add to retries, as their tries minus one.
  long retries = 0;
  for (int i = 0; i < o.records; ++i) {
    saveUntilDone([&] {
      own->Insert();
      own->FieldByName(QStringLiteral("Numarasi"))
          .setAsString(QStringLiteral("S%1-%2").arg(o.station).arg(i));
      own->Post();
    });
    saveUntilDone([&] {
      own->Edit();
      own->FieldByName(QStringLiteral("Grubu")).setAsString(QStringLiteral("E%1").arg(o.station));
      own->Post();
    });
    retries += saveUntilDone([&] {
                 // Moving to and editing the counter inside the lambda makes a retry read it
                 // again: if another station took it from 7 to 8 meanwhile, the retry writes 9,
                 // not 8.
                 shared->GotoRowId(counter[i % 4]);
                 shared->Edit();  // reads the counter as it is now
                 Field& n = shared->FieldByName(QStringLiteral("ALPHA1"));
                 n.setAsInteger(n.AsInteger() + 1);
                 shared->Post();
               }) -
               1;
  }
  std::printf("station %d: %ld saves refused and done again\n", o.station, retries);
  return 0;
}

// Adds a record each time a line arrives on standard input.
int writer(const Options& o) {
  auto ds = open(DatasetId::bar_bilgi, o.company);
  // The flushed "ready" is what the parent's waitForReadyRead waits for; then each line adds one
  // record until standard input is closed.
  std::printf("ready\n");
  std::fflush(stdout);
  char line[64];
  int n = 0;
  while (std::fgets(line, sizeof line, stdin)) {
    ds->Insert();
    ds->FieldByName(QStringLiteral("Numarasi")).setAsString(QStringLiteral("W%1").arg(++n));
    ds->Post();
  }
  return 0;
}

// Runs this same program again with the shared options plus extra; the caller owns the returned
// process, and its error output is passed through while standard output is kept for reading.
QProcess* start(const Options& o, const QStringList& extra) {
  auto* p = new QProcess;
  p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p->start(QCoreApplication::applicationFilePath(),
           QStringList{QStringLiteral("--server"), o.server, QStringLiteral("--root"), o.root,
                       QStringLiteral("--company"), o.company, QStringLiteral("--records"),
                       QString::number(o.records)} +
               extra);
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  Options o;
  o.server = arg(args, "--server");
  // Falls back to KARTELON_TEST_PG; with neither, the bench reports a skip and exits 0.
  if (o.server.isEmpty()) o.server = qEnvironmentVariable("KARTELON_TEST_PG");
  if (!arg(args, "--records").isEmpty()) o.records = arg(args, "--records").toInt();
  if (!arg(args, "--stations").isEmpty()) o.stations = arg(args, "--stations").toInt();
  o.station = arg(args, "--station").toInt();
  o.writer = args.contains(QStringLiteral("--writer"));
  o.root = arg(args, "--root");
  o.company = arg(args, "--company");
  if (o.server.isEmpty()) {
    std::printf("station_bench: no server (--server or KARTELON_TEST_PG); skipped\n");
    return 0;
  }
  QString why;
  const std::optional<ServerAddress> address = ServerAddress::parse(o.server, &why);
  if (!address) {
    std::fprintf(stderr, "station_bench: %s\n", qPrintable(why));
    return 2;
  }
  setCatalogueServer(address);

  try {
    // A child sets the program folder to the parent's root and does only its own part; the parent
    // goes on below.
    if (o.station > 0 || o.writer) {
      program_dizinini_ata(o.root);
      return o.writer ? writer(o) : station(o);
    }

    if (!catalogueExists(*address)) createEmptyCatalogue(*address);
    QTemporaryDir tmp;
    o.root = tmp.path();
    // Company from the process id, e.g. pid 12345678 gives "B2345678", so each run has a company
    // of its own.
    o.company = QStringLiteral("B%1").arg(QCoreApplication::applicationPid() % 10'000'000);
    layOutProgramFolder(o.root);
    TData data(o.root);
    data.isyeri_klasoru_olustur(o.company);
    {
      // Four shared counters, numbered 1 to 4, each starting at 0.
      auto counters = open(DatasetId::bar_bilgi2, o.company);
      for (int c = 1; c <= 4; ++c) {
        counters->Insert();
        counters->FieldByName(QStringLiteral("Numarasi")).setAsString(QString::number(c));
        counters->FieldByName(QStringLiteral("ALPHA1")).setAsString(QStringLiteral("0"));
        counters->Post();
      }
    }

    // Four stations at once.
    QElapsedTimer timer;
    timer.start();
    std::vector<std::unique_ptr<QProcess>> stations;
    // All stations start before any is waited on, so they work at once.
    for (int k = 1; k <= o.stations; ++k)
      stations.emplace_back(start(o, {QStringLiteral("--station"), QString::number(k)}));
    bool allEnded = true;
    for (auto& p : stations) {
      // waitForFinished comes first in the &&, so every station is waited for (up to 30 minutes
      // each) even after one has failed.
      allEnded = p->waitForFinished(30 * 60 * 1000) && p->exitCode() == 0 && allEnded;
      std::printf("%s", p->readAllStandardOutput().constData());
    }
    const double work = timer.elapsed() / 1000.0;
    auto all = open(DatasetId::bar_bilgi2, o.company);
    // Four counters plus each station's records, e.g. 4 x 10,000 gives 40,004.
    const int expected = 4 + o.stations * o.records;
    int edited = 0;
    for (int k = 1; k <= o.stations; ++k) {
      all->setFilter(QStringLiteral("Grubu='E%1'").arg(k));
      all->setFiltered(true);
      edited += all->RecordCount();
      all->setFiltered(false);
    }
    long counted = 0;
    // Each record bumped one counter, so the four must sum to stations x records.
    for (int c = 1; c <= 4; ++c)
      if (all->Locate(QStringLiteral("Numarasi"), QString::number(c)))
        counted += all->FieldByName(QStringLiteral("ALPHA1")).AsInteger();
    const bool accounted = allEnded && all->RecordCount() == expected &&
                           edited == o.stations * o.records && counted == o.stations * o.records;
    std::printf(
        "%d stations x %d records, inserted, edited and counted at once: %.1f s; records %d of "
        "%d, edited %d, counter updates %ld of %d: %s\n",
        o.stations, o.records, work, all->RecordCount(), expected, edited, counted,
        o.stations * o.records, accounted ? "all accounted for" : "LOST");

    // A change at another station showing in an open, watched list here.
    auto list = open(DatasetId::bar_bilgi, o.company);
    int shown = list->RecordCount();
    // shown follows the record count each time the list reports Opened.
    auto sub = list->subscribe([&](Dataset& ds, const Dataset::Notice& n) {
      if (n.change == Dataset::Change::Opened) shown = ds.RecordCount();
    });
    std::unique_ptr<QProcess> other(start(o, {QStringLiteral("--writer")}));
    // Waits for the writer's "ready" line and throws it away.
    other->waitForReadyRead(30000);
    other->readAllStandardOutput();
    double slowest = 0;
    constexpr int changes = 5;
    for (int i = 0; i < changes; ++i) {
      const int before = shown;
      timer.start();
      other->write("go\n");
      other->waitForBytesWritten(1000);
      // Polls events until the count changes or 10 s pass; a change that never shows counts as
      // about 10,000 ms and fails the target.
      while (shown == before && timer.elapsed() < 10'000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
      }
      slowest = std::max(slowest, timer.nsecsElapsed() / 1e6);
      QThread::msleep(100);
    }
    // Closing standard input ends the writer's read loop, so it can exit.
    other->closeWriteChannel();
    other->waitForFinished(10000);
    std::printf("a change saved at another station shown here: slowest of %d %.0f ms\n", changes,
                slowest);

    const bool fast = slowest < 1000;
    std::printf("%-22s %8.0f ms  (target < 1000 ms)  %s\n", "change at 2nd station", slowest,
                fast ? "PASS" : "FAIL");
    std::printf("%-22s %8s     (no lost record or update)  %s\n", "4 stations at once",
                accounted ? "ok" : "lost", accounted ? "PASS" : "FAIL");
    return fast && accounted ? 0 : 1;
  } catch (const DatabaseError& e) {
    std::fprintf(stderr, "station_bench: %s\n", qPrintable(e.message()));
    return 1;
  }
}
