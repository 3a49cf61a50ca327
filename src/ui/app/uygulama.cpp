/*
 * Sends every event delivery through hatalari_yakala, so errors thrown by handlers are caught
 * there.
 */
#include "uygulama.h"

#include "hata_yakala.h"

bool KartelonUygulamasi::notify(QObject* alici, QEvent* olay) {
  return hatalari_yakala([&] { return QApplication::notify(alici, olay); });
}
