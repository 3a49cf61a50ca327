#pragma once
// Tkactan_kaca_F: where on the sheet a print run starts and ends, with which design, and whether
// labels get a frame. "TAMAM" previews one sheet or hands over to serial printing.

#include <QDialog>
#include <optional>

#include "printing/baski_calismasi.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TData;

class Tkactan_kaca_F : public QDialog {
 public:
  // A card run (every label shows the current record) or a list run over the listed records.
  enum class Calisma { Kart, Liste };
  Tkactan_kaca_F(TData& data, Calisma calisma, QWidget* parent = nullptr);
  ~Tkactan_kaca_F() override;

  // Controls, for the tests.
  QComboBox* ComboBox_dizayn() const { return dizayn_; }
  QLineEdit* Edit_baslangic() const { return bas_; }
  QLineEdit* Edit_bitis() const { return bit_; }
  QLabel* Label_toplam() const { return toplam_; }
  QCheckBox* CheckBox_cizgi() const { return cizgi_; }
  QFrame* Frame_konumlar() const { return konumlar_; }
  QPushButton* Button_tamam() const { return tamam_; }
  QPushButton* Button_iptal() const { return iptal_; }

  // "TAMAM".
  void tamamClick();

 private:
  void dizayn_listesini_doldur();
  void dizayn_secildi(const QString& ad);
  void baslangic_degisti();
  void bitis_yaziliyor();
  void bitis_degisti();
  void kutulari_guncelle();  // mirrors the selection rules into the boxes

  TData& data_;
  Calisma calisma_;
  BaslangicSecimi secim_;
  bool guncelleniyor_ = false;

  QComboBox* dizayn_;
  QLineEdit* bas_;
  QLineEdit* bit_;
  QLabel* toplam_;
  QCheckBox* cizgi_;
  QFrame* konumlar_;
  QPushButton* tamam_;
  QPushButton* iptal_;
};
