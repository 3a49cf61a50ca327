#include "program.h"

#include <QDir>
#include <QMessageBox>
#include <QSplashScreen>

#include "ana_baglanti.h"
#include "ayar_kimligi.h"
#include "bar_menu_U.h"
#include "hata_yakala.h"
#include "message_box_prompter.h"
#include "pencere_kayitlari.h"
#include "resimler.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "store/errors.h"
#include "store/surum.h"
#include "store/veri_kilidi.h"
#include "ui/access/erisim.h"
#include "ui/backup/yedekleme_pencereleri.h"
#include "ui/card/bar_kart_U.h"
#include "ui/designer/nesne_pencereleri.h"
#include "ui/list/liste_pencereleri.h"
#include "ui/printing/yazici_ayar_U.h"
#include "uygulama.h"

namespace {

void hakkinda_kutusu(QWidget* sahip) {
  QMessageBox::about(sahip, ana_pencere_basligi(),
                     QStringLiteral("ZENTORIKA KARTELON %1\n\nBarkod etiketi tasarlama ve "
                                    "yazdırma programı.\n\n%2")
                         .arg(program_surumu, urun_web_adresi));
}

// The program's own windows; windows of other features register theirs here as they come.
void pencereleri_kaydet() {
  if (!pencere_var(Pencere::program_hakkinda))
    pencere_kaydet(Pencere::program_hakkinda, hakkinda_kutusu);
  pencere_kaydet(Pencere::bar_kart, &Tbar_kart_F::ac);
  erisim_pencerelerini_kaydet();
  yedekleme_pencerelerini_kaydet();
  nesne_pencerelerini_kaydet();
  liste_pencerelerini_kaydet();
  yazici_penceresini_kaydet();
}

QString veri_geri_yukleniyor(const QString& veri) {
  return QStringLiteral(
             "Veri klasörü şu anda geri yükleniyor:\r%1\r\rGeri yükleme bitince "
             "programı yeniden başlatınız.")
      .arg(QDir::toNativeSeparators(veri));
}

QString kok_secenegi(const QStringList& args) {
  const int i = args.indexOf(QStringLiteral("--root"));
  return i > 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
}

}  // namespace

int kartelon_gui(int argc, char** argv) {
  KartelonUygulamasi app(argc, argv);
  ayar_kimligini_ata();
  QApplication::setApplicationDisplayName(uygulama_basligi);
  MessageBoxPrompter kutular;
  setPrompter(&kutular);
  pencereleri_kaydet();

  QSplashScreen acilis_resmi(ana_resim(QSize(764, 443)));
  acilis_resmi.show();
  QApplication::processEvents();

  const QString kok = kok_secenegi(QCoreApplication::arguments());
  if (!kok.isEmpty()) program_dizinini_ata(kok);
  // Held for the whole run, so no restore replaces the tables under this program; taken before
  // anything looks at the data folder, as a running restore may be moving its files.
  std::unique_ptr<VeriKilidi> kullanim;
  try {
    kullanim = VeriKilidi::al(veri_dizini(), VeriKilidi::Tur::Ortak);
    if (!kullanim) {
      acilis_resmi.close();
      prompter().warning(uygulama_basligi, veri_geri_yukleniyor(veri_dizini()));
      setPrompter(nullptr);
      return 1;
    }
  } catch (const DatabaseError& e) {
    // Without the lock the program still works; the folder's own problems surface below.
    prompter().warning(uygulama_basligi, e.message());
  }
  // What an installer would ship; problems surface in the start-up sequence's own messages.
  hatalari_yakala([] {
    layOutProgramFolder(program_dizini());
    return true;
  });

  int sonuc = 0;
  {
    TData veri(program_dizini());
    Tbar_menu_F ana;
    ana_pencereyi_bagla(ana, veri);
    ana.setWindowTitle(ana_pencere_basligi());
    ana.show();
    acilis_resmi.finish(&ana);
    sonuc = QApplication::exec();
    hata_ortami() = HataOrtami{{}, {}, {}, hata_ortami().dosyayi_ac};
  }
  setPrompter(nullptr);
  return sonuc;
}
