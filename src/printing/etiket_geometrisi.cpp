/*
 * Places labels and their objects. etiket_yeri turns a 1-based position into a row and a column,
 * and etiket_kosesi turns that into the label's corner in millimetres. The box functions scale
 * millimetres by birim::k into unrounded report units. Object offsets are rounded to whole
 * millimetres with R before scaling, and widths are cut at the label's right edge, measured in the
 * report's whole units.
 */
#include "etiket_geometrisi.h"

#include <algorithm>

#include "birim.h"

using birim::R;

EtiketYeri etiket_yeri(int i, int yatayda) {
  // A value of yatayda below 1 is treated as 1.
  const int a = std::max(1, yatayda);
  // For example, i=5 with a=3 gives row (5+2)/3 = 2 and remainder 2, so column 1. i=6 gives row 2
  // and remainder 0, so column 2.
  const int satir = (i + a - 1) / a;
  const int kalan = i % a;
  return {satir, kalan == 0 ? a - 1 : kalan - 1};
}

EtiketKosesi etiket_kosesi(const SayfaDuzeni& d, int i) {
  const EtiketYeri y = etiket_yeri(i, d.yatayda);
  // Rows are 1-based, hence the - 1.
  return {d.solKenar + (d.etiketEni + d.araYatay) * y.sutun,
          d.ustKenar + (d.etiketBoyu + d.araDikey) * (y.satir - 1)};
}

// Every box below is the report's formula without its last rounding: rounded to whole units it
// is the report's box, and a printer of finer pixels rounds it to those instead.

QRectF etiket_cercevesi(const SayfaDuzeni& d, const EtiketKosesi& k) {
  const double kk = birim::k();
  return QRectF(k.x0 * kk, k.y0 * kk, d.etiketEni * kk, d.etiketBoyu * kk);
}

double sag_kenara_kadar(const SayfaDuzeni& d, double sol) {
  const double kk = birim::k();
  // For example, a 50 mm label with sol 3.6: R(188.98) = 189 units, minus R(3.6) = 4 mm, which is
  // 15.12 units, gives 173.88.
  return R(d.etiketEni * kk) - R(sol) * kk;
}

YerlesikKutu nesne_yerlestir(const SayfaDuzeni& d, const EtiketKosesi& k, double sol, double ust,
                             int genislik, int yukseklik) {
  const double kk = birim::k();
  YerlesikKutu out;
  // Only sol and ust are rounded and scaled. genislik and yukseklik are already in report units.
  out.rect = QRectF((k.x0 + R(sol)) * kk, (k.y0 + R(ust)) * kk, genislik, yukseklik);
  const double oda = sag_kenara_kadar(d, sol);
  if (genislik > oda) {
    // The width drops to 0 when sol lies past the label's edge.
    out.rect.setWidth(std::max(0.0, oda));
    out.kesildi = true;
  }
  return out;
}

Tasma tasma_kurali(int deger) {
  switch (deger) {
    case 1:
      return Tasma::Kaydir;
    case 2:
      return Tasma::Genislet;
    default:
      // Every value other than 1 and 2 means cut.
      return Tasma::Kes;
  }
}

MetinKutusu metin_kutusu(const SayfaDuzeni& d, const EtiketKosesi& k, double sol, double ust,
                         QSize dogal, Tasma kural, double genislikMm, bool tarihNesnesi) {
  const double kk = birim::k();
  const YerlesikKutu yer = nesne_yerlestir(d, k, sol, ust, dogal.width(), dogal.height());
  MetinKutusu out{yer.rect};
  switch (kural) {
    case Tasma::Kaydir: {
      double en;
      // A date object, or a width under 3 mm, wraps to the label's width minus sol minus 2 mm.
      // Otherwise GENISLIK is used, capped by the room to the edge.
      if (tarihNesnesi || genislikMm < 3)
        en = (R(d.etiketEni) - R(sol) - 2) * kk;
      else
        en = std::min(genislikMm * kk, sag_kenara_kadar(d, sol));
      out.rect.setWidth(std::max(0.0, en));
      // The height runs to the label's bottom less 2 mm.
      out.rect.setHeight(std::max(0.0, (R(d.etiketBoyu) - R(ust) - 2) * kk));
      out.kaydir = true;
      out.uzar = true;
      break;
    }
    case Tasma::Genislet:
      out.rect.setSize(dogal);  // sizes itself again: the cut at the edge does not hold
      break;
    case Tasma::Kes:
      break;  // the cut width stays
  }
  return out;
}

BarkodKutusu barkod_kutusu(const SayfaDuzeni& d, const EtiketKosesi& k, double solMesafe,
                           double ustMesafe, int hizalamaNo, QSize sablon) {
  const double kk = birim::k();
  // Unlike nesne_yerlestir, the offsets are not rounded here.
  const double top = (ustMesafe + k.y0) * kk;
  switch (hizalamaNo) {
    case 1:
      // The left gap is solMesafe/2 and the width is the label less solMesafe, so the same gap is
      // left on the right. For example, a 50 mm label with solMesafe 10 gives left 5 and width 40.
      return {
          QRectF((solMesafe / 2 + k.x0) * kk, top, (d.etiketEni - solMesafe) * kk, sablon.height()),
          Hizalama::Orta};
    case 2:
      // The box spans the whole label, less one unit.
      return {QRectF(k.x0 * kk, top, d.etiketEni * kk - 1, sablon.height()), Hizalama::Sag};
    default:
      return {QRectF((solMesafe + k.x0) * kk, top, sablon.width(), sablon.height()), Hizalama::Sol};
  }
}

Hizalama metin_hizalamasi(int deger) {
  switch (deger) {
    case 1:
      return Hizalama::Orta;
    case 2:
      return Hizalama::Sag;
    default:
      return Hizalama::Sol;
  }
}
