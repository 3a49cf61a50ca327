#pragma once
// Where sheets go: a PDF file, a printer, a picture. Each target takes sheets one at a time and
// keeps none of them, so a run of any length holds one sheet in memory.

#include <QImage>
#include <QString>
#include <memory>

#include "sheet.h"
#include "yazici_kalibrasyonu.h"

class QPdfWriter;
class QPrinter;
class QPainter;
class QSaveFile;

class SayfaHedefi {
 public:
  virtual ~SayfaHedefi() = default;
  // Paints one sheet on a page of its own. Returns false when the target failed (see hata()).
  virtual bool sayfa(const Sheet& s) = 0;
  // Completes the output. Returns false on failure.
  virtual bool bitir() = 0;
  const QString& hata() const { return hata_; }
  // Every sheet is moved and scaled by `k` (yazici_kalibrasyonu.h); a printer target starts with
  // its printer's stored calibration, a PDF with none.
  void kalibrasyonu_ver(const YaziciKalibrasyonu& k) { kalibrasyon_ = k; }
  const YaziciKalibrasyonu& kalibrasyon() const { return kalibrasyon_; }
  // The title of the whole output (a job of many sheets); by default the first sheet's.
  void baslik_ver(const QString& b) { baslik_ = b; }

 protected:
  // Paints one sheet through the calibration.
  void ciz(QPainter& p, const Sheet& s) const;
  QString hata_;
  QString baslik_;
  YaziciKalibrasyonu kalibrasyon_;
};

// A PDF file, one page per sheet. It is written beside its name and put in place only by
// bitir(); a failed or abandoned run leaves no partial file.
class PdfHedefi final : public SayfaHedefi {
 public:
  PdfHedefi(const QString& yol, int dpi = 600);
  ~PdfHedefi() override;
  bool sayfa(const Sheet& s) override;
  bool bitir() override;
  bool acik() const { return dosya_ != nullptr && hata_.isEmpty(); }

 private:
  QString yol_;
  int dpi_;
  std::unique_ptr<QSaveFile> dosya_;
  std::unique_ptr<QPdfWriter> yazici_;
  std::unique_ptr<QPainter> ressam_;
  int sayfaSayisi_ = 0;
};

// What printing to the system's default printer reports when there is none: the printer error
// the application's error handler answers with its default-printer advice.
inline const QString varsayilan_yazici_yok =
    QStringLiteral("There is no default printer currently selected");

// Turkish as the windows show a printer target's error (hata()); other texts are kept.
QString yazici_hatasi_turkce(const QString& hata);
// How the windows say varsayilan_yazici_yok.
inline const QString varsayilan_yazici_yok_turkce =
    QStringLiteral("Seçili bir varsayılan yazıcı yok (%1)").arg(varsayilan_yazici_yok);

// A printer: the page is set up from the first sheet (paper, source, orientation, no margins). A
// printer without a name (no default printer) fails with varsayilan_yazici_yok. A printer takes
// the calibration stored for its name; a QPrinter writing a PDF file takes none unless given.
class YaziciHedefi final : public SayfaHedefi {
 public:
  explicit YaziciHedefi(QPrinter& yazici);
  ~YaziciHedefi() override;
  bool sayfa(const Sheet& s) override;
  bool bitir() override;

 private:
  QPrinter& yazici_;
  std::unique_ptr<QPainter> ressam_;
};

// One sheet as a picture of the whole paper at `dpi`, white background.
QImage sayfa_resmi(const Sheet& s, int dpi);
// The paper size of a sheet in millimetres as oriented (A4 when it keeps the device's paper).
QSizeF kagit_boyutu_mm(const SheetPage& p);
