#pragma once
// The language choice: eight flags; a click loads that language's messages and remembers it for
// the next start. The dialog stays open until the user closes it.

#include <QDialog>
#include <functional>

class QPushButton;

class TLang_Sec_F final : public QDialog {
 public:
  explicit TLang_Sec_F(QWidget* sahip = nullptr);

  // In the order of the two rows: TUR ENG ESP DEU / FRA ITA ARB PC.
  QPushButton* Lang_Img_TUR;
  QPushButton* Lang_Img_ENG;
  QPushButton* Lang_Img_ESP;
  QPushButton* Lang_Img_DEU;
  QPushButton* Lang_Img_FRA;
  QPushButton* Lang_Img_ITA;
  QPushButton* Lang_Img_ARB;
  QPushButton* Lang_Img_PC;

  // Told the code after every click (the main window's language button shows its flag).
  std::function<void(const QString& kod)> dil_secildi;

  void DilClick(const QString& kod);

 protected:
  void showEvent(QShowEvent* e) override;
};
