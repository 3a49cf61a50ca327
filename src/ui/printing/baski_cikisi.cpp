/*
 * Routes built sheets to the preview window or straight to a printer. baski_cikisi holds one
 * static BaskiCikisi whose four function members start as this file's real functions. Callers go
 * through it, so replacing a member redirects every later call. The preview paints in
 * paintRequested, which runs both for the on-screen picture and for its print button.
 * OnizlemeSonucu records whether a real print pass happened and whether "Durdur" was pressed.
 */
#include "baski_cikisi.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolBar>

#include "printing/cikti.h"
#include "printing/sheet_painter.h"
#include "printing/yazici_kalibrasyonu.h"
#include "ui/app/hata_yakala.h"

BaskiCikisi& baski_cikisi() {
  // A function-local static is built on the first call and the same object is returned each time,
  // so assignments to its members persist.
  static BaskiCikisi c{sayfayi_onizle, seri_sayfasini_onizle, sayfayi_yazdir, varsayilan_yazici};
  return c;
}

std::unique_ptr<QPrinter> varsayilan_yazici() {
  return std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
}

namespace {

OnizlemeSonucu onizleme_penceresi(const Sheet& s, QWidget* sahip, bool durdurulabilir) {
  OnizlemeSonucu sonuc;
  // The printer is owned here and must live until exec returns, since the preview paints on it.
  const std::unique_ptr<QPrinter> yazici = baski_cikisi().yazici();
  sayfa_kur(*yazici, s.page, yazici.get());
  QPrintPreviewDialog pencere(yazici.get(), sahip);
  pencere.setWindowTitle(QStringLiteral("Print Preview"));
  pencere.setWindowFlags((pencere.windowFlags() | Qt::CustomizeWindowHint) &
                         ~Qt::WindowMinimizeButtonHint);
  // The first toolbar found in the preview gets "Durdur", only for serial runs.
  if (QToolBar* arac = pencere.findChild<QToolBar*>(); arac && durdurulabilir) {
    arac->addSeparator();
    QAction* durdur = arac->addAction(QStringLiteral("Durdur"));
    durdur->setObjectName(QStringLiteral("Action_durdur"));
    durdur->setToolTip(QStringLiteral("Bu sayfadan sonra seri baskıyı durdur"));
    // sonuc and pencere are captured by reference; both outlive the lambda because exec blocks
    // until the dialog closes.
    QObject::connect(durdur, &QAction::triggered, &pencere, [&] {
      sonuc.durduruldu = true;
      pencere.reject();
    });
  }
  QObject::connect(&pencere, &QPrintPreviewDialog::paintRequested, &pencere, [&](QPrinter* p) {
    // The preview draws through a picture engine and shows the sheet as designed. The print
    // button has been through the print dialog, which sets the chosen printer's own paper: the
    // design's paper is set again, and the printer takes its calibration.
    const bool onizleme = p->paintEngine()->type() == QPaintEngine::Picture;
    if (!onizleme) sayfa_kur(*p, s.page, p);
    QPainter ressam(p);
    // Only what lies on the paper is shown or printed.
    ressam.setClipRect(p->pageLayout().fullRectPixels(p->resolution()));
    // Calibration applies only to native printer output, not to PDF output.
    if (!onizleme && p->outputFormat() == QPrinter::NativeFormat)
      kalibrasyonu_uygula(ressam, yazici_kalibrasyonu(p->printerName()));
    SheetPainter::paint(ressam, s);
    // Only a real print pass sets yazdirildi; rendering the preview never does.
    if (!onizleme) sonuc.yazdirildi = true;
  });
  pencere.exec();
  return sonuc;
}

}  // namespace

void sayfayi_onizle(const Sheet& s, QWidget* sahip) {
  onizleme_penceresi(s, sahip, false);
}

OnizlemeSonucu seri_sayfasini_onizle(const Sheet& s, QWidget* sahip) {
  return onizleme_penceresi(s, sahip, true);
}

bool sayfayi_yazdir(const Sheet& s) {
  const std::unique_ptr<QPrinter> yazici = baski_cikisi().yazici();
  return sayfayi_yaziciya_gonder(s, *yazici);
}

bool sayfayi_yaziciya_gonder(const Sheet& s, const QPrinterInfo& bilgi) {
  // Builds a high-resolution printer for the given description and takes the same path as the
  // QPrinter overload.
  QPrinter yazici(bilgi, QPrinter::HighResolution);
  return sayfayi_yaziciya_gonder(s, yazici);
}

bool sayfayi_yaziciya_gonder(const Sheet& s, QPrinter& yazici) {
  YaziciHedefi hedef(yazici);
  // The && skips bitir when sayfa fails. Either failure reports hedef's error in Turkish under the
  // type name "EPrinter".
  if (hedef.sayfa(s) && hedef.bitir()) return true;
  ApplicationEvents1Exception(yazici_hatasi_turkce(hedef.hata()), QStringLiteral("EPrinter"));
  return false;
}
