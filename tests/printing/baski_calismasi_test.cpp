#include <gtest/gtest.h>

#include "i18n/mesajlar.h"
#include "kayitlar.h"
#include "scripted_prompter.h"

namespace {

TEST(SeriBaski, SheetBoundsFollowFirstStartTotalAndSheetSize) {
  struct Case {
    int s, T, P;
    std::vector<SayfaSiniri> sayfalar;
  } cases[] = {
      {5, 40, 24, {{5, 24, 20}, {1, 20, 20}}},
      {1, 30, 24, {{1, 24, 24}, {1, 6, 6}}},
      {1, 48, 24, {{1, 24, 24}, {1, 24, 24}}},  // last sheet full: P, not 0
      {24, 1, 24, {{24, 24, 1}}},
      {3, 70, 24, {{3, 24, 22}, {1, 24, 24}, {1, 24, 24}}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(seri_sayfa_sayisi(c.s, c.T, c.P), int(c.sayfalar.size())) << c.s << "/" << c.T;
    for (size_t j = 0; j < c.sayfalar.size(); ++j) {
      const SayfaSiniri b = seri_sayfa_siniri(c.s, c.T, c.P, int(j) + 1);
      EXPECT_EQ(b.basetiket, c.sayfalar[j].basetiket) << c.s << "/" << c.T << " sheet " << j + 1;
      EXPECT_EQ(b.bitetiket, c.sayfalar[j].bitetiket) << c.s << "/" << c.T << " sheet " << j + 1;
      EXPECT_EQ(b.etiket_sayisi, c.sayfalar[j].etiket_sayisi);
    }
  }
  EXPECT_EQ(seri_sayfa_sayisi(1, 5, 0), 0);
}

TEST(ListeYuruyusu, PrintCountsDecideCopiesAndEmptyCountsOne) {
  // Counts 2, 0, 3, empty, 1 -> A A C C C E: the walk reads an empty count as 0 (a list run
  // gives every empty count 1 before it starts), while the total counts it as 1.
  BellekKayitlari k({kayit("A", 2), kayit("B", 0), kayit("C", 3), kayit("D"), kayit("E", 1)});
  BaskiDurumu d;
  QStringList basilan;
  while (siradaki_kayda_gel(k)) {
    basilan << k.alan("Numarasi").toString();
    etiket_basildi(k, d);
  }
  EXPECT_EQ(basilan.join("").toStdString(), "AACCCE");
  EXPECT_EQ(d.kopya_sayaci, 0);
  int T = 0;
  for (const auto& r : k.kayitlar) {
    const QVariant v = r.value("BASKI_ADEDI");
    T += etiket_katkisi(v.isNull() ? std::nullopt : std::optional(v.toDouble()));
  }
  EXPECT_EQ(T, 7);
}

TEST(ListeYuruyusu, TrailingZeroCountsLeaveNothingToPrint) {
  BellekKayitlari k({kayit("A", 0), kayit("B", 0)});
  EXPECT_FALSE(siradaki_kayda_gel(k));
  EXPECT_TRUE(k.eof());
}

TEST(BaslangicSecimi, CardRunIsLimitedToOneSheet) {
  BaslangicSecimi b = BaslangicSecimi::kart_calismasi(24);
  EXPECT_EQ(b.baslangic(), 1);
  EXPECT_EQ(b.bitis(), 24);
  b.baslangic_degisti(5);
  b.bitis_degisti(10);
  EXPECT_EQ(b.toplam(), 6);
  BaskiDurumu d;
  EXPECT_EQ(b.tamam(d), BaslangicSecimi::Karar::TekSayfa);
  EXPECT_EQ(d.basetiket, 5);
  EXPECT_EQ(d.bitetiket, 10);
  EXPECT_EQ(d.etiket_sayisi, 6);
  // Above the limit: held at 24; below the start: the start follows.
  b.bitis_degisti(40);
  EXPECT_EQ(b.bitis(), 24);
  b.bitis_degisti(3);
  EXPECT_EQ(b.baslangic(), 3);
  b.baslangic_degisti(0);
  EXPECT_EQ(b.baslangic(), 1);
  // Typing "12" key by key with the start at 5: the "1" on the way does not pull the start back.
  b.baslangic_degisti(5);
  b.bitis_yaziliyor(1);
  EXPECT_EQ(b.baslangic(), 5);
  b.bitis_yaziliyor(12);
  b.bitis_degisti(12);
  EXPECT_EQ(b.baslangic(), 5);
  EXPECT_EQ(b.toplam(), 8);
}

// A list run prints every label from any start of the first sheet, continuing on the next ones:
// 12 labels from position 20 of 24 fill 20-24 and 1-7 of the next sheet (two sheets, none lost).
TEST(BaslangicSecimi, ListRunStartsAnywhereAndContinuesOnTheNextSheet) {
  struct Satir {
    int P, T, bas;
    int bit, sayfa;
    BaslangicSecimi::Karar karar;
  };
  const Satir satirlar[] = {
      {24, 12, 1, 12, 1, BaslangicSecimi::Karar::TekSayfa},
      {24, 12, 5, 16, 1, BaslangicSecimi::Karar::TekSayfa},
      {24, 12, 13, 24, 1, BaslangicSecimi::Karar::TekSayfa},
      {24, 12, 20, 31, 2, BaslangicSecimi::Karar::SeriBaski},
      {24, 12, 24, 35, 2, BaslangicSecimi::Karar::SeriBaski},
      {24, 12, 40, 35, 2, BaslangicSecimi::Karar::SeriBaski},  // held at the last position
      {24, 30, 1, 30, 2, BaslangicSecimi::Karar::SeriBaski},
      {24, 30, 5, 34, 2, BaslangicSecimi::Karar::SeriBaski},
      {24, 48, 1, 48, 2, BaslangicSecimi::Karar::SeriBaski},
      {24, 48, 2, 49, 3, BaslangicSecimi::Karar::SeriBaski},
  };
  for (const Satir& r : satirlar) {
    SCOPED_TRACE(testing::Message() << r.T << " from " << r.bas);
    BaslangicSecimi b = BaslangicSecimi::liste_calismasi(r.P, r.T);
    EXPECT_EQ(b.bitis(), r.T);
    b.baslangic_degisti(r.bas);
    b.bitis_degisti(3);  // the end of a list run is not the user's to cut
    EXPECT_EQ(b.bitis(), r.bit);
    EXPECT_EQ(b.toplam(), r.T);
    EXPECT_EQ(b.sayfalar(), r.sayfa);
    BaskiDurumu d;
    EXPECT_EQ(b.tamam(d), r.karar);
    EXPECT_EQ(d.basetiket, std::min(r.bas, r.P));
    EXPECT_EQ(d.bitetiket, r.bit);
    // The serial run's own sheet count agrees.
    EXPECT_EQ(seri_sayfa_sayisi(d.basetiket, r.T, r.P), r.sayfa);
  }
  // Another design: the start is held on its sheet and the end follows.
  BaslangicSecimi b = BaslangicSecimi::liste_calismasi(24, 12);
  b.baslangic_degisti(20);
  b.dizayn_degisti(6);
  EXPECT_EQ(b.baslangic(), 6);
  EXPECT_EQ(b.bitis(), 17);
  EXPECT_EQ(b.sayfalar(), 3);
}

TEST(BaslangicSecimi, EmptyBoxIsRefused) {
  BaslangicSecimi b = BaslangicSecimi::kart_calismasi(24);
  b.bitis_degisti(std::nullopt);
  BaskiDurumu d;
  d.basetiket = 7;
  EXPECT_EQ(b.tamam(d), BaslangicSecimi::Karar::EksikGiris);
  EXPECT_EQ(d.basetiket, 7);
  EXPECT_FALSE(b.toplam().has_value());
}

// A timer driven by hand: `ilerle` moves the clock and fires every due tick.
class SahteZamanlayici final : public Zamanlayici {
 public:
  void baslat(int ms, std::function<void()> t) override {
    aralik = ms;
    tetik = std::move(t);
    sonraki = simdi + ms;
    calisiyor = true;
  }
  void aralik_degistir(int ms) override {
    aralik = ms;
    sonraki = simdi + ms;
  }
  void durdur() override { calisiyor = false; }
  void ilerle(int ms) {
    const int hedef = simdi + ms;
    while (calisiyor && sonraki <= hedef) {
      simdi = sonraki;
      sonraki += aralik;
      tetik();
    }
    simdi = hedef;
  }
  int simdi = 0, aralik = 0, sonraki = 0;
  bool calisiyor = false;
  std::function<void()> tetik;
};

struct ZamanliKurulum {
  ScriptedPrompter prompter;
  SahteZamanlayici z;
  BaskiDurumu d;
  std::vector<std::pair<int, int>> basilan;  // (time ms, sheet)
  std::vector<std::pair<int, SayfaSiniri>> sinirlar;
  std::optional<ZamanliBaski::Sonuc> sonuc;
  int sonucZamani = -1;
  ZamanliBaski baski{z,
                     d,
                     {[this](int j) {
                        basilan.push_back({z.simdi, j});
                        sinirlar.push_back({j, {d.basetiket, d.bitetiket, d.etiket_sayisi}});
                      },
                      [this](ZamanliBaski::Sonuc s) {
                        sonuc = s;
                        sonucZamani = z.simdi;
                      }}};
  ZamanliKurulum(int s, int T, int P) {
    d.ilk_baslangic = s;
    d.topetiket = T;
    d.aktifsayi = P;
    d.toplamsayfa = seri_sayfa_sayisi(s, T, P);
  }
};

TEST(ZamanliBaski, OneSheetPerTickThenTheClosingMessage) {
  ZamanliKurulum k(5, 60, 24);  // 3 sheets
  k.baski.baslat(4);
  k.z.ilerle(20000);
  ASSERT_EQ(k.basilan.size(), 3u);
  EXPECT_EQ(k.basilan[0], std::make_pair(4000, 1));
  EXPECT_EQ(k.basilan[1], std::make_pair(8000, 2));
  EXPECT_EQ(k.basilan[2], std::make_pair(12000, 3));
  EXPECT_EQ(k.sinirlar[0].second.basetiket, 5);
  EXPECT_EQ(k.sinirlar[2].second.bitetiket, 16);  // (60 + 4) mod 24
  EXPECT_EQ(k.sonuc, ZamanliBaski::Sonuc::Bitti);
  EXPECT_EQ(k.sonucZamani, 16000);
  ASSERT_EQ(k.prompter.shown.size(), 1u);
  EXPECT_EQ(k.prompter.last().caption, "Bilgi");
  EXPECT_EQ(k.prompter.last().icon, PromptIcon::Information);
  EXPECT_EQ(k.prompter.last().text, mesaj(1026));
  EXPECT_FALSE(k.z.calisiyor);
}

TEST(ZamanliBaski, CancelStopsFurtherSheetsAndIntervalChangesApply) {
  ZamanliKurulum k(1, 72, 24);
  k.baski.baslat(4);
  k.z.ilerle(4000);
  k.baski.aralik_degistir(2);
  k.z.ilerle(2000);
  ASSERT_EQ(k.basilan.size(), 2u);
  EXPECT_EQ(k.basilan[1].first, 6000);
  k.baski.iptal();
  k.z.ilerle(60000);
  EXPECT_EQ(k.basilan.size(), 2u);
  EXPECT_EQ(k.sonuc, ZamanliBaski::Sonuc::Iptal);
  EXPECT_TRUE(k.prompter.shown.empty());
  // Interval is held to 1..20 s.
  ZamanliKurulum h(1, 24, 24);
  h.baski.baslat(99);
  EXPECT_EQ(h.z.aralik, 20000);
}

TEST(OnizlemeHatasi, ListIndexErrorsExplainTheRestAreDropped) {
  ScriptedPrompter p;
  onizleme_hatasi("List index out of bounds (4)");
  onizleme_hatasi("something else");
  onizleme_hatasi("Error: LIST INDEX OUT OF BOUNDS");
  ASSERT_EQ(p.shown.size(), 2u);
  EXPECT_EQ(p.shown[0].caption, "Bilgilendirme");
  EXPECT_EQ(p.shown[0].icon, PromptIcon::Information);
  EXPECT_EQ(p.shown[0].text, mesaj(1022));
}

}  // namespace
