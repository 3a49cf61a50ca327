#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "decode.h"
#include "i18n/mesajlar.h"
#include "kayitlar.h"
#include "printing/birim.h"
#include "printing/cikti.h"
#include "scripted_prompter.h"

namespace {

template <class T>
std::vector<T> ogeler(const Sheet& s) {
  std::vector<T> out;
  for (const SheetItem& i : s.items)
    if (const T* t = std::get_if<T>(&i)) out.push_back(*t);
  return out;
}

SayfaGirdisi girdi(const QVariantMap& dizayn, const QVariantMap& detay = {}) {
  SayfaGirdisi g;
  g.dizayn = haritadan(dizayn);
  g.detay = haritadan(detay);
  g.saat = [] { return QDateTime(QDate(2024, 3, 9), QTime(14, 5, 7)); };
  return g;
}

BaskiDurumu liste(int bas, int sayi, int toplam) {
  BaskiDurumu d;
  d.liste_modu = true;
  d.basetiket = bas;
  d.etiket_sayisi = sayi;
  d.bitetiket = bas + sayi - 1;
  d.topetiket = toplam;
  return d;
}

TEST(EtiketSayfasi, ListRunFollowsPrintCountsFromTheStartPosition) {
  ScriptedPrompter p;
  QVariantMap dz = a4_3x8();
  dz["Yazi_Ekle_1"] = true;
  BellekKayitlari k({kayit("111", 2), kayit("222", 0), kayit("333", 3)});
  for (auto& r : k.kayitlar) r["YAZI_METNI_1"] = r["Numarasi"];
  BaskiDurumu d = liste(1, 24, 5);
  const Sheet s = etiket_sayfasi_kur(girdi(dz), k, d);
  const auto barkodlar = ogeler<BarcodeItem>(s);
  ASSERT_EQ(barkodlar.size(), 5u);
  const QByteArray beklenen[] = {"111", "111", "333", "333", "333"};
  // 2 mm and 4 mm into labels at 5, 70 and 135 mm across and 5 and 40 mm down, at 96 / 25.4
  // units per mm: 7 -> 26, 72 -> 272, 137 -> 518, 9 -> 34, 44 -> 166.
  const QPoint yer[] = {{26, 34}, {272, 34}, {518, 34}, {26, 166}, {272, 166}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(barkodlar[i].caption, beklenen[i]) << i;
    EXPECT_EQ(birim::tam(barkodlar[i].rect).topLeft(), yer[i]) << i;
    EXPECT_EQ(birim::tam(barkodlar[i].rect).height(), 45);
  }
  const auto metinler = ogeler<TextItem>(s);
  ASSERT_EQ(metinler.size(), 5u);
  EXPECT_EQ(metinler[2].metin, "333");
  EXPECT_TRUE(p.shown.empty());
}

TEST(EtiketSayfasi, SerialSheetsCarryRecordsAndCopiesOver) {
  // 3 x 2 sheet, records with counts 4 and 5: sheet 1 (from 5) holds A A, sheet 2 A A B B B B,
  // sheet 3 B.
  QVariantMap dz = a4_3x8();
  dz["Syf_Etiket_Sayisi_Dikeyde"] = 2;
  BellekKayitlari k({kayit("A", 4), kayit("B", 5)});
  BaskiDurumu d = liste(5, 0, 9);
  d.ilk_baslangic = 5;
  d.aktifsayi = 6;
  const EtiketSablonu sablon(girdi(dz), k);
  QStringList sayfalar;
  for (int j = 1; j <= seri_sayfa_sayisi(5, 9, 6); ++j) {
    seri_sayfa_ayarla(d, j);
    QString t;
    for (const auto& b : ogeler<BarcodeItem>(sablon.sayfa_olustur(k, d))) t += b.caption;
    sayfalar << t;
  }
  EXPECT_EQ(sayfalar, QStringList({"AA", "AABBBB", "B"}));
}

// An empty number or one its symbology refuses leaves only its own label without a barcode, and
// no label ever shows the kit's sample in its place.
TEST(EtiketSayfasi, EmptyAndRefusedNumbersDropOnlyTheirOwnBarcode) {
  ScriptedPrompter p;
  BellekKayitlari k({kayit("", 1), kayit("KRT-2", 1), kayit("86912A450002", 1, "EAN 13"),
                     kayit("869123456789", 1, "EAN 13")});
  BaskiDurumu d = liste(1, 24, 4);
  const Sheet s = etiket_sayfasi_kur(girdi(a4_3x8()), k, d);
  const auto barkodlar = ogeler<BarcodeItem>(s);
  ASSERT_EQ(barkodlar.size(), 2u);
  EXPECT_EQ(barkodlar[0].caption, "KRT-2");
  EXPECT_EQ(barkodlar[1].caption, "869123456789");
  // Labels 2 and 4 of 3 across, 60 x 30 mm with 5 mm gaps and margins; the barcode 2 mm right and
  // 4 mm down: left 72 mm and 7 mm (272 and 26 px at 96 / 25.4), top 9 mm and 44 mm (34, 166).
  EXPECT_EQ(birim::tam(barkodlar[0].rect).topLeft(), QPoint(272, 34));
  EXPECT_EQ(birim::tam(barkodlar[1].rect).topLeft(), QPoint(26, 166));
  EXPECT_EQ(s.etiketler, 4);
  EXPECT_EQ(s.barkodsuz, 1);
}

// The sheet that starts on a record with an empty number and print count 0 still prints the
// barcodes of the records after it (the template is sized from a record whose number prints).
TEST(EtiketSayfasi, SheetStartingOnAnEmptyNumberKeepsTheOthersBarcodes) {
  ScriptedPrompter p;
  QVariantMap dz = a4_3x8();
  dz["Syf_Etiket_Sayisi_Dikeyde"] = 2;  // 6 positions
  BellekKayitlari k({kayit("A", 6), kayit("", 0), kayit("B", 2)});
  BaskiDurumu d = liste(1, 0, 8);
  d.ilk_baslangic = 1;
  d.aktifsayi = 6;
  QStringList sayfalar;
  for (int j = 1; j <= seri_sayfa_sayisi(1, 8, 6); ++j) {
    seri_sayfa_ayarla(d, j);
    QString t;
    for (const auto& b : ogeler<BarcodeItem>(etiket_sayfasi_kur(girdi(dz), k, d))) t += b.caption;
    sayfalar << t;
  }
  EXPECT_EQ(sayfalar, QStringList({"AAAAAA", "BB"}));
}

// Turned barcodes take their length from the template: it comes from the first record whose
// number prints, not from an empty one before it.
TEST(EtiketSayfasi, TemplateIsSizedFromARecordThatPrints) {
  ScriptedPrompter p;
  QVariantMap dz = a4_3x8();
  dz["BARKOD_ACI"] = "90";
  BellekKayitlari bastan({kayit("KRT-0042", 1)});
  BellekKayitlari bosla({kayit("", 1), kayit("86912A450002", 1, "EAN 13"), kayit("KRT-0042", 1)});
  const QSize boyut = EtiketSablonu(girdi(dz), bastan).barkod_boyutu();
  EXPECT_GT(boyut.height(), 0);
  EXPECT_EQ(EtiketSablonu(girdi(dz), bosla).barkod_boyutu(), boyut);
}

TEST(EtiketSayfasi, CardRunFillsTheChosenPositionsWithOneRecord) {
  QVariantMap dz = a4_3x8();
  TekKayit k(haritadan(kayit("869", QVariant(), "Code 128")));
  BaskiDurumu d;
  d.basetiket = 5;
  d.bitetiket = 10;
  d.etiket_sayisi = 6;
  SayfaGirdisi g = girdi(dz);
  g.cerceve = true;
  const Sheet s = etiket_sayfasi_kur(g, k, d);
  const auto cerceveler = ogeler<FrameItem>(s);
  ASSERT_EQ(cerceveler.size(), 6u);
  // Position 5 of 3 across: row 2, column 1.
  // 70 x 40 mm, 60 x 30 mm in units of 1/96 inch.
  EXPECT_EQ(birim::tam(cerceveler[0].rect), QRect(265, 151, 227, 113));
  for (const auto& b : ogeler<BarcodeItem>(s)) EXPECT_EQ(b.caption, "869");
  EXPECT_EQ(s.page.kagitMm, QSizeF(210, 297));
  EXPECT_EQ(s.page.yon, SayfaYonu::Dikey);
  EXPECT_EQ(s.page.kaynak, std::nullopt);
}

TEST(EtiketSayfasi, PageFromPaperNameSourceAndOrientation) {
  struct Case {
    const char* kagit;
    const char* yon;
    const char* kaynak;
    std::optional<QSizeF> boyut;
    SayfaYonu beklenenYon;
    std::optional<QString> beklenenKaynak;
  } cases[] = {
      {"Custom", "DİKEY", "", QSizeF(100, 50), SayfaYonu::Dikey, std::nullopt},
      {"Bizim etiket", "yatay", "Manual", QSizeF(210, 297), SayfaYonu::Yatay, "Manual"},
      {"Default", "DİKEY", "Tray 9", std::nullopt, SayfaYonu::Dikey, "Auto"},
      {"Letter", "YATAY", "upper", QSizeF(215.9, 279.4), SayfaYonu::Yatay, "Upper"},
  };
  for (const Case& c : cases) {
    QVariantMap dz = a4_3x8();
    dz["Kagit_Boyutu"] = c.kagit;
    dz["KAGIT_ENI"] = 100;
    dz["KAGIT_BOYU"] = 50;
    dz["KAGIT_YONU"] = c.yon;
    dz["Kagit_Cikis_Birimi"] = c.kaynak;
    TekKayit k(haritadan(kayit("1")));
    const EtiketSablonu s(girdi(dz), k);
    EXPECT_EQ(s.sayfa().kagitMm, c.boyut) << c.kagit;
    EXPECT_EQ(s.sayfa().yon, c.beklenenYon) << c.kagit;
    EXPECT_EQ(s.sayfa().kaynak, c.beklenenKaynak) << c.kagit;
  }
}

// The page preview scales by the measured page, so it measures the paper the sheet prints on.
TEST(EtiketSayfasi, MeasuringBuildMeasuresThePrintedPaperAndPlacesNothing) {
  ScriptedPrompter p;
  QVariantMap dz = a4_3x8();
  dz["Kagit_Boyutu"] = "A3";
  dz["KAGIT_YONU"] = "YATAY";
  dz["Sayfa_Kenar_Bosluk_Sol"] = 7;
  dz["BARKOD_UST_MESAFE"] = 29;  // would not fit: no check while measuring
  SayfaGirdisi g = girdi(dz);
  g.olcum = true;
  TekKayit k(haritadan(kayit("1")));
  BaskiDurumu d;
  d.etiket_sayisi = 24;
  const Sheet s = etiket_sayfasi_kur(g, k, d);
  EXPECT_TRUE(s.items.empty());
  EXPECT_EQ(s.page.kagitMm, QSizeF(297, 420));
  EXPECT_EQ(s.page.yon, SayfaYonu::Yatay);
  EXPECT_EQ(s.page.solKenarMm, 7);
  EXPECT_EQ(s.page.ustKenarMm, 5);
  EXPECT_TRUE(p.shown.empty());
}

TEST(EtiketSayfasi, HiddenBarcodeLeavesEveryOtherObject) {
  ScriptedPrompter p;
  QVariantMap dz = a4_3x8();
  dz["BAR_CIZGILERINI_GOSTERME"] = true;
  dz["BARKOD_UST_MESAFE"] = 40;  // no fit check either
  dz["Yazi_Ekle_2"] = true;
  dz["Rsm_Ekle_34_Grafik"] = true;
  const QVariantMap dt{{"SHAPE_34", "qrsCircle"}, {"RENK_34", "clRed"}, {"STYLE_34", "psDot"},
                       {"KALINLIK_34", 2},        {"GENISLIK_34", 30},  {"YUKSEKLIK_34", 20}};
  QVariantMap r = kayit("5");
  r["YAZI_METNI_2"] = "Elma";
  TekKayit k(haritadan(r));
  BaskiDurumu d;
  d.basetiket = 1;
  d.etiket_sayisi = 3;
  const Sheet s = etiket_sayfasi_kur(girdi(dz, dt), k, d);
  EXPECT_TRUE(ogeler<BarcodeItem>(s).empty());
  EXPECT_EQ(ogeler<TextItem>(s).size(), 3u);
  const auto sekiller = ogeler<ShapeItem>(s);
  ASSERT_EQ(sekiller.size(), 3u);
  EXPECT_EQ(sekiller[0].tur, SekilTuru::Daire);
  EXPECT_EQ(sekiller[0].renk, QColor(Qt::red));
  EXPECT_EQ(sekiller[0].cizgi, Qt::DotLine);
  EXPECT_EQ(birim::tam(sekiller[0].rect).size(), QSize(30, 20));
  EXPECT_TRUE(p.shown.empty());
}

TEST(EtiketSayfasi, TextCaptionsDefinitionsAndDateTime) {
  QVariantMap dz = a4_3x8();
  dz["Yazi_Ekle_3"] = true;
  dz["Tanim_3_Ekle"] = true;
  dz["Yazi_3_Tanim"] = "Fiyatı";
  dz["F_COLOR_3"] = "00000093";
  dz["HIZALAMA_3"] = 2;
  dz["Yazi_Ekle_22"] = true;
  dz["Tanim_21_Ekle"] = true;
  QVariantMap r = kayit("5");
  r["YAZI_METNI_3"] = "12,50";
  TekKayit k(haritadan(r));
  BaskiDurumu d;
  d.etiket_sayisi = 1;
  const auto metinler = ogeler<TextItem>(etiket_sayfasi_kur(girdi(dz), k, d));
  ASSERT_EQ(metinler.size(), 2u);
  EXPECT_EQ(metinler[0].metin, "Fiyatı: 12,50");
  EXPECT_EQ(metinler[0].renk, QColor(93, 0, 0));
  EXPECT_EQ(metinler[0].hizalama, Hizalama::Sag);
  EXPECT_EQ(metinler[1].metin, "Saat:  14:05:07");  // time alone keeps its leading blank

  dz["Yazi_Ekle_21"] = true;
  const auto ikisi = ogeler<TextItem>(etiket_sayfasi_kur(girdi(dz), k, d));
  EXPECT_EQ(ikisi[1].metin, "Tarih: 09.03.2024 14:05:07");
  dz["Tanim_21_Ekle"] = false;
  dz["Yazi_Ekle_22"] = false;
  EXPECT_EQ(ogeler<TextItem>(etiket_sayfasi_kur(girdi(dz), k, d))[1].metin, "09.03.2024");
}

TEST(EtiketSayfasi, FitCheckWarnsWithTheAdviceLines) {
  ScriptedPrompter p;
  QVariantMap dz = a4_3x8();
  dz["ETIKET_ENI"] = 50;
  dz["BARKOD_SOL_MESAFE"] = 5;
  SayfaGirdisi g = girdi(dz);
  g.kartAcik = true;
  g.kartBarkodGenisligi = [] { return std::optional<int>(227); };  // 60 mm
  TekKayit k(haritadan(kayit("1")));
  const EtiketSablonu s(g, k);
  ASSERT_EQ(p.shown.size(), 1u);
  EXPECT_EQ(p.last().caption, "Bilgi");
  EXPECT_EQ(p.last().icon, PromptIcon::Warning);
  const QString t = p.last().text;
  EXPECT_TRUE(t.startsWith(mesaj(1047) + "\r\r" + mesaj(1048) + "60 mm\r"));
  EXPECT_TRUE(t.contains(mesaj(1051) + "65 mm\r\r" + mesaj(1052) + "50" + mesaj(1050)));
  EXPECT_TRUE(t.endsWith(mesaj(1057) + "\r* " + mesaj(1058) + "\r* " + mesaj(1059) + "\r* " +
                         mesaj(1060) + "\r"));

  // Card closed: the horizontal width is not checked.
  p.shown.clear();
  g.kartAcik = false;
  const EtiketSablonu kapali(g, k);
  EXPECT_TRUE(p.shown.empty());

  // Height: 45 px bars (12 mm) at 25 mm from the top of a 30 mm label.
  dz["BARKOD_UST_MESAFE"] = 25;
  dz["BARKOD_SOL_MESAFE"] = 0;
  const EtiketSablonu yuksek(girdi(dz), k);
  ASSERT_EQ(p.shown.size(), 1u);
  EXPECT_TRUE(p.last().text.contains(mesaj(1054) + "12 mm\r"));
  EXPECT_TRUE(p.last().text.endsWith("* " + mesaj(1061) + "\r* " + mesaj(1062) + "\r* " +
                                     mesaj(1063) + "\r"));
}

}  // namespace

namespace {

// "Çizgi Yazdır" outlines every label; with the barcode at the label's left edge the outline
// runs through the bars' quiet zone. The outline keeps out of it, and every linear symbology
// decodes in zxing-cpp from the PDF rasterised at 300 dpi by poppler. (Code 2 of 5 and POSTNET
// have no reader there.) The expected texts are what the standards make of the numbers: the
// EAN/UPC check digits worked by hand.
TEST(EtiketSayfasi, LabelOutlineKeepsOutOfTheQuietZoneAndEverySymbolDecodes) {
  ScriptedPrompter p;
  struct Satir {
    const char* format;
    const char* numara;
    const char* okunan;
  };
  const Satir satirlar[] = {
      {"EAN 13", "869123456789", "8691234567890"},
      {"EAN 8", "1234567", "12345670"},
      {"UPC A", "01234500006", "012345000065"},
      {"UPC E", "0123456", "01234565"},
      {"Code 128", "KRT-128", "KRT-128"},
      {"EAN 128", "0112345678901231", "0112345678901231"},
      {"Code 39", "CODE39", "CODE39"},
      {"Codabar", "40156", "40156"},
      {"Interleaved 2 of 5", "123456", "123456"},
  };
  std::vector<QVariantMap> kayitlar;
  for (const Satir& r : satirlar) kayitlar.push_back(kayit(r.numara, 1, r.format));
  BellekKayitlari k(kayitlar);
  QVariantMap dz = a4_3x8();
  dz["BARKOD_SOL_MESAFE"] = 0;  // the bars start at the label's left edge
  SayfaGirdisi g = girdi(dz);
  g.cerceve = true;
  BaskiDurumu d = liste(1, 24, int(kayitlar.size()));
  const Sheet s = etiket_sayfasi_kur(g, k, d);
  ASSERT_EQ(ogeler<FrameItem>(s).size(), kayitlar.size());

  QTemporaryDir dir;
  const QString pdf = dir.filePath("cerceve.pdf");
  {
    PdfHedefi hedef(pdf);
    ASSERT_TRUE(hedef.sayfa(s));
    ASSERT_TRUE(hedef.bitir());
  }
  const std::vector<QImage> sayfa = pdfPages(pdf, 300);
  ASSERT_EQ(sayfa.size(), 1u);
  const auto px = [](double mm) { return int(mm * 300 / 25.4); };
  for (size_t i = 0; i < std::size(satirlar); ++i) {
    SCOPED_TRACE(satirlar[i].format);
    // The label with 4 mm of the gap round it (the gaps are 5 mm): the outline is in the picture.
    const int r = int(i) / 3, c = int(i) % 3;
    const QImage etiket = sayfa[0].copy(px(1 + 65 * c), px(1 + 35 * r), px(60 + 8), px(30 + 8));
    EXPECT_EQ(decodeText(etiket), satirlar[i].okunan);
    // The outline is there, except beside the bars: its top edge runs on at the label's middle.
    EXPECT_LT(qGray(etiket.pixel(px(4 + 30), px(4))), 128);
  }
}

}  // namespace
