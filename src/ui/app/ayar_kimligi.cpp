/*
 * Sets the program and organisation names; the first time they are set, keys left under Qt's
 * default organisation are copied into the new store if it is empty.
 */
#include "ayar_kimligi.h"

#include <QCoreApplication>
#include <QSettings>

#include "store/surum.h"

void ayar_kimligini_ata() {
  QCoreApplication::setApplicationName(program_adi);
  if (QCoreApplication::organizationName() == program_adi) return;
  QCoreApplication::setOrganizationName(program_adi);
  QSettings yeni;
  if (!yeni.allKeys().isEmpty()) return;
  QSettings eski(QStringLiteral("Unknown Organization"), program_adi);
  for (const QString& k : eski.allKeys()) yeni.setValue(k, eski.value(k));
}
