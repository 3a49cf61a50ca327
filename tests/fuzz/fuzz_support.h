// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every fuzz target shares: a Qt application on the offscreen platform (fonts and painters
// need one), made once when libFuzzer starts.
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

inline void startQt() {
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
}

#define KARTELON_FUZZ_QT                               \
  extern "C" int LLVMFuzzerInitialize(int*, char***) { \
    startQt();                                         \
    return 0;                                          \
  }
