#pragma once
// Trbc_toplu_F, the bulk update window of the barcode list: one line per text field 1-10 and one
// for the format; each line changes that field of every listed record. Its lines are captioned
// with the list's text criteria.

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Trbc_lst_F;

class Trbc_toplu_F final : public QDialog {
 public:
  explicit Trbc_toplu_F(Trbc_lst_F& liste);

  std::array<QLabel*, 10> Label_yazi;
  std::array<QLineEdit*, 10> Edit_yazi;
  std::array<QPushButton*, 10> Button_yazi;  // "Bu Alanı Toplu Güncelle.."
  QComboBox* ComboBox_format;

  // Text line n (1-10): asks, then sets the text of every listed record.
  void YaziGuncelleClick(int n);
  // A format was chosen from the list: asks, then every listed record takes it.
  void FormatSecildi();

 private:
  bool onaylandi(const QString& soru);
  Trbc_lst_F& liste_;
};
