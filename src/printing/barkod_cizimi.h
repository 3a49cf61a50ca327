#pragma once
// The sheet's bridge to the barcode kit: barcodes are drawn by the kit's renderer at the device's
// own resolution, never as pictures.

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>

#include "barcode/geometry.h"
#include "barcode/matrix_options.h"
#include "sheet.h"

class QPainter;
class TFTBarcodeSymbology;

// The design fields of the two-dimensional symbol options: each belongs to one family of
// symbologies and is ignored by the others, so one design serves records of any format.
struct SembolSecenegiAlani {
  const char* alan;
  barcode::MatrixFamily aile;
  barcode::MatrixOption secenek;
};
const std::array<SembolSecenegiAlani, 8>& sembol_secenegi_alanlari();

// The options of the design whose fields `oku` reads.
SembolSecenekleri sembol_secenekleri(const std::function<QVariant(const QString&)>& oku);

// Sets every option of the symbology's family from `o` (an empty one back to the symbology's own
// choice). Returns why a stored value is refused, naming its field; empty when all were taken.
QString sembol_seceneklerini_uygula(TFTBarcodeSymbology& s, const SembolSecenekleri& o);

// The kit's orientation and alignment of a sheet's barcode.
TFTBarcodeOrientation barkod_yonu(BarkodYonu y);
TAlignment barkod_hizasi(Hizalama h);

// A caption in the product's code page (Windows-1254).
QByteArray barkod_metni(const QString& metin);

// The barcode of a record's label: the caption its number is printed with, or why the label goes
// without a barcode. A label never carries a barcode other than its record's, so the kit's sample
// never stands in for a number its symbology refuses.
struct EtiketBarkodu {
  enum class Durum {
    Tamam,     // printed with `metin`
    Bos,       // no number: no barcode, nothing to report
    Gecersiz,  // a number that cannot be printed as it is: no barcode, `neden` says why
  };
  Durum durum = Durum::Bos;
  QByteArray metin;  // the caption in the product's code page
  QString neden;
  bool tamam() const { return durum == Durum::Tamam; }
};

// Checks a record's "Formati" and "Numarasi": the symbology must be known; an EAN number must be
// its data digits, or those and their right check digit (anything else would print another
// number); the design's symbol options must be valid and the kit must take the caption with them
// and keep all of it.
EtiketBarkodu etiket_barkodu(const QString& format, const QString& numara,
                             const SembolSecenekleri& secenekler = {});

// The quiet zone a symbology needs on each side of its bars, in modules (its standard's
// figure; the larger side where they differ, since a turned symbol may start on either end).
int sessiz_bolge_modulu(const QString& symbology);

// A reason of etiket_barkodu (the kit's words, in English) in Turkish for the windows; a reason
// it does not know is kept as it is.
QString barkod_nedeni_turkce(const QString& neden);

// Draws `b` into `kutu` (device pixels of p's device). A caption the symbology refuses draws
// nothing: on paper there is no sample symbol.
void barkod_ciz(QPainter& p, const QRect& kutu, const BarcodeItem& b);

// The width in report units of the barcode drawn in normal orientation on a 96 ppi canvas: the
// symbol's natural length plus the left and right margins (what the control sizes itself to).
// An invalid caption is measured as the symbology's sample, as the control shows it. `enine` is
// the room across the bars (the bar length less its two margins): a two-dimensional symbol is as
// high as that and its length follows from it.
int barkod_dogal_genislik(const QString& symbology, const QByteArray& caption, int solMargin,
                          int sagMargin, int enine = 0, const SembolSecenekleri& secenekler = {});
