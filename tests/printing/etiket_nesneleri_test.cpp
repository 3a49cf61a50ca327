// The objects of one label as the label preview takes them from the sheet builder, and the page
// setup rule of the paper name.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "i18n/mesajlar.h"
#include "kayitlar.h"
#include "ornek_katalog.h"
#include "printing/birim.h"
#include "printing/kagit.h"
#include "printing/kagit_ayari.h"
#include "scripted_prompter.h"

namespace {

using birim::R;

// Writes a 20 x 10 picture of one colour into the folder and returns its path even when saving
// fails, so the failed EXPECT is what reports a missing file.
QString resim_yaz(const QString& klasor, const QString& ad, QColor renk) {
  QImage r(20, 10, QImage::Format_RGB32);
  r.fill(renk);
  const QString yol = QDir(klasor).filePath(ad);
  EXPECT_TRUE(r.save(yol));
  return yol;
}

// A design with every kind of object switched on, at places worked out by hand below.
struct HerNesne {
  // Holds every picture the design points at; it lives as long as the fixture, so the paths stay
  // valid while nesneler() builds the label.
  QTemporaryDir tmp;
  QVariantMap dizayn = a4_3x8();
  QVariantMap detay;
  QVariantMap kayit_ = kayit("4711");

  // Slots 31-33 take their pictures, 34-35 their shapes and 36-37 their symbol names from the
  // detail map, while 38-40 take them from the record. Every slot from 31 to 40 sits SOL = s - 30
  // mm from the left and 2 mm from the top, with a 30 x 20 size.
  HerNesne() {
    for (int s : {31, 32, 33})
      detay[QStringLiteral("Resim_Yolu_%1").arg(s)] =
          resim_yaz(tmp.path(), QStringLiteral("r%1.png").arg(s), Qt::red);
    for (int s : {36, 37}) detay[QStringLiteral("SEMBOL_ADI_%1").arg(s)] = "simge.png";
    // A single symbol file serves slots 36, 37 and 40, because girdi() makes tmp the symbol
    // folder.
    resim_yaz(tmp.path(), "simge.png", Qt::blue);
    detay["SHAPE_34"] = "qrsRectangle";
    detay["SHAPE_35"] = "qrsCircle";
    for (int s = 31; s <= 40; ++s) {
      detay[QStringLiteral("SOL_%1").arg(s)] = s - 30;
      detay[QStringLiteral("UST_%1").arg(s)] = 2;
      detay[QStringLiteral("GENISLIK_%1").arg(s)] = 30;
      detay[QStringLiteral("YUKSEKLIK_%1").arg(s)] = 20;
    }
    for (const char* a :
         {"Rsm_Ekle_31", "Rsm_Ekle_32", "Rsm_Ekle_33", "Rsm_Ekle_34_Grafik", "Rsm_Ekle_35_Grafik",
          "Rsm_Ekle_36_Simge", "Rsm_Ekle_37_Simge", "Rsm_Ekle_38_Ozel", "Rsm_Ekle_39_Grafik_Ozel",
          "Rsm_Ekle_40_Simge_Ozel", "Yazi_Ekle_21", "Yazi_Ekle_1", "Yazi_Ekle_2"})
      dizayn[a] = true;
    dizayn["SOL_1"] = 12.5;  // whole millimetres, halves to even: 12
    dizayn["UST_1"] = 13.5;  // 14
    kayit_["YAZI_METNI_1"] = "bir";
    kayit_["YAZI_METNI_2"] = "iki";
    kayit_["Resim_Yolu_38"] = resim_yaz(tmp.path(), "r38.png", Qt::green);
    kayit_["SHAPE_39"] = "qrsHorLine";
    kayit_["SEMBOL_ADI_40"] = "simge.png";
  }
  // The fixed clock makes the date and time text predictable; onizleme picks the preview build
  // unless false is passed.
  SayfaGirdisi girdi(bool onizleme = true) {
    SayfaGirdisi g;
    g.dizayn = haritadan(dizayn);
    g.detay = haritadan(detay);
    g.simgeDizini = tmp.path();
    g.onizleme = onizleme;
    g.saat = [] { return QDateTime(QDate(2024, 3, 9), QTime(14, 5, 7)); };
    return g;
  }
  // A new record and template are built on each call, so a test can change dizayn, detay or kayit_
  // after construction. The corner {0, 0} puts every box relative to the label's own corner.
  std::vector<EtiketNesnesi> nesneler() {
    TekKayit k(haritadan(kayit_));
    return EtiketSablonu(girdi(), k).etiket_nesneleri({0, 0}, k);
  }
};

// Keeps the builder's order, which is the stacking order the tests check.
std::vector<int> slotlar(const std::vector<EtiketNesnesi>& n) {
  std::vector<int> out;
  for (const EtiketNesnesi& e : n) out.push_back(e.slot);
  return out;
}

// Returns the first object with that slot, or nullptr when the slot was left out.
const EtiketNesnesi* bul(const std::vector<EtiketNesnesi>& n, int slot) {
  for (const EtiketNesnesi& e : n)
    if (e.slot == slot) return &e;
  return nullptr;
}

// Every item kind has a rect, so one visitor converts the box of whichever kind the slot holds.
QRect kutu(const EtiketNesnesi& n) {
  return std::visit([](const auto& i) { return birim::tam(i.rect); }, n.item);
}

}  // namespace

TEST(EtiketNesneleri, EveryKindInStackingOrderAtItsPlace) {
  HerNesne h;
  const auto n = h.nesneler();
  // The files' pictures come first, then the record's picture 38, then shapes, symbols, the
  // record's shape and symbol, and finally the barcode and the texts.
  EXPECT_EQ(slotlar(n), (std::vector<int>{31, 32, 33, 38, 34, 35, 36, 37, 39, 40, 0, 1, 2, 21}));
  // Slot s stands at SOL = s - 30 mm, UST = 2 mm with 30 x 20 pixels, from the label's corner.
  // 1 ... 10 mm and 2 mm at 96 / 25.4 units per mm.
  const int sol[] = {4, 8, 11, 15, 19, 23, 26, 30, 34, 38};
  for (int s = 31; s <= 40; ++s) EXPECT_EQ(kutu(*bul(n, s)), QRect(sol[s - 31], 8, 30, 20)) << s;
  // 12 x 3.78 = 45.4 rounds to 45, and 14 x 3.78 = 52.9 rounds to 53.
  EXPECT_EQ(kutu(*bul(n, 1)).topLeft(), QPoint(45, 53)) << "12 mm and 14 mm at 96 ppi";
  EXPECT_TRUE(std::holds_alternative<ShapeItem>(bul(n, 39)->item));
  EXPECT_EQ(std::get<ShapeItem>(bul(n, 39)->item).tur, SekilTuru::YatayCizgi)
      << "the record's own shape";
  EXPECT_EQ(std::get<PictureItem>(bul(n, 38)->item).resim.pixelColor(0, 0), QColor(Qt::green));
  EXPECT_EQ(std::get<BarcodeItem>(bul(n, 0)->item).caption, "4711");
  EXPECT_EQ(kutu(*bul(n, 0)).topLeft(), QPoint(8, 15)) << "2 mm and 4 mm";
}

TEST(EtiketNesneleri, MissingPictureIsSkippedAndTheRestStays) {
  HerNesne h;
  // Only slots 31 and 36 lose their files; slot 37 still finds the shared symbol, so it stays.
  h.detay["Resim_Yolu_31"] = h.tmp.filePath("yok.png");
  h.detay["SEMBOL_ADI_36"] = "yok.png";
  const auto n = h.nesneler();
  EXPECT_EQ(slotlar(n), (std::vector<int>{32, 33, 38, 34, 35, 37, 39, 40, 0, 1, 2, 21}));
}

TEST(EtiketNesneleri, DateAndTimeTexts) {
  struct Case {
    bool tarih, saat, tanim;
    const char* beklenen;  // worked out from 09.03.2024 14:05:07
  } cases[] = {
      {true, false, false, "09.03.2024"},     {true, true, false, "09.03.2024 14:05:07"},
      {false, true, false, " 14:05:07"},  // a time-only object starts with a blank
      {false, true, true, "Saat:  14:05:07"}, {true, true, true, "Tarih: 09.03.2024 14:05:07"},
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps the date and time flags of one case out of the next.
    HerNesne h;
    h.dizayn["Yazi_Ekle_21"] = c.tarih;
    h.dizayn["Yazi_Ekle_22"] = c.saat;
    h.dizayn["Tanim_21_Ekle"] = c.tanim;
    const auto n = h.nesneler();
    const EtiketNesnesi* t = bul(n, 21);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(std::get<TextItem>(t->item).metin, QString::fromLatin1(c.beklenen));
    // The text after the last ": " is compared. "Tarih: 09.03.2024 14:05:07" gives "09.03.2024
    // 14:05:07", and " 14:05:07" has no ": ", so it stays whole.
    EXPECT_EQ(tarih_saat_metni, QString::fromLatin1(c.beklenen).section(": ", -1));
  }
}

TEST(EtiketNesneleri, PreviewShowsAnEmptyNumberAsZeroAndAsksNoFitQuestion) {
  // Records each prompt shown while it is alive, so it has to exist before the sheet builder runs.
  ScriptedPrompter p;
  HerNesne h;
  h.kayit_["Numarasi"] = QVariant();
  h.dizayn["BARKOD_UST_MESAFE"] = 29;  // the bars run over the label's bottom edge
  const auto n = h.nesneler();
  ASSERT_NE(bul(n, 0), nullptr);
  EXPECT_EQ(std::get<BarcodeItem>(bul(n, 0)->item).caption, "0");
  EXPECT_TRUE(p.shown.empty());

  // The printed label has no barcode for an empty number, and asks about the fit.
  TekKayit k(haritadan(h.kayit_));
  // k was built before this line, so it keeps the empty number. The filled record is what lets the
  // printed build reach the fit check.
  h.kayit_["Numarasi"] = "1";
  TekKayit dolu(haritadan(h.kayit_));
  const EtiketSablonu baski(h.girdi(false), dolu);
  EXPECT_FALSE(p.shown.empty());
  const auto basilan = EtiketSablonu(h.girdi(false), k).etiket_nesneleri({0, 0}, k);
  EXPECT_EQ(bul(basilan, 0), nullptr);
}

TEST(KagitAyari, PaperNameFillsTheSizeOfStandardPapersOnly) {
  ScriptedPrompter p;
  OrnekKatalog katalog;
  Dataset& dz = katalog.data->bar_dzyn;
  katalog.dizayn_ekle("Raf", a4_3x8());
  // A3 gets no size, which makes the call refuse it; every other name is sized by kagit_sec.
  const auto tablo = [](const QString& ad) -> std::optional<QSizeF> {
    if (ad.compare("A3", Qt::CaseInsensitive) == 0) return std::nullopt;  // the printer refuses
    return kagit_sec(ad, 0, 0).boyutMm;
  };
  struct Case {
    const char* ad;
    bool girilir;  // the size group is enabled
    QSizeF boyut;  // KAGIT_ENI x KAGIT_BOYU afterwards
    bool hata;     // 1014 + name + 1015
  } cases[] = {
      {"A4", false, {210, 297}, false},    {"Letter", false, {215.9, 279.4}, false},
      {"a5", true, {148, 210}, false},  // filled (any case) but entered (exact list)
      {"Custom", true, {148, 210}, false}, {"Rulo 50x30", true, {148, 210}, false},
      {"A3", false, {148, 210}, true},  // the sample page kept A5
      {"", true, {148, 210}, false},
  };
  // The returned sample size carries into the next case, so the order of the cases matters: after
  // "a5" the size stays 148 x 210 through the refused A3 and the empty name.
  QSizeF ornek(210, 297);
  for (const Case& c : cases) {
    p.shown.clear();
    ornek = kagit_adini_uygula(dz, QString::fromUtf8(c.ad), ornek, tablo);
    EXPECT_EQ(kagit_olcusu_girilir(QString::fromUtf8(c.ad)), c.girilir) << c.ad;
    EXPECT_EQ(dz.FieldByName("KAGIT_ENI").AsFloat(), c.boyut.width()) << c.ad;
    EXPECT_EQ(dz.FieldByName("KAGIT_BOYU").AsFloat(), c.boyut.height()) << c.ad;
    ASSERT_EQ(p.shown.size(), c.hata ? 1u : 0u) << c.ad;
    if (c.hata) {
      EXPECT_EQ(p.last().caption, "HATA");
      EXPECT_EQ(p.last().icon, PromptIcon::Error);
      EXPECT_EQ(p.last().text, mesaj(1014) + "A3" + mesaj(1015));
    }
  }
  EXPECT_EQ(dz.State(), DatasetState::Edit) << "the sizes wait to be saved with the design";
}
