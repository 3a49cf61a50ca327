// QR Code PNG files per second: the kit (zint's module matrix, our renderer and one-bit PNG
// writer) against zint --batch on the same data, with the same module size (3 pixels: zint
// --scale=1.5) and the same 4-module quiet zone (zint --quietzones).
// Target: at least zint's rate.
//
// Rates are given by wall-clock time and by CPU time (user + system, ours from this process,
// zint's from the finished child); the target is judged on CPU time, since the machine is shared.
//
//   matrix_bench [--count N]   (default 10000)
#include <sys/resource.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>

#include "barcode/matrix.h"
#include "barcode/renderer.h"
#include "barcode/symbol_file.h"

namespace {

QByteArray caption(int i) {
  return "https://kartelon.example/p/" + QByteArray::number(i).rightJustified(7, '0');
}

struct Cost {
  double wall = 0;
  double cpu = 0;
};

double cpuSeconds(int who) {
  rusage u{};
  getrusage(who, &u);
  auto s = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

constexpr int kModule = 3;

Cost ours(TFTBarcodeRenderer& r, int first, int count, const QString& dir) {
  barcode::SymbolPictureOptions options;  // 300 dpi; no margins: the quiet zone is the symbol's
  options.margins = std::array<int, 4>{0, 0, 0, 0};
  auto* qr = r.SymbologyAs<TFTMatrixSymbology>();
  const double cpu = cpuSeconds(RUSAGE_SELF);
  QElapsedTimer timer;
  timer.start();
  for (int i = first; i < first + count; ++i) {
    r.SetCaption(caption(i));
    // The symbol's height decides its module: 3 pixels for every row and quiet-zone module.
    options.barLength = kModule * (qr->Matrix().rows + 2 * qr->QuietZone());
    barcode::writeSymbolFile(r, QStringLiteral("%1/k%2.png").arg(dir).arg(i), options);
  }
  return {timer.nsecsElapsed() / 1e9, cpuSeconds(RUSAGE_SELF) - cpu};
}

Cost zint(int first, int count, const QString& dir) {
  QFile input(dir + QStringLiteral("/input.txt"));
  input.open(QIODevice::WriteOnly | QIODevice::Truncate);
  for (int i = first; i < first + count; ++i) input.write(caption(i) + '\n');
  input.close();
  QProcess p;
  const double cpu = cpuSeconds(RUSAGE_CHILDREN);
  QElapsedTimer timer;
  timer.start();
  p.start(QStringLiteral("zint"),
          {QStringLiteral("-b"), QStringLiteral("58"), QStringLiteral("--eci=26"),
           QStringLiteral("--batch"), QStringLiteral("--scale=1.5"), QStringLiteral("--quietzones"),
           QStringLiteral("-i"), input.fileName(), QStringLiteral("-o"),
           dir + QStringLiteral("/z%1_~~~~~~.png").arg(first)});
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

  QTextStream out(stdout);
  out << "matrix_bench: " << count << " QR Code PNG files, module " << kModule
      << " px, 4-module quiet zone\n";
  QTemporaryDir dir;
  TFTBarcodeRenderer renderer;
  renderer.SetSymbologyName(QStringLiteral("QR Code"));
  Cost k, z;
  // Alternating chunks, so that both see the same load on a shared machine.
  constexpr int kChunk = 500;
  for (int first = 0; first < count; first += kChunk) {
    const int n = std::min(kChunk, count - first);
    const Cost kc = ours(renderer, first, n, dir.path());
    const Cost zc = zint(first, n, dir.path());
    if (zc.wall < 0) {
      out << "  zint failed\n";
      return 1;
    }
    k.wall += kc.wall;
    k.cpu += kc.cpu;
    z.wall += zc.wall;
    z.cpu += zc.cpu;
  }
  const int kFiles = pngCount(dir.path(), QStringLiteral("k"));
  const int zFiles = pngCount(dir.path(), QStringLiteral("z"));
  if (kFiles != count || zFiles != count) {
    out << "  run failed (kit " << kFiles << " files, zint " << zFiles << " files)\n";
    return 1;
  }
  // Same picture size on both sides, or the comparison is void.
  const QImage ourFirst(dir.filePath(QStringLiteral("k0.png")));
  const QImage zintFirst(dir.filePath(QStringLiteral("z0_000001.png")));
  out << QStringLiteral("  picture: kit %1 x %2, zint %3 x %4\n")
             .arg(ourFirst.width())
             .arg(ourFirst.height())
             .arg(zintFirst.width())
             .arg(zintFirst.height());
  out << QStringLiteral(
             "  QR Code: kit %1/s wall, %2/s CPU | zint %3/s wall, %4/s CPU | ratio %5 wall, %6 "
             "CPU\n")
             .arg(count / k.wall, 0, 'f', 0)
             .arg(count / k.cpu, 0, 'f', 0)
             .arg(count / z.wall, 0, 'f', 0)
             .arg(count / z.cpu, 0, 'f', 0)
             .arg(z.wall / k.wall, 0, 'f', 2)
             .arg(z.cpu / k.cpu, 0, 'f', 2);
  const double ratio = z.cpu / k.cpu;
  out << QStringLiteral("  target: kit CPU rate >= zint's: %1 (%2)\n")
             .arg(ratio, 0, 'f', 2)
             .arg(ratio >= 1.0 ? QStringLiteral("met") : QStringLiteral("NOT MET"));
  return 0;
}
