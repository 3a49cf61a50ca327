#pragma once
// Tyazicim_F: which kind of printer a new design is for. Its answer is yazici_tipi: "BP-1X1"
// (barcode printer), "A4-3X8" (A4 sheets) or empty when the window is closed without one.

#include <QDialog>

class QLabel;
class QToolButton;

class Tyazicim_F final : public QDialog {
 public:
  explicit Tyazicim_F(QWidget* parent = nullptr);

  QLabel* Label_baslik;               // message 2001
  QToolButton* Button_barkod_yazici;  // message 2002 "BARKOD YAZICI"
  QToolButton* Button_a4_yazici;      // message 2003 "A4 YAZICI"
};

// Shows the question modally over `sahip` and returns yazici_tipi.
QString yazici_tipini_sor(QWidget* sahip);
