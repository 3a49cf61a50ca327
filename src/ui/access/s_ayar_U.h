#pragma once
// The password settings: whether the password locks the menus, the password and its
// repetition, and the recovery question with its answer, edited in the general settings record.
// The password and answer boxes never show what is stored (only hashes are); a box left empty
// keeps the stored value.

#include <QDialog>
#include <vector>

#include "store/dataset.h"
#include "store/form_arayuzleri.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

class Ts_ayar_F final : public QDialog, public SifreAyarFormu {
 public:
  explicit Ts_ayar_F(QWidget* sahip = nullptr);
  ~Ts_ayar_F() override;

  QCheckBox* ACILISTA_SIFRELEMEAKTIF;  // "Şifreleme Sistemi Aktif"
  QLineEdit* PWD;                      // "Yönetici Şifresi :"
  QLineEdit* PWDTEKRAR;                // "Şifre Tekrar :"
  QLineEdit* PWDSORU;                  // "Sorulmasını İstediğiniz Soru :"
  QLineEdit* PWDCEVAP;                 // "Cevap :"
  QPushButton* kaydet_dugmesi;         // "Kaydet (F2)"
  QPushButton* iptal_dugmesi;          // "İptal Et " (F3)
  QPushButton* cikis_dugmesi;          // " ÇIKIŞ " (Esc)

  void FormShow();
  void KaydetClick();
  void IptalClick();
  // Fills the controls from the current record (the secret boxes empty).
  void kayittan_doldur();

  void alana_git(const QString& field) override;
  void done(int r) override;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Dataset& g_ayar() const;
  void duzenlemeye_al();
  void yaz(const QString& alan, const QString& deger);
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
  Dataset::Subscription izleme_;
  bool dolduruluyor_ = false;
  bool yaziliyor_ = false;
  bool acildi_ = false;
  bool temizlendi_ = false;
};
