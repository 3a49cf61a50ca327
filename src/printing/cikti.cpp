/*
 * Implements the sheet targets and the sheet picture. The PDF target opens a QSaveFile when it is
 * built and makes its QPdfWriter and painter only on the first sheet. The printer target paints
 * through a QPrinter the caller owns. Both paint each sheet through ciz, which applies the stored
 * calibration around SheetPainter, and both set up the page once, from the first sheet. Errors are
 * kept as English texts in hata_, and yazici_hatasi_turkce translates them by matching the exact
 * wordings built here.
 */
#include "cikti.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <cmath>

#include "sheet_painter.h"

QSizeF kagit_boyutu_mm(const SheetPage& p) {
  // As the page layout does: portrait keeps the paper as given, landscape turns it.
  const QSizeF s = p.kagitMm.value_or(QSizeF(210, 297));
  // For example, A4 (210 x 297) in landscape becomes 297 x 210.
  return p.yon == SayfaYonu::Yatay ? s.transposed() : s;
}

void SayfaHedefi::ciz(QPainter& p, const Sheet& s) const {
  // The save and restore keep the calibration transform from piling up from one sheet to the next
  // on the same painter.
  p.save();
  kalibrasyonu_uygula(p, kalibrasyon_);
  SheetPainter::paint(p, s);
  p.restore();
}

PdfHedefi::PdfHedefi(const QString& yol, int dpi) : yol_(yol), dpi_(dpi) {
  // QSaveFile writes beside the target name, and only commit() in bitir puts the file in place.
  dosya_ = std::make_unique<QSaveFile>(yol);
  if (!dosya_->open(QIODevice::WriteOnly)) {
    hata_ = QStringLiteral("cannot write '%1': %2").arg(yol, dosya_->errorString());
    dosya_.reset();
  }
}

PdfHedefi::~PdfHedefi() {
  // The painter goes before the writer it paints on, and both go before the file they write into
  // is cancelled.
  ressam_.reset();
  yazici_.reset();
  if (dosya_) dosya_->cancelWriting();  // not committed: nothing is left behind
}

bool PdfHedefi::sayfa(const Sheet& s) {
  if (!acik()) return false;
  // Only the first sheet creates the writer, sets the page and the title (baslik_ first, else the
  // sheet's own title). Later sheets only add a page, so they keep the first sheet's page
  // settings.
  if (!yazici_) {
    yazici_ = std::make_unique<QPdfWriter>(dosya_.get());
    yazici_->setResolution(dpi_);
    yazici_->setCreator(QStringLiteral("Kartelon"));
    if (!baslik_.isEmpty() || !s.page.baslik.isEmpty())
      yazici_->setTitle(baslik_.isEmpty() ? s.page.baslik : baslik_);
    sayfa_kur(*yazici_, s.page);
    ressam_ = std::make_unique<QPainter>();
    if (!ressam_->begin(yazici_.get())) {
      hata_ = QStringLiteral("cannot start a PDF in '%1'").arg(yol_);
      return false;
    }
  } else if (!yazici_->newPage()) {
    // sayfaSayisi_ + 1 is the number of the page being added.
    hata_ = QStringLiteral("cannot add page %1 to '%2'").arg(sayfaSayisi_ + 1).arg(yol_);
    return false;
  }
  ciz(*ressam_, s);
  ++sayfaSayisi_;
  return true;
}

bool PdfHedefi::bitir() {
  if (!acik()) return false;
  // With no painter, sayfa never accepted a sheet, so there is nothing to commit.
  if (!ressam_) {
    hata_ = QStringLiteral("no page to write to '%1'").arg(yol_);
    return false;
  }
  // The painter is ended before commit so that the whole PDF has been written into the file.
  ressam_->end();
  ressam_.reset();
  yazici_.reset();
  if (!dosya_->commit()) {
    hata_ = QStringLiteral("cannot write '%1': %2").arg(yol_, dosya_->errorString());
    dosya_.reset();
    return false;
  }
  dosya_.reset();
  return true;
}

YaziciHedefi::YaziciHedefi(QPrinter& yazici) : yazici_(yazici) {
  // Only native printer output gets the calibration stored for its name; a QPrinter writing a file
  // starts with none.
  if (yazici.outputFormat() == QPrinter::NativeFormat)
    kalibrasyon_ = yazici_kalibrasyonu(yazici.printerName());
}

YaziciHedefi::~YaziciHedefi() {
  if (ressam_ && ressam_->isActive()) ressam_->end();
}

bool YaziciHedefi::sayfa(const Sheet& s) {
  // A printer made from no printer has neither a name nor a file to write.
  if (!ressam_ && yazici_.printerName().isEmpty() && yazici_.outputFileName().isEmpty()) {
    hata_ = varsayilan_yazici_yok;
    return false;
  }
  if (!ressam_) {
    sayfa_kur(yazici_, s.page, &yazici_);
    if (!baslik_.isEmpty()) yazici_.setDocName(baslik_);
    ressam_ = std::make_unique<QPainter>();
    if (!ressam_->begin(&yazici_)) {
      hata_ = QStringLiteral("cannot print on '%1'").arg(yazici_.printerName());
      return false;
    }
  } else if (!yazici_.newPage()) {
    hata_ = QStringLiteral("the printer '%1' refused a new page").arg(yazici_.printerName());
    return false;
  }
  ciz(*ressam_, s);
  return true;
}

bool YaziciHedefi::bitir() {
  // If no page was painted, this returns false and leaves hata_ empty.
  if (!ressam_) return false;
  const bool ok = ressam_->end();
  ressam_.reset();
  if (!ok) hata_ = QStringLiteral("printing on '%1' failed").arg(yazici_.printerName());
  return ok;
}

QString yazici_hatasi_turkce(const QString& hata) {
  if (hata == varsayilan_yazici_yok) return varsayilan_yazici_yok_turkce;
  struct Ceviri {
    const char* kalip;
    const char* turkce;
  };
  // Each pattern must match a wording built in sayfa or bitir word for word. The captured printer
  // name fills %1.
  static const Ceviri ceviriler[] = {
      {"^cannot print on '(.*)'$", "'%1' yazıcısına yazdırılamıyor."},
      {"^the printer '(.*)' refused a new page$", "'%1' yazıcısı yeni bir sayfayı kabul etmedi."},
      {"^printing on '(.*)' failed$", "'%1' yazıcısına yazdırma tamamlanamadı."},
  };
  for (const Ceviri& c : ceviriler) {
    const QRegularExpressionMatch m = QRegularExpression(QLatin1String(c.kalip)).match(hata);
    if (m.hasMatch()) return QString::fromUtf8(c.turkce).arg(m.captured(1));
  }
  // Texts that match no pattern, such as the PDF errors, come back unchanged.
  return hata;
}

QImage sayfa_resmi(const Sheet& s, int dpi) {
  const QSizeF mm = kagit_boyutu_mm(s.page);
  // Size in pixels from millimetres. For example, A4 at 300 dpi: 210/25.4*300 = 2480.3 gives 2480,
  // and 297/25.4*300 = 3507.9 gives 3508.
  const QSize px(static_cast<int>(std::lround(mm.width() / 25.4 * dpi)),
                 static_cast<int>(std::lround(mm.height() / 25.4 * dpi)));
  QImage img(px, QImage::Format_RGB32);
  // 300 dpi / 0.0254 = 11811.02, rounded to 11811 dots per metre.
  const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
  img.setDotsPerMeterX(dpm);
  img.setDotsPerMeterY(dpm);
  img.fill(Qt::white);
  QPainter p(&img);
  SheetPainter::paint(p, s);
  return img;
}
