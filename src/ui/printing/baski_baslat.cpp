/*
 * Starts card and list print runs. Each sets up the shared baski_durumu and then shows the modal
 * Tkactan_kaca_F in its mode. Scope guards undo the run's state however the dialog ends.
 */
#include "baski_baslat.h"

#include "i18n/mesajlar.h"
#include "kactan_kaca_U.h"
#include "printing/baski_islemleri.h"
#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/prompter.h"

void kart_baskisi(TData& data, QWidget* sahip) {
  // Inserting and posting a design record gives the dialog at least one design to choose.
  if (data.bar_dzyn.IsEmpty()) {
    data.bar_dzyn.Insert();
    data.bar_dzyn.Post();
  }
  baski_durumu.liste_modu = false;
  baski_durumu.aktifsayi = aktif_sayi(data);
  EtiketKarti* kart = data.kart();
  if (kart) kart->baski_basladi();
  // Son's destructor calls baski_bitti on every exit, exceptions included, pairing it with
  // baski_basladi.
  struct Son {
    EtiketKarti* kart;
    ~Son() {
      if (kart) kart->baski_bitti();
    }
  } son{kart};
  Tkactan_kaca_F pencere(data, Tkactan_kaca_F::Calisma::Kart, sahip);
  pencere.exec();
}

bool liste_baskisi(TData& data, QWidget* sahip) {
  // Son resets liste_modu on every way out of the function.
  struct Son {
    ~Son() { baski_durumu.liste_modu = false; }
  } son;
  if (liste_calismasini_hazirla(data) == 0) {
    baski_durumu.liste_modu = false;
    prompter().message(QStringLiteral("UYARI"), mesaj(1024), PromptIcon::Warning);
    return false;
  }
  Tkactan_kaca_F pencere(data, Tkactan_kaca_F::Calisma::Liste, sahip);
  pencere.exec();
  return true;
}
