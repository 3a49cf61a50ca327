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

// Records of a run whose labels would go without their barcode: the symbology refuses the number,
// it would print as another number (see etiket_barkodu), or its barcode does not fit the label.
struct BarkodsuzKayitlar {
  struct Kayit {
    QString numara;
    QString format;
    QString neden;
  };
  int kayitlar = 0;
  int etiketler = 0;          // the labels those records print
  std::vector<Kayit> ilkler;  // the first of them, in list order
  size_t enCok = 5;           // how many ilkler keeps
  void ekle(Kayit k, int etiket);
};

// The listed records of "bar_bilgi" that print (a print count other than 0; an empty count counts
// 1) and whose barcode cannot be printed on the current design. Leaves the list at its first
// record.
BarkodsuzKayitlar barkodsuz_kayitlar(TData& data, size_t enCok = 5);
// The current record of "bar_bilgi" in a card run of `etiket` labels, all of them showing it.
BarkodsuzKayitlar barkodsuz_gecerli_kayit(TData& data, int etiket = 1);

// Before a run from the windows: when some labels would go without their barcode, one question
// says how many labels on how many sheets the run prints, names the records and how many of those
// labels go without a barcode, and lets the user go on or stop. True: print.
bool barkodsuz_baskiya_devam(const BarkodsuzKayitlar& b, int etiketler, int sayfalar);

// The print job title of a list run over the listed records of "bar_bilgi" on the current design:
// the numbers of its first and last printed record. Leaves the list at its first record.
QString liste_basligi(TData& data);

// A whole serial run of the prepared list run from position d.ilk_baslangic of the first sheet:
// the design is read once, then sheet after sheet is built from the list and handed to `hedef`.
SeriSonuc liste_calismasini_yazdir(
    TData& data, bool cerceve, BaskiDurumu& d, SayfaHedefi& hedef,
    const std::function<bool()>& iptal = {},
    const std::function<void(int yapilan, int toplam)>& ilerleme = {});
