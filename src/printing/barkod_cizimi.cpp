#include "barkod_cizimi.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "barcode/cp1254.h"
#include "barcode/ean.h"
#include "barcode/errors.h"
#include "barcode/matrix.h"
#include "barcode/renderer.h"
#include "birim.h"
#include "i18n/mesajlar.h"
#include "store/barkod_kurallari.h"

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

const std::array<SembolSecenegiAlani, 8>& sembol_secenegi_alanlari() {
  using F = barcode::MatrixFamily;
  using O = barcode::MatrixOption;
  static const std::array<SembolSecenegiAlani, 8> alanlar{{
      {"BARKOD_QR_DUZELTME", F::QRCode, O::Ecc},
      {"BARKOD_QR_SURUM", F::QRCode, O::Size},
      {"BARKOD_DM_BOYUT", F::DataMatrix, O::Size},
      {"BARKOD_DM_DIKDORTGEN", F::DataMatrix, O::Rectangular},
      {"BARKOD_PDF_DUZELTME", F::Pdf417, O::Ecc},
      {"BARKOD_PDF_SUTUN", F::Pdf417, O::Columns},
      {"BARKOD_AZTEC_DUZELTME", F::Aztec, O::Ecc},
      {"BARKOD_AZTEC_KATMAN", F::Aztec, O::Size},
  }};
  return alanlar;
}

SembolSecenekleri sembol_secenekleri(const std::function<QVariant(const QString&)>& oku) {
  SembolSecenekleri o;
  const auto& alanlar = sembol_secenegi_alanlari();
  for (size_t i = 0; i < alanlar.size(); ++i) {
    const QVariant v = oku(QString::fromLatin1(alanlar[i].alan));
    // A logical field reads as a bool; its text would be "true" or "false".
    o.degerler[i] = v.isNull() ? QString() : v.toString().trimmed();
  }
  return o;
}

QString sembol_seceneklerini_uygula(TFTBarcodeSymbology& s, const SembolSecenekleri& o) {
  const barcode::MatrixFamily aile = barcode::matrixFamily(s);
  if (aile == barcode::MatrixFamily::None) return {};
  const auto& alanlar = sembol_secenegi_alanlari();
  QString neden;
  for (size_t i = 0; i < alanlar.size(); ++i) {
    if (alanlar[i].aile != aile) continue;
    const QString n = barcode::setMatrixOption(s, alanlar[i].secenek, o.degerler[i],
                                               QString::fromLatin1(alanlar[i].alan));
    // A refused value leaves the symbology's own choice; the first reason is reported.
    if (!n.isEmpty()) {
      barcode::setMatrixOption(s, alanlar[i].secenek, {}, {});
      if (neden.isEmpty()) neden = n;
    }
  }
  return neden;
}

QByteArray barkod_metni(const QString& metin) {
  return barcode::toCp1254(metin);
}

EtiketBarkodu etiket_barkodu(const QString& format, const QString& numara,
                             const SembolSecenekleri& secenekler) {
  using D = EtiketBarkodu::Durum;
  if (numara.isEmpty()) return {};
  TFTBarcodeRenderer& r = renderer();
  if (!sec(r, format))
    return {D::Gecersiz, {}, QStringLiteral("unknown symbology '%1'").arg(format)};
  if (const QString n = sembol_seceneklerini_uygula(*r.Symbology(), secenekler); !n.isEmpty())
    return {D::Gecersiz, {}, n};
  // EAN numbers are stored with or without their check digit; the kit computes it. A number of
  // another length (the data part would be the sample or cut) or with a wrong check digit would
  // print a different number; the card's own number check tells which.
  const QString veri = ean_veri_kismi(numara, format);
  if (veri != numara) {
    const int uyari = numara_uyarisi(numara, format);
    if (uyari != 0) return {D::Gecersiz, {}, mesaj(uyari).simplified()};
  }
  bool ok = false;
  const QByteArray metin = barcode::toCp1254(veri, &ok);
  if (!ok) return {D::Gecersiz, {}, QStringLiteral("characters outside Windows-1254")};
  QByteArray alinan = metin;
  try {
    r.ValidateCaption(alinan);
  } catch (const EFTBarcodeError& e) {
    return {D::Gecersiz, {}, e.message()};
  }
  // A symbology that cuts a long caption would print only its beginning. (UPC A and UPC E turn
  // a number into its other form, which is the same number.)
  if (alinan.size() < metin.size() && metin.startsWith(alinan) && !r.SymbologyAs<TFTEan>())
    return {D::Gecersiz,
            {},
            QStringLiteral("%1 takes at most %2 characters").arg(format).arg(alinan.size())};
  return {D::Tamam, metin, {}};
}

void barkod_ciz(QPainter& p, const QRect& kutu, const BarcodeItem& b) {
  TFTBarcodeRenderer& r = renderer();
  if (!sec(r, b.symbology)) return;  // a format the kit does not know prints no barcode
  if (!sembol_seceneklerini_uygula(*r.Symbology(), b.secenekler).isEmpty()) return;
  QByteArray alinan = b.caption;
  try {
    r.ValidateCaption(alinan);
  } catch (const EFTBarcodeError&) {
    return;  // the renderer would draw its sample instead
  }
  r.BeginUpdate();
  r.SetCaption(b.caption);
  r.SetOrientation(barkod_yonu(b.yon));
  r.SetAlignment(barkod_hizasi(b.hizalama));
  // The margins are screen pixels of the design (report units); on a printer they cover the same
  // millimetres, not the same number of its much smaller dots.
  const QPaintDevice* d = p.device();
  const double sx = d ? d->logicalDpiX() / 96.0 : 1.0;
  const double sy = d ? d->logicalDpiY() / 96.0 : 1.0;
  r.Margins().SetLeft(birim::R(b.solMargin * sx));
  r.Margins().SetTop(birim::R(b.ustMargin * sy));
  r.Margins().SetRight(birim::R(b.sagMargin * sx));
  r.Margins().SetBottom(birim::R(b.altMargin * sy));
  r.SetFont(b.font);
  r.SetTextColor(b.fontRengi);
  r.SetBackColor(b.arkaPlan);
  r.EndUpdate();
  r.SetBounds(kutu.x(), kutu.y(), kutu.width(), kutu.height());
  r.Draw(p);
}

int barkod_dogal_genislik(const QString& symbology, const QByteArray& caption, int solMargin,
                          int sagMargin, int enine, const SembolSecenekleri& secenekler) {
  TFTBarcodeRenderer& r = renderer();
  if (!sec(r, symbology)) return 0;
  sembol_seceneklerini_uygula(*r.Symbology(), secenekler);  // a refused one measures as default
  // No canvas: one-pixel modules, the 96 ppi report unit. A two-dimensional symbol takes its size
  // from the height it is given, and only a canvas gives the renderer bounds.
  thread_local QImage rapor = [] {
    QImage i(1, 1, QImage::Format_Mono);
    i.setDotsPerMeterX(qRound(96 / 0.0254));
    i.setDotsPerMeterY(qRound(96 / 0.0254));
    return i;
  }();
  r.SetCanvas(r.SymbologyAs<TFTMatrixSymbology>() ? &rapor : nullptr);
  r.SetOrientation(boNormal);
  r.SetCaption(caption);
  r.Margins().SetLeft(solMargin);
  r.Margins().SetRight(sagMargin);
  r.Margins().SetTop(0);
  r.Margins().SetBottom(0);
  r.SetBounds(0, 0, solMargin + sagMargin, std::max(enine, 0));
  int w = 0;
  int h = 0;
  const bool olculdu = r.CanAutoSize(w, h);
  r.SetCanvas(nullptr);
  return olculdu ? w : 0;
}
