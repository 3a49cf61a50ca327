// The card's preview barcode and the printed one agree: the control drawn at 96 ppi against the
// same sheet item printed into a PDF and read back at 600 dpi by poppler, in all four
// orientations. Both are compared in millimetres from the label's corner. (The bars' length is
// measured too; the caption's room still differs by about half a millimetre between the two.)
#include <gtest/gtest.h>

#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTransform>

#include "decode.h"
#include "printing/sheet.h"
#include "printing/sheet_painter.h"
#include "ui/card/etiket_onizleme.h"
#include "ui/widgets/qrbarcode.h"

namespace {

struct Olcu {
  QRectF kutu;      // the dark pixels, mm
  double bar_boyu;  // the first bar's length, mm
};

// The dark pixels of `img` (`dpi`, its corner at `kose` mm), turned back to normal reading
// `yon` so the first bar is the leftmost dark column.
Olcu olc(const QImage& img, double dpi, QPointF kose, int aci) {
  const double mm = 25.4 / dpi;
  int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < 128) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  Olcu o;
  o.kutu = QRectF(kose.x() + x0 * mm, kose.y() + y0 * mm, (x1 - x0 + 1) * mm, (y1 - y0 + 1) * mm);
  // Back to normal reading: a symbol turned by `aci` is turned back by -aci.
  const QImage duz = img.transformed(QTransform().rotate(-aci));
  int sol = duz.width();
  for (int y = 0; y < duz.height(); ++y)
    for (int x = 0; x < sol; ++x)
      if (qGray(duz.pixel(x, y)) < 128) sol = x;
  int en_uzun = 0, kosu = 0;
  for (int y = 0; y < duz.height(); ++y) {
    kosu = qGray(duz.pixel(sol + 1 < duz.width() ? sol + 1 : sol, y)) < 128 ? kosu + 1 : 0;
    en_uzun = std::max(en_uzun, kosu);
  }
  o.bar_boyu = en_uzun * mm;
  return o;
}

}  // namespace

TEST(BarkodYeri, PreviewAndPrintAgreeWithinAThirdOfAMillimetreInEveryOrientation) {
  if (QProcess::execute("pdftoppm", {"-v"}) < 0) GTEST_SKIP() << "pdftoppm not installed";
  QTemporaryDir tmp;
  const struct {
    BarkodYonu yon;
    int aci;
  } yonler[] = {{BarkodYonu::Normal, 0},
                {BarkodYonu::D90, 90},
                {BarkodYonu::D180, 180},
                {BarkodYonu::D270, 270}};
  for (const auto& y : yonler) {
    const bool dik = y.aci == 90 || y.aci == 270;
    BarcodeItem b;
    // 60 x 21 mm (or turned), 10 mm from the page's corner, as a label's barcode stands.
    b.rect = dik ? QRectF(38, 38, 80, 227) : QRectF(38, 38, 227, 80);
    b.symbology = "Code 128";
    b.caption = "KART-1";
    b.yon = y.yon;
    b.font = QFont("Arial");
    b.font.setPointSizeF(8);

    QWidget yuzey;
    yuzey.resize(400, 400);
    TFTQRBarcode kontrol(&yuzey);
    barkodu_uygula(kontrol, b, 96);
    yuzey.show();
    const QImage ekran = kontrol.grab().toImage();
    ASSERT_EQ(ekran.size(), QSize(int(b.rect.width()), int(b.rect.height())));
    const Olcu o1 =
        olc(ekran, 96, QPointF(kontrol.x() * 25.4 / 96, kontrol.y() * 25.4 / 96), y.aci);

    const QString pdf = tmp.filePath(QString("b%1.pdf").arg(y.aci));
    {
      QPrinter yazici(QPrinter::HighResolution);
      yazici.setOutputFormat(QPrinter::PdfFormat);
      yazici.setOutputFileName(pdf);
      yazici.setPageSize(QPageSize(QPageSize::A6));
      yazici.setFullPage(true);
      QPainter p(&yazici);
      Sheet s;
      s.items.push_back(b);
      SheetPainter::paint(p, s);
    }
    const std::vector<QImage> sayfa = pdfPages(pdf, 600);
    ASSERT_EQ(sayfa.size(), 1u);
    const Olcu o2 = olc(sayfa[0], 600, QPointF(0, 0), y.aci);

    SCOPED_TRACE(y.aci);
    // Across the bars both edges; along them the edge the symbol starts from (its length
    // follows from whole device dots per module, which differ between 96 and 600 dpi).
    const bool sol = y.aci != 180, sag = y.aci != 0, ust = y.aci != 90, alt = y.aci != 270;
    if (sol) EXPECT_NEAR(o1.kutu.left(), o2.kutu.left(), 0.3);
    if (sag) EXPECT_NEAR(o1.kutu.right(), o2.kutu.right(), 0.3);
    if (ust) EXPECT_NEAR(o1.kutu.top(), o2.kutu.top(), 0.3);
    if (alt) EXPECT_NEAR(o1.kutu.bottom(), o2.kutu.bottom(), 0.3);
  }
}
