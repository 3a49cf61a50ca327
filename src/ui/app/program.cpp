#include "program.h"

#include <QMessageBox>

#include "bar_menu_U.h"
#include "kutu_prompter.h"
#include "pencere_kayitlari.h"
#include "store/surum.h"
#include "uygulama.h"

namespace {

void hakkinda_kutusu(QWidget* sahip) {
  QMessageBox::about(sahip, ana_pencere_basligi(),
                     QStringLiteral("ZENTORIKA KARTELON %1\n\nBarkod etiketi tasarlama ve "
                                    "yazdırma programı.\n\n%2")
                         .arg(program_surumu, urun_web_adresi));
}

}  // namespace

int kartelon_gui(int argc, char** argv) {
  KartelonUygulamasi app(argc, argv);
  QApplication::setApplicationName(program_adi);
  QApplication::setApplicationDisplayName(QStringLiteral("ZENTORIKA KARTELON"));
  KutuPrompter kutular;
  setPrompter(&kutular);
  if (!pencere_var(Pencere::program_hakkinda))
    pencere_kaydet(Pencere::program_hakkinda, hakkinda_kutusu);

  Tbar_menu_F ana;
  ana.setWindowTitle(ana_pencere_basligi());
  ana.show();
  const int sonuc = QApplication::exec();
  setPrompter(nullptr);
  return sonuc;
}
