// Without arguments the windowed program starts; with arguments a command-line verb runs headless.
#include <unistd.h>

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include "cli/cli.h"
#include "store/surum.h"
#include "ui/app/program.h"
#include "ui/app/ayar_kimligi.h"

int main(int argc, char** argv) {
  // "--root DIR" alone chooses the program folder of the windowed program.
  const bool pencereli = argc <= 1 || (argc == 3 && QByteArray(argv[1]) == "--root");
  if (pencereli) return kartelon_gui(argc, argv);

  // Verbs draw text and barcodes, which needs a GUI application but no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Without a session (cron, ssh, CI) Qt would warn about the missing runtime folder on every
  // run; give it the private folder it would fall back to anyway.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QString runtime = QDir::tempPath() + QStringLiteral("/runtime-%1").arg(getuid());
    if (QDir().mkpath(runtime) &&
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
      qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
  }
  QGuiApplication app(argc, argv);
  // The windowed program's names, so both read the same user settings (printer calibrations).
  ayar_kimligini_ata();
  QStringList args = QCoreApplication::arguments();
  args.removeFirst();
  return run_cli(args);
}
