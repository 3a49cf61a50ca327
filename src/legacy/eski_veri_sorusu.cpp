/*
 * Asks the user, through the prompter, whether to convert a data folder of old Paradox tables,
 * then runs paradox_klasorunu_donustur and shows per-table counts and the report's path. A
 * refusal, or a DatabaseError during the conversion, ends in a message and false.
 */
#include "eski_veri_sorusu.h"

#include <QDir>

#include "paradox_donusumu.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "store/errors.h"
#include "store/prompter.h"

namespace {

const QString soru = QStringLiteral(
    "Veri klasöründe programın eski sürümlerinin Paradox tabloları bulundu:\r%1\r\r"
    "Bu tablolar bozuk değil; yalnızca eski biçimdeler. Şimdi yeni biçime dönüştürülsün mü?\r\r"
    "İşyerleri, barkod kayıtları ve dizaynlar kayıt numaralarıyla aktarılır; eski dosyalar "
    "dokunulmadan tarihli bir klasörde saklanır.");
const QString vazgecildi = QStringLiteral(
    "Eski veri klasörü dönüştürülmeden program açılamaz. Dönüştürmeyi daha sonra programı "
    "yeniden açarak ya da komut satırından yapabilirsiniz:\r"
    "kartelon migrate-paradox --from \"%1\" --root \"%2\"");

}  // namespace

bool eski_veri_klasorunu_donustur_sor(TData& d) {
  const QString veri = veri_dizini();
  // Only an explicit Yes converts; any other answer shows the command line that does the same
  // later for this data folder and program folder.
  if (prompter().question(QStringLiteral("Soru"), soru.arg(QDir::toNativeSeparators(veri)),
                          PromptIcon::Question, PromptButton::Yes | PromptButton::No,
                          PromptButton::Yes) != PromptButton::Yes) {
    prompter().warning(
        QStringLiteral("Uyarı"),
        vazgecildi.arg(QDir::toNativeSeparators(veri), QDir::toNativeSeparators(program_dizini())));
    return false;
  }
  // The data module's tables are closed before the data folder's files are replaced.
  d.tablolari_kapat();
  try {
    const ParadoxDonusumRaporu r = paradox_klasorunu_donustur({veri, program_dizini(), {}});
    QString metin = QStringLiteral("Eski veri klasörü dönüştürüldü.\r\r");
    // Only tables found in the old folder get a line; tables made empty are not listed.
    for (const ParadoxTabloRaporu& t : r.tablolar)
      if (t.eski_dosya_var)
        metin += QStringLiteral("%1: %2 kayıt okundu, %3 kayıt yazıldı\r")
                     .arg(t.tablo)
                     .arg(t.okunan)
                     .arg(t.yazilan);
    if (r.sorun_sayisi() > 0)
      metin += QStringLiteral("\r%1 kayıt ya da alan okunamadı; nedenleri rapordadır.\r")
                   .arg(r.sorun_sayisi());
    metin += QStringLiteral("\rRapor: %1").arg(QDir::toNativeSeparators(r.rapor_dosyasi));
    prompter().information(QStringLiteral("Bilgi"), metin);
    return true;
  } catch (const DatabaseError& e) {
    prompter().error(
        QStringLiteral("Hata"),
        QStringLiteral("Eski veri klasörü dönüştürülürken bir sorun çıktı:\r\r") + e.message());
    return false;
  }
}
