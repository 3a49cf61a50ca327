#pragma once
// The label preview surface (Panel12): one label of the current design filled with the current
// record, at true size, drawn from the same objects the printed label is built from. Every object
// is a control of its own at the place it prints, found by its slot (1-10 texts, 21 date and
// time, 31-40 pictures, shapes and symbols, 0 the barcode), so it can be picked and moved.
// The barcode is the card's barcode control FTQRBarcode_Onizleme.

#include <QWidget>
#include <map>
#include <vector>

#include "printing/etiket_sayfasi.h"

class TFTQRBarcode;

// One text, picture or shape of the label: paints its sheet item with the sheet painter.
class EtiketNesnesiKutusu final : public QWidget {
 public:
  EtiketNesnesiKutusu(int slot, QWidget* parent);
  int slot() const { return slot_; }
  const SheetItem& item() const { return item_; }
  // Places the control over `item` (report units) on a surface of `ppi` pixels per inch.
  void goster(const SheetItem& item, double ppi);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int slot_;
  SheetItem item_;
  QPoint yer_;  // where goster put the control
};

class EtiketOnizleme final : public QWidget {
 public:
  explicit EtiketOnizleme(QWidget* parent = nullptr);

  // The slots of the objects, each with one control.
  static const std::vector<int>& slotlar();

  TFTQRBarcode* barkod() const { return barkod_; }
  // Pixels per inch of the surface and pixels per millimetre (mm_px).
  double ppi() const;
  double mm_px() const { return ppi() / 25.4; }

  // Hides every object (the reset before a redraw).
  void sifirla();
  // Shows the label outline `cerceve` (report units) and its objects in their stacking order. A
  // barcode the control cannot take (an unknown symbology) stays hidden.
  void goster(const QRectF& cerceve, const std::vector<EtiketNesnesi>& nesneler);

  // The outline in pixels of the surface (CIZGI_onizleme).
  QRect cerceve() const { return cerceve_; }
  // The control of a slot (the barcode for 0), also while hidden.
  QWidget* nesne(int slot) const;
  // The slot of the topmost shown object at a point of the surface; -1 for none.
  int slot_at(const QPoint& p) const;
  // The shown slots from the back to the front.
  std::vector<int> gorunen_slotlar() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TFTQRBarcode* barkod_;
  std::map<int, EtiketNesnesiKutusu*> kutular_;
  QRect cerceve_;
};

// Gives the barcode control the look and place of a sheet's barcode item. Throws what the
// control throws for an unknown symbology.
void barkodu_uygula(TFTQRBarcode& kontrol, const BarcodeItem& b, double ppi);
