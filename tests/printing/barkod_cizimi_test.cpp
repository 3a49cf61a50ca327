#include "printing/barkod_cizimi.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "barcode/renderer.h"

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

namespace {

// Which numbers print as their own barcode. The EAN check digits are worked out by hand
// (weights 1 and 3 from the left over the data digits); the refusals are the kit's rules.
TEST(EtiketBarkodu, OnlyTheRecordsOwnNumberIsPrinted) {
  using D = EtiketBarkodu::Durum;
  const struct {
    const char* format;
    const char* numara;
    D durum;
    const char* metin;  // the caption printed
    const char* neden;  // part of the reason given
  } cases[] = {
      {"EAN 13", "869123456789", D::Tamam, "869123456789", ""},
      // 8+18+9+3+2+9+4+15+6+21+8+27 = 130: check digit 0.
      {"EAN 13", "8691234567890", D::Tamam, "869123456789", ""},
      {"EAN 13", "8691234567891", D::Gecersiz, "", "13. hane"},  // wrong check digit
      {"EAN 13", "86912A450002", D::Gecersiz, "", "Invalid character: A"},
      {"EAN 13", "12345", D::Gecersiz, "", "Daha Az"},            // was the sample 123456789012
      {"EAN 13", "86912345678901", D::Gecersiz, "", "Daha Çok"},  // would be cut to 12
      {"EAN 8", "9638507", D::Tamam, "9638507", ""},
      {"EAN 8", "96385074", D::Tamam, "9638507", ""},  // ISO/IEC 15420's example
      {"EAN 8", "96385075", D::Gecersiz, "", "8. hane"},
      {"EAN 8", "12", D::Gecersiz, "", "Daha Az"},
      {"UPC A", "01234567890", D::Tamam, "01234567890", ""},
      // Typed with its check digit: 3 x (0+2+4+6+8+0) + (1+3+5+7+9) = 85, check digit 5.
      {"UPC A", "012345678905", D::Tamam, "01234567890", ""},
      {"UPC A", "012345678906", D::Gecersiz, "", "Uygun Değil"},
      {"UPC E", "01234500006", D::Tamam, "01234500006", ""},  // its UPC E form, same number
      {"Code 128", "KRT-0042", D::Tamam, "KRT-0042", ""},
      {"Code 39", "AB-12", D::Gecersiz, "", "Invalid character: -"},
      {"Code 39", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456", D::Gecersiz, "", "at most 32"},
      {"Codabar", "12X", D::Gecersiz, "", "Invalid character: X"},
      {"Interleaved 2 of 5", "12345", D::Tamam, "12345", ""},
      {"Unknown", "123", D::Gecersiz, "", "unknown symbology 'Unknown'"},
      {"EAN 13", "", D::Bos, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " " + c.numara);
    const EtiketBarkodu e =
        etiket_barkodu(QString::fromUtf8(c.format), QString::fromUtf8(c.numara));
    EXPECT_EQ(e.durum, c.durum);
    EXPECT_EQ(e.metin, QByteArray(c.metin));
    EXPECT_TRUE(e.neden.contains(QString::fromUtf8(c.neden))) << e.neden.toStdString();
  }
}

// Whatever reaches the painter, a refused caption never becomes the kit's sample on paper.
TEST(BarkodCizimi, RefusedCaptionDrawsNothing) {
  BarcodeItem b;
  b.symbology = "EAN 13";
  b.caption = "86912A450002";
  QImage img = bos(300);
  img.fill(Qt::white);
  {
    QPainter p(&img);
    barkod_ciz(p, QRect(40, 30, 800, 600), b);
  }
  QImage beyaz = bos(300);
  beyaz.fill(Qt::white);
  EXPECT_TRUE(img == beyaz);
}

}  // namespace
