#pragma once
// Tbar_sys_F, the extra settings of the label card (" Ek Ayarlar"): the default symbology and
// number of new barcode records (general settings), and the date and time object of the design
// with the way to its text settings.

#include <QDialog>

class BoundCheckBox;
class BoundComboBox;
class BoundLineEdit;
class DataSource;
class QPushButton;
class QToolButton;
class TData;

class Tbar_sys_F final : public QDialog {
 public:
  explicit Tbar_sys_F(TData& data, QWidget* parent = nullptr);

  BoundComboBox* DBComboBox_format;    // "FORMATI:" DEFAULT_BAR_FORMAT of g_ayar
  BoundLineEdit* DBEdit_numara;        // "BARKOD NO:" DEFAULT_BAR_NO of g_ayar
  BoundCheckBox* DBCheckBox_tarih;     // "Tarih Ekle" Yazi_Ekle_21 of the design
  BoundCheckBox* DBCheckBox_saat;      // "Saat Ekle" Yazi_Ekle_22 of the design
  QToolButton* Button_tarih_ayarlari;  // the date and time's text settings (slot 21)
  QPushButton* Button_cikis;           // "Çıkış" (Esc)

  void FormShow();
  // A click on "Tarih Ekle" or "Saat Ekle": the field is stored by the box; the card's object
  // rows follow.
  void TarihSaatClick();
  void TarihAyarlariClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  TData& data_;
  DataSource* g_ayar_S;
  DataSource* bar_dzyn_S;
  bool acildi_ = false;
};
