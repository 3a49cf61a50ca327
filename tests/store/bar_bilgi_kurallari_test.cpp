// Barcode record rules: defaults, clean-up, the single-print design, the first design, deletes,
// refreshes of the other cursors, filters and, with a card open, the number check and preview.
#include "sahte_kart.h"
#include "scripted_prompter.h"
#include "store/barkod_kurallari.h"
#include "store/errors.h"
#include "store/varsayilan_dizayn.h"
#include "store_fixture.h"

namespace {

// Fixture helpers over bar_bilgi. The rules under test run inside Insert, Post, Delete and field
// changes, so each test drives the dataset and checks the effects.
class BarBilgiKurallari : public RulesFixture {
 protected:
  Field& f(const char* name) { return data->bar_bilgi.FieldByName(name); }
  // Writes the default format and number into the g_ayar settings record, which new barcode
  // records read on Insert.
  void varsayilanlar(const QString& format, const QString& numara) {
    Dataset& g = data->g_ayar;
    g.Edit();
    g.FieldByName("DEFAULT_BAR_FORMAT").setAsString(format);
    g.FieldByName("DEFAULT_BAR_NO").setAsString(numara);
    g.Post();
  }
  // Saves one record with the given number. When tekli is given it is stored in ALPHA3 as the
  // record's own single-print design.
  void ekle(const QString& numara, const QString& tekli = {}) {
    data->bar_bilgi.Insert();
    f("Numarasi").setAsString(numara);
    if (!tekli.isEmpty()) f("ALPHA3").setAsString(tekli);
    data->bar_bilgi.Post();
  }
};

}  // namespace

// With no card open, Insert fills the group and the format but not the number, and the preview
// lock stays off.
TEST_F(BarBilgiKurallari, NewRecordDefaultsWithTheCardClosed) {
  data->bar_bilgi.Insert();
  EXPECT_EQ(f("Grubu").AsString(), "A");
  EXPECT_EQ(f("Formati").AsString(), "Code 128") << "no default format in the settings";
  EXPECT_FALSE(onizleme_kilidi);
  data->bar_bilgi.Cancel();

  // Once the settings name a format, the next Insert takes that format instead of Code 128.
  varsayilanlar("EAN 13", "869");
  data->bar_bilgi.Insert();
  EXPECT_EQ(f("Formati").AsString(), "EAN 13");
  EXPECT_TRUE(f("Numarasi").IsNull()) << "the default number is for the card only";
}

// The first save creates the design, its detail and a bar_dzyn2 row. Only one design is ever
// created this way.
TEST_F(BarBilgiKurallari, FirstSaveMakesDizayn1AndLaterRecordsTakeItsName) {
  ekle("1");
  Dataset& dzyn = data->bar_dzyn;
  ASSERT_EQ(dzyn.RecordCount(), 1);
  EXPECT_EQ(dzyn.FieldByName("DIZAYN_ADI").AsString(), "Dizayn-1");
  EXPECT_EQ(data->bar_dzyn_dty.RecordCount(), 1) << "the design's first save adds its detail";
  // The detail is tied to its design by BARDZYN_NO, which must equal the design's AUTO_BARDZYN_NO.
  EXPECT_EQ(data->bar_dzyn_dty.FieldByName("BARDZYN_NO").AsInteger(),
            dzyn.FieldByName("AUTO_BARDZYN_NO").AsInteger());
  EXPECT_EQ(data->bar_dzyn2.RecordCount(), 1);
  EXPECT_TRUE(f("ALPHA3").IsNull()) << "there was no design when the first record was saved";

  // With a design in place, a record saved without a name takes Dizayn-1, but a name already set
  // in ALPHA3 is kept.
  ekle("2");
  EXPECT_EQ(f("ALPHA3").AsString(), "Dizayn-1");
  ekle("3", "Kendi");
  EXPECT_EQ(f("ALPHA3").AsString(), "Kendi") << "a chosen single-print design stays";
  EXPECT_EQ(dzyn.RecordCount(), 1);
}

// Every apostrophe in a YAZI_METNI field becomes a space, whether inside the text or at either
// end, so "'a'" becomes " a ".
TEST_F(BarBilgiKurallari, ApostrophesInTextsBecomeBlanksOnSave) {
  data->bar_bilgi.Insert();
  f("YAZI_METNI_1").setAsString("O'NEIL");
  f("YAZI_METNI_10").setAsString("'a'");
  f("Numarasi").setAsString("N'1");
  data->bar_bilgi.Post();
  data->bar_bilgi2.Refresh();
  EXPECT_EQ(f("YAZI_METNI_1").AsString(), "O NEIL");
  EXPECT_EQ(f("YAZI_METNI_10").AsString(), " a ");
  EXPECT_EQ(f("Numarasi").AsString(), "N'1") << "only the texts are cleaned";
}

// A save refreshes bar_bilgi2 and the search cursor. While toplu_islem_suruyor is set, the save
// leaves them as they were.
TEST_F(BarBilgiKurallari, SavesAndDeletesRefreshTheOtherCursorsUnlessBulk) {
  ekle("1");
  EXPECT_EQ(data->bar_bilgi2.RecordCount(), 1);
  EXPECT_EQ(data->bar_bilgi_arama.RecordCount(), 1);
  toplu_islem_suruyor = true;
  ekle("2");
  EXPECT_EQ(data->bar_bilgi2.RecordCount(), 1) << "bulk runs refresh once at their end";
  toplu_islem_suruyor = false;

  // A change through the second cursor shows in the first.
  data->bar_bilgi2.Refresh();
  // Last moves to the record saved through bar_bilgi. Editing it through bar_bilgi2 and then
  // reading it back through bar_bilgi shows that both cursors see the same rows.
  data->bar_bilgi2.Last();
  data->bar_bilgi2.Edit();
  data->bar_bilgi2.FieldByName("Numarasi").setAsString("2b");
  data->bar_bilgi2.Post();
  data->bar_bilgi.Last();
  EXPECT_EQ(f("Numarasi").AsString(), "2b");
}

// Delete asks a Yes/No/Cancel question. Only Yes deletes; the other answers throw Abort and leave
// the record in place.
TEST_F(BarBilgiKurallari, DeleteAsksUnlessBulkDeletion) {
  ScriptedPrompter p;
  for (int i = 1; i <= 4; ++i) ekle(QString::number(i));

  // The scripted prompter hands out its answers in order: No to the first question, Cancel to the
  // second.
  p.answers = {PromptButton::No, PromptButton::Cancel};
  EXPECT_THROW(data->bar_bilgi.Delete(), Abort) << "silent: nobody reports an Abort";
  EXPECT_THROW(data->bar_bilgi.Delete(), Abort);
  EXPECT_EQ(data->bar_bilgi.RecordCount(), 4) << "any answer but Yes keeps the record";
  ASSERT_EQ(p.shown.size(), 2u);
  EXPECT_EQ(p.last().caption, "Onayla");
  EXPECT_EQ(p.last().text, "Kaydı Silmek İstediğinizden Emin Misiniz?");
  EXPECT_EQ(p.last().icon, PromptIcon::Question);
  EXPECT_EQ(p.last().buttons, PromptButton::Yes | PromptButton::No | PromptButton::Cancel);

  // A Yes deletes the record, and the delete refreshes the second cursor, which then counts 3.
  p.answers = {PromptButton::Yes};
  data->bar_bilgi.Delete();
  EXPECT_EQ(data->bar_bilgi.RecordCount(), 3);
  EXPECT_EQ(data->bar_bilgi2.RecordCount(), 3);

  // With toplu_silme_suruyor set, no question is shown, so the prompter's count stays at 3 while
  // the loop deletes the three remaining records.
  toplu_silme_suruyor = true;
  while (!data->bar_bilgi.IsEmpty()) data->bar_bilgi.Delete();  // an unexpected question throws
  EXPECT_EQ(p.shown.size(), 3u);
}

// Records 1 and 3 are marked SECILDI and record 2 is not.
TEST_F(BarBilgiKurallari, SelectedRecordsFilter) {
  for (int i = 1; i <= 3; ++i) {
    data->bar_bilgi.Insert();
    f("Numarasi").setAsString(QString::number(i));
    f("SECILDI").setAsBoolean(i != 2);
    data->bar_bilgi.Post();
  }
  // Turning filtering on changes nothing until secilenleri_suz is set and the cursor is refreshed.
  // After that, only the two marked records remain.
  data->bar_bilgi.setFiltered(true);
  EXPECT_EQ(data->bar_bilgi.RecordCount(), 3) << "every record while the flag is clear";
  secilenleri_suz = true;
  data->bar_bilgi.Refresh();
  EXPECT_EQ(data->bar_bilgi.RecordCount(), 2);
}

namespace {
// Stands in for the search dialog and gives the filter whatever text the test puts in metin.
struct SahteArama final : AramaFormu {
  QString metin;
  QString arama_metni() const override { return metin; }
};
}  // namespace

// The counts show the Turkish case rules at work: "istanbul" matches both Istanbul spellings but
// neither Ankara nor "ıı", "ıI" matches only "ıı", and empty text matches all four rows.
TEST_F(BarBilgiKurallari, SearchFilterAppliesOnlyWithTheDialogAndItsFilterOn) {
  const char* sehirler[] = {"İSTANBUL", "Istanbul", "Ankara", "ıı"};
  for (const char* s : sehirler) {
    data->bar_bilgi.Insert();
    f("YAZI_METNI_5").setAsString(QString::fromUtf8(s));
    data->bar_bilgi.Post();
  }
  SahteArama arama;
  data->arama_formu = &arama;
  Dataset& a = data->bar_bilgi_arama;
  a.setFiltered(true);
  arama.metin = "istanbul";
  EXPECT_EQ(a.RecordCount(), 4) << "no dialog: every record";
  // The filter applies only when a dialog is registered and both flags are set. A Refresh makes
  // the cursor read the new state.
  arama_formu_acik = arama_suzgeci_acik = true;
  a.Refresh();
  EXPECT_EQ(a.RecordCount(), 2);
  arama.metin = QString::fromUtf8("ıI");
  a.Refresh();
  EXPECT_EQ(a.RecordCount(), 1);
  arama.metin.clear();
  a.Refresh();
  EXPECT_EQ(a.RecordCount(), 4);
  data->arama_formu = nullptr;
}

// The cursors a save refreshes read the new rows when next used; the search grid, watching its
// cursor, hears of the save at once and its filter still applies.
TEST_F(BarBilgiKurallari, SavesReachTheOtherCursorsWatchedOrNot) {
  SahteArama arama;
  arama.metin = "ankara";
  data->arama_formu = &arama;
  arama_formu_acik = arama_suzgeci_acik = true;
  Dataset& a = data->bar_bilgi_arama;
  a.setFiltered(true);
  int opened = 0;
  {
    // While the subscription handle lives, the cursor counts as watched, so each save reopens it
    // at once and sends an Opened notice instead of marking it pending.
    auto grid = a.subscribe([&](Dataset&, const Dataset::Notice& n) {
      if (n.change == Dataset::Change::Opened) ++opened;
    });
    for (const char* s : {"Ankara", "İzmir", "ANKARA"}) {
      data->bar_bilgi.Insert();
      f("YAZI_METNI_5").setAsString(QString::fromUtf8(s));
      data->bar_bilgi.Post();
    }
    // Three saves cause three reopens, and the "ankara" filter keeps Ankara and ANKARA but drops
    // İzmir.
    EXPECT_EQ(opened, 3);
    EXPECT_FALSE(a.RefreshPending());
    EXPECT_EQ(a.RecordCount(), 2);
  }
  EXPECT_TRUE(data->bar_bilgi2.RefreshPending()) << "nothing shows it: it waits";
  EXPECT_EQ(data->bar_bilgi2.RecordCount(), 3);

  // Unwatched now: the save only marks it, and the filter applies when it catches up.
  data->bar_bilgi.Insert();
  f("YAZI_METNI_5").setAsString("ankara merkez");
  data->bar_bilgi.Post();
  // The cursor stays pending until it is read. RecordCount then catches up and gives 3, because
  // "ankara merkez" matches as well.
  EXPECT_TRUE(a.RefreshPending());
  EXPECT_EQ(a.RecordCount(), 3);
  a.Last();
  EXPECT_EQ(a.FieldByName("YAZI_METNI_5").AsString(), "ankara merkez");
  toplu_silme_suruyor = true;  // no question
  // The delete removes the record just saved, "ankara merkez", so after the refresh the search
  // cursor's last row is ANKARA.
  data->bar_bilgi.Delete();
  EXPECT_EQ(a.RecordCount(), 2) << "a deletion reaches it too";
  EXPECT_EQ(a.FieldByName("YAZI_METNI_5").AsString(), "ANKARA");
  data->arama_formu = nullptr;
}

// --- with the label card open

TEST_F(BarBilgiKurallari, CardInsertTakesTheDefaultNumberAndRedrawsThePage) {
  // With the card open, Insert writes the default number into both the record and the card's
  // control, then redraws the page preview.
  varsayilanlar("EAN 8", "1234567");
  SahteKart kart(*data);
  // Excel entry mode keeps the dataset in Insert, so the default number can be checked before any
  // save.
  excel_giris_modu = true;
  data->bar_bilgi.Insert();
  EXPECT_EQ(f("Formati").AsString(), "EAN 8");
  EXPECT_EQ(f("Numarasi").AsString(), "1234567");
  EXPECT_EQ(kart.metin, "1234567");
  EXPECT_EQ(data->bar_bilgi.State(), DatasetState::Insert) << "Excel entry makes no sample";
  EXPECT_FALSE(onizleme_kilidi);
  EXPECT_TRUE(kart.al().contains("sayfa"));

  // A control that refuses the caption still gets the fields set.
  data->bar_bilgi.Cancel();
  // The card refuses the caption, yet the rule still writes the number and the format into the
  // record.
  kart.numara_reddet = true;
  data->bar_bilgi.Insert();
  EXPECT_EQ(f("Numarasi").AsString(), "1234567");
  EXPECT_EQ(f("Formati").AsString(), "EAN 8");
  data->bar_bilgi.Cancel();

  // The first record entered in the card becomes the sample, saved with the first design.
  ScriptedPrompter p;
  kart.numara_reddet = false;
  excel_giris_modu = false;
  // With Excel entry off and the table empty, Insert saves the record straight away. The record
  // returns in Browse with number 12345, not the default from the settings.
  data->bar_bilgi.Insert();
  EXPECT_EQ(data->bar_bilgi.State(), DatasetState::Browse);
  EXPECT_EQ(f("Numarasi").AsString(), "12345");
  EXPECT_EQ(f("ALPHA3").AsString(), "Dizayn-1");
  EXPECT_EQ(data->bar_dzyn.RecordCount(), 1);
  EXPECT_FALSE(onizleme_kilidi);
}

TEST_F(BarBilgiKurallari, NumberCheckShowsAndClearsTheWarning) {
  ekle("1");  // not the first record: that one would become the sample
  SahteKart kart(*data);
  // The label preview gives the preview barcode the data part of an EAN number.
  kart.etiket_cizimi = [&] {
    kart.metin = ean_veri_kismi(f("Numarasi").AsString(), f("Formati").AsString());
    kart.format = f("Formati").AsString();
  };
  data->bar_bilgi.Insert();
  f("Formati").setAsString("EAN 13");
  struct Adim {
    const char* numara;
    int uyari;
  };
  // For the data digits 123456789012, the odd places sum to 26 and the even places to 22, giving
  // 26 + 3 × 22 = 92. The check digit is therefore 8: ending in 7 gives warning 1002, while 11
  // digits (1004) and 14 digits (1003) are length warnings.
  const Adim adimlar[] = {{"123456789012", 0},  // the preview shows it as it is
                          {"1234567890127", 1002},
                          {"1234567890128", 0},
                          {"12345678901", 1004},
                          {"12345678901234", 1003}};
  for (const Adim& a : adimlar) {
    f("Numarasi").setAsString(a.numara);
    EXPECT_EQ(kart.uyari, a.uyari) << a.numara;
  }

  // During a bulk operation the number is still checked, a text change is not.
  toplu_islem_suruyor = true;
  // al() drains the calls recorded so far, so the later check sees only what the two field changes
  // caused.
  kart.al();
  f("Numarasi").setAsString("1234567890127");
  EXPECT_EQ(kart.uyari, 1002);
  f("YAZI_METNI_1").setAsString("x");
  EXPECT_EQ(kart.al(), QStringList{"etiket"}) << "only the number change redrew";
}

// The design gets NUMBER1 = 1 and an empty left margin. Scrolling First and then Last makes the
// EAN 13 record current with the card open.
TEST_F(BarBilgiKurallari, ScrollGivesThePreviewTheRecordAndItsDesign) {
  ekle("1");
  data->bar_bilgi.Insert();
  f("Formati").setAsString("EAN 13");
  f("Numarasi").setAsString("1234567890127");
  data->bar_bilgi.Post();
  Dataset& dzyn = data->bar_dzyn;
  dzyn.Edit();
  dzyn.FieldByName("NUMBER1").setAsInteger(1);
  dzyn.FieldByName("BARKOD_SOL_MARGIN").Clear();
  dzyn.Post();

  SahteKart kart(*data);
  data->bar_bilgi.First();
  data->bar_bilgi.Last();
  EXPECT_EQ(kart.metin, "123456789012") << "an EAN 13 number without its check digit";
  EXPECT_EQ(kart.format, "EAN 13");
  EXPECT_EQ(kart.uyari, 1002) << "a full-length number reaches the check digit";
  const QStringList k = kart.al();
  // (60 - 2) mm at 96 dpi is 219.2 pixels.
  EXPECT_TRUE(k.contains("hizalama 1 219")) << k.join(", ").toStdString();
  EXPECT_TRUE(k.contains("kenar 5 5 5 5")) << "an empty margin reads as 5";
  EXPECT_TRUE(k.contains("font Arial 8"));
  EXPECT_TRUE(k.contains("sayfa sil"));
  EXPECT_TRUE(kart.sayfa_silinirken_bayrak);
  EXPECT_FALSE(sayfa_onizleme_suruyor);
  EXPECT_EQ(k.last(), "etiket");
  EXPECT_EQ(baski_durumu.kopya_sayaci, 0);

  // With the preview lock on, scrolling still reaches the card but leaves the page preview alone.
  onizleme_kilidi = true;
  data->bar_bilgi.First();
  EXPECT_FALSE(kart.al().contains("sayfa sil")) << "the lock keeps the page preview";
}

TEST_F(BarBilgiKurallari, PostAndDeleteWithTheCardOpenRefillTheListsAndPickTheOwnDesign) {
  ekle("1");
  // Adds a second design, "Raf", laid out for an A4 printer, so the card's design list has two
  // names.
  varsayilan_dizayn_olustur(*data, a4_yazicisi, "Raf");
  ScriptedPrompter p;
  SahteKart kart(*data);
  ASSERT_TRUE(data->bar_dzyn.Locate("DIZAYN_ADI", "Dizayn-1"));
  ekle("2", "Dizayn-1");
  EXPECT_EQ(kart.listeler, (QStringList{"Dizayn-1", "Raf"}));
  EXPECT_EQ(data->bar_dzyn.FieldByName("DIZAYN_ADI").AsString(), "Dizayn-1")
      << "the walk over the designs keeps the design the card names, not the last one";
  // With Raf current, a record saved without its own design name takes Raf.
  data->bar_dzyn.Last();
  ekle("3");
  EXPECT_EQ(f("ALPHA3").AsString(), "Raf");
  EXPECT_EQ(data->bar_dzyn.FieldByName("DIZAYN_ADI").AsString(), "Raf");

  p.answers = {PromptButton::Yes};
  data->bar_bilgi.Delete();  // record 2 with its own design becomes current
  EXPECT_EQ(f("Numarasi").AsString(), "2");
  EXPECT_TRUE(kart.secilen.contains("Dizayn-1"));
  EXPECT_EQ(data->bar_dzyn.FieldByName("DIZAYN_ADI").AsString(), "Dizayn-1");

  // Editing and then cancelling must trigger exactly one more design selection on the card.
  const auto secimler = kart.secilen.size();
  data->bar_bilgi.Edit();
  f("YAZI_METNI_2").setAsString("x");
  data->bar_bilgi.Cancel();
  EXPECT_EQ(kart.secilen.size(), secimler + 1) << "a cancel selects the record's design again";
}

// kart_acik is false, so no rule reaches the registered card: there are no preview calls, no list
// refills and no warning, even for a full EAN 13 number.
TEST_F(BarBilgiKurallari, RulesNeverReachARegisteredCardWhileItIsClosed) {
  SahteKart kart(*data);
  kart_acik = false;
  ekle("1");
  data->bar_bilgi.Edit();
  f("Numarasi").setAsString("1234567890127");
  data->bar_bilgi.Post();
  data->bar_bilgi.First();
  EXPECT_TRUE(kart.al().isEmpty());
  EXPECT_TRUE(kart.listeler.isEmpty());
  EXPECT_EQ(kart.uyari, 0);
}
