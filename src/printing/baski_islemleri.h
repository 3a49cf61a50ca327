#pragma once
// Print runs over the data module's current records: what the print dialogs and the print verb
// call to choose the design, start a list run and build its sheets. No windows here.

#include <functional>

#include "etiket_sayfasi.h"
#include "seri_calisma.h"

class TData;

// Positions on one sheet of the current design: labels across x down (each at least 1); 0 when
// the company has no design.
int aktif_sayi(TData& data);

// Makes the first design named `ad` current (an empty name takes the first design) and sets the
// positions per sheet (aktifsayi) of d. Returns false, changing nothing, when there is none.
bool dizayni_sec(TData& data, const QString& ad, BaskiDurumu& d = baski_durumu);

// The builder's input from the current design, its detail record and the card (when open).
SayfaGirdisi gecerli_girdi(TData& data, bool cerceve);

// Builds the sheet of the current run state: in a list run the list cursor ("bar_bilgi") moves on
// as labels take their copies; otherwise every label shows the current record.
Sheet gecerli_sayfa(TData& data, bool cerceve, BaskiDurumu& d = baski_durumu);

// Start of a list run over the listed records of "bar_bilgi": every empty print count becomes 1
// and is saved (unless `bosSayilariYaz` is false: then an empty count is read as 1 and the
// catalogue is left as it is), the run state enters list mode at the first record, and the labels
// are counted (topetiket) and the positions of the current design (aktifsayi) set. Returns
// topetiket.
int liste_calismasini_hazirla(TData& data, BaskiDurumu& d = baski_durumu,
                              bool bosSayilariYaz = true);

// A whole serial run of the prepared list run from position d.ilk_baslangic of the first sheet:
// the design is read once, then sheet after sheet is built from the list and handed to `hedef`.
SeriSonuc liste_calismasini_yazdir(TData& data, bool cerceve, BaskiDurumu& d, SayfaHedefi& hedef,
                                   const std::function<bool()>& iptal = {});
