// Table files, the program folder layout and the errors of opening a table.
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "store/errors.h"
#include "store/table_file.h"
#include "store_fixture.h"

namespace {

// Returns the DatabaseError message, or "(opened)" when Open succeeds; any other exception type
// propagates to the test.
QString openError(Dataset& ds) {
  try {
    ds.Open();
  } catch (const DatabaseError& e) {
    return e.message();
  }
  return QStringLiteral("(opened)");
}

// A raw connection to a file, for making old or broken tables the way another program would.
struct RawFile {
  explicit RawFile(const QString& path) {
    // The connection name is "raw-" plus the path, so each file gets its own connection that is
    // separate from the data module's.
    db = QSqlDatabase::addDatabase("QSQLITE", "raw-" + path);
    db.setDatabaseName(path);
    EXPECT_TRUE(db.open());
  }
  ~RawFile() {
    const QString name = db.connectionName();
    // Close, drop the last handle, then remove, so that no handle to the named connection remains
    // at removal.
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
  }
  bool exec(const QString& sql) {
    QSqlQuery q(db);
    return q.exec(sql);
  }
  QSqlDatabase db;
};

}  // namespace

using SchemaTest = StoreFixture;

TEST_F(SchemaTest, FreshFolderIsLaidOutAndNothingExistingIsOverwritten) {
  // Every file and folder the fixture's layout must produce; "backups" must exist too.
  for (const char* path :
       {"DATA/isyeri.DB", "DATA/aktif.db", "DATA/g_ayar.DB", "DATA/freedb/barbilgi.DB",
        "DATA/freedb/bardzyn.DB", "DATA/freedb/bardzyn_dty.DB", "Help/Lang/TUR.xml", "backups"})
    EXPECT_TRUE(QFileInfo::exists(QDir(root).filePath(path))) << path;
  const QStringList symbols = QDir(simge_dizini()).entryList({"*.png"});
  EXPECT_GE(symbols.size(), 5);
  EXPECT_LE(symbols.size(), 8);
  // A company folder only appears once a company is saved, so a fresh layout has none.
  EXPECT_FALSE(QFileInfo::exists(QDir(root).filePath("DATA/Veriler")))
      << "the first company folder is made when the first company is saved";

  openAlone(data->g_ayar);
  data->g_ayar.Insert();
  data->g_ayar.FieldByName("DEFAULT_BAR_NO").setAsString("Kept");
  data->g_ayar.Post();
  data->g_ayar.Close();
  // A symbol file is overwritten with 4 bytes so a second layout can be checked for leaving it
  // alone.
  QFile symbol(QDir(simge_dizini()).filePath(symbols.first()));
  ASSERT_TRUE(symbol.open(QIODevice::WriteOnly));
  symbol.write("mine");
  symbol.close();

  // Laying out the folder again must keep the saved setting and the 4-byte symbol.
  layOutProgramFolder(root);
  data->g_ayar.Open();
  EXPECT_EQ(data->g_ayar.FieldByName("DEFAULT_BAR_NO").AsString(), "Kept");
  EXPECT_EQ(QFileInfo(symbol.fileName()).size(), 4);
}

TEST_F(SchemaTest, TableFilesHoldOneTableWithEveryFieldAndNoSideFiles) {
  data->isyeri_klasoru_olustur("Veriler");
  for (const TableDef& t : tables()) {
    const QString folder = t.shared ? veri_dizini() : isyeri_klasoru("Veriler");
    RawFile raw(QDir(folder).filePath(t.fileName));
    QSqlQuery q(raw.db);
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(t.name)));
    int columns = 0;
    while (q.next()) ++columns;
    EXPECT_EQ(columns, static_cast<int>(t.fields.size())) << t.fileName;
  }
  // Every dataset opens on the fresh files.
  openCompany();
  for (Dataset* ds : data->datasets()) EXPECT_TRUE(ds->Active()) << ds->Name();
  const QStringList files = QDir(isyeri_klasoru("Veriler")).entryList(QDir::Files);
  // Exactly the three table files: no journal or other side file may remain in the company folder.
  EXPECT_EQ(files, (QStringList{"barbilgi.DB", "bardzyn.DB", "bardzyn_dty.DB"}));
}

TEST_F(SchemaTest, OpeningReportsMissingFieldFileAndForeignFile) {
  data->isyeri_klasoru_olustur("Veriler");
  const QString company = isyeri_klasoru("Veriler");
  {
    RawFile raw(QDir(company).filePath("bardzyn.DB"));
    // Removes one declared field so that Open can report it.
    ASSERT_TRUE(raw.exec("ALTER TABLE bardzyn DROP COLUMN Yazi_Ekle_21"));
  }
  data->bar_dzyn.setDatabaseName(company);
  // The message is "dataset: Field 'name' not found" and the dataset stays closed.
  EXPECT_EQ(openError(data->bar_dzyn), "bar_dzyn: Field 'Yazi_Ekle_21' not found");
  EXPECT_FALSE(data->bar_dzyn.Active());
  data->bar_dzyn2.setDatabaseName(company);
  // bar_dzyn2 reads the same file but does not declare the dropped field, so it opens.
  EXPECT_EQ(openError(data->bar_dzyn2), "(opened)") << "bar_dzyn2 does not declare the field";

  QFile::remove(QDir(company).filePath("barbilgi.DB"));
  data->bar_bilgi.setDatabaseName(company);
  const QString missing = openError(data->bar_bilgi);
  EXPECT_TRUE(missing.startsWith("bar_bilgi: Table does not exist. File: "))
      << missing.toStdString();
  EXPECT_TRUE(missing.endsWith("barbilgi.DB")) << missing.toStdString();
  // The missing-file error must not leave a new empty table file behind.
  EXPECT_FALSE(QFileInfo::exists(QDir(company).filePath("barbilgi.DB")))
      << "opening never creates a table file";

  QFile junk(QDir(company).filePath("bardzyn_dty.DB"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // 4096 bytes of 'x' make a file the SQLite driver rejects as not a database.
  junk.write(QByteArray(4096, 'x'));
  junk.close();
  data->bar_dzyn_dty.setDatabaseName(company);
  const QString foreign = openError(data->bar_dzyn_dty);
  EXPECT_TRUE(foreign.startsWith("bar_dzyn_dty: file is not a database")) << foreign.toStdString();
}

TEST_F(SchemaTest, LockedFileIsReportedAsLocked) {
  data->isyeri_klasoru_olustur("Veriler");
  RawFile other(QDir(isyeri_klasoru("Veriler")).filePath("barbilgi.DB"));
  // An exclusive transaction on another connection makes the open fail with SQLite's locked error;
  // the rollback afterwards releases it.
  ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
  data->bar_bilgi.setDatabaseName(isyeri_klasoru("Veriler"));
  const QString locked = openError(data->bar_bilgi);
  EXPECT_TRUE(locked.startsWith("bar_bilgi: database is locked")) << locked.toStdString();
  other.exec("ROLLBACK");
}

TEST_F(SchemaTest, TablolariAcOpensInOrderAndStopsAtFirstFailure) {
  openCompany();
  data->tablolari_kapat();
  std::vector<QString> opened;
  // Each AfterOpen hook appends its dataset's name, which records the order of opening.
  for (Dataset* ds : data->datasets())
    ds->AfterOpen = [&opened](Dataset& d) { opened.push_back(d.Name()); };
  data->tablolari_ac();
  EXPECT_EQ(opened,
            (std::vector<QString>{"isyeri", "g_ayar", "aktif", "bar_dzyn", "bar_bilgi_arama",
                                  "bar_bilgi2", "bar_bilgi", "bar_dzyn2", "bar_dzyn_dty"}));
  // Shows which folder each dataset was pointed to: company folder for bar_bilgi and
  // genel_sorgu_Q, data folder for g_ayar.
  EXPECT_EQ(data->bar_bilgi.DatabaseName(), isyeri_klasoru("Veriler"));
  EXPECT_EQ(data->g_ayar.DatabaseName(), veri_dizini());
  EXPECT_EQ(data->genel_sorgu_Q.DatabaseName(), isyeri_klasoru("Veriler"));

  data->tablolari_kapat();
  for (Dataset* ds : data->datasets()) EXPECT_FALSE(ds->Active()) << ds->Name();
  QFile::remove(QDir(isyeri_klasoru("Veriler")).filePath("barbilgi.DB"));
  opened.clear();
  // With barbilgi.DB gone, tablolari_ac throws at the first dataset after bar_dzyn, and none after
  // it opens.
  EXPECT_THROW(data->tablolari_ac(), DatabaseError);
  EXPECT_EQ(opened, (std::vector<QString>{"isyeri", "g_ayar", "aktif", "bar_dzyn"}));
}
