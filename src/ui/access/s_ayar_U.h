#pragma once
// The password settings: whether the password locks the menus, the password and its
// repetition, and the recovery question with its answer, edited in the general settings record.
// Every control is a bound control of the record. The password and answer boxes are secret
// boxes: what is stored (only hashes are) is never shown, typed text goes into the record, and a
// box emptied again puts the stored value back.

#include <QDialog>

#include "store/dataset.h"
#include "store/form_arayuzleri.h"

class BoundCheckBox;
class BoundLineEdit;
class DataSource;
class QPushButton;

class Ts_ayar_F final : public QDialog, public SifreAyarFormu {
 public:
  explicit Ts_ayar_F(QWidget* sahip = nullptr);
  ~Ts_ayar_F() override;

  BoundCheckBox* ACILISTA_SIFRELEMEAKTIF;  // "Şifreleme Sistemi Aktif"
  BoundLineEdit* PWD;                      // "Yönetici Şifresi :"
  BoundLineEdit* PWDTEKRAR;                // "Şifre Tekrar :"
  BoundLineEdit* PWDSORU;                  // "Sorulmasını İstediğiniz Soru :"
  BoundLineEdit* PWDCEVAP;                 // "Cevap :"
  QPushButton* kaydet_dugmesi;             // "Kaydet (F2)"
  QPushButton* iptal_dugmesi;              // "İptal Et " (F3)
  QPushButton* cikis_dugmesi;              // " ÇIKIŞ " (Esc)

  void FormShow();
  void KaydetClick();
  void IptalClick();

  void alana_git(const QString& field) override;
  void done(int r) override;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Dataset& g_ayar() const;
  // A secret box bound to `alan`.
  BoundLineEdit* gizli_alan(QWidget* sahip, const char* alan);
  bool kaydet();  // false when a check refused
  bool kapanabilir();
  void temizle();

  DataSource* kaynak_ = nullptr;  // g_ayar_S
  bool acildi_ = false;
  bool temizlendi_ = false;
};
