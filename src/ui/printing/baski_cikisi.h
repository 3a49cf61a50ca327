#pragma once
// Where a built sheet goes from the windows: the preview window or the printer. Tests replace
// these to see the sheets instead of showing or printing them.

#include <functional>
#include <memory>

#include "printing/sheet.h"

class QPrinter;
class QPrinterInfo;
class QWidget;

// How the preview of one sheet ended.
struct OnizlemeSonucu {
  bool yazdirildi = false;  // its print button sent the sheet to a printer
  bool durduruldu = false;  // "Durdur": the run ends after this sheet
};

struct BaskiCikisi {
  // Shows the sheet modally in the preview window ("Print Preview"); returns when it closes.
  std::function<void(const Sheet&, QWidget* sahip)> onizle;
  // One sheet of a serial run in the preview window, which also offers "Durdur".
  std::function<OnizlemeSonucu(const Sheet&, QWidget* sahip)> seri_onizle;
  // Sends the sheet to the default printer without preview. False when it could not be printed
  // (the error has been shown).
  std::function<bool(const Sheet&)> yazdir;
  // The printer the preview's print button and printing without preview start from: the
  // system's default printer (tests give one that writes a PDF file).
  std::function<std::unique_ptr<QPrinter>()> yazici;
};

// The outputs in use (the real preview and printer unless replaced).
BaskiCikisi& baski_cikisi();

// The real ones.
void sayfayi_onizle(const Sheet& s, QWidget* sahip);
OnizlemeSonucu seri_sayfasini_onizle(const Sheet& s, QWidget* sahip);
bool sayfayi_yazdir(const Sheet& s);
std::unique_ptr<QPrinter> varsayilan_yazici();
// Prints on `yazici`; a failure, such as having no default printer, goes to the application's
// error handler, which shows it with its advice.
bool sayfayi_yaziciya_gonder(const Sheet& s, const QPrinterInfo& yazici);
bool sayfayi_yaziciya_gonder(const Sheet& s, QPrinter& yazici);
