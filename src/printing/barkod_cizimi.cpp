#include "barkod_cizimi.h"

#include <QPainter>

#include "barcode/cp1254.h"
#include "barcode/errors.h"
#include "barcode/renderer.h"

TFTBarcodeOrientation barkod_yonu(BarkodYonu y) {
  switch (y) {
    case BarkodYonu::D90:
      return bo90Degrees;
    case BarkodYonu::D180:
      return bo180Degrees;
    case BarkodYonu::D270:
      return bo270Degrees;
    case BarkodYonu::Normal:
      break;
  }
  return boNormal;
}

TAlignment barkod_hizasi(Hizalama h) {
  switch (h) {
    case Hizalama::Orta:
      return taCenter;
    case Hizalama::Sag:
      return taRightJustify;
    case Hizalama::Sol:
      break;
  }
  return taLeftJustify;
}

namespace {

// One renderer serves every barcode of a thread's sheets: selecting a symbology by the same name
// keeps its instance, so a run of one symbology never re-creates it.
TFTBarcodeRenderer& renderer() {
  thread_local TFTBarcodeRenderer r;
  return r;
}

// Selects the symbology; false for a name the kit does not know.
bool sec(TFTBarcodeRenderer& r, const QString& ad) {
  try {
    r.SetSymbologyName(ad);
    return true;
  } catch (const ESymbologyError&) {
    return false;
  }
}

}  // namespace

QByteArray barkod_metni(const QString& metin) {
  return barcode::toCp1254(metin);
}

void barkod_ciz(QPainter& p, const QRect& cihazRect, const BarcodeItem& b) {
  TFTBarcodeRenderer& r = renderer();
  if (!sec(r, b.symbology)) return;  // a format the kit does not know prints no barcode
  r.BeginUpdate();
  r.SetCaption(b.caption);
  r.SetOrientation(barkod_yonu(b.yon));
  r.SetAlignment(barkod_hizasi(b.hizalama));
  r.Margins().SetLeft(b.solMargin);
  r.Margins().SetTop(b.ustMargin);
  r.Margins().SetRight(b.sagMargin);
  r.Margins().SetBottom(b.altMargin);
  r.SetFont(b.font);
  r.SetTextColor(b.fontRengi);
  r.SetBackColor(b.arkaPlan);
  r.EndUpdate();
  r.SetBounds(cihazRect.x(), cihazRect.y(), cihazRect.width(), cihazRect.height());
  r.Draw(p);
}

int barkod_dogal_genislik(const QString& symbology, const QByteArray& caption, int solMargin,
                          int sagMargin) {
  TFTBarcodeRenderer& r = renderer();
  if (!sec(r, symbology)) return 0;
  r.SetCanvas(nullptr);  // no canvas: one-pixel modules, the 96 ppi report unit
  r.SetOrientation(boNormal);
  r.SetCaption(caption);
  r.Margins().SetLeft(solMargin);
  r.Margins().SetRight(sagMargin);
  int w = 0;
  int h = 0;
  if (!r.CanAutoSize(w, h)) return 0;
  return w;
}
