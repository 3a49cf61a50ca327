#pragma once
// Tseri_baski_F: the labels of a run do not fit on one sheet; sends sheet after sheet with a
// preview each, straight to the printer, or one sheet every few seconds.

#include <QDialog>
#include <memory>

#include "printing/baski_calismasi.h"

class QLabel;
class QPushButton;
class QSpinBox;
class TData;

class Tseri_baski_F : public QDialog {
 public:
  // `zamanlayici` drives timed printing (a QTimer unless a test gives its own).
  Tseri_baski_F(TData& data, bool cerceve, QWidget* parent = nullptr,
                std::unique_ptr<Zamanlayici> zamanlayici = nullptr);
  ~Tseri_baski_F() override;

  QLabel* Label_deger(int i) const { return degerler_[i]; }  // 0..4: the five figures
  QPushButton* Button_onizleme() const { return onizleme_; }
  QPushButton* Button_hemen() const { return hemen_; }
  QPushButton* Button_kontrollu() const { return kontrollu_; }
  QPushButton* Button_iptal() const { return iptal_; }
  QSpinBox* SpinEdit_saniye() const { return saniye_; }

  void onizlemeliClick();
  void hemenClick();
  void kontrolluClick();
  void iptalClick();

 private:
  // Every run of the dialog starts from the first listed record.
  void basa_don();
  // Builds sheet j (its bounds are set) and previews or prints it. Errors of a previewed sheet are
  // explained or dropped and the run goes on; a sheet that cannot be printed ends the run (false).
  bool sayfa(int j, bool onizleme);

  TData& data_;
  bool cerceve_;
  std::unique_ptr<Zamanlayici> zamanlayici_;
  std::unique_ptr<ZamanliBaski> zamanli_;
  int yazdirilan_ = 0;  // sheets of a previewed run sent to a printer from their preview
  QLabel* degerler_[5];
  QPushButton* onizleme_;
  QPushButton* hemen_;
  QPushButton* kontrollu_;
  QPushButton* iptal_;
  QSpinBox* saniye_;
};
