// Symbols per second written as PNG files: the kit against zint --batch on the same data, at the
// same module size (3 pixels: our 300 dpi with X = 10 mils, zint --scale=1.5) and bar length
// (150 pixels: half an inch here, zint --height=50 modules), both with 10-module quiet zones.
// Target: at least twice zint's rate.
//
// Rates are given by wall-clock time and by CPU time (user + system, ours from this process,
// zint's from the finished child). The target is judged on CPU time: the machine is shared, and
// wall-clock time there mostly measures the neighbours.
//
//   barcode_bench [--count N] [--kit-only]   (N symbols of each symbology, default 10000)
#include <sys/resource.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

#include "barcode/renderer.h"
#include "barcode/symbol_file.h"

namespace {

struct Series {
  const char* symbology;  // our name
  int zintType;           // 60 = Code 128 subset B (ours never leaves Code B either), 13 = EAN
  QByteArray (*caption)(int i);
};

QByteArray code128Caption(int i) {
  return "KRT-" + QByteArray::number(i).rightJustified(7, '0');
}
QByteArray ean13Caption(int i) {
  return "869" + QByteArray::number(i).rightJustified(9, '0');
}

const Series kSeries[] = {{"Code 128", 60, &code128Caption}, {"EAN 13", 13, &ean13Caption}};

struct Cost {
  double wall = 0;  // seconds
  double cpu = 0;   // seconds of user + system time
};

double cpuSeconds(int who) {
  rusage u{};
  getrusage(who, &u);
  auto s = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

Cost ours(TFTBarcodeRenderer& renderer, const Series& s, int first, int count, const QString& dir) {
  barcode::SymbolPictureOptions options;  // 300 dpi, half an inch, 10-module quiet zones
  const double cpu = cpuSeconds(RUSAGE_SELF);
  QElapsedTimer timer;
  timer.start();
  for (int i = first; i < first + count; ++i) {
    renderer.SetCaption(s.caption(i));
    barcode::writeSymbolFile(renderer, QStringLiteral("%1/k%2.png").arg(dir).arg(i), options);
  }
  return {timer.nsecsElapsed() / 1e9, cpuSeconds(RUSAGE_SELF) - cpu};
}

// Returns a negative wall time when zint fails.
Cost zint(const Series& s, int first, int count, const QString& dir) {
  QFile input(dir + QStringLiteral("/input.txt"));
  input.open(QIODevice::WriteOnly | QIODevice::Truncate);
  for (int i = first; i < first + count; ++i) input.write(s.caption(i) + '\n');
  input.close();
  QProcess p;
  const double cpu = cpuSeconds(RUSAGE_CHILDREN);
  QElapsedTimer timer;
  timer.start();
  p.start(QStringLiteral("zint"),
          {QStringLiteral("-b"), QString::number(s.zintType), QStringLiteral("--batch"),
           QStringLiteral("--scale=1.5"), QStringLiteral("--height=50"),
           QStringLiteral("--quietzones"), QStringLiteral("-i"), input.fileName(),
           QStringLiteral("-o"), dir + QStringLiteral("/z%1_~~~~~~.png").arg(first)});
  p.waitForFinished(-1);
  const Cost cost{timer.nsecsElapsed() / 1e9, cpuSeconds(RUSAGE_CHILDREN) - cpu};
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {-1, -1};
  return cost;
}

int pngCount(const QString& dir, const QString& prefix) {
  return int(QDir(dir).entryList({prefix + QStringLiteral("*.png")}, QDir::Files).size());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  int count = 10000;
  const QStringList args = app.arguments();
  const int at = int(args.indexOf(QStringLiteral("--count")));
  if (at >= 0 && at + 1 < args.size()) count = args[at + 1].toInt();
  const bool kitOnly = args.contains(QStringLiteral("--kit-only"));  // for profiling

  QTextStream out(stdout);
  out << "barcode_bench: " << count << " PNG files per symbology, module 3 px, bars 150 px\n";
  Cost kitTotal, zintTotal;
  auto line = [&](const QString& what, int n, const Cost& k, const Cost& z) {
    out << QStringLiteral(
               "  %1 kit %2/s wall, %3/s CPU | zint %4/s wall, %5/s CPU | ratio %6 "
               "wall, %7 CPU\n")
               .arg(what.leftJustified(9))
               .arg(n / k.wall, 0, 'f', 0)
               .arg(n / k.cpu, 0, 'f', 0)
               .arg(n / z.wall, 0, 'f', 0)
               .arg(n / z.cpu, 0, 'f', 0)
               .arg(z.wall / k.wall, 0, 'f', 2)
               .arg(z.cpu / k.cpu, 0, 'f', 2);
  };
  // The two run in alternating chunks, so that both see the same load on a shared machine.
  constexpr int kChunk = 500;
  for (const Series& s : kSeries) {
    QTemporaryDir dir;
    TFTBarcodeRenderer renderer;
    renderer.SetSymbologyName(QString::fromLatin1(s.symbology));
    Cost k, z;
    for (int first = 0; first < count; first += kChunk) {
      const int n = std::min(kChunk, count - first);
      const Cost kc = ours(renderer, s, first, n, dir.path());
      k.wall += kc.wall;
      k.cpu += kc.cpu;
      if (kitOnly) continue;
      const Cost zc = zint(s, first, n, dir.path());
      if (zc.wall < 0) {
        out << "  " << s.symbology << ": zint failed\n";
        return 1;
      }
      z.wall += zc.wall;
      z.cpu += zc.cpu;
    }
    if (kitOnly) {
      out << QStringLiteral("  %1 kit %2/s wall, %3/s CPU\n")
                 .arg(QString::fromLatin1(s.symbology).leftJustified(9))
                 .arg(count / k.wall, 0, 'f', 0)
                 .arg(count / k.cpu, 0, 'f', 0);
      continue;
    }
    const int kFiles = pngCount(dir.path(), QStringLiteral("k"));
    const int zFiles = pngCount(dir.path(), QStringLiteral("z"));
    if (kFiles != count || zFiles != count) {
      out << "  " << s.symbology << ": run failed (kit " << kFiles << " files, zint " << zFiles
          << " files)\n";
      return 1;
    }
    kitTotal.wall += k.wall;
    kitTotal.cpu += k.cpu;
    zintTotal.wall += z.wall;
    zintTotal.cpu += z.cpu;
    line(QString::fromLatin1(s.symbology) + QLatin1Char(':'), count, k, z);
  }
  if (kitOnly) return 0;
  line(QStringLiteral("all:"), 2 * count, kitTotal, zintTotal);
  const double ratio = zintTotal.cpu / kitTotal.cpu;
  out << QStringLiteral("  target: kit CPU rate >= 2.00 x zint's: %1 (%2)\n")
             .arg(ratio, 0, 'f', 2)
             .arg(ratio >= 2.0 ? QStringLiteral("met") : QStringLiteral("NOT MET"));
  return 0;
}
