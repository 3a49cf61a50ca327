#pragma once
// The password settings: whether the password locks the menus, the password and its
// repetition, and the recovery question with its answer, edited in the general settings record.
// The check box and the question are bound controls. The password and answer boxes never show
// what is stored (only hashes are): typed text goes into the record, and a box emptied again
// puts the stored value back.

#include <QDialog>
#include <vector>

#include "store/dataset.h"
#include "store/form_arayuzleri.h"

class BoundCheckBox;
class BoundLineEdit;
class DataSource;
class QLineEdit;
class QPushButton;

class Ts_ayar_F final : public QDialog, public SifreAyarFormu {
 public:
  explicit Ts_ayar_F(QWidget* sahip = nullptr);
  ~Ts_ayar_F() override;

  BoundCheckBox* ACILISTA_SIFRELEMEAKTIF;  // "Şifreleme Sistemi Aktif"
  QLineEdit* PWD;                          // "Yönetici Şifresi :"
  QLineEdit* PWDTEKRAR;                    // "Şifre Tekrar :"
  BoundLineEdit* PWDSORU;                  // "Sorulmasını İstediğiniz Soru :"
  QLineEdit* PWDCEVAP;                     // "Cevap :"
  QPushButton* kaydet_dugmesi;             // "Kaydet (F2)"
  QPushButton* iptal_dugmesi;              // "İptal Et " (F3)
  QPushButton* cikis_dugmesi;              // " ÇIKIŞ " (Esc)

  void FormShow();
  void KaydetClick();
  void IptalClick();
  // Fills the secret boxes from the current record: empty for a stored hash, with a hint that a
  // value is kept.
  void gizlileri_doldur();

  void alana_git(const QString& field) override;
  void done(int r) override;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Dataset& g_ayar() const;
  // A secret box: typed text goes to the field; emptied again, the stored value returns.
  void gizli_bagla(QLineEdit* kutu, const QString& alan);
  bool kaydet();  // false when a check refused
  bool kapanabilir();
  void temizle();

  struct Gizli {
    QLineEdit* kutu;
    QString alan;
    QString kayitli;  // the stored value (a hash, or empty), restored when the box is emptied
  };
  std::vector<Gizli> gizliler_;
  DataSource* kaynak_ = nullptr;  // g_ayar_S
  Dataset::Subscription izleme_;
  bool acildi_ = false;
  bool temizlendi_ = false;
};
