// The sample record and design.
#include "store/demo_kayitlari.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "scripted_prompter.h"
#include "store/datam.h"
#include "store/dizinler.h"

namespace {

// One company "Veriler", active, every table open.
struct Sirket {
  // tmp is declared before d, so it outlives it. The destructor still resets d first, then clears
  // the program folder assignment.
  QTemporaryDir tmp;
  std::unique_ptr<TData> d;
  // The company record Veriler is written to isyeri and made active before tablolari_ac opens the
  // remaining tables.
  Sirket() {
    layOutProgramFolder(tmp.path());
    d = std::make_unique<TData>(tmp.path());
    for (Dataset* ds : {&d->isyeri, &d->aktif}) {
      ds->setDatabaseName(veri_dizini());
      ds->Open();
    }
    d->isyeri.Insert();
    d->isyeri.FieldByName("KODU").setAsString("Veriler");
    d->isyeri.FieldByName("ADI").setAsString("A");
    d->isyeri.Post();
    d->aktif_isyerini_yaz();
    d->tablolari_ac();
  }
  ~Sirket() {
    d.reset();
    program_dizinini_ata({});
  }
  // Adds and posts a design with the given name, so a test can start with designs but no barcode
  // record.
  void dizayn(const QString& ad) {
    d->bar_dzyn.Insert();
    d->bar_dzyn.FieldByName("DIZAYN_ADI").setAsString(ad);
    d->bar_dzyn.Post();
  }
};

}  // namespace

// sp is declared before s, so it exists while the company is built and torn down.
TEST(DemoKayitlari, EmptyCompanyGetsTheSampleRecordAndDesign) {
  ScriptedPrompter sp;
  Sirket s;
  Demo_Kayitlari_Ekle(*s.d);
  Dataset& b = s.d->bar_bilgi;
  ASSERT_EQ(b.RecordCount(), 1);
  EXPECT_EQ(b.State(), DatasetState::Browse);
  EXPECT_EQ(b.FieldByName("Numarasi").AsString(), "12345");
  // The trailing nullptr is never read. The loop checks the first nine texts, and the tenth is
  // compared with demo_web_adresi.
  const char* beklenen[] = {"Firma Adı", "Ürün Adı", "100 TL", "120 TL",   "ST0001",
                            "Grubu",     "Türü",     "Boyutu", "Açıklama", nullptr};
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(b.FieldByName(QString("YAZI_METNI_%1").arg(i + 1)).AsString(), beklenen[i]);
  EXPECT_EQ(b.FieldByName("YAZI_METNI_10").AsString(), demo_web_adresi);
  ASSERT_EQ(s.d->bar_dzyn.RecordCount(), 1);
  EXPECT_EQ(s.d->bar_dzyn.FieldByName("DIZAYN_ADI").AsString(), "Dizayn-1");
}

// With two designs stored, only one is renamed Dizayn-1 and none is added, while the empty barcode
// table still gets its sample record.
TEST(DemoKayitlari, ExistingDesignIsRenamedAndRecordsAreLeftAlone) {
  ScriptedPrompter sp;
  Sirket s;
  s.dizayn("Eski");
  s.dizayn("Diger");
  Demo_Kayitlari_Ekle(*s.d);
  EXPECT_EQ(s.d->bar_dzyn.RecordCount(), 2);
  EXPECT_EQ(s.d->bar_dzyn.FieldByName("DIZAYN_ADI").AsString(), "Dizayn-1");
  EXPECT_EQ(s.d->bar_bilgi.RecordCount(), 1);

  // With a record stored nothing changes, also through a filter that hides it.
  s.d->bar_dzyn.Edit();
  s.d->bar_dzyn.FieldByName("DIZAYN_ADI").setAsString("Benim");
  s.d->bar_dzyn.Post();
  // The filter hides 12345, so the dataset looks empty. The stored record still counts, and no
  // second sample appears once the filter is lifted.
  s.d->bar_bilgi.setFilter("Numarasi='9*'");
  s.d->bar_bilgi.setFiltered(true);
  ASSERT_TRUE(s.d->bar_bilgi.IsEmpty());
  Demo_Kayitlari_Ekle(*s.d);
  s.d->bar_bilgi.setFiltered(false);
  EXPECT_EQ(s.d->bar_bilgi.RecordCount(), 1);
  EXPECT_EQ(s.d->bar_dzyn.FieldByName("DIZAYN_ADI").AsString(), "Benim");
}

// An insert already open is filled with the sample texts and posted instead of a second record
// being started.
TEST(DemoKayitlari, FillsARecordAlreadyBeingInserted) {
  ScriptedPrompter sp;
  Sirket s;
  s.d->bar_bilgi.Insert();
  Demo_Kayitlari_Ekle(*s.d);
  EXPECT_EQ(s.d->bar_bilgi.RecordCount(), 1);
  EXPECT_EQ(s.d->bar_bilgi.State(), DatasetState::Browse);
  EXPECT_EQ(s.d->bar_bilgi.FieldByName("YAZI_METNI_2").AsString(), "Ürün Adı");
}
