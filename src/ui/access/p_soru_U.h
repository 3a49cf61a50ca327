#pragma once
// The recovery question: the right answer to the stored question lets the administrator set a
// new password. The old one is never shown: only its hash is stored.

#include <QDialog>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class Tp_soru_F final : public QDialog {
 public:
  explicit Tp_soru_F(QWidget* sahip = nullptr);

  QLineEdit* soru_kutusu;   // "Soru :", read-only
  QLineEdit* cevap_kutusu;  // "Cevap :", typed letters become lower case
  // Shown after a right answer.
  QLabel* dogru_cevap_etiketi;
  QLineEdit* yeni_sifre_kutusu;  // "Yeni Şifre :"
  QLineEdit* tekrar_kutusu;      // "Şifre Tekrar :"
  QPushButton* tamam_dugmesi;
  QPushButton* iptal_dugmesi;

  void soruyu_goster(const QString& soru);
  // Whether the answer was right and the new password may be typed.
  bool cevap_onaylandi() const { return cevap_onaylandi_; }
  bool yeni_sifre_gorunur() const;

  void FormShow();
  void TamamClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void yeni_sifre_bolumunu_goster(bool goster);
  void cevabi_denetle();
  void yeni_sifreyi_kaydet();
  QFormLayout* yeni_sifre_satirlari_ = nullptr;
  bool acildi_ = false;
  bool cevap_onaylandi_ = false;
};
