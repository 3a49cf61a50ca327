// The start-up sequence and the activation check, run headless on a program folder of its own.
#include "ui/app/acilis.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "i18n/mesajlar.h"
#include "kurulum.h"
#include "scripted_prompter.h"
#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "store/errors.h"
#include "store/schema.h"
#include "store/sifre_kurallari.h"
#include "store/sifre_ozeti.h"
#include "store/surum.h"
#include "store/table_file.h"
#include "store/tablo_yukseltme.h"

namespace {

// Replaces a table file by one made from the declared table without `eksik` and with `fazla`.
void eski_tablo(const QString& yol, TableId id, const QStringList& eksik,
                const QStringList& fazla = {}) {
  // Starts from the declared layout rather than the file on disk, so the result always has the
  // current fields minus those named in `eksik`, plus one 10-wide text field for each name in
  // `fazla`.
  TableDef t = tableDef(id);
  // Matching is by field name only; a name in `eksik` that the table never had is simply ignored.
  std::erase_if(t.fields, [&](const FieldDef& f) { return eksik.contains(f.name); });
  for (const QString& f : fazla) t.fields.push_back({f, FieldType::Text, 10});
  // The old file is deleted first so the new one is written from scratch; the result of the
  // removal is not checked, so a missing file is fine. None of the removed file's rows carry over.
  QFile::remove(yol);
  createTableFile(yol, t);
}

// Collects the name of every field that step 407 deals with. Dropping all of them makes a design
// table look as it did before that step.
QStringList alanlari_407() {
  QStringList l;
  for (const AlanIfadesi& i : ifadeler_407()) l << i.alan;
  return l;
}
// Keeps only the entries marked `ekle`, that is, the fields a step adds. Dropping these from a
// table puts it back to its state before the step.
QStringList eklenenler(const std::vector<AlanIfadesi>& grup) {
  QStringList l;
  for (const AlanIfadesi& i : grup)
    if (i.ekle) l << i.alan;
  return l;
}

}  // namespace

// Starts from a program folder that holds no company yet.
TEST(Acilis, FirstStartMakesTheDefaultCompanyAndOpensTheCard) {
  ScriptedPrompter sp;
  Kurulum k;
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  // On failure the message prints every text shown, joined with " | ".
  EXPECT_TRUE(sp.shown.empty()) << sp.texts().join(" | ").toStdString();
  ASSERT_EQ(k.d->isyeri.RecordCount(), 1);
  EXPECT_EQ(k.d->isyeri.FieldByName("KODU").AsString(), "Veriler");
  EXPECT_EQ(k.d->isyeri.FieldByName("ADI").AsString(), "İşyeri Adı");
  // The active record must carry the auto number of the one company just made.
  EXPECT_EQ(k.d->aktif.FieldByName("AKTIFISYERINO").AsInteger(),
            k.d->isyeri.FieldByName("AUTO_ISYERINO").AsInteger());
  EXPECT_TRUE(QFileInfo::exists(k.sirket("barbilgi.DB")));
  EXPECT_TRUE(k.d->bar_bilgi.Active());
  // The barcode table is opened from the default company's own data folder, not from the shared
  // data folder.
  EXPECT_EQ(k.d->bar_bilgi.DatabaseName(), k.veri("Veriler"));
  // `kart` counts how many times the card window opened.
  EXPECT_EQ(k.kart, 1);  // the catalogue is empty
  EXPECT_EQ(k.secim, 0);
  EXPECT_EQ(k.kilit, 1);
  EXPECT_EQ(k.dil, "TUR");
  EXPECT_FALSE(acilis_suruyor);

  // The first activation writes the general settings record.
  EXPECT_TRUE(k.d->g_ayar.IsEmpty());
  // Activation is called by hand, because nothing headless triggers it; the general settings
  // record is created here, not by `ac()`.
  FormActivate(*k.d, k.p(), QDateTime::currentDateTime());
  ASSERT_EQ(k.d->g_ayar.RecordCount(), 1);
  Dataset& g = k.d->g_ayar;
  // The backup folder is both stored and created on disk.
  EXPECT_EQ(g.FieldByName("YEDEKLENECEKDIZIN").AsString(), yedek_klasoru());
  EXPECT_TRUE(QFileInfo(yedek_klasoru()).isDir());
  EXPECT_TRUE(g.FieldByName("OTOMATIKYEDEKLEME_AKTIF").AsBoolean());
  EXPECT_EQ(g.FieldByName("YEDEKLEMEARALIGI").AsInteger(), 1);
  EXPECT_TRUE(g.FieldByName("AYNITARIHLIYEDEKTEUYAR").AsBoolean());
  EXPECT_TRUE(g.FieldByName("TUMUNUYEDEKLE").AsBoolean());
  // Both version fields are stamped with the running version on the first write.
  EXPECT_EQ(g.FieldByName("ALPHA1").AsString(), program_surumu);
  EXPECT_EQ(g.FieldByName("ALPHA2").AsString(), program_surumu);
  // `yedek` counts backup-window openings.
  EXPECT_EQ(k.yedek, 1);  // never backed up: due at once

  // A second start finds everything in place and asks nothing.
  k.kart = 0;
  // One barcode record makes the catalogue non-empty, so the second start has no reason to open
  // the card; `kart` was reset to zero to see that.
  k.d->bar_bilgi.Insert();
  k.d->bar_bilgi.FieldByName("Numarasi").setAsString("1");
  k.d->bar_bilgi.Post();
  sp.shown.clear();
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  EXPECT_EQ(k.d->isyeri.RecordCount(), 1);
  EXPECT_EQ(k.kart, 0);
}

TEST(Acilis, ActiveRecordOfADeletedCompany) {
  // One company left: it becomes active and message 1035 names it.
  {
    ScriptedPrompter sp;
    Kurulum k;
    ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
    // Points the active record at number 999, which the test treats as a company that no longer
    // exists.
    k.aktif_no(999);
    sp.shown.clear();
    ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
    ASSERT_EQ(sp.shown.size(), 1u);
    EXPECT_EQ(sp.last().caption, "Bilgi");
    EXPECT_EQ(sp.last().icon, PromptIcon::Information);
    // The message carries the name of the only remaining company after "Aktif İşyeri : ".
    EXPECT_EQ(sp.last().text, "Aktif İşyeri : İşyeri Adı");
    EXPECT_EQ(k.d->aktif.FieldByName("AKTIFISYERINO").AsInteger(),
              k.d->isyeri.FieldByName("AUTO_ISYERINO").AsInteger());
    // With one company left, no selection window is opened.
    EXPECT_EQ(k.secim, 0);
  }
  // Two or more left: the selection opens, and the sequence goes on with its choice.
  {
    ScriptedPrompter sp;
    Kurulum k;
    ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
    // A second company is added, so the sequence cannot pick one on its own.
    k.isyeri_ekle("Ikinci", "İkinci İşyeri");
    k.aktif_no(999);
    // Stands in for the selection window: it moves to "Ikinci" and writes it as the active
    // company, as a user's choice would.
    k.secim_eylemi = [&] {
      ASSERT_TRUE(k.d->isyeri.Locate("KODU", "Ikinci"));
      k.d->aktif_isyerini_yaz();
    };
    sp.shown.clear();
    ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
    EXPECT_EQ(k.secim, 1);
    EXPECT_TRUE(sp.shown.empty());
    // The tables now open from the chosen company's folder, so the sequence went on with the
    // choice.
    EXPECT_EQ(k.d->bar_bilgi.DatabaseName(), k.veri("Ikinci"));
  }
}

TEST(Acilis, TemplateRepairAndItsFailure) {
  ScriptedPrompter sp;
  Kurulum k;
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  // Tables are closed first so their files can be deleted while the test holds the data module.
  k.d->tablolari_kapat();
  ASSERT_TRUE(QFile::remove(k.sirket("bardzyn_dty.DB")));
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  // The missing detail table is recreated from the template folder without any prompt.
  EXPECT_TRUE(QFileInfo::exists(k.sirket("bardzyn_dty.DB")));
  EXPECT_TRUE(k.d->bar_dzyn_dty.Active());
  EXPECT_TRUE(sp.shown.empty());

  k.d->tablolari_kapat();
  ASSERT_TRUE(QFile::remove(k.sirket("bardzyn_dty.DB")));
  // With the template copy gone too, nothing can rebuild the table, so the start stops with
  // message 2402 and leaves the company list closed.
  ASSERT_TRUE(QFile::remove(QDir(sablon_klasoru()).filePath("bardzyn_dty.DB")));
  EXPECT_EQ(k.ac(), AcilisSonucu::Durdu);
  EXPECT_EQ(sp.texts(), QStringList{mesaj(2402)});
  EXPECT_FALSE(k.d->isyeri.Active());
  EXPECT_FALSE(acilis_suruyor);  // a stopped sequence has ended too
}

TEST(Acilis, MissingCompanyFolderStops) {
  ScriptedPrompter sp;
  Kurulum k;
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  k.d->tablolari_kapat();
  // Deletes the whole default company folder, not just one table.
  ASSERT_TRUE(QDir(k.veri("Veriler")).removeRecursively());
  sp.shown.clear();
  EXPECT_EQ(k.ac(), AcilisSonucu::Durdu);
  ASSERT_EQ(sp.shown.size(), 1u);
  EXPECT_EQ(sp.last().caption, "Hata");
  EXPECT_EQ(sp.last().icon, PromptIcon::Error);
  // The message quotes the full path of the missing folder.
  EXPECT_EQ(sp.last().text,
            "Programın Çalışması İçin Gerekli " + k.veri("Veriler") + " Dizini Bulunamıyor!");
}

TEST(Acilis, Upgrade407OpensOnTheSecondAttempt) {
  ScriptedPrompter sp;
  Kurulum k;
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  k.d->tablolari_kapat();
  // Rebuilds the design table without every field of step 407.
  eski_tablo(k.sirket("bardzyn.DB"), TableId::bardzyn, alanlari_407());
  sp.shown.clear();
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  // Message 1034 is shown exactly once. The table then opens, the troubleshooting list stays
  // empty, and `kapat` stays zero, so the program is not asked to close.
  EXPECT_EQ(sp.texts(), QStringList{mesaj(1034)});
  EXPECT_TRUE(k.d->bar_dzyn.Active());
  EXPECT_TRUE(k.cozum.isEmpty());
  EXPECT_EQ(k.kapat, 0);
}

TEST(Acilis, Upgrade408FromOldGeneralSettingsEndsTheProgramThenStartsNormally) {
  ScriptedPrompter sp;
  Kurulum k;
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  k.d->tablolari_kapat();
  const Ifadeler408& g = ifadeler_408();
  QStringList dusen;
  // Fields that group `a` does not add are the ones it drops. They are put back as extras to
  // rebuild a pre-408 general settings table.
  for (const AlanIfadesi& i : g.a)
    if (!i.ekle) dusen << i.alan;
  // The general settings lose what group `a` adds and regain what it removes.
  eski_tablo(k.veri("g_ayar.DB"), TableId::g_ayar, eklenenler(g.a), dusen);
  QStringList eski_alanlar;
  for (const AlanIfadesi& i : g.b1) eski_alanlar << i.alan;
  QStringList dzyn_eksik, bilgi_eksik;
  // Each `b2` entry is routed by its `tablo` value: "bardzyn" entries go to the design table,
  // every other entry to the barcode table.
  for (const AlanIfadesi& i : g.b2) (i.tablo == "bardzyn" ? dzyn_eksik : bilgi_eksik) << i.alan;
  // The design table also gets the `b1` fields back as extras, as an older layout would have had
  // them.
  eski_tablo(k.sirket("bardzyn.DB"), TableId::bardzyn, dzyn_eksik, eski_alanlar);
  eski_tablo(k.sirket("barbilgi.DB"), TableId::barbilgi, bilgi_eksik);
  sp.shown.clear();

  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  // Three prompts in order: the version notice, the new-fields notice, then message 1033.
  ASSERT_EQ(sp.shown.size(), 3u) << sp.texts().join(" | ").toStdString();
  EXPECT_EQ(sp.shown[0].caption, "BİLGİNİZ OLSUN");
  EXPECT_EQ(sp.shown[0].icon, PromptIcon::Information);
  EXPECT_EQ(sp.shown[0].text, surum_guncelleme_bildirimi);
  EXPECT_EQ(sp.shown[1].text, yeni_alanlar_eklendi);  // the detail table was already complete
  EXPECT_EQ(sp.shown[2].text, mesaj(1033));
  // The upgrade that touched the general settings asks once for the program to end. The later
  // start, with `kapat` reset, runs without prompts or a close request.
  EXPECT_EQ(k.kapat, 1);
  EXPECT_TRUE(k.d->g_ayar.Active());

  sp.shown.clear();
  k.kapat = 0;
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  EXPECT_TRUE(sp.shown.empty());
  EXPECT_EQ(k.kapat, 0);
}

TEST(Acilis, Upgrade408ForACompanyBehindTheGeneralSettings) {
  // The general settings were upgraded while another company was active; this company's tables
  // are still old. Only its own tables are brought up.
  ScriptedPrompter sp;
  Kurulum k;
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  k.d->tablolari_kapat();
  const Ifadeler408& g = ifadeler_408();
  QStringList eski_alanlar, dzyn_eksik, bilgi_eksik;
  for (const AlanIfadesi& i : g.b1) eski_alanlar << i.alan;
  for (const AlanIfadesi& i : g.b2) (i.tablo == "bardzyn" ? dzyn_eksik : bilgi_eksik) << i.alan;
  // Only the company's two tables are made old; the general settings stay current.
  eski_tablo(k.sirket("bardzyn.DB"), TableId::bardzyn, dzyn_eksik, eski_alanlar);
  eski_tablo(k.sirket("barbilgi.DB"), TableId::barbilgi, bilgi_eksik);
  sp.shown.clear();
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  EXPECT_EQ(sp.texts(), QStringList{mesaj(1033)});
  EXPECT_EQ(k.kapat, 0);
  EXPECT_TRUE(k.d->bar_dzyn.Active());
  EXPECT_TRUE(k.d->bar_bilgi.Active());
  // A field brought in by the 408 step now exists in the barcode table.
  EXPECT_TRUE(k.d->bar_bilgi.FindField("SEMBOL_ADI_40"));

  // The step itself on current tables still stops at its first statement.
  k.d->tablolari_kapat();
  YukseltmeBaglami b;
  // The close request is a no-op here, so the step can run outside the start sequence.
  b.kapat = [](const QStringList&) {};
  // Every statement points the shared query at the given folder before running, so each one works
  // on that company's files.
  b.calistir = [&](const QString& klasor, const QString& sql) {
    k.d->genel_sorgu_Q.setDatabaseName(klasor);
    k.d->genel_sorgu_Q.SQL = sql;
    k.d->genel_sorgu_Q.ExecSQL();
  };
  b.veri_dizini = veri_dizini();
  b.sirket_klasoru = k.veri("Veriler");
  // On tables that are already current, the step's first statement throws `DatabaseError` instead
  // of being skipped.
  EXPECT_THROW(tabloya_alan_insert_et_resim_bardzyn_408_oncesi(b), DatabaseError);
}

TEST(Acilis, Upgrade408ForAnotherCompanyWithoutDetailTable) {
  ScriptedPrompter sp;
  Kurulum k;
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  k.isyeri_ekle("Eski", "Eski Şube");
  ASSERT_TRUE(k.d->isyeri.Locate("KODU", "Eski"));
  // Makes the second company "Eski" the active one before closing the tables.
  k.d->aktif_isyerini_yaz();
  k.d->tablolari_kapat();
  // The trailing slash lets file names be appended directly.
  const QString eski = k.veri("Eski/");
  QStringList dzyn_eksik;
  for (const AlanIfadesi& i : ifadeler_408().b2)
    if (i.tablo == "bardzyn") dzyn_eksik << i.alan;
  eski_tablo(eski + "bardzyn.DB", TableId::bardzyn, dzyn_eksik);
  // The detail table is removed only from "Eski", so it must be rebuilt there during the upgrade.
  ASSERT_TRUE(QFile::remove(eski + "bardzyn_dty.DB"));
  sp.shown.clear();
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  EXPECT_EQ(sp.texts(), QStringList{mesaj(1033)});
  // The rebuilt detail table opens from the "Eski" folder, not the default one.
  EXPECT_EQ(k.d->bar_dzyn_dty.DatabaseName(), k.veri("Eski"));
  EXPECT_TRUE(k.d->bar_dzyn_dty.Active());
}

TEST(Acilis, FiveAttemptsThenErrorCode6367) {
  ScriptedPrompter sp;
  Kurulum k;
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  k.d->tablolari_kapat();
  // Something puts the old design table back after every upgrade: the open never succeeds.
  AcilisPencereleri p = k.p();
  int denemeler = 0;
  // Replaces the opening step. Each call writes a pre-407 design table again and then opens, so
  // every attempt meets the old table.
  p.tablolari_ac = [&] {
    ++denemeler;
    k.d->tablolari_kapat();
    eski_tablo(k.sirket("bardzyn.DB"), TableId::bardzyn, alanlari_407());
    k.d->tablolari_ac();
  };
  sp.shown.clear();
  // Reset so only this run's card openings are counted.
  k.kart = 0;
  // `FormShow` is called directly with the altered window set, so the replaced opening step is the
  // one used.
  ASSERT_EQ(FormShow(*k.d, p), AcilisSonucu::Tamamlandi);
  EXPECT_EQ(denemeler, 5);
  QStringList beklenen;
  // Expected prompts are five 1034 messages, one per attempt, followed by the 6367 error code.
  // After that the sequence gives up with the design table closed.
  for (int i = 0; i < 5; ++i) beklenen << mesaj(1034);
  beklenen << hata_kodu_6367;
  EXPECT_EQ(sp.texts(), beklenen);
  EXPECT_FALSE(k.d->bar_dzyn.Active());
  EXPECT_EQ(k.kart, 0);  // nothing to show with the tables closed
}

TEST(Acilis, OtherOpenErrorsGoToTroubleshooting) {
  ScriptedPrompter sp;
  Kurulum k;
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  k.d->tablolari_kapat();
  QFile f(k.sirket("barbilgi.DB"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // 4096 'x' bytes make the file unreadable as a table, so opening fails with an error other than
  // a missing field.
  f.write(QByteArray(4096, 'x'));
  f.close();
  sp.shown.clear();
  EXPECT_EQ(k.ac(), AcilisSonucu::Durdu);
  // The troubleshooting window receives two texts: the engine's message and the error class name.
  ASSERT_EQ(k.cozum.size(), 2);
  EXPECT_FALSE(k.cozum[0].isEmpty());
  EXPECT_EQ(k.cozum[1], "DatabaseError");
  EXPECT_TRUE(sp.shown.empty());
  // A stopped start leaves every dataset of the module closed.
  for (Dataset* ds : k.d->datasets()) EXPECT_FALSE(ds->Active()) << ds->Name().toStdString();
}

TEST(Acilis, RestoreFromTroubleshootingRunsTheStartUpAgain) {
  ScriptedPrompter sp;
  Kurulum k;
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  k.d->tablolari_kapat();
  // A copy of the sound table is kept in the test folder for the restore below.
  const QString saglam = k.tmp.filePath("saglam.DB");
  ASSERT_TRUE(QFile::copy(k.sirket("barbilgi.DB"), saglam));
  QFile f(k.sirket("barbilgi.DB"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(QByteArray(4096, 'x'));
  f.close();
  // The troubleshooting window's restore puts a sound table back.
  k.hata_cozumu_geri_yukler = [&] {
    QFile::remove(k.sirket("barbilgi.DB"));
    return QFile::copy(saglam, k.sirket("barbilgi.DB"));
  };
  k.kart = 0;
  // After the restore, the same `ac()` call ends as completed, not stopped.
  EXPECT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  EXPECT_EQ(k.cozum.size(), 2);  // shown once
  EXPECT_TRUE(k.d->bar_bilgi.Active());
  EXPECT_FALSE(acilis_suruyor);
  EXPECT_EQ(k.kart, 1);  // the sequence ran to its end: the empty catalogue opens the card
}

TEST(Acilis, LanguageCodeFromTheStoredNumber) {
  ScriptedPrompter sp;
  Kurulum k;
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  // Activation runs once so the general settings record exists before it is edited.
  FormActivate(*k.d, k.p(), QDateTime::currentDateTime());
  const struct {
    QVariant no;
    const char* kod;
  } satirlar[] = {{3, "SPA"}, {2, "ENG"}, {8, "ARB"}, {1, "TUR"}, {QVariant(), "TUR"}};
  for (const auto& s : satirlar) {
    k.d->g_ayar.Edit();
    k.d->g_ayar.FieldByName("MENU_LNG_INDEX").setValue(s.no);
    k.d->g_ayar.Post();
    ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
    // Both the global language code and the one reported to the test must follow the stored
    // number.
    EXPECT_EQ(LANG_kodu, s.kod);
    EXPECT_EQ(k.dil, s.kod);
  }
}

TEST(Acilis, BackupDueCheck) {
  // A fixed moment, 10:00, so elapsed time from a stored date's midnight is exact.
  const QDateTime simdi(QDate(2024, 5, 10), QTime(10, 0));
  const struct {
    bool otomatik;
    QDate son;
    int aralik;
    bool zamani;
  } satirlar[] = {
      {true, QDate(), 1, true},              // never backed up
      {false, QDate(), 1, false},            // automatic backup off
      {true, QDate(2024, 5, 10), 1, false},  // today: 0.42 days
      {true, QDate(2024, 5, 9), 1, true},    // yesterday: 1.42 days
      {true, QDate(2024, 5, 9), 2, false},
      {true, QDate(2024, 5, 8), 2, true},
      {true, QDate(2024, 5, 10), 0, true},
  };
  // Each row shows the backup as due when automatic backup is on and either no date is stored or
  // the elapsed days reach the interval. For example, 1.42 days is short of a 2-day interval,
  // while 2.42 days and any age with a zero interval count as due.
  for (const auto& s : satirlar)
    EXPECT_EQ(yedek_zamani_geldi(s.otomatik, s.son, s.aralik, simdi), s.zamani)
        << s.son.toString().toStdString() << " / " << s.aralik;

  // Every activation checks again until a backup date is stored; the version stamp follows.
  ScriptedPrompter sp;
  Kurulum k;
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  // Two activations with no stored backup date open the backup window twice.
  FormActivate(*k.d, k.p(), simdi);
  FormActivate(*k.d, k.p(), simdi);
  EXPECT_EQ(k.yedek, 2);
  Dataset& g = k.d->g_ayar;
  g.Edit();
  g.FieldByName("SONYEDEKTARIHI").setAsDate(simdi.date());
  // An older version string is stored to see it replaced.
  g.FieldByName("ALPHA2").setAsString("v4.00.00");
  g.Post();
  FormActivate(*k.d, k.p(), simdi);
  // With today's date stored, the third activation opens no backup, but still rewrites the version
  // stamp, and does not add a second record.
  EXPECT_EQ(k.yedek, 2);
  EXPECT_EQ(g.FieldByName("ALPHA2").AsString(), program_surumu);
  EXPECT_EQ(g.RecordCount(), 1);
}

TEST(Acilis, UpdaterIsHandedOverToTheHelpFolder) {
  QTemporaryDir tmp;
  QFile f(tmp.filePath("surum_al.exe"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("new");
  f.close();
  // The updater in the program folder is moved into a Help subfolder with its contents kept.
  guncelleyiciyi_devret(tmp.path(), 0);
  EXPECT_FALSE(QFileInfo::exists(tmp.filePath("surum_al.exe")));
  QFile h(tmp.filePath("Help/surum_al.exe"));
  ASSERT_TRUE(h.open(QIODevice::ReadOnly));
  EXPECT_EQ(h.readAll(), "new");
  // With a copy already in Help, the new one is only removed.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("newer");
  f.close();
  // Help already holds a copy, so the newer file is only deleted and the Help copy still reads
  // "new".
  guncelleyiciyi_devret(tmp.path(), 0);
  EXPECT_FALSE(QFileInfo::exists(tmp.filePath("surum_al.exe")));
  // Reopening rereads the Help file from its start.
  h.close();
  ASSERT_TRUE(h.open(QIODevice::ReadOnly));
  EXPECT_EQ(h.readAll(), "new");
}

TEST(Acilis, PlainPasswordOfAnOlderVersionIsHashedBeforeTheLock) {
  ScriptedPrompter sp;
  Kurulum k;
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  FormActivate(*k.d, k.p(), QDateTime::currentDateTime());
  const QString yol = k.d->g_ayar.FilePath();
  // Tables are closed so the settings file can be written directly, as an older version would have
  // left it.
  k.d->tablolari_kapat();
  {
    // An older version kept the password, its repetition and the answer as typed.
    auto dosya = TableFile::open(yol, "g_ayar");
    dosya->exec(
        "UPDATE g_ayar SET ACILISTA_SIFRELEMEAKTIF = 1, PWD = 'Gz7!qPw', PWDTEKRAR = 'Gz7!qPw', "
        "PWDSORU = 'Renk?', PWDCEVAP = 'lacivert'");
  }
  bool kilitte_ozet = false;
  AcilisPencereleri p = k.p();
  // The lock hook records whether the stored password is already a digest when the lock runs.
  p.menu_kilit = [&] { kilitte_ozet = ozet_mi(k.d->g_ayar.FieldByName("PWD").AsString()); };
  sp.shown.clear();
  ASSERT_EQ(FormShow(*k.d, p), AcilisSonucu::Tamamlandi);
  EXPECT_TRUE(sp.shown.empty()) << sp.texts().join(" | ").toStdString();
  EXPECT_TRUE(kilitte_ozet) << "the lock runs on the converted settings";
  EXPECT_TRUE(sifre_dogrula(*k.d, "Gz7!qPw"));
  // The answer matches in Turkish upper case, so the answer check does not depend on case.
  EXPECT_TRUE(cevap_dogrula(*k.d, "LACİVERT"));
  // The repeated password is cleared, not converted.
  EXPECT_EQ(k.d->g_ayar.FieldByName("PWDTEKRAR").AsString(), "");
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray baytlar = f.readAll();
  // The raw file bytes hold neither the plain password nor the plain answer.
  EXPECT_FALSE(baytlar.contains("Gz7!qPw"));
  EXPECT_FALSE(baytlar.contains("lacivert"));
  EXPECT_TRUE(baytlar.contains("Renk?")) << "the question is not a secret";
}

TEST(Acilis, StartsInTheStoredLanguage) {
  ScriptedPrompter sp;
  Kurulum k;
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  FormActivate(*k.d, k.p(), QDateTime::currentDateTime());
  QFile eng(QDir(dil_dizini()).filePath("ENG.xml"));
  ASSERT_TRUE(eng.open(QIODevice::WriteOnly));
  // A minimal, well-formed English file with a single message, 1057.
  eng.write("<AA><A1057>What can you do?</A1057></AA>");
  eng.close();
  k.d->g_ayar.Edit();
  // Stored number 2 selects ENG.
  k.d->g_ayar.FieldByName("MENU_LNG_INDEX").setAsInteger(2);
  k.d->g_ayar.Post();
  sp.shown.clear();
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  EXPECT_EQ(LANG_kodu, "ENG");
  EXPECT_EQ(k.dil, "ENG");
  // Message 1057 now comes from the English file.
  EXPECT_EQ(mesaj(1057), "What can you do?");
  EXPECT_TRUE(sp.shown.empty()) << sp.texts().join(" | ").toStdString();
  // Resets the loaded messages so the English text does not reach later tests.
  mesajlari_sifirla();
}

// A damaged shared table is explained like a damaged company table: the troubleshooting window
// with the error, every table closed; a restore made there starts the sequence again.
TEST(Acilis, DamagedSharedTableGoesToTroubleshooting) {
  // Both shared tables are damaged in turn; the trace names the file in any failure.
  for (const char* dosya : {"isyeri.DB", "aktif.db"}) {
    SCOPED_TRACE(dosya);
    ScriptedPrompter sp;
    Kurulum k;
    ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
    k.d->tablolari_kapat();
    const QString yol = k.veri(dosya);
    const QString saglam = k.tmp.filePath("saglam.DB");
    ASSERT_TRUE(QFile::copy(yol, saglam));
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(4096, 'x'));
    f.close();
    sp.shown.clear();
    EXPECT_EQ(k.ac(), AcilisSonucu::Durdu);
    ASSERT_EQ(k.cozum.size(), 2);
    // The engine's message names the damaged file.
    EXPECT_TRUE(k.cozum[0].contains(dosya)) << k.cozum[0].toStdString();
    EXPECT_EQ(k.cozum[1], "DatabaseError");
    EXPECT_TRUE(sp.shown.empty()) << sp.texts().join(" | ").toStdString();
    EXPECT_FALSE(acilis_suruyor) << "a company chosen afterwards opens its tables";
    for (Dataset* ds : k.d->datasets()) EXPECT_FALSE(ds->Active()) << ds->Name().toStdString();

    k.hata_cozumu_geri_yukler = [&] {
      QFile::remove(yol);
      return QFile::copy(saglam, yol);
    };
    // With the restore in place, the start completes and both the shared and the company tables
    // open.
    EXPECT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
    EXPECT_TRUE(k.d->isyeri.Active());
    EXPECT_TRUE(k.d->bar_bilgi.Active());
  }
}

// A stop for a missing company folder leaves the sequence ended, so choosing another company
// afterwards opens that company's tables instead of showing an empty catalogue.
TEST(Acilis, AStopEndsTheSequence) {
  ScriptedPrompter sp;
  Kurulum k;
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  k.d->tablolari_kapat();
  ASSERT_TRUE(QDir(k.veri("Veriler")).removeRecursively());
  // Stops for the missing folder, and the running flag is cleared all the same.
  EXPECT_EQ(k.ac(), AcilisSonucu::Durdu);
  EXPECT_FALSE(acilis_suruyor);
}

// The stored language's file with broken XML: the language warning, and Turkish messages.
TEST(Acilis, StoredLanguageWithABrokenFileWarns) {
  ScriptedPrompter sp;
  Kurulum k;
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  FormActivate(*k.d, k.p(), QDateTime::currentDateTime());
  QFile eng(QDir(dil_dizini()).filePath("ENG.xml"));
  ASSERT_TRUE(eng.open(QIODevice::WriteOnly));
  // The closing `</AA>` is left out, so the file is not well-formed XML.
  eng.write("<AA><A1057>What can you do?</A1057>");
  eng.close();
  k.d->g_ayar.Edit();
  k.d->g_ayar.FieldByName("MENU_LNG_INDEX").setAsInteger(2);
  k.d->g_ayar.Post();
  sp.shown.clear();
  ASSERT_EQ(k.ac(), AcilisSonucu::Tamamlandi);
  ASSERT_EQ(sp.shown.size(), 1u);
  EXPECT_EQ(sp.last().caption, "Bilgilendirme");
  EXPECT_EQ(sp.last().icon, PromptIcon::Warning);
  // A single warning is shown, and message 1057 stays Turkish.
  EXPECT_EQ(sp.last().text, "XML Yüklenemedi.Farklı bir dil seçebilirsiniz");
  EXPECT_EQ(mesaj(1057), "Ne Yapabilirsiniz ?");
  mesajlari_sifirla();
}
