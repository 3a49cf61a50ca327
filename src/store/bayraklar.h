#pragma once
// Process-wide flags and values of the user-interface thread. Windows and data rules agree through
// them instead of parameters; each is owned by one feature and read by others.

#include <QString>

inline bool acilis_suruyor = false;       // start-up sequence running
inline bool kart_acik = false;            // label card open
inline bool excel_giris_modu = false;     // label card opened for Excel entry
inline bool toplu_islem_suruyor = false;  // bulk update running
inline bool toplu_silme_suruyor = false;  // bulk deletion running
inline bool secilenleri_suz = false;      // list shows selected records only
inline bool liste_acik = false;           // barcode list open
inline bool onizleme_kilidi = false;      // no geometry refresh during a drag or a record insert
inline bool sayfa_onizleme_suruyor =
    false;                             // page preview being built or cleared: report only measures
inline bool numara_yaziliyor = false;  // barcode number being typed in the label card
inline bool resim_diyalogu_acik = false;    // graphic object dialog open
inline bool isyeri_formu_acik = false;      // company record form open
inline bool sifre_ayar_acik = false;        // password settings form open
inline bool sifre_dogru = false;            // opening password answered correctly
inline bool cevap_dogru = false;            // recovery answer given correctly
inline bool arama_formu_acik = false;       // search dialog open
inline bool arama_suzgeci_acik = false;     // search filter in force
inline bool aramada_secildi = false;        // a record was chosen in the search dialog
inline bool dizayn_secildi = false;         // a design was chosen in the design search
inline QString yazici_tipi;                 // printer type answer: "BP-1X1", "A4-3X8" or empty
inline QString tarih_saat_metni;            // composed date/time text of object 21
inline bool veriler_geri_yuklendi = false;  // the restore window put a backup back

// Print-run state: written by the print runs and the barcode list, read by the sheet builder.
struct BaskiDurumu {
  int basetiket = 1;          // first position to fill on the current sheet, 1-based
  int bitetiket = 1;          // last position to fill on the current sheet
  int etiket_sayisi = 1;      // bitetiket - basetiket + 1
  int aktifsayi = 0;          // positions on one sheet of the chosen design
  int topetiket = 0;          // labels of a list run (kept until the next list run)
  int toplamsayfa = 0;        // sheets of a serial run
  bool liste_modu = false;    // labels come from the listed records, each by its print count
  int kopya_sayaci = 0;       // copies of the current record already placed
  int ilk_baslangic = 1;      // the start the user chose, kept for a whole serial run
  bool iptal_istegi = false;  // set by the serial dialog's cancel button
  int sayfa_sayaci = 0;       // sheets already sent by timed printing
};
inline BaskiDurumu baski_durumu;
