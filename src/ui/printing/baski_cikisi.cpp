#include "baski_cikisi.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "printing/cikti.h"
#include "printing/sheet_painter.h"
#include "printing/yazici_kalibrasyonu.h"
#include "ui/app/hata_yakala.h"

BaskiCikisi& baski_cikisi() {
  static BaskiCikisi c{sayfayi_onizle, sayfayi_yazdir};
  return c;
}

void sayfayi_onizle(const Sheet& s, QWidget* sahip) {
  QPrinter yazici(QPrinter::HighResolution);
  sayfa_kur(yazici, s.page, &yazici);
  QPrintPreviewDialog pencere(&yazici, sahip);
  pencere.setWindowTitle(QStringLiteral("Print Preview"));
  pencere.setWindowFlags((pencere.windowFlags() | Qt::CustomizeWindowHint) &
                         ~Qt::WindowMinimizeButtonHint);
  guvenli_baglan(&pencere, &QPrintPreviewDialog::paintRequested, &pencere, [&s](QPrinter* p) {
    QPainter ressam(p);
    // The preview draws through a picture engine and shows the sheet as designed; the print
    // button sends it to the printer, which takes its calibration.
    if (ressam.paintEngine()->type() != QPaintEngine::Picture &&
        p->outputFormat() == QPrinter::NativeFormat)
      kalibrasyonu_uygula(ressam, yazici_kalibrasyonu(p->printerName()));
    SheetPainter::paint(ressam, s);
  });
  pencere.exec();
}

bool sayfayi_yazdir(const Sheet& s) {
  return sayfayi_yaziciya_gonder(s, QPrinterInfo::defaultPrinter());
}

bool sayfayi_yaziciya_gonder(const Sheet& s, const QPrinterInfo& bilgi) {
  QPrinter yazici(bilgi, QPrinter::HighResolution);
  YaziciHedefi hedef(yazici);
  if (hedef.sayfa(s) && hedef.bitir()) return true;
  ApplicationEvents1Exception(hedef.hata(), QStringLiteral("EPrinter"));
  return false;
}
