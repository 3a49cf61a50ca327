/*
 * Resolves the program's root folder once and derives every fixed subfolder from it. It also lays
 * out a new root with its folders, empty table files and bundled files. program_dizinini_ata can
 * fix the root beforehand; otherwise the first call to program_dizini picks it and keeps it for
 * the process. layOutProgramFolder works on the root it is given and throws DatabaseError when a
 * folder or file cannot be made.
 */
#include "dizinler.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "errors.h"
#include "geri_yukleme.h"
#include "i18n/dil.h"
#include "schema.h"

namespace {

QString& chosenRoot() {
  static QString root;
  return root;
}

// Order: KARTELON_HOME when set, then the executable's folder if it already has DATA or can be
// written to, else a kartelon folder in the user's generic data location.
QString resolveRoot() {
  const QString home = qEnvironmentVariable("KARTELON_HOME");
  if (!home.isEmpty()) return QDir::cleanPath(QDir(home).absolutePath());
  // Without an application object there is no executable folder to ask.
  if (QCoreApplication::instance()) {
    const QString exeDir = QCoreApplication::applicationDirPath();
    const QFileInfo data(QDir(exeDir).filePath(QStringLiteral("DATA")));
    if (data.isDir() || QFileInfo(exeDir).isWritable()) return QDir::cleanPath(exeDir);
  }
  return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/kartelon"));
}

QString under(const QString& relative) {
  return program_dizini() + QLatin1Char('/') + relative;
}

void ensureDir(const QString& path) {
  if (!QDir().mkpath(path))
    throw DatabaseError(
        QStringLiteral("Cannot create folder %1").arg(QDir::toNativeSeparators(path)));
}

// Copies every file of a resource folder that the target lacks.
void copyMissing(const QString& resourceDir, const QString& target) {
  // Existing files are never overwritten, yet every file's permissions are reset to owner
  // read-write and read-only for group and others.
  QDirIterator it(resourceDir, QDir::Files);
  while (it.hasNext()) {
    const QString source = it.next();
    const QString dest = target + QLatin1Char('/') + it.fileName();
    if (!QFileInfo::exists(dest) && !QFile::copy(source, dest))
      throw DatabaseError(
          QStringLiteral("Cannot write file %1").arg(QDir::toNativeSeparators(dest)));
    QFile::setPermissions(
        dest, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  }
}

}  // namespace

// An empty folder clears the choice, so the next program_dizini call resolves the root again.
void program_dizinini_ata(const QString& folder) {
  chosenRoot() = folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
}

QString program_dizini() {
  if (chosenRoot().isEmpty()) chosenRoot() = resolveRoot();
  return chosenRoot();
}

QString veri_dizini() {
  return under(QStringLiteral("DATA"));
}
QString sablon_klasoru() {
  return under(QStringLiteral("DATA/freedb"));
}
QString resim_dizini() {
  return under(QStringLiteral("Images"));
}
QString simge_dizini() {
  return under(QStringLiteral("Images/symbols"));
}
// A name passing this test has no separator and is not a dot entry, so it names an entry directly
// inside the one folder.
bool simge_adi_gecerli(const QString& ad) {
  return !ad.isEmpty() && !ad.contains(QLatin1Char('/')) && !ad.contains(QLatin1Char('\\')) &&
         ad != QLatin1String(".") && ad != QLatin1String("..");
}
QString yardim_dizini() {
  return under(QStringLiteral("Help"));
}
QString dil_dizini() {
  return under(QStringLiteral("Help/Lang"));
}
QString yedek_klasoru() {
  return under(QStringLiteral("backups"));
}
QString xml_dizini() {
  return under(QStringLiteral("xml"));
}

QString isyeri_klasoru(const QString& kodu) {
  return veri_dizini() + QLatin1Char('/') + kodu;
}

// Q_INIT_RESOURCE cannot be used inside a namespace, so this stays outside the anonymous one.
static void initStoreResources() {
  Q_INIT_RESOURCE(store_resources);
}

void layOutProgramFolder(const QString& root) {
  initStoreResources();
  const QDir base(root);
  const QString data = base.filePath(QStringLiteral("DATA"));
  const QString freedb = base.filePath(QStringLiteral("DATA/freedb"));
  // A restore cut off by a crash is finished (or thrown away) before anything looks at DATA.
  yarim_kalan_geri_yuklemeyi_tamamla(data);
  for (const char* sub :
       {"DATA", "DATA/freedb", "Images", "Images/symbols", "Help", "Help/Lang", "backups", "xml"})
    ensureDir(base.filePath(QString::fromLatin1(sub)));
  for (const TableDef& t : tables()) {
    // Shared tables live in DATA and the others in DATA/freedb; a table file that already exists
    // is left alone.
    const QString path = QDir(t.shared ? data : freedb).filePath(t.fileName);
    if (!QFileInfo::exists(path)) createTableFile(path, t);
  }
  copyMissing(QStringLiteral(":/kartelon/symbols"),
              base.filePath(QStringLiteral("Images/symbols")));
  const QString lang = base.filePath(QStringLiteral("Help/Lang/TUR.xml"));
  // The file is written only when absent, so an edited language file survives later starts.
  if (!QFileInfo::exists(lang)) {
    // Saved whole or not at all: a half-written file would exist and never be written again.
    QSaveFile f(lang);
    const QByteArray text = yerlesik_dil_dosyasi();
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size() || !f.commit())
      throw DatabaseError(QStringLiteral("Cannot write file %1: %2")
                              .arg(QDir::toNativeSeparators(lang), f.errorString()));
  }
}
