/*
 * Registers four window commands, each handed the owning widget: the password settings, the user
 * control, the language choice and the session command. The settings open only when there is no
 * data module, no active password, or the administrator prompt was answered with the right
 * password. The session command and the language button update both need the owner to be the main
 * menu window.
 */
#include "erisim.h"

#include "lang_sec_U.h"
#include "s_ayar_U.h"
#include "sifre_U.h"
#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/sifre_kurallari.h"
#include "ui/app/bar_menu_U.h"
#include "ui/app/pencere_kayitlari.h"

namespace {

// The prompt with the user fixed to "Yönetici"; true when it was answered with the password.
bool yonetici_sifresi_soruldu(QWidget* sahip) {
  Tsifre_F f(sahip);
  f.kullaniciyi_sabitle();
  f.exec();
  // sifre_dogru is a shared flag that the prompt clears on its first show and sets on a right
  // password, so it is read only after exec returns.
  return sifre_dogru;
}

void sifre_ayarlari(QWidget* sahip) {
  if (Data && sifre_aktif(*Data) && !yonetici_sifresi_soruldu(sahip)) return;
  Ts_ayar_F f(sahip);
  f.exec();
}

void kullanici_kontrolu(QWidget* sahip) {
  // The result is dropped: this command only shows the prompt.
  if (Data && sifre_aktif(*Data)) yonetici_sifresi_soruldu(sahip);
}

void dil_secimi(QWidget* sahip) {
  TLang_Sec_F f(sahip);
  if (auto* ana = dynamic_cast<Tbar_menu_F*>(sahip))
    f.dil_secildi = [ana](const QString& kod) { ana->dil_dugmesini_ayarla(kod); };
  f.exec();
}

}  // namespace

void oturum_komutu(Tbar_menu_F& ana) {
  if (ana.oturum_acik()) {
    // An open session is closed by the lock without asking for anything.
    ana.menu_kilit();
    return;
  }
  Tsifre_F f(&ana);
  f.exec();
  // Cancel or a wrong password leaves sifre_dogru false, so the menus stay as they were.
  if (sifre_dogru) ana.menu_kilit();
}

void erisim_pencerelerini_kaydet() {
  pencere_kaydet(Pencere::s_ayar, sifre_ayarlari);
  pencere_kaydet(Pencere::sifre, kullanici_kontrolu);
  pencere_kaydet(Pencere::lang_sec, dil_secimi);
  pencere_kaydet(Pencere::oturum, [](QWidget* sahip) {
    // With any other owner the command does nothing.
    if (auto* ana = dynamic_cast<Tbar_menu_F*>(sahip)) oturum_komutu(*ana);
  });
}
