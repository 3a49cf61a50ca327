#pragma once
// A whole serial run without windows: sheet after sheet is built from the template, handed to the
// target and dropped, so memory stays flat however many sheets the run has.

#include <functional>

#include "cikti.h"
#include "etiket_sayfasi.h"

struct SeriSonuc {
  int etiketler = 0;
  int sayfalar = 0;
  int barkodsuz = 0;  // labels whose number could not be printed as a barcode
  bool tamam = true;  // false: the target failed (its hata() says why) or the run was cancelled
};

// Runs sheets 1 .. toplamsayfa of d (ilk_baslangic, topetiket and aktifsayi must be set; the
// sheet count is written into d). `iptal` is asked before every sheet; `ilerleme` hears
// (sheets done, sheets) after each one.
SeriSonuc seri_calistir(const EtiketSablonu& sablon, KayitKaynagi& kayit, BaskiDurumu& d,
                        SayfaHedefi& hedef, const std::function<bool()>& iptal = {},
                        const std::function<void(int yapilan, int toplam)>& ilerleme = {});
