// The data folder's lock: which holders may share it, and that letting go frees it.
#include "store/veri_kilidi.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using Tur = VeriKilidi::Tur;

TEST(VeriKilidi, ProgramsShareTheFolderARestoreHoldsItAlone) {
  QTemporaryDir tmp;
  const QString veri = tmp.filePath("DATA");
  struct Satir {
    Tur ilk, ikinci;
    bool ikinci_alir;
  };
  const Satir satirlar[] = {
      {Tur::Ortak, Tur::Ortak, true},  // two programs on one folder
      {Tur::Ortak, Tur::Tek, false},   // a restore while a program has it open
      {Tur::Tek, Tur::Ortak, false},   // a program starting during a restore
      {Tur::Tek, Tur::Tek, false},     // two restores at once
  };
  for (const Satir& s : satirlar) {
    SCOPED_TRACE(int(s.ilk) * 2 + int(s.ikinci));
    auto ilk = VeriKilidi::al(veri, s.ilk);
    ASSERT_TRUE(ilk);
    EXPECT_EQ(bool(VeriKilidi::al(veri, s.ikinci)), s.ikinci_alir);
    ilk.reset();
    EXPECT_TRUE(VeriKilidi::al(veri, s.ikinci)) << "free once the first has let go";
  }
  // Beside the folder, so that a backup of the folder does not carry it along.
  EXPECT_EQ(QFileInfo(VeriKilidi::dosyasi(veri)).absolutePath(), QDir(tmp.path()).absolutePath());
  EXPECT_EQ(VeriKilidi::dosyasi(veri), VeriKilidi::dosyasi(veri + "/"));
  EXPECT_FALSE(QFileInfo::exists(veri));
}

}  // namespace
