#include <gtest/gtest.h>

#include "printing/birim.h"
#include "printing/etiket_geometrisi.h"
#include "printing/kagit.h"
#include "printing/sheet_painter.h"

namespace {

TEST(Birim, RoundsHalvesToEven) {
  struct Case {
    double v;
    int r;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {249.448, 249}};
  for (const Case& c : cases) EXPECT_EQ(birim::R(c.v), c.r) << c.v;
  EXPECT_EQ(birim::mm(12), 45);  // 12 mm at 96 ppi
  EXPECT_EQ(birim::mm(50), 189);
}

TEST(EtiketGeometrisi, PositionsRunRowByRow) {
  // 3 across: 5..8 -> (2,1) (2,2) (3,0) (3,1); 6 is the last of its row.
  struct Case {
    int i, satir, sutun;
  } cases[] = {{1, 1, 0}, {3, 1, 2}, {5, 2, 1}, {6, 2, 2}, {7, 3, 0}, {8, 3, 1}};
  for (const Case& c : cases) {
    const EtiketYeri y = etiket_yeri(c.i, 3);
    EXPECT_EQ(y.satir, c.satir) << c.i;
    EXPECT_EQ(y.sutun, c.sutun) << c.i;
  }
  EXPECT_EQ(etiket_yeri(4, 1).satir, 4);
  EXPECT_EQ(etiket_yeri(4, 1).sutun, 0);
}

SayfaDuzeni ornekDuzen() {
  SayfaDuzeni d;
  d.solKenar = d.ustKenar = 10;
  d.etiketEni = 50;
  d.etiketBoyu = 30;
  d.araYatay = 2;
  d.araDikey = 3;
  d.yatayda = 3;
  return d;
}

TEST(EtiketGeometrisi, ObjectLandsFromMarginsGapsAndWholeMillimetres) {
  const SayfaDuzeni d = ornekDuzen();
  const EtiketKosesi k = etiket_kosesi(d, 5);
  EXPECT_DOUBLE_EQ(k.x0, 62);
  EXPECT_DOUBLE_EQ(k.y0, 43);
  const YerlesikKutu y = nesne_yerlestir(d, k, 4, 6, 20, 20);
  EXPECT_EQ(birim::tam(y.rect).topLeft(), QPoint(249, 185));
  // SOL 4.4 and UST 5.5 read as 4 and 6 mm.
  EXPECT_EQ(birim::tam(nesne_yerlestir(d, k, 4.4, 5.5, 20, 20).rect).topLeft(), QPoint(249, 185));
  EXPECT_EQ(birim::tam(etiket_cercevesi(d, k)), QRect(234, 163, 189, 113));
}

// A sheet of bought labels (Avery L7160: 7.48 / 15.49 mm margins, 63.99 x 38.1 mm labels, 2.05
// mm apart across, 3 across) on a 96 ppi screen and on a 600 dpi printer. The screen shows the
// report's whole units; the printer gets each edge to its own pixel (mm x dpi / 25.4, rounded),
// where whole units scaled up would land up to three printer pixels off (label 21: 527 units are
// 3293.75 pixels, not 3297).
TEST(EtiketGeometrisi, LabelOutlinesKeepTheirPlaceFinerThanAReportUnit) {
  SayfaDuzeni d;
  d.solKenar = 7.48;
  d.ustKenar = 15.49;
  d.etiketEni = 63.99;
  d.etiketBoyu = 38.1;
  d.araYatay = 2.05;
  d.yatayda = 3;
  struct Case {
    int i;
    int dpi;
    QRect beklenen;
  } cases[] = {
      {1, 96, {28, 59, 242, 144}},         // 28.27, 58.55, 241.85, 144.0
      {1, 600, {177, 366, 1512, 900}},     // 176.69, 365.91, 1511.57, 900
      {5, 96, {278, 203, 242, 144}},       // 73.52 mm -> 277.87; 53.59 mm -> 202.55
      {5, 600, {1737, 1266, 1512, 900}},   // 1736.69, 1265.91
      {21, 96, {527, 923, 242, 144}},      // 139.56 mm -> 527.47; 244.09 mm -> 922.55
      {21, 600, {3297, 5766, 1512, 900}},  // 3296.69, 5765.91
  };
  for (const Case& c : cases) {
    const QRectF r = etiket_cercevesi(d, etiket_kosesi(d, c.i));
    EXPECT_EQ(SheetPainter::cihaz_dikdortgeni(r, c.dpi, c.dpi), c.beklenen)
        << "label " << c.i << " at " << c.dpi;
    if (c.dpi == 96) EXPECT_EQ(birim::tam(r), c.beklenen) << "label " << c.i;
  }
}

TEST(EtiketGeometrisi, WideObjectIsCutAtTheRightEdgeButNotAtTheBottom) {
  const SayfaDuzeni d = ornekDuzen();  // label 189 units wide
  const EtiketKosesi k = etiket_kosesi(d, 1);
  const YerlesikKutu dar = nesne_yerlestir(d, k, 40, 0, 30, 500);
  EXPECT_FALSE(dar.kesildi);
  EXPECT_EQ(birim::tam(dar.rect).size(), QSize(30, 500));
  const YerlesikKutu genis = nesne_yerlestir(d, k, 40, 0, 60, 500);
  EXPECT_TRUE(genis.kesildi);
  EXPECT_EQ(birim::tam(genis.rect).width(), 38);  // 189 units less 40 mm (151.2 units)
  EXPECT_EQ(birim::tam(genis.rect).height(), 500);
}

TEST(EtiketGeometrisi, TextOverflowRules) {
  const SayfaDuzeni d = ornekDuzen();
  const EtiketKosesi k = etiket_kosesi(d, 1);
  const QSize dogal(300, 14);
  struct Case {
    const char* ne;
    Tasma kural;
    double genislik;
    bool tarih;
    QSize boyut;
    bool kaydir;
  } cases[] = {
      // wrap below 3 mm: to 2 mm before the right edge (50 - 4 - 2 = 44 mm) and the bottom
      // (30 - 6 - 2 = 22 mm)
      {"wrap, narrow", Tasma::Kaydir, 2, false, QSize(166, 83), true},
      {"wrap, 20 mm", Tasma::Kaydir, 20, false, QSize(76, 83), true},
      {"wrap, wider than room", Tasma::Kaydir, 80, false, QSize(174, 83), true},
      {"date always to the edge", Tasma::Kaydir, 20, true, QSize(166, 83), true},
      {"cut keeps the clipped width", Tasma::Kes, 0, false, QSize(174, 14), false},
      {"expand takes its natural size", Tasma::Genislet, 0, false, dogal, false},
  };
  for (const Case& c : cases) {
    const MetinKutusu m = metin_kutusu(d, k, 4, 6, dogal, c.kural, c.genislik, c.tarih);
    EXPECT_EQ(birim::tam(m.rect).size(), c.boyut) << c.ne;
    EXPECT_EQ(m.kaydir, c.kaydir) << c.ne;
    EXPECT_EQ(birim::tam(m.rect).topLeft(), QPoint(53, 60)) << c.ne;
  }
}

TEST(EtiketGeometrisi, BarcodeBoxByAlignment) {
  const SayfaDuzeni d = ornekDuzen();
  const EtiketKosesi k = etiket_kosesi(d, 2);  // x0 = 62, y0 = 10
  const QSize sablon(120, 45);
  const BarkodKutusu sol = barkod_kutusu(d, k, 5, 4, 0, sablon);
  EXPECT_EQ(birim::tam(sol.rect), QRect(253, 53, 120, 45));  // 67 mm, 14 mm
  EXPECT_EQ(sol.hizalama, Hizalama::Sol);
  const BarkodKutusu orta = barkod_kutusu(d, k, 5, 4, 1, sablon);
  EXPECT_EQ(birim::tam(orta.rect).left(), 244);   // 62 + 2.5 mm
  EXPECT_EQ(birim::tam(orta.rect).width(), 170);  // 45 mm
  EXPECT_EQ(orta.hizalama, Hizalama::Orta);
  // Right: from the label's left edge, one unit narrower than the label.
  const BarkodKutusu sag = barkod_kutusu(d, k, 5, 4, 2, sablon);
  EXPECT_EQ(birim::tam(sag.rect).left(), 234);       // 62 mm
  EXPECT_EQ(birim::tam(sag.rect).width(), 189 - 1);  // 50 mm
  EXPECT_EQ(sag.hizalama, Hizalama::Sag);
}

TEST(Kagit, NamesSelectPapers) {
  struct Case {
    const char* ad;
    KagitTuru tur;
    QSizeF boyut;
  } cases[] = {
      {"A4", KagitTuru::Standart, {210, 297}},
      {"a4", KagitTuru::Standart, {210, 297}},
      {"letter", KagitTuru::Standart, {215.9, 279.4}},
      {"Ledger", KagitTuru::Standart, {431.8, 279.4}},
      {"Env9", KagitTuru::Standart, {98.43, 225.4}},
      {"Custom", KagitTuru::Ozel, {100, 50}},
      {"OZEL", KagitTuru::Ozel, {100, 50}},
      {"New", KagitTuru::Ozel, {100, 50}},
      {"Etiket 100x50", KagitTuru::Standart, {210, 297}},  // unknown names print on A4
      {"Default", KagitTuru::Varsayilan, {}},
  };
  for (const Case& c : cases) {
    const KagitSecimi k = kagit_sec(c.ad, 100, 50);
    EXPECT_EQ(k.tur, c.tur) << c.ad;
    EXPECT_EQ(k.boyutMm, c.boyut) << c.ad;
  }
  EXPECT_EQ(standart_kagit_adlari().size(), 27);
  EXPECT_EQ(kagit_listesi().size(), 28);
  EXPECT_TRUE(standart_kagit_mi("A4"));
  EXPECT_FALSE(standart_kagit_mi("a4"));  // list membership is exact
  EXPECT_FALSE(standart_kagit_mi("Custom"));
}

TEST(Kagit, SourcesSelectByNameOrAuto) {
  EXPECT_FALSE(kagit_kaynagi_sec("").has_value());
  EXPECT_EQ(kagit_kaynagi_sec("manual"), "Manual");
  EXPECT_EQ(kagit_kaynagi_sec("Tray 7"), "Auto");
}

}  // namespace
