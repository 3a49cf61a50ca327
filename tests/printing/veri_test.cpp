/*
 * Runs a list-mode print over a catalogue built through the data module and records each sheet's
 * barcode captions. This checks how per-record counts, a zero count, an empty count and a start
 * position spread the labels over sheets. The collector stands in for the printer, so the test
 * sees the sheets seri_calistir hands over, in order.
 */
#include <gtest/gtest.h>

#include "kayitlar.h"
#include "ornek_katalog.h"
#include "printing/cikti.h"
#include "printing/seri_calisma.h"
#include "printing/veri_baglantisi.h"
#include "scripted_prompter.h"

namespace {

TEST(VeriBaglantisi, ListRunOverTheCatalogueFollowsCountsAcrossSheets) {
  ScriptedPrompter p;
  OrnekKatalog k;
  k.dizayn_ekle("3x8", a4_3x8());
  // 10 + 0 + 3 + empty(1) + 16 = 30 labels: from position 5, sheets of 5-24 and 1-10.
  k.kayit_ekle("A", 10);
  k.kayit_ekle("B", 0);
  k.kayit_ekle("C", 3);
  k.kayit_ekle("D", QVariant());
  k.kayit_ekle("E", 16);
  Dataset& kayitlar = k.data->bar_bilgi;
  BaskiDurumu d;
  d.liste_modu = true;
  d.topetiket = liste_toplami(kayitlar);
  EXPECT_EQ(d.topetiket, 30);
  d.aktifsayi = 24;
  d.ilk_baslangic = 5;
  SayfaGirdisi g;
  g.dizayn = alan_okuyucu(k.data->bar_dzyn);
  g.detay = alan_okuyucu(k.data->bar_dzyn_dty);
  // With bosBir set, the record with an empty count (D) prints once, while B's count of 0 prints
  // nothing.
  TabloKaynagi kaynak(kayitlar, /*bosBir=*/true);
  const EtiketSablonu sablon(g, kaynak);

  struct Toplayici final : SayfaHedefi {
    std::vector<QString> sayfalar;
    // Joins the captions of a sheet's barcode items, so each page reads as a string of record
    // numbers.
    bool sayfa(const Sheet& s) override {
      QString t;
      for (const SheetItem& i : s.items)
        if (const auto* b = std::get_if<BarcodeItem>(&i)) t += QString::fromLatin1(b->caption);
      sayfalar.push_back(t);
      return true;
    }
    bool bitir() override { return true; }
  } hedef;
  const SeriSonuc sonuc = seri_calistir(sablon, kaynak, d, hedef);
  EXPECT_EQ(sonuc.sayfalar, 2);
  EXPECT_EQ(sonuc.etiketler, 30);
  ASSERT_EQ(hedef.sayfalar.size(), 2u);
  // The first sheet has 20 free places (positions 5 to 24): 10 A, 3 C, 1 D and then 6 E fill it,
  // and the remaining 10 E go on the second sheet.
  EXPECT_EQ(hedef.sayfalar[0], "AAAAAAAAAACCCDEEEEEE");
  EXPECT_EQ(hedef.sayfalar[1], "EEEEEEEEEE");
}

}  // namespace
