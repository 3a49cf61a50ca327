#pragma once
// The company selection: the list of companies; the chosen one becomes the active company and,
// after start-up, every table re-opens in its folder.

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

class Tsecim_F final : public QDialog {
 public:
  explicit Tsecim_F(QWidget* sahip = nullptr);

  QLabel* aktif_isyeri_etiketi;  // the active company's name
  QListWidget* liste;            // company names; each item holds its AUTO_ISYERINO
  QPushButton* tamam_dugmesi;
  QPushButton* iptal_dugmesi;

  // The company record form, shown modally when there is no company; tests may replace it.
  std::function<void(QWidget* sahip)> isyeri_formu;

  void FormShow();
  void TamamClick();
  // Fills the list from isyeri and positions it on the active company.
  void listeyi_doldur();

  void done(int r) override;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool kapanabilir();
  bool acildi_ = false;
};
