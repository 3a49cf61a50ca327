// Where the program folder is, and the folders below it.
#include "store/dizinler.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "store/errors.h"

namespace {

// Sets or clears an environment variable for the scope of one test.
struct EnvScope {
  QByteArray name, old;
  bool had;
  EnvScope(const char* n, const QString& value)
      : name(n), old(qgetenv(n)), had(qEnvironmentVariableIsSet(n)) {
    if (value.isNull())
      qunsetenv(n);
    else
      qputenv(n, value.toUtf8());
    program_dizinini_ata({});
  }
  ~EnvScope() {
    had ? qputenv(name, old) : qunsetenv(name);
    program_dizinini_ata({});
  }
};

}  // namespace

TEST(Dizinler, ProgramFolderIsChosenInOrder) {
  QTemporaryDir home, root;
  {
    EnvScope env("KARTELON_HOME", home.path());
    EXPECT_EQ(program_dizini(), QDir::cleanPath(home.path()));
    program_dizinini_ata(root.path());  // the --root option wins
    EXPECT_EQ(program_dizini(), QDir::cleanPath(root.path()));
  }
  {
    EnvScope env("KARTELON_HOME", QString());
    EXPECT_EQ(program_dizini(), QCoreApplication::applicationDirPath())
        << "the executable's folder when it may hold DATA";
  }
}

TEST(Dizinler, FoldersBelowTheProgramFolder) {
  program_dizinini_ata("/opt/kartelon/");
  struct Case {
    QString path;
    const char* expected;
  };
  for (const Case& c :
       {Case{veri_dizini(), "/opt/kartelon/DATA"},
        Case{sablon_klasoru(), "/opt/kartelon/DATA/freedb"},
        Case{simge_dizini(), "/opt/kartelon/Images/symbols"},
        Case{resim_dizini(), "/opt/kartelon/Images"}, Case{dil_dizini(), "/opt/kartelon/Help/Lang"},
        Case{yedek_klasoru(), "/opt/kartelon/backups"}, Case{xml_dizini(), "/opt/kartelon/xml"},
        Case{isyeri_klasoru("Veriler"), "/opt/kartelon/DATA/Veriler"}})
    EXPECT_EQ(c.path, QString::fromLatin1(c.expected));
  program_dizinini_ata({});
}

// A file the layout cannot write is reported, not left missing for a later step to trip over.
TEST(Dizinler, LayoutReportsAFileItCannotWrite) {
  QTemporaryDir clean;
  layOutProgramFolder(clean.path());
  const QStringList symbols =
      QDir(clean.filePath("Images/symbols")).entryList(QDir::Files, QDir::Name);
  ASSERT_FALSE(symbols.isEmpty());
  for (const QString& file :
       {QStringLiteral("Help/Lang/TUR.xml"), QStringLiteral("Images/symbols/") + symbols.first()}) {
    QTemporaryDir root;
    const QString path = root.filePath(file);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    // A link to nowhere: the file does not exist, and nothing can be written through it.
    ASSERT_TRUE(QFile::link(root.filePath("no/such/folder/x"), path));
    try {
      layOutProgramFolder(root.path());
      ADD_FAILURE() << qPrintable(file) << ": layout claimed success";
    } catch (const DatabaseError& e) {
      EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QFileInfo(path).fileName())) << e.what();
    }
  }
}
