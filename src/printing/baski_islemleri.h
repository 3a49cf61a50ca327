#pragma once
// Print runs over the data module's current records: what the print dialogs call to build the
// sheet of the moment. No windows here.

#include "etiket_sayfasi.h"

class TData;

// Positions on one sheet of the current design: labels across x down (each at least 1).
int aktif_sayi(TData& data);

// The builder's input from the current design, its detail record and the card (when open).
SayfaGirdisi gecerli_girdi(TData& data, bool cerceve);

// Builds the sheet of the current run state: in a list run the list cursor ("bar_bilgi") moves on
// as labels take their copies; otherwise every label shows the current record.
Sheet gecerli_sayfa(TData& data, bool cerceve, BaskiDurumu& d = baski_durumu);

// Start of a list run over the listed records of "bar_bilgi": every empty print count becomes 1
// and is saved, the run state enters list mode at the first record, and the labels are counted
// (topetiket) and the positions of the current design (aktifsayi) set. Returns topetiket.
int liste_calismasini_hazirla(TData& data, BaskiDurumu& d = baski_durumu);
