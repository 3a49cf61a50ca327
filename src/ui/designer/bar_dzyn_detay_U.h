#pragma once
// Tbar_dzyn_detay_F, the text object dialog: position, overflow rule, alignment, maximum width,
// font and the definition prefix of one text of the label. Its tag is the slot: 1-10 (the
// record's text, laid out in the design) or 21 (the date and time, laid out in the design's
// detail record). Every control is bound to the current records; the dialog keeps nothing of its
// own, and closing it neither posts nor cancels.

#include <QDateTime>
#include <QDialog>
#include <functional>

#include "ui/widgets/font_color_dialog.h"

class BoundCheckBox;
class BoundComboBox;
class BoundLineEdit;
class DataSource;
class Dataset;
class QLabel;
class QPushButton;
class QToolButton;
class TData;

class Tbar_dzyn_detay_F final : public QDialog {
 public:
  Tbar_dzyn_detay_F(TData& data, int tag, QWidget* parent = nullptr);
  int tag() const { return tag_; }

  QLabel* Label_yazi;                    // "Eklenecek Yazı :"
  BoundLineEdit* DBEdit_yazi;            // YAZI_METNI_n of the barcode record
  QToolButton* Button_font;              // the font picture button
  BoundCheckBox* DBCheckBox_tanim;       // "Tanımı Ekle"; its hint is the definition
  BoundLineEdit* DBEdit_sol;             // "Sol Mesafe:" (mm.)
  BoundLineEdit* DBEdit_ust;             // "Üst Mesafe:" (mm.)
  BoundComboBox* DBComboBox_sigmayinca;  // "Sığmadığında"
  BoundComboBox* DBComboBox_hizalama;    // "Hizalama"
  QLabel* Label_genislik;                // "Max. Genislik :"
  BoundLineEdit* DBEdit_genislik;        // GENISLIK_n (mm.)
  QWidget* Panel_genislik;               // the width's caption, editor and unit
  QLabel* yazi_onizleme;                 // the composed text
  QPushButton* Button_kaydet;            // "Kaydet (F2)"
  QPushButton* Button_iptal;             // "İptal Et (F3)"
  QPushButton* Button_cikis;             // "Çıkış" (Esc)

  // What the dialog asks outside itself; tests replace them.
  FontChooser font_sec = chooseFont;
  std::function<QDateTime()> saat = [] { return QDateTime::currentDateTime(); };

  void FormShow();
  // The label yazi_onizleme from the check box, its hint and the editor's text.
  void yazi_onizlemesini_guncelle();
  // "Max. Genislik :" shows exactly when the overflow rule shows "alt satıra geç".
  void genislik_gorunumu();
  void FontClick();
  void KaydetClick();
  void IptalClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  // The table of the layout fields: the design, or its detail record for 21.
  Dataset& duzen_tablosu() const;
  QString alan(const char* ad) const;  // "SOL_" + tag
  void fontu_goster();

  TData& data_;
  int tag_;
  DataSource* bar_bilgi_S;
  DataSource* bar_dzyn_S;
  DataSource* bar_dzyn_dty_S;
  bool acildi_ = false;
};
