// Where the program folder is, and the folders below it.
#include "store/dizinler.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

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
    setProgramDizini({});
  }
  ~EnvScope() {
    had ? qputenv(name, old) : qunsetenv(name);
    setProgramDizini({});
  }
};

}  // namespace

TEST(Dizinler, ProgramFolderIsChosenInOrder) {
  QTemporaryDir home, root;
  {
    EnvScope env("KARTELON_HOME", home.path());
    EXPECT_EQ(program_dizini(), QDir::cleanPath(home.path()));
    setProgramDizini(root.path());  // the --root option wins
    EXPECT_EQ(program_dizini(), QDir::cleanPath(root.path()));
  }
  {
    EnvScope env("KARTELON_HOME", QString());
    EXPECT_EQ(program_dizini(), QCoreApplication::applicationDirPath())
        << "the executable's folder when it may hold DATA";
  }
}

TEST(Dizinler, FoldersBelowTheProgramFolder) {
  setProgramDizini("/opt/kartelon/");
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
  setProgramDizini({});
}
