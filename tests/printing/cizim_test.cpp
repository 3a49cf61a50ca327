#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QTemporaryDir>

#include "decode.h"
#include "kayitlar.h"
#include "printing/birim.h"
#include "printing/cikti.h"
#include "printing/sheet_painter.h"
#include "scripted_prompter.h"

namespace {

std::vector<QVariantMap> numarali(int adet, QVariant baski = QVariant()) {
  std::vector<QVariantMap> out;
  for (int i = 1; i <= adet; ++i)
    out.push_back(kayit(QStringLiteral("KRT%1").arg(i, 4, 10, QLatin1Char('0')), baski));
  return out;
}

// Reads every label of a sheet picture on its own (label position -> texts found there).
std::map<int, QStringList> etiketleri_oku(const QImage& img, const SayfaDuzeni& d, int dpi,
                                          int etiketler) {
  std::map<int, QStringList> out;
  for (int i = 1; i <= etiketler; ++i) {
    const QRect r =
        SheetPainter::cihaz_dikdortgeni(etiket_cercevesi(d, etiket_kosesi(d, i)), dpi, dpi);
    for (const DecodedSymbol& b : decodeAll(img.copy(r))) out[i] << b.text;
  }
  return out;
}

TEST(SayfaCizimi, PrintedBarcodesDecodeToTheirRecordsAtTheirPositions) {
  QVariantMap dz = a4_3x8();
  dz["Yazi_Ekle_1"] = true;
  BellekKayitlari k(numarali(10, 2));  // 20 labels from position 3
  BaskiDurumu d;
  d.liste_modu = true;
  d.topetiket = 20;
  d.basetiket = 3;
  d.etiket_sayisi = 22;
  SayfaGirdisi g;
  g.dizayn = haritadan(dz);
  const EtiketSablonu sablon(g, k);
  const Sheet s = sablon.sayfa_olustur(k, d);
  const QImage img = sayfa_resmi(s, 300);
  const auto konumlar = etiketleri_oku(img, sablon.duzen(), 300, 24);
  ASSERT_EQ(konumlar.size(), 20u);
  for (int i = 3; i <= 22; ++i)
    EXPECT_EQ(konumlar.at(i),
              QStringList(QStringLiteral("KRT%1").arg((i - 3) / 2 + 1, 4, 10, QLatin1Char('0'))))
        << "position " << i;
}

TEST(SayfaCizimi, BarsStartWhereTheGeometryPutsThem) {
  QVariantMap dz = a4_3x8();
  BellekKayitlari k(numarali(1));
  TekKayit tek(haritadan(k.kayitlar[0]));
  BaskiDurumu d;
  d.basetiket = 5;
  d.etiket_sayisi = 1;
  SayfaGirdisi g;
  g.dizayn = haritadan(dz);
  const Sheet s = etiket_sayfasi_kur(g, tek, d);
  const BarcodeItem& b = std::get<BarcodeItem>(s.items.front());
  // Position 5: x0 = 5 + 65 mm, barcode 2 mm in; top 5 + 35 + 4 mm.
  EXPECT_EQ(birim::tam(b.rect).topLeft(), QPoint(272, 166));
  for (int dpi : {300, 600}) {
    const QImage img = sayfa_resmi(s, dpi);
    const QRect kutu = SheetPainter::cihaz_dikdortgeni(b.rect, dpi, dpi);
    const int y = kutu.top() + kutu.height() / 3;
    int ilk = -1;
    for (int x = kutu.left() - 20; x < kutu.right(); ++x)
      if (qGray(img.pixel(x, y)) < 128) {
        ilk = x;
        break;
      }
    // The first bar follows the left margin (device pixels) inside the box.
    EXPECT_NEAR(ilk, kutu.left() + b.solMargin, 1) << dpi;
  }
}

// The dark pixels of `img` inside `r`: their bounding box (empty when there are none).
QRect murekkep(const QImage& img, const QRect& r) {
  QRect out;
  for (int y = std::max(0, r.top()); y <= std::min(img.height() - 1, r.bottom()); ++y)
    for (int x = std::max(0, r.left()); x <= std::min(img.width() - 1, r.right()); ++x)
      if (qGray(img.pixel(x, y)) < 128) out |= QRect(x, y, 1, 1);
  return out;
}

// Four different barcode margins (device pixels) in each rotation, on the printed sheet: the
// symbol and its caption stay inside the box less each side's own margin, the bars start at the
// margin of the side the rotation puts the symbol's start on and touch the margin of the side
// their tops turn to, and the symbol still reads.
TEST(SayfaCizimi, EachMarginKeepsItsSideInEveryRotation) {
  constexpr int dpi = 300;
  constexpr int sol = 6, ust = 14, sag = 30, alt = 50;
  enum Kenar { Sol, Ust, Sag, Alt };
  const struct {
    const char* aci;
    Kenar baslangic;  // where the first bar is (the symbol is left-aligned along its bars)
    Kenar barUstu;    // where the tops of the bars are
  } cases[] = {
      {"0", Sol, Ust},
      {"90", Alt, Sol},
      {"180", Sag, Alt},
      {"270", Ust, Sag},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("rotation ") + c.aci);
    QVariantMap dz = a4_3x8();
    dz["BARKOD_ACI"] = c.aci;
    dz["ETIKET_BOYU"] = 45;  // turned, the bars need the room: a longer barcode prints none
    dz["BARKOD_SOL_MARGIN"] = sol;
    dz["BARKOD_UST_MARGIN"] = ust;
    dz["BARKOD_SAG_MARGIN"] = sag;
    dz["BARKOD_ALT_MARGIN"] = alt;
    BellekKayitlari k(numarali(1));
    TekKayit tek(haritadan(k.kayitlar[0]));
    BaskiDurumu d;
    d.etiket_sayisi = 1;
    SayfaGirdisi g;
    g.dizayn = haritadan(dz);
    const Sheet s = etiket_sayfasi_kur(g, tek, d);
    ASSERT_EQ(s.items.size(), 1u);
    const QRect kutu =
        SheetPainter::cihaz_dikdortgeni(std::get<BarcodeItem>(s.items.front()).rect, dpi, dpi);
    const QImage img = sayfa_resmi(s, dpi);
    // Nothing of the barcode outside its box, nothing in a margin.
    EXPECT_EQ(murekkep(img, kutu.adjusted(-40, -40, 40, 40)), murekkep(img, kutu));
    const QRect m = murekkep(img, kutu);
    ASSERT_FALSE(m.isEmpty());
    const int bosluk[4] = {m.left() - kutu.left(), m.top() - kutu.top(), kutu.right() - m.right(),
                           kutu.bottom() - m.bottom()};
    const int marjin[4] = {sol, ust, sag, alt};
    for (int kenar = Sol; kenar <= Alt; ++kenar) {
      SCOPED_TRACE(kenar);
      if (kenar == c.baslangic || kenar == c.barUstu)
        EXPECT_NEAR(bosluk[kenar], marjin[kenar], 1);
      else
        EXPECT_GE(bosluk[kenar], marjin[kenar] - 1);
    }
    const auto okunan = decodeAll(img.copy(kutu));
    ASSERT_EQ(okunan.size(), 1u);
    EXPECT_EQ(okunan[0].text, "KRT0001");
  }
}

TEST(SayfaCizimi, PdfRoundTripHasOnePagePerSheetAndReadableBarcodes) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("etiket.pdf");
  QVariantMap dz = a4_3x8();
  BellekKayitlari k(numarali(30, 1));
  BaskiDurumu d;
  d.liste_modu = true;
  d.topetiket = 30;
  d.ilk_baslangic = 1;
  d.aktifsayi = 24;
  SayfaGirdisi g;
  g.dizayn = haritadan(dz);
  const EtiketSablonu sablon(g, k);
  {
    PdfHedefi hedef(pdf, 300);
    for (int j = 1; j <= 2; ++j) {
      seri_sayfa_ayarla(d, j);
      ASSERT_TRUE(hedef.sayfa(sablon.sayfa_olustur(k, d)));
    }
    ASSERT_TRUE(hedef.bitir()) << hedef.hata().toStdString();
  }
  const std::vector<QImage> sayfalar = pdfPages(pdf, 300);
  ASSERT_EQ(sayfalar.size(), 2u);
  const QImage& s1 = sayfalar[0];
  const QImage& s2 = sayfalar[1];
  EXPECT_NEAR(s1.width(), 2480, 1);  // A4 at 300 dpi
  EXPECT_NEAR(s1.height(), 3508, 1);
  EXPECT_EQ(etiketleri_oku(s1, sablon.duzen(), 300, 24).size(), 24u);
  const auto ikinci = etiketleri_oku(s2, sablon.duzen(), 300, 24);
  ASSERT_EQ(ikinci.size(), 6u);
  EXPECT_EQ(ikinci.at(1), QStringList("KRT0025"));
  EXPECT_EQ(ikinci.at(6), QStringList("KRT0030"));
}

TEST(SayfaCizimi, FailedPdfLeavesNoFileBehind) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("yarim.pdf");
  {
    PdfHedefi hedef(pdf);
    Sheet s;
    ASSERT_TRUE(hedef.sayfa(s));
  }  // abandoned without bitir()
  EXPECT_FALSE(QFile::exists(pdf));
  PdfHedefi yok(dir.filePath("yok/klasor/x.pdf"));
  EXPECT_FALSE(yok.sayfa(Sheet{}));
  EXPECT_FALSE(yok.hata().isEmpty());
}

}  // namespace

namespace {

// The page of the PDF follows the design's paper and orientation.
TEST(SayfaCizimi, PdfPageTakesThePaperOfTheDesign) {
  struct Case {
    const char* kagit;
    const char* yon;
    QSize px;  // at 72 dpi: millimetres / 25.4 * 72
  } cases[] = {
      {"Custom", "DİKEY", QSize(283, 142)},       // 100 x 50 mm as entered
      {"A5", "YATAY", QSize(595, 420)},           // 210 x 148 mm
      {"Bizim kagit", "DİKEY", QSize(595, 842)},  // unknown names print on A4
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    QVariantMap dz = a4_3x8();
    dz["Kagit_Boyutu"] = c.kagit;
    dz["KAGIT_YONU"] = c.yon;
    dz["KAGIT_ENI"] = 100;
    dz["KAGIT_BOYU"] = 50;
    TekKayit k(haritadan(kayit("1")));
    BaskiDurumu d;
    d.etiket_sayisi = 1;
    SayfaGirdisi g;
    g.dizayn = haritadan(dz);
    const QString pdf = dir.filePath("p.pdf");
    PdfHedefi hedef(pdf);
    ASSERT_TRUE(hedef.sayfa(etiket_sayfasi_kur(g, k, d)));
    ASSERT_TRUE(hedef.bitir());
    const std::vector<QImage> sayfalar = pdfPages(pdf, 72);
    ASSERT_EQ(sayfalar.size(), 1u);
    const QImage& s = sayfalar[0];
    EXPECT_NEAR(s.width(), c.px.width(), 1) << c.kagit;
    EXPECT_NEAR(s.height(), c.px.height(), 1) << c.kagit;
    // A picture of the sheet has the same paper.
    const QSizeF mm = kagit_boyutu_mm(etiket_sayfasi_kur(g, k, d).page);
    EXPECT_NEAR(mm.width() / 25.4 * 72, c.px.width(), 1) << c.kagit;
    EXPECT_NEAR(mm.height() / 25.4 * 72, c.px.height(), 1) << c.kagit;
  }
}

}  // namespace

namespace {

// A text that fits its box is drawn without a clip and, left-aligned, without a layout: the
// picture must not move by a pixel.
TEST(SayfaCizimi, FittingTextsPaintAsTheClippedLayoutDoes) {
  for (Hizalama h : {Hizalama::Sol, Hizalama::Orta, Hizalama::Sag}) {
    for (bool kaydir : {false, true}) {
      TextItem t{QRect(20, 30, 200, 40),
                 "Fiyatı: 12,50 TL",
                 QFont("Liberation Sans", 9),
                 QColor(93, 0, 0),
                 h,
                 kaydir,
                 kaydir,
                 false};
      t.font.setBold(true);
      Sheet kirpik;
      kirpik.page.kagitMm = QSizeF(100, 50);
      kirpik.items.push_back(t);
      Sheet serbest = kirpik;
      std::get<TextItem>(serbest.items[0]).sigar = true;
      for (int dpi : {96, 300}) {
        EXPECT_TRUE(sayfa_resmi(kirpik, dpi) == sayfa_resmi(serbest, dpi))
            << int(h) << " " << kaydir << " " << dpi;
      }
    }
  }
}

}  // namespace

namespace {

// Every rotation prints a readable barcode inside its label, sized along the bars by the kit.
TEST(SayfaCizimi, RotatedBarcodesDecodeInsideTheirLabels) {
  for (const char* aci : {"0", "90", "180", "270"}) {
    QVariantMap dz = a4_3x8();
    dz["BARKOD_ACI"] = aci;
    dz["ETIKET_BOYU"] = 60;  // room for the bars along the label when turned
    dz["BAR_BOYU"] = 60;
    TekKayit k(haritadan(kayit("ROT-42")));
    BaskiDurumu d;
    d.basetiket = 2;
    d.etiket_sayisi = 1;
    SayfaGirdisi g;
    g.dizayn = haritadan(dz);
    ScriptedPrompter p;  // the fit check may speak
    const EtiketSablonu sablon(g, k);
    const Sheet s = sablon.sayfa_olustur(k, d);
    const BarcodeItem& b = std::get<BarcodeItem>(s.items.front());
    const bool dikey = QString(aci) == "90" || QString(aci) == "270";
    EXPECT_EQ(dikey ? birim::tam(b.rect).width() : birim::tam(b.rect).height(), 60) << aci;
    const auto okunan = etiketleri_oku(sayfa_resmi(s, 300), sablon.duzen(), 300, 24);
    ASSERT_EQ(okunan.count(2), 1u) << aci;
    EXPECT_EQ(okunan.at(2), QStringList("ROT-42")) << aci;
  }
}

}  // namespace

namespace {

TEST(SayfaKurulumu, NamedPapersAreTheSystemsPapers) {
  QTemporaryDir dir;
  struct Case {
    const char* ad;
    QSizeF mm;
    QPageSize::PageSizeId id;
  } cases[] = {
      {"A4", {210, 297}, QPageSize::A4},
      {"Letter", {215.9, 279.4}, QPageSize::Letter},
      {"Custom", {100, 50}, QPageSize::Custom},
  };
  for (const Case& c : cases) {
    QPdfWriter w(dir.filePath("x.pdf"));
    SheetPage sayfa;
    sayfa.kagitAdi = c.ad;
    sayfa.kagitMm = c.mm;
    sayfa_kur(w, sayfa);
    EXPECT_EQ(w.pageLayout().pageSize().id(), c.id) << c.ad;
    EXPECT_NEAR(w.pageLayout().pageSize().size(QPageSize::Millimeter).width(), c.mm.width(), 0.5);
  }
}

}  // namespace
