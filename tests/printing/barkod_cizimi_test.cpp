#include <gtest/gtest.h>

#include <QPainter>

#include "barcode/renderer.h"
#include "printing/barkod_cizimi.h"

namespace {

QImage bos(int dpi) {
  QImage img(900, 700, QImage::Format_RGB32);
  const int dpm = qRound(dpi / 0.0254);
  img.setDotsPerMeterX(dpm);
  img.setDotsPerMeterY(dpm);
  img.fill(Qt::gray);
  return img;
}

// A sheet's barcode item reaches the kit with every setting: the same pixels as the renderer set
// up by hand.
TEST(BarkodCizimi, SamePictureAsTheRendererDrawsItself) {
  struct Case {
    const char* symbology;
    const char* metin;
    BarkodYonu yon;
    TFTBarcodeOrientation kitYonu;
    Hizalama hiza;
    TAlignment kitHiza;
  } cases[] = {
      {"Code 128", "KRT-0042", BarkodYonu::Normal, boNormal, Hizalama::Sol, taLeftJustify},
      {"EAN 13", "869000000001", BarkodYonu::Normal, boNormal, Hizalama::Orta, taCenter},
      {"EAN 8", "9638507", BarkodYonu::D90, bo90Degrees, Hizalama::Sol, taLeftJustify},
      {"Code 128", "ABC123", BarkodYonu::D180, bo180Degrees, Hizalama::Sag, taRightJustify},
      {"UPC A", "01234567890", BarkodYonu::D270, bo270Degrees, Hizalama::Sol, taLeftJustify},
  };
  for (const Case& c : cases) {
    BarcodeItem b;
    b.symbology = c.symbology;
    b.caption = c.metin;
    b.yon = c.yon;
    b.hizalama = c.hiza;
    b.font = QFont("Liberation Sans", 8);
    const QRect kutu(40, 30, 800, 600);

    QImage birlesik = bos(300);
    {
      QPainter p(&birlesik);
      barkod_ciz(p, kutu, b);
    }
    QImage dogrudan = bos(300);
    {
      QPainter p(&dogrudan);
      TFTBarcodeRenderer r;
      r.SetSymbologyName(c.symbology);
      r.SetCaption(c.metin);
      r.SetOrientation(c.kitYonu);
      r.SetAlignment(c.kitHiza);
      r.SetFont(b.font);
      r.SetTextColor(b.fontRengi);
      r.SetBackColor(b.arkaPlan);
      r.SetBounds(kutu.x(), kutu.y(), kutu.width(), kutu.height());
      r.Draw(p);
    }
    EXPECT_TRUE(birlesik == dogrudan) << c.symbology << " " << int(c.yon);
  }
}

}  // namespace
