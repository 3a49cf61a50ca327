#include "dil_secimi.h"

#include <QDir>
#include <QFileInfo>

#include "datam.h"
#include "dizinler.h"
#include "i18n/dil.h"
#include "i18n/mesajlar.h"
#include "prompter.h"

namespace {

const QString alan_dil = QStringLiteral("MENU_LNG_INDEX");

}  // namespace

bool dil_yukle(const QString& kod) {
  const bool tamam = LANG_getir(kod, dil_dizini());
  if (!tamam) prompter().warning(QStringLiteral("Bilgilendirme"), dil_yukleme_hatasi);
  return tamam;
}

bool dil_sec(TData& d, const QString& kod) {
  if (!dil_yukle(kod)) return false;
  Dataset& g = d.g_ayar;
  const int numara = dil_numarasi(kod);
  if (numara == 0 || !g.Active() || g.IsEmpty() || g.State() != DatasetState::Browse) return true;
  if (g.FieldByName(alan_dil).AsInteger() == numara) return true;
  g.Edit();
  g.FieldByName(alan_dil).setAsInteger(numara);
  g.Post();
  return true;
}

QString baslangic_dili(TData& d) {
  Dataset& g = d.g_ayar;
  const int numara = g.Active() && !g.IsEmpty() ? int(g.FieldByName(alan_dil).AsInteger()) : 0;
  LANG_kodu = dil_kodu_numaradan(numara);
  const QString dosya = dil_dosyasi_kodu_numaradan(numara);
  // Without a file the messages stay Turkish. A file that is there but does not load (broken
  // XML) is reported, as the language dialog reports it: the user chose that language and would
  // otherwise not know why it is gone.
  if (dosya != QLatin1String("TUR") && !dil_dosyasini_yukle(dosya, dil_dizini()) &&
      QFileInfo::exists(QDir(dil_dizini()).filePath(dosya + QStringLiteral(".xml"))))
    prompter().warning(QStringLiteral("Bilgilendirme"), dil_yukleme_hatasi);
  return LANG_kodu;
}
