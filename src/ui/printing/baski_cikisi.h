#pragma once
// Where a built sheet goes from the windows: the preview window or the printer. Tests replace
// these to see the sheets instead of showing or printing them.

#include <functional>

#include "printing/sheet.h"

class QPrinterInfo;
class QWidget;

struct BaskiCikisi {
  // Shows the sheet modally in the preview window ("Print Preview"); returns when it closes.
  std::function<void(const Sheet&, QWidget* sahip)> onizle;
  // Sends the sheet to the default printer without preview. False when it could not be printed
  // (the error has been shown).
  std::function<bool(const Sheet&)> yazdir;
};

// The outputs in use (the real preview and printer unless replaced).
BaskiCikisi& baski_cikisi();

// The real ones.
void sayfayi_onizle(const Sheet& s, QWidget* sahip);
bool sayfayi_yazdir(const Sheet& s);
// Prints on `yazici`; a failure, such as having no default printer, goes to the application's
// error handler, which shows it with its advice.
bool sayfayi_yaziciya_gonder(const Sheet& s, const QPrinterInfo& yazici);
