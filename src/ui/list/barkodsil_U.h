#pragma once
// Tbarkodsil_F, the bulk delete window of the barcode list: delete the selected listed records, or
// every listed record, after the questions; no per-record question.

#include <QDialog>

class QPushButton;
class Trbc_lst_F;

class Tbarkodsil_F final : public QDialog {
 public:
  explicit Tbarkodsil_F(Trbc_lst_F& liste);

  QPushButton* Button_secilenler;  // "SADECE SEÇİLEN KAYITLARI SİL"
  QPushButton* Button_tumu;        // "GÖRÜNTÜLENEN TÜM KAYITLARI SİL"

  void SecilenleriSilClick();
  void TumunuSilClick();

 private:
  // Deletes with the progress bar; false (after reporting how many went) when it failed.
  bool sil(int kosul, int& silinen);
  Trbc_lst_F& liste_;
};
