#pragma once
// The password prompt: the administrator's password opens the session or the password
// settings. A forgotten password is replaced through the recovery question.

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The only user the prompt knows.
inline const QString yonetici = QStringLiteral("Yönetici");

class Tsifre_F final : public QDialog {
 public:
  explicit Tsifre_F(QWidget* sahip = nullptr);

  QComboBox* ComboBox1;  // "Kullanıcı Adı "
  QLineEdit* Edit1;      // "Parola  ", shown as "*"
  QPushButton* tamam_dugmesi;
  QPushButton* iptal_dugmesi;
  QPushButton* kurtarma_dugmesi;  // "Yöneticiyim..Şifremi Unuttum.."

  // The user box shows "Yönetici" and cannot be changed (user control, password settings).
  void kullaniciyi_sabitle();

  // The recovery dialog with the stored question, modal; tests may replace it.
  std::function<void(QWidget* sahip)> kurtarma_penceresi;

  void FormShow();
  void TamamClick();
  void KurtarmaClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void kurtarma_dugmesini_ayarla();
  bool acildi_ = false;
};
