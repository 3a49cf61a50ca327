// A post is on disk when it returns: a child process posts, says so, and is killed on the spot.
#include <QThread>
#include <cstdio>

#include "child_mode.h"
#include "child_process.h"
#include "store_fixture.h"

namespace {

// Name of the environment variable that carries the parent's program folder to the child, where
// each child mode reads it back as the root of its own TData.
const char* childRootVar = "KARTELON_STORE_CHILD_ROOT";

// Runs this test program's child mode and kills it once it has printed `ready`.
void runChildUntil(const QString& root, const char* mode, const QByteArray& ready) {
  ChildProcess child(QString::fromLatin1(mode), {{QString::fromLatin1(childRootVar), root}});
  ASSERT_TRUE(child.started());
  ASSERT_TRUE(child.waitFor(ready)) << "child said: " << child.output().toStdString();
  // The kill comes as soon as the ready line is seen, so whatever the child wrote before printing
  // it must already be on disk for the parent to find it.
  child.kill();
}

}  // namespace

// The child side.
KARTELON_CHILD_MODE(PostThenHang) {
  TData data(qEnvironmentVariable(childRootVar));
  Dataset& ds = data.bar_bilgi;
  ds.setDatabaseName(isyeri_klasoru("Veriler"));
  ds.Open();
  ds.Insert();
  ds.FieldByName("Numarasi").setAsString("killed-after-post");
  // This post must be on disk before "posted" is printed; the Insert after it is left unposted
  // when the kill lands and must not show up in the parent.
  ds.Post();
  ds.Insert();
  ds.FieldByName("Numarasi").setAsString("never-posted");
  std::printf("posted\n");
  std::fflush(stdout);
  QThread::sleep(60);
}

KARTELON_CHILD_MODE(BatchThenHang) {
  TData data(qEnvironmentVariable(childRootVar));
  Dataset& ds = data.bar_bilgi;
  ds.setDatabaseName(isyeri_klasoru("Veriler"));
  ds.Open();
  // Groups of 1000 over 2500 posts: two groups of 1000 are committed and 500 are still open when
  // the kill comes, which is why the parent expects 2000 records.
  Batch batch(ds, 1000);
  for (int i = 0; i < 2500; ++i) {
    ds.Insert();
    ds.FieldByName("Numarasi").setAsString(QString::number(i));
    ds.Post();
  }
  std::printf("batched\n");
  std::fflush(stdout);
  QThread::sleep(60);
}

using DurabilityTest = StoreFixture;

TEST_F(DurabilityTest, PostSurvivesTheProcessBeingKilled) {
  data->isyeri_klasoru_olustur("Veriler");
  runChildUntil(root, "PostThenHang", "posted");
  // Reopens the table in the parent after the child is gone, so the count reflects only what
  // reached the file.
  Dataset& ds = openAlone(data->bar_bilgi);
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(ds.FieldByName("Numarasi").AsString(), "killed-after-post");
}

TEST_F(DurabilityTest, KilledBatchKeepsEveryCommittedGroup) {
  data->isyeri_klasoru_olustur("Veriler");
  runChildUntil(root, "BatchThenHang", "batched");
  Dataset& ds = openAlone(data->bar_bilgi);
  EXPECT_EQ(ds.RecordCount(), 2000) << "two full groups committed, the open one rolled back";
  ds.Last();
  EXPECT_EQ(ds.FieldByName("Numarasi").AsString(), "1999");
}
