#include <gtest/gtest.h>

#include "printing/birim.h"
#include "printing/etiket_geometrisi.h"
#include "printing/kagit.h"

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
  EXPECT_EQ(y.rect.topLeft(), QPoint(249, 185));
  // SOL 4.4 and UST 5.5 read as 4 and 6 mm.
  EXPECT_EQ(nesne_yerlestir(d, k, 4.4, 5.5, 20, 20).rect.topLeft(), QPoint(249, 185));
  EXPECT_EQ(etiket_cercevesi(d, k), QRect(234, 163, 189, 113));
}

TEST(EtiketGeometrisi, WideObjectIsCutAtTheRightEdgeButNotAtTheBottom) {
  const SayfaDuzeni d = ornekDuzen();  // label 189 units wide
  const EtiketKosesi k = etiket_kosesi(d, 1);
  const YerlesikKutu dar = nesne_yerlestir(d, k, 40, 0, 30, 500);
  EXPECT_FALSE(dar.kesildi);
  EXPECT_EQ(dar.rect.size(), QSize(30, 500));
  const YerlesikKutu genis = nesne_yerlestir(d, k, 40, 0, 60, 500);
  EXPECT_TRUE(genis.kesildi);
  EXPECT_EQ(genis.rect.width(), 38);  // 189 units less 40 mm (151.2 units)
  EXPECT_EQ(genis.rect.height(), 500);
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
    EXPECT_EQ(m.rect.size(), c.boyut) << c.ne;
    EXPECT_EQ(m.kaydir, c.kaydir) << c.ne;
    EXPECT_EQ(m.rect.topLeft(), QPoint(53, 60)) << c.ne;
  }
}

TEST(EtiketGeometrisi, BarcodeBoxByAlignment) {
  const SayfaDuzeni d = ornekDuzen();
  const EtiketKosesi k = etiket_kosesi(d, 2);  // x0 = 62, y0 = 10
  const QSize sablon(120, 45);
  const BarkodKutusu sol = barkod_kutusu(d, k, 5, 4, 0, sablon);
  EXPECT_EQ(sol.rect, QRect(253, 53, 120, 45));  // 67 mm, 14 mm
  EXPECT_EQ(sol.hizalama, Hizalama::Sol);
  const BarkodKutusu orta = barkod_kutusu(d, k, 5, 4, 1, sablon);
  EXPECT_EQ(orta.rect.left(), 244);   // 62 + 2.5 mm
  EXPECT_EQ(orta.rect.width(), 170);  // 45 mm
  EXPECT_EQ(orta.hizalama, Hizalama::Orta);
  // Right: from the label's left edge, one unit narrower than the label.
  const BarkodKutusu sag = barkod_kutusu(d, k, 5, 4, 2, sablon);
  EXPECT_EQ(sag.rect.left(), 234);       // 62 mm
  EXPECT_EQ(sag.rect.width(), 189 - 1);  // 50 mm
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
