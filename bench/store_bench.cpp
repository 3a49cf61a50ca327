// A cursor over a million barcode records: building the table in batches, opening it and going
// to the last record, a prefix filter on the number (case-blind on the list's cursor, exact on
// the second cursor), the peak memory of the process, and one save through the card's cursor
// with the rules on (the other cursors of the table follow it).
//
//   store_bench [--records N] [--keep DIR] [--server postgresql://user@host:port/database]
//
// With --server the catalogue lives on that PostgreSQL server (the password from ~/.pgpass or
// PGPASSFILE); the records are built there once and kept, so a second run measures at once.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "store/datam.h"
#include "store/dizinler.h"
#include "store/server.h"
#include "store/toplu_ekleme.h"

namespace {

long peakRssKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return -1;
}

struct Target {
  const char* what;
  double value;
  double limit;
  const char* unit;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int records = 1'000'000;
  QString keep, server;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == QLatin1String("--records")) records = args[i + 1].toInt();
    if (args[i] == QLatin1String("--keep")) keep = args[i + 1];
    if (args[i] == QLatin1String("--server")) server = args[i + 1];
  }
  if (!server.isEmpty()) {
    QString why;
    const std::optional<ServerAddress> address = ServerAddress::parse(server, &why);
    if (!address) {
      std::fprintf(stderr, "store_bench: %s\n", qPrintable(why));
      return 2;
    }
    setCatalogueServer(address);
    if (!catalogueExists(*address)) createEmptyCatalogue(*address);
  }

  QTemporaryDir tmp;
  const QString root = keep.isEmpty() ? tmp.path() : keep;
  QDir().mkpath(root);
  layOutProgramFolder(root);
  TData data(root);
  data.isyeri_klasoru_olustur(QStringLiteral("Veriler"));
  const QString company = isyeri_klasoru(QStringLiteral("Veriler"));
  Dataset& ds = data.bar_bilgi;
  ds.setDatabaseName(company);

  QElapsedTimer timer;
  ds.Open();
  if (ds.RecordCount() < records) {
    timer.start();
    TopluEkleyici ekle(
        ds,
        {QStringLiteral("Numarasi"), QStringLiteral("Formati"), QStringLiteral("YAZI_METNI_1"),
         QStringLiteral("Grubu"), QStringLiteral("BASKI_ADEDI")},
        10'000);
    for (int i = ds.RecordCount(); i < records; ++i)
      // Numbers spread over prefixes so that "869" picks about one in a thousand records.
      ekle.ekle({QStringLiteral("%1").arg((i * 7919LL) % 1'000'000, 6, 10, QLatin1Char('0')) +
                     QStringLiteral("00012"),
                 QStringLiteral("EAN 13"), QStringLiteral("Ürün %1").arg(i), QStringLiteral("A"),
                 1.0});
    ekle.bitir();
    std::printf("built %d records in %.1f s\n", records, timer.elapsed() / 1000.0);
  }
  ds.Close();

  timer.start();
  ds.Open();
  ds.Last();
  const double openLast = timer.nsecsElapsed() / 1e6;
  std::printf("open + Last: %d records, last number %s\n", ds.RecordCount(),
              qPrintable(ds.FieldByName(QStringLiteral("Numarasi")).AsString()));

  timer.start();
  ds.setFilter(QStringLiteral("Numarasi='869*'"));
  ds.setFiltered(true);
  const double filter = timer.nsecsElapsed() / 1e6;
  std::printf("filter Numarasi='869*': %d records, first %s\n", ds.RecordCount(),
              qPrintable(ds.FieldByName(QStringLiteral("Numarasi")).AsString()));

  // The second cursor compares with case: its prefix filter has an index of its own.
  Dataset& second = data.bar_bilgi2;
  second.setDatabaseName(company);
  second.Open();
  timer.start();
  second.setFilter(QStringLiteral("Numarasi='869*'"));
  second.setFiltered(true);
  const double exactFilter = timer.nsecsElapsed() / 1e6;
  std::printf("exact filter Numarasi='869*' on %s: %d records\n", qPrintable(second.Name()),
              second.RecordCount());
  second.Close();

  timer.start();
  ds.setFiltered(false);
  int walked = 0;
  for (ds.First(); !ds.Eof() && walked < 100'000; ds.Next()) ++walked;
  const double scroll = timer.nsecsElapsed() / 1e6;
  std::printf("scroll through %d records: %.0f ms\n", walked, scroll);

  const double rss = peakRssKb() / 1024.0;

  // The whole module open on the company, as the program runs it.
  ds.Close();
  data.aktif.setDatabaseName(veri_dizini());
  data.aktif.Open();
  if (data.aktif.IsEmpty()) {
    data.aktif.Insert();
    data.aktif.FieldByName(QStringLiteral("KODU")).setAsString(QStringLiteral("Veriler"));
    data.aktif.Post();
  }
  data.tablolari_ac();
  ds.Last();
  constexpr int saves = 5;
  double slowest = 0;
  for (int i = 0; i < saves; ++i) {
    timer.start();
    ds.Edit();
    ds.FieldByName(QStringLiteral("YAZI_METNI_2")).setAsString(QStringLiteral("Kayıt %1").arg(i));
    ds.Post();
    slowest = std::max(slowest, timer.nsecsElapsed() / 1e6);
  }
  std::printf("single save with rules, %d records: slowest of %d %.1f ms\n", ds.RecordCount(),
              saves, slowest);

  // The server's targets: a million records open and last under 1.5 s, a save under 10 ms.
  const bool onServer = !server.isEmpty();
  const Target targets[] = {
      {"open + Last", openLast, onServer ? 1500.0 : 1000.0, "ms"},
      {"prefix filter", filter, 200, "ms"},
      {"exact prefix", exactFilter, 50, "ms"},
      {"peak RSS", rss, 200, "MB"},
      {"save w/ rules", slowest, onServer ? 10.0 : 50.0, "ms"},
  };
  bool ok = true;
  for (const Target& t : targets) {
    const bool pass = t.value < t.limit;
    ok = ok && pass;
    std::printf("%-14s %8.1f %s  (target < %.0f %s)  %s\n", t.what, t.value, t.unit, t.limit,
                t.unit, pass ? "PASS" : "FAIL");
  }
  return ok ? 0 : 1;
}
