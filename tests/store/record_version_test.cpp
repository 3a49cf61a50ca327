// Two stations on one catalogue never overwrite each other silently: a save of a record that
// changed since its edit began is refused, and the refused cursor shows the record as it is now.
// Cursors of two data modules, two processes, old table files without versions, bulk updates and
// backups restored from before versions existed.
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <cstdio>

#include "child_mode.h"
#include "child_process.h"
#include "store/errors.h"
#include "store/geri_yukleme.h"
#include "store/toplu_guncelleme.h"
#include "yedek_fixture.h"

namespace {

// The exact text a RecordChanged refusal must carry; the comparison is whole-string, so any change
// to the store's wording has to be made here too.
const QString refusedText = QStringLiteral(
    "Bu kayıt, siz düzenlerken başka bir istasyonda değiştirildi. Değişikliğiniz kaydedilmedi; "
    "kaydın şimdiki hali gösteriliyor. Lütfen değişikliğinizi yeniden yapınız.");

// Runs one statement on a table file behind the data module's back (old files, other programs).
bool rawExec(const QString& file, const QString& sql) {
  // The connection name is built from the address of the caller's string, so it cannot collide
  // with the data module's own connections; it is removed again before returning, so the name can
  // be reused.
  const QString name = QStringLiteral("raw-%1").arg(quintptr(&file));
  bool ok = false;
  {
    // The handle lives in an inner scope so it is destroyed before removeDatabase runs; Qt's
    // connection removal expects no handle to the connection to remain.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    // ok stays false if the file cannot be opened or the statement fails, and callers assert on
    // it.
    if (db.open()) ok = QSqlQuery(db).exec(sql);
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
  return ok;
}

// The value of one column of one row, read behind the data module's back.
QVariant rawValue(const QString& file, const QString& sql) {
  // Same naming scheme as rawExec, here taken from the address of the query string.
  const QString name = QStringLiteral("raw-%1").arg(quintptr(&sql));
  QVariant v;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    if (db.open()) {
      QSqlQuery q(db);
      // Only the first column of the first row is read; a failed query or an empty result leaves v
      // as an invalid QVariant.
      if (q.exec(sql) && q.next()) v = q.value(0);
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
  return v;
}

// One table to exercise and a text field of it that the test writes different values into.
struct EditCase {
  DatasetId dataset;
  const char* field;
};

// Name of the environment variable that hands the parent's root folder to the child process, so
// both work on the same files.
const char* childRootVar = "KARTELON_VERSION_CHILD_ROOT";

}  // namespace

class RecordVersionTest : public YedekFixture {
 protected:
  // Shared tables live in the data folder and all others in the company folder "Veriler", which is
  // created first so the per-company tables have somewhere to be.
  QString folderOf(const Dataset& ds) {
    data->isyeri_klasoru_olustur(QStringLiteral("Veriler"));
    return ds.table().shared ? veri_dizini() : isyeri_klasoru(QStringLiteral("Veriler"));
  }
};

// The test needs every listed table to start empty, because b must see exactly the one record a
// inserts.
TEST_F(RecordVersionTest, SecondSaveOfTheSameRecordIsRefusedAndShowsTheFirst) {
  // Two cursors that share nothing but the table file, as two stations do; every table.
  const EditCase cases[] = {
      {DatasetId::bar_bilgi, "Numarasi"},     {DatasetId::bar_dzyn, "DIZAYN_ADI"},
      {DatasetId::bar_dzyn_dty, "F_NAME_21"}, {DatasetId::isyeri, "ADI"},
      {DatasetId::g_ayar, "PWDSORU"},         {DatasetId::aktif, "ADI"},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(datasetDef(c.dataset).name.toStdString());
    // a and b are separate cursors on the same file, so nothing a holds in memory reaches b except
    // through the file.
    Dataset a(c.dataset), b(c.dataset);
    a.setDatabaseName(folderOf(a));
    b.setDatabaseName(folderOf(b));
    a.Open();
    a.Insert();
    a.FieldByName(c.field).setAsString("first");
    a.Post();
    b.Open();
    ASSERT_EQ(b.RecordCount(), 1);
    // The version column must stay hidden from field lookups on every dataset.
    EXPECT_EQ(b.FindField(recordVersionField), nullptr) << "no dataset shows the version";

    QStringList told;
    int afterCancel = 0, afterScroll = 0;
    // Each State notice records the field value the window would see at that moment; the list is
    // cleared just before the refused save, so only notices raised by the refusal are counted.
    auto sub = b.subscribe([&](Dataset& ds, const Dataset::Notice& n) {
      if (n.change == Dataset::Change::State) told << ds.FieldByName(c.field).AsString();
    });
    b.AfterCancel = [&](Dataset&) { ++afterCancel; };
    b.AfterScroll = [&](Dataset&) { ++afterScroll; };

    // Both cursors enter edit before either saves; a's save is the one that changes the record
    // under b.
    a.Edit();
    b.Edit();
    a.FieldByName(c.field).setAsString("station A");
    b.FieldByName(c.field).setAsString("station B");
    a.Post();
    told.clear();
    try {
      // b still holds the version it read when its edit began, which is now stale, so its save
      // must throw.
      b.Post();
      ADD_FAILURE() << "the second save went through";
    } catch (const RecordChanged& e) {
      EXPECT_EQ(e.message(), refusedText);
      EXPECT_EQ(e.dataset, b.Name());
    }
    // After the refusal b is back in Browse with no pending change and shows a's value, with
    // exactly one State notice, one AfterCancel and one AfterScroll.
    EXPECT_EQ(b.State(), DatasetState::Browse);
    EXPECT_FALSE(b.Modified());
    EXPECT_EQ(b.FieldByName(c.field).AsString(), "station A");
    EXPECT_EQ(told, QStringList{"station A"}) << "the window hears of the new values";
    EXPECT_EQ(afterCancel, 1);
    EXPECT_EQ(afterScroll, 1);

    // Done again on what it now shows, the edit saves; the first station sees it on its next edit.
    b.Edit();
    // This edit started from the re-read record, so its version matches and the save goes through.
    b.FieldByName(c.field).setAsString("station B");
    b.Post();
    // Entering edit re-reads the record, so a sees b's value without a refresh.
    a.Edit();
    EXPECT_EQ(a.FieldByName(c.field).AsString(), "station B");
    a.Cancel();

    // A save that changes nothing writes nothing, so it neither fails nor refuses the other.
    a.Edit();
    b.Edit();
    b.FieldByName(c.field).setAsString("station B again");
    // a saves with no changed field; no row is written, so the version stays the same and b's save
    // is not refused.
    a.Post();
    EXPECT_NO_THROW(b.Post());
  }
}

// The parent and the child process share only the program folder given through childRootVar.
TEST_F(RecordVersionTest, TwoProcessesOnOneFolder) {
  // The child edits record 1 and waits; this process saves it first; the child's save is refused.
  data->isyeri_klasoru_olustur(QStringLiteral("Veriler"));
  Dataset ds(DatasetId::bar_bilgi);
  ds.setDatabaseName(isyeri_klasoru(QStringLiteral("Veriler")));
  ds.Open();
  ds.Insert();
  ds.FieldByName("Numarasi").setAsString("original");
  ds.Post();

  // Starts this test binary in the EditAndWaitForGo mode with the root folder in its environment.
  ChildProcess child(QStringLiteral("EditAndWaitForGo"),
                     {{QString::fromLatin1(childRootVar), root}});
  ASSERT_TRUE(child.started());
  // Waiting for "editing" ensures the child's edit began before the parent saves.
  ASSERT_TRUE(child.waitFor("editing")) << child.output().toStdString();
  ds.Edit();
  ds.FieldByName("Numarasi").setAsString("parent");
  ds.FieldByName("Grubu").setAsString("P");
  // The parent changes two fields, so the retry can show whether the child redid only its own
  // field.
  ds.Post();
  // Creating the empty "go" file releases the child from its polling loop.
  QFile go(root + QStringLiteral("/go"));
  ASSERT_TRUE(go.open(QIODevice::WriteOnly));
  go.close();
  EXPECT_EQ(child.wait(), 0);
  // After the refusal the child must show both of the parent's values, "parent" and "P".
  EXPECT_TRUE(child.output().contains("refused, now showing parent P"))
      << child.output().toStdString();
  EXPECT_TRUE(child.output().contains("saved on the second try")) << child.output().toStdString();

  ds.Refresh();
  ds.Edit();  // re-reads
  // The record ends with the child's Numarasi and the parent's Grubu.
  EXPECT_EQ(ds.FieldByName("Numarasi").AsString(), "child");
  EXPECT_EQ(ds.FieldByName("Grubu").AsString(), "P") << "the child redid only its own change";
}

KARTELON_CHILD_MODE(EditAndWaitForGo) {
  const QString root = qEnvironmentVariable(childRootVar);
  // Points the child at the parent's program folder before any table is opened.
  program_dizinini_ata(root);
  Dataset ds(DatasetId::bar_bilgi);
  ds.setDatabaseName(isyeri_klasoru(QStringLiteral("Veriler")));
  ds.Open();
  ds.Edit();
  ds.FieldByName("Numarasi").setAsString("child");
  // The flush makes the line reach the parent's waitFor at once instead of sitting in the buffer.
  std::printf("editing\n");
  std::fflush(stdout);
  // Polls every 50 ms for at most 600 rounds (30 s) and goes on to the save even if the file never
  // appears.
  for (int i = 0; i < 600 && !QFile::exists(root + QStringLiteral("/go")); ++i) QThread::msleep(50);
  try {
    ds.Post();
    // If printed, this line replaces the "refused" line that the parent checks for.
    std::printf("saved over the other station\n");
  } catch (const RecordChanged&) {
    std::printf("refused, now showing %s %s\n", qPrintable(ds.FieldByName("Numarasi").AsString()),
                qPrintable(ds.FieldByName("Grubu").AsString()));
    // The retry starts from the re-read record, so it carries the current version and saves.
    ds.Edit();
    ds.FieldByName("Numarasi").setAsString("child");
    ds.Post();
    std::printf("saved on the second try\n");
  }
  std::fflush(stdout);
}

TEST_F(RecordVersionTest, OldTableFileGetsTheColumnOnOpenAndItsRecordsAreGuarded) {
  data->isyeri_klasoru_olustur(QStringLiteral("Veriler"));
  const QString file = isyeri_klasoru(QStringLiteral("Veriler")) + QStringLiteral("/barbilgi.DB");
  // A file as the previous version wrote it: no version column, records already there.
  ASSERT_TRUE(rawExec(file, QStringLiteral("ALTER TABLE barbilgi DROP COLUMN KAYIT_SURUMU")));
  ASSERT_TRUE(rawExec(file, QStringLiteral("INSERT INTO barbilgi (Numarasi) VALUES ('old')")));

  Dataset a(DatasetId::bar_bilgi), b(DatasetId::bar_bilgi);
  a.setDatabaseName(isyeri_klasoru(QStringLiteral("Veriler")));
  b.setDatabaseName(isyeri_klasoru(QStringLiteral("Veriler")));
  a.Open();
  // Opening adds the missing column; the check after it shows the existing record keeps a NULL
  // version.
  EXPECT_TRUE(a.HasRecordVersion());
  EXPECT_TRUE(rawValue(file, QStringLiteral("SELECT KAYIT_SURUMU FROM barbilgi")).isNull())
      << "adding the column rewrites no record";
  b.Open();
  EXPECT_EQ(b.FieldByName("Numarasi").AsString(), "old");
  a.Edit();
  b.Edit();
  a.FieldByName("Numarasi").setAsString("A");
  b.FieldByName("Numarasi").setAsString("B");
  a.Post();
  // A NULL version still guards: a's save changed the record, so b's save is refused.
  EXPECT_THROW(b.Post(), RecordChanged);
  EXPECT_EQ(b.FieldByName("Numarasi").AsString(), "A");
  // The first save over a NULL version stores 1.
  EXPECT_EQ(rawValue(file, QStringLiteral("SELECT KAYIT_SURUMU FROM barbilgi")).toInt(), 1);
}

TEST_F(RecordVersionTest, BulkUpdateCountsAsAChangeOfEveryRecordItWrites) {
  isyerleri_kur();
  // Two records are written through the data module's own cursor before the other station opens.
  for (const char* n : {"1", "2"}) {
    data->bar_bilgi.Insert();
    data->bar_bilgi.FieldByName("Numarasi").setAsString(n);
    data->bar_bilgi.Post();
  }
  Dataset station(DatasetId::bar_bilgi);
  station.setDatabaseName(isyeri_klasoru(QStringLiteral("Veriler")));
  station.Open();
  station.Edit();
  station.FieldByName("YAZI_METNI_1").setAsString("typed at the other station");

  // Sets Grubu to "K" on every listed record; the result counts both records as saved.
  const TopluSonuc s = listelenenleri_guncelle(*data, data->bar_bilgi, QStringLiteral("Grubu"),
                                               QStringLiteral("K"), TopluKosul::Hepsi);
  EXPECT_EQ(s.kaydedilen, 2);
  // The bulk write changed the version of the record the station is editing, so its save is
  // refused.
  EXPECT_THROW(station.Post(), RecordChanged);
  EXPECT_EQ(station.FieldByName("Grubu").AsString(), "K");
  // The refusal drops the station's typed text and shows the bulk update's Grubu.
  EXPECT_EQ(station.FieldByName("YAZI_METNI_1").AsString(), "");
}

TEST_F(RecordVersionTest, BackupsKeepVersionsAndABackupFromBeforeThemRestores) {
  isyerleri_kur();
  data->bar_bilgi.Insert();
  data->bar_bilgi.FieldByName("Numarasi").setAsString("kept");
  data->bar_bilgi.Post();
  // Insert followed by two edits leaves version 2, which the backup copy must keep.
  for (int i = 0; i < 2; ++i) {
    data->bar_bilgi.Edit();
    data->bar_bilgi.FieldByName("Grubu").setAsString(QString::number(i));
    data->bar_bilgi.Post();
  }
  ASSERT_TRUE(yedekle(*data, veri_dizini(), hedef).tamam());
  const QString backup = yedek_klasoru_adi();
  const QString backedUp = backup + QStringLiteral("/Veriler/barbilgi.DB");
  EXPECT_EQ(rawValue(backedUp, QStringLiteral("SELECT KAYIT_SURUMU FROM barbilgi")).toInt(), 2);

  // The same backup as the previous version would have written it: no version column anywhere.
  for (const QString& f : dosya_listesi(backup)) {
    // Every file in the backup must belong to a known table; its table name is used for the ALTER.
    const TableDef* t = findTable(QFileInfo(f).fileName());
    ASSERT_TRUE(t) << f.toStdString();
    // Each backed-up table loses its version column, as a backup made before versions existed
    // would.
    ASSERT_TRUE(rawExec(backup + QLatin1Char('/') + f,
                        QStringLiteral("ALTER TABLE %1 DROP COLUMN KAYIT_SURUMU").arg(t->name)));
  }
  GeriYuklemeIstegi istek;
  istek.yedek = backup;
  istek.veri_dizini = veri_dizini();
  istek.ayirma_yeri = root + QStringLiteral("/backups");
  // The restore sets aside the current data under root/backups and reopens the data module.
  const GeriYuklemeRaporu r = geri_yukle(*data, istek);
  // An empty yeniden_acma_hatasi means the reopen after the restore succeeded.
  EXPECT_TRUE(r.yeniden_acma_hatasi.isEmpty()) << r.yeniden_acma_hatasi.toStdString();
  ASSERT_TRUE(data->bar_bilgi.Active());
  EXPECT_EQ(data->bar_bilgi.FieldByName("Numarasi").AsString(), "kept");
  // Reopening the restored files added the version column back.
  EXPECT_TRUE(data->bar_bilgi.HasRecordVersion());

  Dataset station(DatasetId::bar_bilgi);
  station.setDatabaseName(isyeri_klasoru(QStringLiteral("Veriler")));
  station.Open();
  station.Edit();
  data->bar_bilgi.Edit();
  data->bar_bilgi.FieldByName("Grubu").setAsString("here");
  data->bar_bilgi.Post();
  station.FieldByName("Grubu").setAsString("there");
  // Versions work on the restored files: the data module's save makes the station's save stale.
  EXPECT_THROW(station.Post(), RecordChanged);
}
