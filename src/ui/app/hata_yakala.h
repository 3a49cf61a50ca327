#pragma once
// The application-wide error handler: every error that no window handles itself ends here. It
// shows the error, then the advice this program has for the errors its users meet most.

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <vector>

#include "store/prompter.h"

// The title of the standard error box (the application title).
inline const QString uygulama_basligi = QStringLiteral("ZENTORIKA KARTELON");

// What the handler may do beyond showing messages. The main window installs the real ones.
struct HataOrtami {
  QString program_dizini;
  std::function<void()> ana_pencereyi_kapat;
  // Closes bar_dzyn and bar_dzyn2 and runs the upgrade step (407 or 408).
  std::function<void(int adim)> yukselt;
  // Opens a file with the desktop's handler; false when that failed.
  std::function<bool(const QString& dosya)> dosyayi_ac;
};
HataOrtami& hata_ortami();

// One row of the handler's table: the first row whose test matches the message applies.
struct HataSatiri {
  // Esit and Icerir compare with `metinler`; Yukseltme asks the upgrade module whether the
  // message calls for one of its steps.
  enum class Test { Esit, Icerir, Yukseltme };
  enum class Eylem { Mesaj, AgTavsiyesi, Yukselt };
  Test test;
  QStringList metinler;  // any of them matches, without regard to case
  Eylem eylem;
  int mesaj_no = 0;  // for Eylem::Mesaj
  QString baslik;
  PromptIcon simge = PromptIcon::None;
  bool programi_kapat = false;
};
const std::vector<HataSatiri>& hata_satirlari();
// The row for a message, nullptr when none matches.
const HataSatiri* hata_satiri(const QString& mesaj);

// The handler: the standard error box with `mesaj`, then the matching row's action.
void ApplicationEvents1Exception(const QString& mesaj, const QString& sinif);

// The class name shown for an error (troubleshooting window).
QString hata_sinifi(const std::exception& e);

// Runs `olay`; Abort is swallowed silently and every other error goes to the handler. Returns
// the result of `olay`, or false when it failed.
bool hatalari_yakala(const std::function<bool()>& olay);

// The advice file of the network start failure and its lines.
QString ag_tavsiye_dosyasi(const QString& program_dizini);
QStringList ag_tavsiye_satirlari();
