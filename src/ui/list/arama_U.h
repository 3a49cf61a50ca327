#pragma once
// The search dialogs. Tbar_arama_F finds a barcode record by typing: it moves bar_bilgi_arama to
// the record whose number equals the typed text, can filter the grid to the records holding the
// text, and sets aramada_secildi when the user confirms; the caller then moves its own cursor.
// Tdzyn_ara_F does the same for the designs over bar_dzyn2 and sets dizayn_secildi.

#include <QDialog>

#include "store/form_arayuzleri.h"

class DatasetGrid;
class DatasetModel;
class QLabel;
class QLineEdit;
class QPushButton;
class TData;

class Tbar_arama_F final : public QDialog, public AramaFormu {
 public:
  explicit Tbar_arama_F(TData& data, QWidget* sahip = nullptr);
  ~Tbar_arama_F() override;

  // The window registry's opener.
  static void ac(QWidget* sahip);

  QLabel* Panel_baslik;       // "Barkod Etiket Arama Formu"
  QLineEdit* Edit_ara;        // "  Aranacak Kelime veya Barkod"
  QPushButton* Button_filtre; // "Aramayı Filtrele"
  QPushButton* Button_tamam;  // "TAMAM"
  QPushButton* Button_iptal;  // "&İPTAL"
  DatasetGrid* DBGrid1;
  DatasetModel* model;

  QString arama_metni() const override;
  void EditKeyUp();  // after every key release in the search box
  void FiltreleClick();
  void TamamClick();
  void IptalClick();

 protected:
  void done(int r) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void kapanis();
  TData& data_;
  bool kapandi_ = false;
};

class Tdzyn_ara_F final : public QDialog {
 public:
  explicit Tdzyn_ara_F(TData& data, QWidget* sahip = nullptr);

  static void ac(QWidget* sahip);

  QLabel* Panel_baslik;  // "Dizayn Arama"
  QLineEdit* Edit_ara;   // "Aranacak Dizayn Adı :"
  QPushButton* Button_tamam;  // "&TAMAM"
  QPushButton* Button_iptal;  // "İ&PTAL"
  DatasetGrid* DBGrid1;
  DatasetModel* model;

  void EditKeyUp();
  void TamamClick();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  TData& data_;
};
