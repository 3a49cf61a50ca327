/*
 * A preview widget that holds exactly one sheet item, a picture or a shape, whose rectangle always
 * starts at the corner and has the stored area's size. Each setter replaces or changes the item
 * and then calls yerlestir, which fixes the widget to that area's device size and repaints.
 * paintEvent puts the item on a one-item sheet for the sheet painter.
 */
#include "grafik_onizleme.h"

#include <QPainter>
#include <algorithm>

#include "printing/sheet_painter.h"

GrafikOnizleme::GrafikOnizleme(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  yerlestir();
}

void GrafikOnizleme::boyut_ver(int genislik, int yukseklik) {
  // Negative sizes become 0. For example, (-5, 40) gives a 0 x 40 area.
  alan_ = QSize(std::max(0, genislik), std::max(0, yukseklik));
  yerlestir();
}

void GrafikOnizleme::resim_ver(const QImage& resim) {
  PictureItem r;
  // A new picture keeps the fit-or-own-size choice of the picture it replaces.
  if (const auto* eski = std::get_if<PictureItem>(&item_)) r.sigdir = eski->sigdir;
  r.resim = resim;
  item_ = r;
  yerlestir();
}

void GrafikOnizleme::uzat(bool sigdir) {
  // When a shape is shown, only a repaint happens.
  if (auto* r = std::get_if<PictureItem>(&item_)) r->sigdir = sigdir;
  update();
}

void GrafikOnizleme::sekil_ver(SekilTuru tur, Qt::PenStyle cizgi, int kalinlik,
                               const QColor& renk) {
  // The pen is at least 1 wide, so a thickness of 0 draws as 1.
  item_ = ShapeItem{{}, tur, cizgi, std::max(1, kalinlik), renk};
  yerlestir();
}

void GrafikOnizleme::yerlestir() {
  // Screen pixels of the stored size are report units on the 96 ppi report.
  const QRect r(QPoint(), alan_);
  std::visit([&](auto& i) { i.rect = r; }, item_);
  setFixedSize(SheetPainter::cihaz_dikdortgeni(r, logicalDpiX(), logicalDpiY()).size());
  update();
}

void GrafikOnizleme::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  Sheet s;
  s.items.push_back(item_);
  SheetPainter::paint(p, s);
}
