#include "baski_cikisi.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "printing/cikti.h"
#include "printing/sheet_painter.h"
#include "store/prompter.h"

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
  QObject::connect(&pencere, &QPrintPreviewDialog::paintRequested, &pencere, [&s](QPrinter* p) {
    QPainter ressam(p);
    SheetPainter::paint(ressam, s);
  });
  pencere.exec();
}

void sayfayi_yazdir(const Sheet& s) {
  QPrinter yazici(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  YaziciHedefi hedef(yazici);
  if (!hedef.sayfa(s) || !hedef.bitir())
    prompter().message(QStringLiteral("HATA"), hedef.hata(), PromptIcon::Error);
}
