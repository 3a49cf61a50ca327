#pragma once
// Tyazici_ayar_F, the printer settings ("&Yazıcı Ayarları"): printer calibration. The user prints
// the calibration page, measures where its crosshairs landed and enters, per printer, how far
// to move the sheet and how much to stretch it; every sheet printed on that printer then follows.

#include <QDialog>
#include <QStringList>
#include <functional>

#include "printing/yazici_kalibrasyonu.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

class Tyazici_ayar_F final : public QDialog {
 public:
  // `yazicilar`: the printers to offer (the system's printers by default); another name may be
  // typed.
  explicit Tyazici_ayar_F(QWidget* sahip = nullptr);
  Tyazici_ayar_F(const QStringList& yazicilar, QWidget* sahip);

  QComboBox* ComboBox_yazici;
  QDoubleSpinBox* Spin_yatay_mm;     // "Yatay Kaydırma :"
  QDoubleSpinBox* Spin_dikey_mm;     // "Dikey Kaydırma :"
  QDoubleSpinBox* Spin_yatay_olcek;  // "Yatay Ölçek :", percent
  QDoubleSpinBox* Spin_dikey_olcek;  // "Dikey Ölçek :", percent
  QCheckBox* CheckBox_kalibreli;     // print the page with the values shown, to check them
  QPushButton* Button_sayfa_yazdir;  // "Kalibrasyon Sayfası Yazdır"
  QPushButton* Button_kaydet;        // "Kaydet"
  QPushButton* Button_sifirla;       // "Sıfırla"
  QPushButton* Button_kapat;         // "Kapat"
  QLabel* Label_durum;

  // Prints the calibration page on a printer, corrected by the calibration when given; returns
  // an error text. The system's printer by default; tests replace it.
  std::function<QString(const QString& yazici, const YaziciKalibrasyonu* k)> sayfa_yazdir;

  // The values shown.
  YaziciKalibrasyonu gosterilen() const;

  void YaziciClick();  // another printer chosen: its stored values
  void SayfaYazdirClick();
  void KaydetClick();
  void SifirlaClick();

 private:
  void goster(const YaziciKalibrasyonu& k);
};

// Registers the window as Pencere::yazici_ayar.
void yazici_penceresini_kaydet();
