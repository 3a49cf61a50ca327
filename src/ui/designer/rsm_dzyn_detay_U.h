#pragma once
// Trsm_dzyn_detay_F, the graphic object dialog: size, place and look of one picture, shape or
// symbol of the label. Its tag is the slot: design pictures 31-33, shapes 34 and 35, symbols 36
// and 37; the record's own picture 38, shape 39 and symbol 40. Size, place and pen live in the
// design's detail record for every slot; the file or shape kind of 38-40 in the barcode record.
// While it is open (resim_diyalogu_acik) the detail record's size and stretch rules resize its
// preview.

#include <QDialog>
#include <QImage>

#include "store/form_arayuzleri.h"

class BoundComboBox;
class BoundLineEdit;
class BoundRadioGroup;
class DataSource;
class GrafikOnizleme;
class QComboBox;
class QGroupBox;
class QPushButton;
class QScrollArea;
class TData;

class Trsm_dzyn_detay_F final : public QDialog, public ResimDiyalogu {
 public:
  enum class Tur { Resim, Sekil, Simge };
  static Tur tur(int slot);

  Trsm_dzyn_detay_F(TData& data, int tag, QWidget* parent = nullptr);
  ~Trsm_dzyn_detay_F() override;
  int tag() const { return tag_; }

  QGroupBox* GroupBox_olcu;             // "... Görüntüleneceği Alanın Ölçüsü"
  BoundLineEdit* DBEdit_genislik;       // "Genişlik:" (px.)
  BoundLineEdit* DBEdit_yukseklik;      // "Yükseklik:" (px.)
  QGroupBox* GroupBox_yer;              // "... Etiketteki Yeri"
  BoundLineEdit* DBEdit_sol;            // "Sol Mesafe:" (mm.)
  BoundLineEdit* DBEdit_ust;            // "Üst Mesafe:" (mm.)
  BoundRadioGroup* DBRadioGroup_uzat;   // "Ölçüye Sığdır" / "Orjinal Boyut": STRECH_n
  QPushButton* Button_resim_sec;        // "Resim Seç"
  QPushButton* Button_simge_sec;        // "Simge Seç"
  QScrollArea* Panel_resim;             // holds the picture preview
  GrafikOnizleme* Image1;               // the picture preview
  QGroupBox* GroupBox_grafik;           // "Grafik Önizleme"
  GrafikOnizleme* Shape1;               // the shape preview
  BoundComboBox* DBComboBox_sekil;      // SHAPE_n (of the barcode record for 39)
  BoundComboBox* DBComboBox_stil;       // STYLE_n
  BoundComboBox* DBComboBox_kalinlik;   // KALINLIK_n
  QComboBox* ColorBox_renk;             // the colour list; stores RENK_n
  BoundLineEdit* DBEdit_renk;           // RENK_n, hidden
  QPushButton* Button_kaydet;           // "Kaydet (F2)"
  QPushButton* Button_iptal;            // "İptal Et (F3)"
  QPushButton* Button_cikis;            // "Çıkış" (Esc)

  void FormShow();
  void ResimSecClick();
  void SimgeSecClick();
  void KaydetClick();
  void IptalClick();
  // The colour list's change: the chosen colour into RENK_n as its decimal colour number.
  void RenkChange();
  // The shape preview from the four lists.
  void sekil_onizlemesini_guncelle();
  // The symbol picker's choice on the preview.
  void onizleme_resmi_ver(const QImage& resim);

  // ResimDiyalogu
  void onizleme_olcusunu_al(Olcu olcu) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QString alan(const char* ad) const;  // "SOL_" + tag
  void olcu_editorden(BoundLineEdit* e, bool genislik);
  void renk_sec(const QString& renk);
  void kapat_bayraklari();

  TData& data_;
  int tag_;
  DataSource* bar_bilgi_S;
  DataSource* bar_dzyn_dty_S;
  bool acildi_ = false;
  bool renk_sessiz_ = true;  // the colour list's change handling is off until opened
};
