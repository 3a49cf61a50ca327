#pragma once
// The page preview (QRPreview1): a miniature of one printed page showing where the barcodes fall.
// Each barcode is a copy of the label preview's barcode (BR1) scaled to the miniature, named
// "BAR" followed by its label position.

#include <QImage>
#include <QRect>
#include <QWidget>
#include <vector>

#include "printing/etiket_geometrisi.h"

// Where the barcodes of one page stand in a miniature.
struct SayfaOlcegi {
  double sx = 1, sy = 1;  // miniature pixels per report unit, across and down
};

struct MinyaturBarkod {
  int konum;   // label position, 1-based
  QRect rect;  // miniature pixels
};

// The barcodes of a page of `yatayda` x `dikeyde` labels in a miniature of `panel` pixels. Label
// sizes and gaps count in whole millimetres; `barkod` is the barcode's box in the label (report
// units from the label's corner). A barcode whose right or bottom edge falls outside the panel is
// left out.
std::vector<MinyaturBarkod> minyatur_barkodlar(const SayfaDuzeni& duzen, int dikeyde,
                                               const QRect& barkod, const SayfaOlcegi& olcek,
                                               const QSize& panel);

class SayfaOnizleme final : public QWidget {
 public:
  explicit SayfaOnizleme(QWidget* parent = nullptr);

  // Shows `barkodlar`, each a scaled copy of `resim`.
  void goster(std::vector<MinyaturBarkod> barkodlar, const QImage& resim);
  // Removes every barcode.
  void temizle();
  int barkod_sayisi() const { return static_cast<int>(barkodlar_.size()); }
  const std::vector<MinyaturBarkod>& barkodlar() const { return barkodlar_; }
  // "BAR" + position of barcode i (0-based).
  QString barkod_adi(int i) const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::vector<MinyaturBarkod> barkodlar_;
  QImage resim_;
};
