#include "barkod_cizimi.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

#include "barcode/code39.h"
#include "barcode/cp1254.h"
#include "barcode/ean.h"
#include "barcode/errors.h"
#include "barcode/matrix.h"
#include "barcode/renderer.h"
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
  // Code 39 has no lower case: its bars would say the capital under a caption the user did not
  // type. Only Full ASCII encodes it.
  if (const auto* c39 = r.SymbologyAs<TFTCode39>(); c39 && !c39->FullAscii()) {
    for (const QChar c : veri)
      if (c.isLower()) return {D::Gecersiz, {}, QStringLiteral("lower case letter: %1").arg(c)};
  }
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

int sessiz_bolge_modulu(const QString& symbology) {
  struct Satir {
    const char* ad;
    int modul;
  };
  static constexpr Satir satirlar[] = {
      {"EAN 13", 11},              // ISO/IEC 15420: 11 left, 7 right
      {"EAN 8", 7},                // ISO/IEC 15420: 7 each side
      {"UPC A", 9},                // ISO/IEC 15420: 9 each side
      {"UPC E", 9},                // ISO/IEC 15420: 9 left, 7 right
      {"Code 128", 10},            // ISO/IEC 15417: 10 each side
      {"EAN 128", 10},             // GS1 standard: 10 modules each side
      {"Code 39", 10},             // ISO/IEC 16388: 10 each side
      {"Codabar", 10},             // ANSI/AIM BC3: 10 each side
      {"Code 2 of 5", 10},         // AIM Industrial 2 of 5: 10 each side
      {"Interleaved 2 of 5", 10},  // ISO/IEC 16390: 10 each side
      {"POSTNET", 8},              // USPS DMM 708.4: 1/8 inch, about 8 of its 15-mil pitches
  };
  for (const Satir& s : satirlar)
    if (symbology == QLatin1String(s.ad)) return s.modul;
  return 0;  // two-dimensional symbols carry their own quiet zone inside their margins
}

QString barkod_nedeni_turkce(const QString& neden) {
  struct Ceviri {
    const char* kalip;  // the whole reason; groups are carried over as %1, %2
    const char* turkce;
  };
  static const Ceviri ceviriler[] = {
      {R"(Invalid character: (.*))", "Geçersiz karakter: %1"},
      {R"(lower case letter: (.*))", "Code 39 küçük harf kodlamaz: %1"},
      {R"(Invalid Caption Length)", "Numaranın uzunluğu bu formata uymuyor"},
      {R"(Invalid Character for (\S+) Character Set: (.*))",
       "%1 karakter kümesinde olmayan karakter: %2"},
      {R"(Invalid Character Set (?:shift|switch) from (\S+) to (\S+)\.)",
       "%1 karakter kümesinden %2 kümesine geçilemiyor"},
      {R"(Data does not start with an AI)", "Veri bir uygulama tanımlayıcısı (AI) ile başlamıyor"},
      {R"(Malformed AI in input data)", "Veride hatalı bir uygulama tanımlayıcısı (AI) var"},
      {R"(Supplemental Encodation must be 0, 2 or 5 digits\.)",
       "Ek kod 0, 2 ya da 5 haneli olmalı"},
      {R"(unknown symbology '(.*)')", "Bilinmeyen barkod formatı: %1"},
      {R"(characters outside Windows-1254)",
       "Türkçe kod sayfasında (Windows-1254) olmayan karakter var"},
      {R"((.*) takes at most (\d+) characters)", "%1 en çok %2 karakter alır"},
  };
  for (const Ceviri& c : ceviriler) {
    const QRegularExpression k(QStringLiteral("^%1$").arg(QString::fromUtf8(c.kalip)));
    const QRegularExpressionMatch m = k.match(neden);
    if (!m.hasMatch()) continue;
    QString t = QString::fromUtf8(c.turkce);
    for (int i = 1; i <= m.lastCapturedIndex(); ++i) t = t.arg(m.captured(i));
    return t;
  }
  return neden;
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
  r.Margins().SetLeft(b.solMargin);
  r.Margins().SetTop(b.ustMargin);
  r.Margins().SetRight(b.sagMargin);
  r.Margins().SetBottom(b.altMargin);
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
