#include "program.h"

#include <QApplication>
#include <QMainWindow>

#include "store/surum.h"

int kartelon_gui(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(program_adi);
  QMainWindow window;
  window.setWindowTitle(program_adi + QLatin1Char(' ') + program_surumu);
  window.resize(640, 400);
  window.show();
  return QApplication::exec();
}
