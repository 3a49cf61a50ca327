/*
 * Drives a serial run: for each sheet it prepares d, builds the sheet, hands it to the target and
 * adds up the counts until it is cancelled or the target fails.
 */
#include "seri_calisma.h"

SeriSonuc seri_calistir(const EtiketSablonu& sablon, KayitKaynagi& kayit, BaskiDurumu& d,
                        SayfaHedefi& hedef, const std::function<bool()>& iptal,
                        const std::function<void(int, int)>& ilerleme) {
  SeriSonuc sonuc;
  // With no sheets the loop never runs, and the result is complete with zero counts.
  d.toplamsayfa = seri_sayfa_sayisi(d.ilk_baslangic, d.topetiket, d.aktifsayi);
  for (int j = 1; j <= d.toplamsayfa; ++j) {
    // Counts from sheets already done are kept when the run stops.
    if (iptal && iptal()) {
      sonuc.tamam = false;
      break;
    }
    // d is prepared for sheet j before the template builds the sheet from it.
    seri_sayfa_ayarla(d, j);
    const Sheet s = sablon.sayfa_olustur(kayit, d);
    // A sheet the target rejects is not counted.
    if (!hedef.sayfa(s)) {
      sonuc.tamam = false;
      break;
    }
    sonuc.etiketler += s.etiketler;
    sonuc.barkodsuz += s.barkodsuz;
    ++sonuc.sayfalar;
    if (ilerleme) ilerleme(sonuc.sayfalar, d.toplamsayfa);
  }
  return sonuc;
}
