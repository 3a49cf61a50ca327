#pragma once
// Tsimge_sec_F, the symbol picker: the files of the symbol folder; "&TAMAM" stores the chosen
// file's name in the slot's symbol field (36, 37: the design's detail record; 40: the barcode
// record) and hands the picture to the graphic dialog's preview.

#include <QDialog>
#include <QImage>
#include <functional>

class QListWidget;
class QPushButton;
class TData;

class Tsimge_sec_F final : public QDialog {
 public:
  Tsimge_sec_F(TData& data, int tag, const QString& klasor, QWidget* parent = nullptr);

  QListWidget* ListBox_simge;  // the files of the folder
  QPushButton* Button_tamam;   // "&TAMAM"
  QPushButton* Button_iptal;   // "İ&PTAL"

  // Where the chosen symbol's picture goes (the graphic dialog's preview).
  std::function<void(const QImage&)> resim_secildi;

  void TamamClick();

 private:
  TData& data_;
  int tag_;
  QString klasor_;
};
