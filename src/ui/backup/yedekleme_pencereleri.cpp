/*
 * Registers the backup windows with the window registry and installs the thinning-advice callback
 * on the backup environment. Each registered window does nothing while there is no data module,
 * and otherwise runs its dialog modally.
 */
#include "yedekleme_pencereleri.h"

#include <QApplication>
#include <QDate>

#include "geri_yukle_U.h"
#include "oto_ydk_U.h"
#include "store/datam.h"
#include "store/yedekleme.h"
#include "ui/app/pencere_kayitlari.h"
#include "y_ayar_U.h"
#include "yedek_sil_U.h"

void yedekleme_pencerelerini_kaydet() {
  pencere_kaydet(Pencere::y_ayar, [](QWidget* sahip) {
    if (!Data) return;
    Ty_ayar_F f(*Data, sahip);
    f.exec();
  });
  pencere_kaydet(Pencere::oto_ydk, [](QWidget* sahip) {
    if (!Data) return;
    Toto_ydk_F f(*Data, sahip);
    f.exec();
  });
  pencere_kaydet(Pencere::geri_yukle, [](QWidget* sahip) {
    if (!Data) return;
    Tgeri_yukle_F f(*Data, yedek_dizini(*Data), sahip);
    f.exec();
  });
  yedekleme_ortami().seyreltme_onerisi = [] {
    // The advice still opens without a data module, with an empty folder path, which its folder
    // button reports as not found.
    const QString klasor = Data ? yedek_dizini(*Data) : QString();
    Tyedek_sil_F f(klasor, QDate::currentDate(), QApplication::activeWindow());
    f.exec();
  };
}
