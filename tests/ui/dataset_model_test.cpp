// The grid model over a cursor: what it shows, how edits reach the cursor and its rules, and how
// the grid and the cursor follow each other.
#include "ui/widgets/dataset_model.h"

#include <gtest/gtest.h>

#include "../printing/ornek_katalog.h"
#include "scripted_prompter.h"
#include "store/errors.h"
#include "ui/widgets/dataset_grid.h"

namespace {

class DatasetModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    k.kayit_ekle("111", 2, true);
    k.kayit_ekle("222", QVariant(), false, "EAN 13");
    k.kayit_ekle("333", 1.5);
    k.data->bar_bilgi.First();
  }
  Dataset& liste() { return k.data->bar_bilgi; }
  // The stored value of a record, read through a cursor of its own.
  QString stored(const QString& numara, const QString& alan) {
    Dataset ds(DatasetId::bar_bilgi);
    ds.setDatabaseName(k.data->bar_bilgi.DatabaseName());
    ds.Open();
    if (!ds.Locate("Numarasi", numara)) return "<missing>";
    return ds.FieldByName(alan).AsString();
  }

  ScriptedPrompter prompter;
  OrnekKatalog k;
};

TEST_F(DatasetModelTest, ShowsTheListedRecordsWithTheirCaptionsAndTypes) {
  DatasetModel m(liste(), {{"SECILDI", 5}, {"BASKI_ADEDI", 10}, {"Numarasi", 25}, {"Grubu", 0}});
  ASSERT_EQ(m.rowCount(), 3);
  ASSERT_EQ(m.columnCount(), 4);
  EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), "Seç");
  EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), "Baskı Adedi");
  EXPECT_EQ(m.headerData(2, Qt::Horizontal).toString(), "Barkod Numarasi");
  EXPECT_EQ(m.widthInCharacters(2), 25);

  // A logical field is a check box without text; numbers lose their trailing zeros; an empty
  // number shows nothing.
  EXPECT_EQ(m.data(m.index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_EQ(m.data(m.index(1, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
  EXPECT_EQ(m.data(m.index(0, 0)).toString(), "");
  EXPECT_EQ(m.data(m.index(0, 1)).toString(), "2");
  EXPECT_EQ(m.data(m.index(1, 1)).toString(), "");
  EXPECT_EQ(m.data(m.index(2, 1)).toString(), "1.5");
  EXPECT_EQ(m.data(m.index(2, 2)).toString(), "333");
  EXPECT_EQ(m.data(m.index(2, 3)).toString(), "A") << "the insert rule's group";
  EXPECT_FALSE(m.flags(m.index(0, 2)) & Qt::ItemIsUserCheckable);
  EXPECT_TRUE(m.flags(m.index(0, 0)) & Qt::ItemIsUserCheckable);

  // Every visible declared field by default: the hidden single-print design is left out.
  DatasetModel all(liste());
  EXPECT_EQ(all.columnOf("ALPHA3"), -1);
  EXPECT_EQ(all.columnOf("AUTO_BARBILGI_NO"), all.columnCount() - 1);
  EXPECT_FALSE(all.flags(all.index(0, all.columnOf("AUTO_BARBILGI_NO"))) & Qt::ItemIsEditable);
}

TEST_F(DatasetModelTest, AnEditGoesThroughTheCursorAndIsSavedWhenTheRowIsLeft) {
  DatasetModel m(liste(), {{"SECILDI", 5}, {"YAZI_METNI_1", 20}, {"Numarasi", 25}});
  ASSERT_TRUE(m.setData(m.index(1, 0), Qt::Checked, Qt::CheckStateRole));
  EXPECT_EQ(liste().RecNo(), 2) << "the edited row becomes current";
  EXPECT_EQ(liste().State(), DatasetState::Edit);
  EXPECT_EQ(m.data(m.index(1, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_EQ(stored("222", "SECILDI"), "False") << "not saved while the record is being edited";

  // Editing another row leaves this one, which saves it; the save rule cleans the new text.
  ASSERT_TRUE(m.setData(m.index(2, 1), "O'NEIL"));
  EXPECT_EQ(stored("222", "SECILDI"), "True");
  liste().First();
  EXPECT_EQ(stored("333", "YAZI_METNI_1"), "O NEIL");
  EXPECT_EQ(m.data(m.index(2, 1)).toString(), "O NEIL");

  // The record number is the database's; a read-only model takes nothing.
  DatasetModel ro(liste(), {{"AUTO_BARBILGI_NO", 10}, {"Numarasi", 25}});
  EXPECT_FALSE(ro.setData(ro.index(0, 0), "99"));
  ro.setReadOnly(true);
  EXPECT_FALSE(ro.setData(ro.index(0, 1), "999"));
  EXPECT_FALSE(ro.flags(ro.index(0, 1)) & Qt::ItemIsEditable);
  EXPECT_EQ(stored("111", "Numarasi"), "111");
}

TEST_F(DatasetModelTest, FollowsInsertsDeletesAndFilters) {
  DatasetModel m(liste(), {{"Numarasi", 25}, {"Grubu", 10}});
  int resets = 0;
  QObject::connect(&m, &QAbstractItemModel::modelReset, [&] { ++resets; });

  liste().Insert();
  ASSERT_EQ(m.rowCount(), 4) << "the record being inserted is an extra last row";
  EXPECT_EQ(m.currentRow(), 3);
  EXPECT_EQ(m.data(m.index(3, 1)).toString(), "A");
  liste().FieldByName("Numarasi").setAsString("444");
  EXPECT_EQ(m.data(m.index(3, 0)).toString(), "444");
  liste().Cancel();
  EXPECT_EQ(m.rowCount(), 3);

  liste().Insert();
  liste().FieldByName("Numarasi").setAsString("444");
  liste().Post();
  EXPECT_EQ(m.rowCount(), 4);
  EXPECT_EQ(m.data(m.index(3, 0)).toString(), "444");

  liste().First();
  prompter.answers.push_back(PromptButton::No);
  EXPECT_THROW(liste().Delete(), Abort) << "the record rule asks first";
  EXPECT_EQ(m.rowCount(), 4) << "refused: nothing deleted";
  prompter.answers.push_back(PromptButton::Yes);
  liste().Delete();
  EXPECT_EQ(m.rowCount(), 3);
  EXPECT_EQ(m.data(m.index(0, 0)).toString(), "222");

  liste().setFilter("Numarasi='3*'");
  liste().setFiltered(true);
  EXPECT_EQ(m.rowCount(), 1);
  EXPECT_EQ(m.data(m.index(0, 0)).toString(), "333");
  EXPECT_GE(resets, 5);
}

TEST_F(DatasetModelTest, GridAndCursorFollowEachOther) {
  DatasetGrid grid;
  DatasetModel m(liste(), {{"Numarasi", 25}, {"YAZI_METNI_1", 20}});
  grid.bind(&m);
  EXPECT_EQ(grid.currentIndex().row(), 0);

  ASSERT_TRUE(liste().Locate("Numarasi", "333"));
  EXPECT_EQ(grid.currentIndex().row(), 2) << "a move of the cursor moves the grid";

  grid.setCurrentIndex(m.index(1, 1));
  EXPECT_EQ(liste().FieldByName("Numarasi").AsString(), "222") << "and the other way round";

  // Leaving an edited row through the grid saves it.
  ASSERT_TRUE(m.setData(m.index(1, 1), "yeni"));
  grid.setCurrentIndex(m.index(0, 1));
  EXPECT_EQ(liste().State(), DatasetState::Browse);
  EXPECT_EQ(stored("222", "YAZI_METNI_1"), "yeni");
  EXPECT_EQ(grid.columnWidth(0), 25 * grid.fontMetrics().averageCharWidth() + 10);
}

}  // namespace
