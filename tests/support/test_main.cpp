// Tests run with a real QApplication on the offscreen platform, so widgets, fonts and painters
// behave as in the program without a display.
#include <gtest/gtest.h>

#include <QApplication>

#include "child_mode.h"
#include "store/sifre_ozeti.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Password hashes at libsodium's smallest limits keep the suite fast; the program never sets
  // these.
  ozet_sinirlarini_ayarla(en_ucuz_ozet_sinirlari());
  if (const auto code = runChildModeFromArguments(argc, argv)) return *code;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
