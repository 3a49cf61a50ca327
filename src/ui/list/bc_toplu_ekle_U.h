#pragma once
// Tbc_toplu_ekle_F, the series window: a run of numbered barcode records (prefix, a running number
// padded with zeros, suffix), each with the same format, texts, print count and group. Opened from
// the barcode list, whose text captions it shows and whose progress bar it drives. A long series
// can be stopped; what was saved stays.

#include <QDialog>
#include <array>

#include "store/seri_numara.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class Trbc_lst_F;

class Tbc_toplu_ekle_F final : public QDialog {
 public:
  explicit Tbc_toplu_ekle_F(Trbc_lst_F& liste);
  ~Tbc_toplu_ekle_F() override;

  QLineEdit* Edit_onek;       // "Kodun Başına Ekle"
  QLineEdit* Edit_baslangic;  // "Verilmeye Hazır Numara"
  QComboBox* ComboBox_basamak;  // "Belirtilen Basamağa Tamamla"
  QLineEdit* Edit_sonek;      // "Kodun Sonuna Ekle"
  QSpinBox* SpinEdit_artis;   // "Artış"
  QSpinBox* SpinEdit_adet;    // "Etiket Sayısı"
  QComboBox* ComboBox_format; // "Barkod Formatı :"
  std::array<QLabel*, 10> Label_yazi;
  std::array<QLineEdit*, 10> Edit_yazi;
  QSpinBox* SpinEdit_baski_adedi;  // "Baskı Adedi : "
  QLineEdit* Edit_grup;            // "Toplu İşlem Grubu : "
  QLineEdit* Edit_ilk;             // "1. Barkod No : "
  QLineEdit* Edit_ikinci;          // "2. Barkod No : "
  QLineEdit* Edit_son;             // "Son Barkod No : "
  QPushButton* Button_olustur;     // "SERİ BARKOD OLUŞTUR"
  QPushButton* Button_iptal;       // "İPTAL"; stops a series that is running

  // The settings as the boxes hold them; DatabaseError for a start or digits box that holds no
  // number.
  SeriAyarlari ayarlar() const;
  void onizle();  // the three previews and the group box
  void OlusturClick();
  void IptalClick();
  bool calisiyor() const { return calisiyor_; }

 protected:
  void reject() override;

 private:
  void hatirla();
  Trbc_lst_F& liste_;
  bool calisiyor_ = false;
  bool dur_ = false;
};
