#pragma once
// The numbered message catalogue: 890 text slots (1001-1400 and 2001-2490) that start with the
// built-in Turkish texts. Every text the program shows to the user is looked up here by number.

#include <QString>

// The current language code ("TUR" at start). Callers pass it to mesaj_getir.
extern QString LANG_kodu;

// Sets `metin` to slot `no` for numbers 1001-1400, 2001-2010 and 2400-2490. Any other number
// (2011-2399 included) leaves `metin` as the caller had it. `dil` is accepted and not consulted:
// the slots always hold the language loaded last.
void mesaj_getir(int no, const QString& dil, QString& metin);

// Replaces slot `no` (1001-1400, 2001-2490); other numbers are ignored.
void mesaj_ata(int no, const QString& metin);

// Whether `no` is one of the 890 slots (1001-1400, 2001-2490).
bool mesaj_slotu_mu(int no);

// Any of the 890 slots as it stands, 2011-2399 included (for writing a language file).
QString mesaj_slotu(int no);

// Shorthand for the usual call: the text of `no` in LANG_kodu, empty when there is none.
QString mesaj(int no);

// The slot numbers in ascending order, and how many there are.
inline constexpr int mesaj_sayisi = 890;
int mesaj_numarasi(int sira);  // sira 0..889 -> 1001..1400, 2001..2490

// Restores every slot to the built-in Turkish text (tests and a fresh start).
void mesajlari_sifirla();
