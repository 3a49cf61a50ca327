#pragma once
// The application object: no error escapes the event loop unreported. Abort stays silent, every
// other error reaches ApplicationEvents1Exception.

#include <QApplication>

class KartelonUygulamasi final : public QApplication {
 public:
  KartelonUygulamasi(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* alici, QEvent* olay) override;
};
