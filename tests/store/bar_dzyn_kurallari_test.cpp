// Design record rules: the default design by printer type, the first design's name, the name
// question, the detail record's positions, the clean-up before save, deletes and the card's
// previews.
#include "sahte_kart.h"
#include "scripted_prompter.h"
#include "store/errors.h"
#include "store/varsayilan_dizayn.h"
#include "store_fixture.h"

namespace {

// Shortcuts to fields of the current design and of its detail record. Both are edited directly, so
// the rules run on each change.
class BarDzynKurallari : public RulesFixture {
 protected:
  Field& d(const QString& name) { return data->bar_dzyn.FieldByName(name); }
  Field& dty(const QString& name) { return data->bar_dzyn_dty.FieldByName(name); }
};

}  // namespace

// The card answers the printer question with the barcode printer. The first design then gets one
// label per page, no gaps or margins, "Default" paper and the field defaults listed below.
TEST_F(BarDzynKurallari, FirstDesignOnABarcodePrinterIsDizayn1WithOneLabelPerPage) {
  SahteKart kart(*data);
  kart.yazici_cevabi = barkod_yazicisi;  // "BARKOD YAZICI"
  data->bar_dzyn.Insert();
  // Insert asks the card for the printer type before it draws anything.
  EXPECT_TRUE(kart.al().startsWith("yazici"));
  data->bar_dzyn.Post();

  struct Beklenen {
    const char* alan;
    QVariant deger;
  };
  const Beklenen beklenen[] = {
      {"DIZAYN_ADI", "Dizayn-1"},
      {"Syf_Etiket_Sayisi_Yatayda", 1.0},
      {"Syf_Etiket_Sayisi_Dikeyde", 1.0},
      {"Etiketlerin_Arasi_Yatayda", 0.0},
      {"Sayfa_Kenar_Bosluk_Sol", 0.0},
      {"Kagit_Boyutu", "Default"},
      {"KAGIT_YONU", "DİKEY"},
      {"ETIKET_ENI", 60.0},
      {"ETIKET_BOYU", 30.0},
      {"BAR_BOYU", 45.0},
      {"Yazi_Ekle_10", true},
      {"Yazi_Ekle_6", false},
      {"Yazi_3_Tanim", "Fiyatı"},
      {"F_COLOR_3", "00000093"},
      {"UST_2", 16.0},
      {"F_BOLD_9", true},
      {"SIGMAYINCA_7", 1},
      {"BAR_F_NAME", "Arial"},
  };
  for (const Beklenen& b : beklenen) EXPECT_EQ(d(b.alan).Value(), b.deger) << b.alan;
  EXPECT_TRUE(d("Rsm_Ekle_31").IsNull()) << "graphic switches stay empty";
  // After the save, the card's design list is refilled and its selector is set to the new design.
  EXPECT_EQ(kart.listeler, QStringList{"Dizayn-1"});
  EXPECT_EQ(kart.secici, "Dizayn-1");
  EXPECT_EQ(data->bar_dzyn_dty.RecordCount(), 1);
  EXPECT_EQ(kart.al().last(), "sayfa") << "the page preview is redrawn after the save";
}

// Once a design exists, a new design gets the 3 x 8 A4 layout whether the answer is the A4 printer
// or an empty answer. It gets no name, and a message asks the user for one.
TEST_F(BarDzynKurallari, SecondDesignGetsTheSheetLayoutAndAsksForAName) {
  varsayilan_dizayn_olustur(*data);
  for (const QString& cevap : {a4_yazicisi, QString()}) {  // "A4 YAZICI", or closed
    ScriptedPrompter p;
    SahteKart kart(*data);
    kart.yazici_cevabi = cevap;
    data->bar_dzyn.Insert();
    EXPECT_EQ(d("Syf_Etiket_Sayisi_Yatayda").AsInteger(), 3);
    EXPECT_EQ(d("Syf_Etiket_Sayisi_Dikeyde").AsInteger(), 8);
    EXPECT_EQ(d("Etiketlerin_Arasi_Dikeyde").AsInteger(), 5);
    EXPECT_EQ(d("Sayfa_Kenar_Bosluk_Ust").AsInteger(), 5);
    EXPECT_EQ(d("Kagit_Boyutu").AsString(), "A4");
    EXPECT_TRUE(d("DIZAYN_ADI").IsNull());
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(p.last().caption, "Dizayn İsmi");
    EXPECT_EQ(p.last().text, "Lütfen, bu yeni dizayna bir isim giriniz.");
    EXPECT_EQ(p.last().icon, PromptIcon::Information);
    EXPECT_TRUE(kart.al().contains("dizayn adi"));
    data->bar_dzyn.Cancel();
  }
}

TEST_F(BarDzynKurallari, DetailPositionsSpreadOnLabelsWiderThan50mm) {
  struct Satir {
    double eni;
    int sol31, ust33, sol40, ust40;
  };
  // The 50 mm row still takes the narrow positions. Only a width above 50 mm moves graphics 31 and
  // 40 to the right, with 33 and 40 at new heights.
  const Satir satirlar[] = {{50, 0, 4, 11, 11}, {51, 43, 10, 53, 1}};
  for (const Satir& s : satirlar) {
    varsayilan_dizayn_olustur(*data);
    data->bar_dzyn.Edit();
    d("ETIKET_ENI").setAsFloat(s.eni);
    data->bar_dzyn.Post();
    // The detail is deleted and inserted again so that its insert rule reads the width just saved
    // in the design.
    data->bar_dzyn_dty.Delete();
    data->bar_dzyn_dty.Insert();
    EXPECT_EQ(dty("SOL_31").AsInteger(), s.sol31) << s.eni;
    EXPECT_EQ(dty("UST_33").AsInteger(), s.ust33) << s.eni;
    EXPECT_EQ(dty("SOL_40").AsInteger(), s.sol40) << s.eni;
    EXPECT_EQ(dty("UST_40").AsInteger(), s.ust40) << s.eni;
    EXPECT_EQ(dty("GENISLIK_34").AsInteger(), 100) << "sizes do not depend on the width";
    EXPECT_EQ(dty("SHAPE_35").AsString(), "qrsCircle");
    EXPECT_EQ(dty("STYLE_39").AsString(), "psDot");
    EXPECT_TRUE(dty("STRECH_38").AsBoolean());
    EXPECT_FALSE(dty("CERCEVE_38").IsNull());
    data->bar_dzyn_dty.Post();
  }
}

// On save, emptied fields are filled: the font becomes Arial, the size 10, the colour -16777208
// and the positions 0. An apostrophe in a text definition becomes a space.
TEST_F(BarDzynKurallari, SaveFillsEmptyFontsAndPositionsAndCleansDefinitions) {
  varsayilan_dizayn_olustur(*data);
  data->bar_dzyn.Edit();
  for (const char* a : {"F_COLOR_4", "F_NAME_4", "F_SIZE_4", "UST_4", "SOL_4"}) d(a).Clear();
  d("Yazi_2_Tanim").setAsString("Ürün'ün Adı");
  data->bar_dzyn.Post();
  EXPECT_EQ(d("F_NAME_4").AsString(), "Arial");
  EXPECT_EQ(d("F_SIZE_4").AsInteger(), 10);
  EXPECT_EQ(d("F_COLOR_4").AsString(), "-16777208");
  EXPECT_EQ(d("UST_4").Value(), 0.0);
  EXPECT_EQ(d("SOL_4").Value(), 0.0);
  EXPECT_EQ(d("Yazi_2_Tanim").AsString(), "Ürün ün Adı");

  // The detail record's save fills emptied font and position fields in the same way.
  data->bar_dzyn_dty.Edit();
  dty("F_NAME_21").Clear();
  dty("UST_21").Clear();
  data->bar_dzyn_dty.Post();
  EXPECT_EQ(dty("F_NAME_21").AsString(), "Arial");
  EXPECT_EQ(dty("UST_21").Value(), 0.0);
  EXPECT_EQ(dty("F_SIZE_21").AsInteger(), 6) << "a filled field keeps its value";
}

// Deleting a design asks first. With No, it throws Abort and both designs stay.
TEST_F(BarDzynKurallari, DeleteAsksAndLeavesTheDetailRecord) {
  varsayilan_dizayn_olustur(*data);
  varsayilan_dizayn_olustur(*data, a4_yazicisi, "Raf");
  ScriptedPrompter p;
  SahteKart kart(*data);
  p.answers = {PromptButton::No};
  EXPECT_THROW(data->bar_dzyn.Delete(), Abort);
  EXPECT_EQ(data->bar_dzyn.RecordCount(), 2);
  EXPECT_EQ(p.last().caption, "Onayla");
  EXPECT_EQ(p.last().text, "Bu Dizaynı Silmek İstediğinizden Emin Misiniz?");

  p.answers = {PromptButton::Yes};
  data->bar_dzyn.Delete();
  EXPECT_EQ(data->bar_dzyn.RecordCount(), 1);
  EXPECT_EQ(kart.listeler, QStringList{"Dizayn-1"});
  EXPECT_EQ(kart.secici, "Dizayn-1");
  // A separate cursor opened on the same detail file counts its rows directly, the deleted
  // design's detail included.
  Dataset tum(DatasetId::bar_dzyn_dty);
  tum.setDatabaseName(data->bar_dzyn_dty.DatabaseName());
  tum.Open();
  EXPECT_EQ(tum.RecordCount(), 2) << "the deleted design's detail stays";

  // During a bulk deletion no question is asked, so the prompter still shows only two.
  toplu_silme_suruyor = true;
  data->bar_dzyn.Delete();
  EXPECT_TRUE(data->bar_dzyn.IsEmpty());
  EXPECT_EQ(p.shown.size(), 2u);
}

// Each row sets one field and lists the preview calls that change should cause.
TEST_F(BarDzynKurallari, FieldChangesRedrawOrClearThePreviews) {
  varsayilan_dizayn_olustur(*data);
  SahteKart kart(*data);
  data->bar_dzyn.Edit();
  // Drains the calls made by Edit, so each row's check sees only that row's field change.
  kart.al();
  struct Satir {
    const char* alan;
    bool kilit, toplu;
    QStringList beklenen;
  };
  // Page layout fields clear the page preview even in bulk runs, but the lock stops that. Label
  // fields redraw the label unless the lock or a bulk run is on. Rsm_Ekle_38_Ozel redraws even
  // under the lock.
  const Satir satirlar[] = {
      {"Syf_Etiket_Sayisi_Yatayda", false, false, {"sayfa sil"}},
      {"Syf_Etiket_Sayisi_Yatayda", true, false, {}},  // during the barcode insert rule
      {"Kagit_Boyutu", false, true, {"sayfa sil"}},
      {"ETIKET_ENI", false, false, {"etiket"}},
      {"ETIKET_ENI", true, false, {}},
      {"BAR_BOYU", false, true, {}},
      {"Rsm_Ekle_38_Ozel", true, false, {"etiket"}},
      {"Yazi_Ekle_3", false, true, {}},
      {"Sayfa_Kenar_Bosluk_Sag", false, false, {}},  // no rule
      {"F_SIZE_1", false, false, {}},
  };
  for (const Satir& s : satirlar) {
    onizleme_kilidi = s.kilit;
    toplu_islem_suruyor = s.toplu;
    d(s.alan).setAsString("1");
    EXPECT_EQ(kart.al(), s.beklenen) << s.alan << " lock " << s.kilit << " bulk " << s.toplu;
  }
}

namespace {
// Records each size the rules pass to the picture dialog, in order, so the test can compare the
// whole sequence.
struct SahteResimDiyalogu final : ResimDiyalogu {
  QList<Olcu> olculer;
  void onizleme_olcusunu_al(Olcu o) override { olculer << o; }
};
}  // namespace

// While the dialog is open, width, height and stretch changes on the detail are passed on in the
// order they are made. A change to a left position is not passed on.
TEST_F(BarDzynKurallari, PictureDialogFollowsSizeAndStretchChangesWhileOpen) {
  varsayilan_dizayn_olustur(*data);
  SahteResimDiyalogu diyalog;
  data->resim_diyalogu = &diyalog;
  data->bar_dzyn_dty.Edit();
  dty("GENISLIK_31").setAsInteger(70);
  EXPECT_TRUE(diyalog.olculer.isEmpty()) << "only while the dialog is open";
  resim_diyalogu_acik = true;
  dty("GENISLIK_31").setAsInteger(80);
  dty("YUKSEKLIK_40").setAsInteger(80);
  dty("STRECH_36").setAsBoolean(false);
  dty("SOL_31").setAsInteger(1);
  using O = ResimDiyalogu::Olcu;
  EXPECT_EQ(diyalog.olculer, (QList<O>{O::Genislik, O::Yukseklik, O::Uzat}));
  data->resim_diyalogu = nullptr;
}
