/*
 * Registers the three object dialogs with the window registry. Each entry builds its dialog on the
 * stack and runs it modally. An entry does nothing when Data is null or the slot is outside its
 * range: 1-10 or 21 for text, 31-40 for graphics.
 */
#include "nesne_pencereleri.h"

#include "bar_dzyn_detay_U.h"
#include "bar_sys_U.h"
#include "rsm_dzyn_detay_U.h"
#include "store/datam.h"
#include "ui/app/pencere_kayitlari.h"

void nesne_pencerelerini_kaydet() {
  nesne_penceresi_kaydet(NesnePenceresi::bar_dzyn_detay, [](QWidget* sahip, int slot) {
    if (!Data || !((slot >= 1 && slot <= 10) || slot == 21)) return;
    Tbar_dzyn_detay_F f(*Data, slot, sahip);
    f.exec();
  });
  nesne_penceresi_kaydet(NesnePenceresi::rsm_dzyn_detay, [](QWidget* sahip, int slot) {
    if (!Data || slot < 31 || slot > 40) return;
    Trsm_dzyn_detay_F f(*Data, slot, sahip);
    f.exec();
  });
  nesne_penceresi_kaydet(NesnePenceresi::bar_sys, [](QWidget* sahip, int) {
    if (!Data) return;
    Tbar_sys_F f(*Data, sahip);
    f.exec();
  });
}
