#pragma once
// The preview area of the label card (Panel_onizleme_alt): the clickable caption
// "Barkod Önizleme", the label preview surface, a separator, the button "Göster / Yenile", the
// caption "Sayfa Önizleme" and the page frame with the page preview. Its controls keep the
// places the card's layout rules give them.

#include <QWidget>

class EtiketOnizleme;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class SayfaOnizleme;
class TFTQRBarcode;

class OnizlemeAlani final : public QWidget {
 public:
  explicit OnizlemeAlani(QWidget* parent = nullptr);

  QToolButton* Label_barkod_onizleme;  // "Barkod Önizleme", redraws the label preview
  EtiketOnizleme* Panel12;
  QFrame* Bevel_ayirici;         // separator line
  QPushButton* buton_onizleme;   // "Göster / Yenile"
  QLabel* Label_sayfa_onizleme;  // "Sayfa Önizleme"
  QFrame* Panel_sayfa;           // page frame
  SayfaOnizleme* QRPreview1;
  // FTQRBarcode_Onizleme_yatay_sablon: the barcode drawn horizontally at its natural length,
  // hidden except while a print run reads it.
  TFTQRBarcode* yatay_sablon;

  // The drag-and-drop hint: two captions that slide over the preview for a few seconds.
  QLabel* Label_surukle_ipucu;  // "  sürükle - bırak dizayn imkanı.."
  QLabel* Label_sag_tik_ipucu;  // " sağ tıklayıp özellikleri girin.."
  QTimer* Timer_surukle_birak;  // 200 ms
  int ipucu_sayaci = 0;
  void ipucunu_baslat();
  void Timer_surukle_birakTimer();
  void ipucu_yerleri();

  // Sizes the surface for a label outline of `cerceve` pixels and places the controls below it.
  void yuzeyi_boyutla(QSize cerceve);
  // The page frame and panel for portrait or landscape pages.
  void sayfa_yonu(bool yatay);
  // Panel_onizleme_altResize: centres the surface and the page frame in the area.
  void yerlestir();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  static constexpr int yuzeyUstu = 20;
};
