/*
 * Registers the openers of the barcode list and both search dialogs under their window registry
 * keys.
 */
#include "liste_pencereleri.h"

#include "arama_U.h"
#include "rbc_lst_U.h"
#include "ui/app/pencere_kayitlari.h"

void liste_pencerelerini_kaydet() {
  pencere_kaydet(Pencere::rbc_lst, &Trbc_lst_F::ac);
  pencere_kaydet(Pencere::bar_arama, &Tbar_arama_F::ac);
  pencere_kaydet(Pencere::dzyn_ara, &Tdzyn_ara_F::ac);
}
