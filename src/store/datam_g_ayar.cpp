// Rules of the general settings record g_ayar.
#include <QDir>

#include "bayraklar.h"
#include "datam.h"
#include "dizinler.h"
#include "errors.h"
#include "i18n/mesajlar.h"
#include "prompter.h"
#include "sifre_kurallari.h"
#include "surum.h"

void TData::g_ayar_kurallarini_bagla() {
  g_ayar.AfterInsert = rule(&TData::g_ayarAfterInsert);
  g_ayar.BeforePost = rule(&TData::g_ayarBeforePost);
  g_ayar.AfterPost = rule(&TData::g_ayarAfterPost);
  g_ayar.AfterDelete = rule(&TData::g_ayarAfterDelete);
}

// Runs on each new g_ayar record. It fills the starting values, writes program_surumu into both
// ALPHA1 and ALPHA2, and then creates the backup folder so that the path stored in
// YEDEKLENECEKDIZIN exists on disk.
void TData::g_ayarAfterInsert(Dataset& DataSet) {
  auto f = [&](const char* name) -> Field& {
    return DataSet.FieldByName(QString::fromLatin1(name));
  };
  f("NUMBER14").setAsFloat(297);
  f("NUMBER15").setAsFloat(210);
  f("YEDEKLENECEKDIZIN").setAsString(QDir::toNativeSeparators(yedek_klasoru()));
  f("OTOMATIKYEDEKLEME_AKTIF").setAsBoolean(true);
  f("YEDEKLEMEARALIGI").setAsInteger(1);
  f("AYNITARIHLIYEDEKTEUYAR").setAsBoolean(true);
  f("TUMUNUYEDEKLE").setAsBoolean(true);
  f("ALPHA1").setAsString(program_surumu);
  f("ALPHA2").setAsString(program_surumu);
  // mkpath also creates any missing parent folders. The stored path is the native-separator form
  // of this same folder.
  QDir().mkpath(yedek_klasoru());
}

// Runs before g_ayar is written. When sifre_ayar_acik is set, a refusal from
// sifre_ayarlarini_denetle warns the user, moves the settings form to the offending field if that
// form exists, and throws Abort so the post stops before anything is written.
void TData::g_ayarBeforePost(Dataset& DataSet) {
  auto f = [&](const char* name) -> Field& {
    return DataSet.FieldByName(QString::fromLatin1(name));
  };
  if (sifre_ayar_acik) {
    const SifreReddi red = sifre_ayarlarini_denetle(DataSet);
    // A message number of zero means the settings passed the check.
    if (red.mesaj != 0) {
      prompter().warning(QStringLiteral("Uyarı"), mesaj(red.mesaj));
      if (sifre_ayar_formu) sifre_ayar_formu->alana_git(QString::fromLatin1(red.alan));
      throw Abort();
    }
  }
  // Whoever saves the record, a password or answer reaches the file only as its hash.
  sirlari_ozetle(DataSet);
  // These defaults are filled after hashing and on every post, not only on insert, so a record
  // whose fields were cleared gets them back.
  if (f("NUMBER1").IsNull()) f("NUMBER1").setAsFloat(10);
  if (f("NUMBER2").IsNull()) f("NUMBER2").setAsFloat(10);
  if (f("ALPHA5").IsNull()) f("ALPHA5").setAsString(QStringLiteral("Default"));
  if (f("ALPHA6").IsNull()) f("ALPHA6").setAsString(QStringLiteral("Auto"));
}

void TData::g_ayarAfterPost(Dataset& DataSet) {
  DataSet.FlushBuffers();
  // The menu callback runs only when the password settings are on and a callback has been set.
  if (sifre_ayar_acik && menu_kilit) menu_kilit();
}

void TData::g_ayarAfterDelete(Dataset& DataSet) {
  DataSet.FlushBuffers();
}
