#pragma once
// The graphic dialog's previews: one picture or one shape at the size of the object's area,
// painted by the sheet painter exactly as on the label.

#include <QWidget>

#include "printing/sheet.h"

class GrafikOnizleme final : public QWidget {
 public:
  explicit GrafikOnizleme(QWidget* parent = nullptr);

  // The area in screen pixels (the stored width and height of the object).
  void boyut_ver(int genislik, int yukseklik);
  QSize boyut() const { return alan_; }
  // A picture (a null image shows nothing), drawn fitted or at its own size.
  void resim_ver(const QImage& resim);
  void uzat(bool sigdir);
  // A shape with its pen.
  void sekil_ver(SekilTuru tur, Qt::PenStyle cizgi, int kalinlik, const QColor& renk);

  // What is drawn, its rectangle in report units from the preview's corner.
  const SheetItem& item() const { return item_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void yerlestir();
  QSize alan_{60, 60};
  SheetItem item_{PictureItem{}};
};
