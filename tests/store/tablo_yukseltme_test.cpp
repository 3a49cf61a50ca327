// Upgrade steps on small table files made with SQL, as older versions left them.
#include "store/tablo_yukseltme.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include "i18n/mesajlar.h"
#include "scripted_prompter.h"
#include "store/errors.h"
#include "store/genel_sorgu.h"
#include "store/schema.h"
#include "store/tablo_kopyasi.h"
#include "store_fixture.h"

namespace {

// Creates `folder/file` holding table `name` with the given column definitions.
void tablo_yap(const QString& folder, const QString& file, const QString& name,
               const QStringList& columns) {
  // A new UUID as the connection name keeps this connection apart from any other open one. The
  // inner block destroys the QSqlDatabase handle before removeDatabase runs, so Qt does not see
  // the connection as still in use when it is removed.
  const QString con = QUuid::createUuid().toString();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), con);
    db.setDatabaseName(QDir(folder).filePath(file));
    // A failed ASSERT here returns only from this helper, not from the test. A table that could
    // not be made therefore shows up later as wrong or missing columns.
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    // The table is built with plain SQL, not through the data module, so it holds exactly the
    // listed columns. For example, eski_dzyn gives "CREATE TABLE bardzyn (AUTO_BARDZYN_NO INTEGER
    // PRIMARY KEY AUTOINCREMENT, DIZAYN_ADI TEXT)".
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(name, columns.join(", "))));
    db.close();
  }
  QSqlDatabase::removeDatabase(con);
}

QStringList sutunlar(const QString& path, const QString& name) {
  QStringList out;
  const QString con = QUuid::createUuid().toString();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), con);
    db.setDatabaseName(path);
    db.open();
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(name));
    while (q.next()) out << q.value(1).toString();
    db.close();
  }
  QSqlDatabase::removeDatabase(con);
  return out;
}

// Statements run through the data module's query, as the program runs them.
void sorgu_calistir(const QString& klasor, const QString& sql) {
  // Given to the upgrade context as its statement runner, so every ALTER of a step runs through
  // SchemaQuery with the folder as its database name. A statement that fails comes back out of the
  // step, and the tests catch it as DatabaseError.
  SchemaQuery q;
  q.setDatabaseName(klasor);
  q.SQL = sql;
  q.ExecSQL();
}

// A temporary program folder `veri` holding one company folder `Veriler`. It also records the
// table names the step asks to have closed, in order, and how many times the step asks the program
// to end. QTemporaryDir deletes everything when the object is destroyed.
struct Klasorler {
  QTemporaryDir tmp;
  // `veri` and `sirket` are built from `tmp`, so `tmp` must stay declared above them; members are
  // initialised in declaration order.
  QString veri = tmp.path();
  QString sirket = tmp.filePath(QStringLiteral("Veriler"));
  QStringList kapatilan;
  int kapat_istegi = 0;
  Klasorler() { QDir(veri).mkpath(QStringLiteral("Veriler")); }

  // The context holds, in order: the close-tables callback, the statement runner, the data folder,
  // the company folder and the end-program callback. Both lambdas capture `this`, so the context
  // must not outlive this Klasorler.
  YukseltmeBaglami baglam() {
    return {[this](const QStringList& d) { kapatilan << d; }, sorgu_calistir, veri, sirket,
            [this] { ++kapat_istegi; }};
  }
  QString dosya(const QString& ad) const { return QDir(sirket).filePath(ad); }
};

// Columns of a design table before step 407 and of general settings before step 408.
const QStringList eski_dzyn{"AUTO_BARDZYN_NO INTEGER PRIMARY KEY AUTOINCREMENT", "DIZAYN_ADI TEXT"};
// The design table as step 408 finds it: the two base columns plus ALPHA1 to ALPHA11, which are
// the eleven fields group B1 drops.
QStringList eski_dzyn_408() {
  QStringList c = eski_dzyn;
  for (int i = 1; i <= 11; ++i) c << QStringLiteral("ALPHA%1 TEXT").arg(i);
  return c;
}
// General settings before step 408: PWD, MEMO2, MEMO3 and ALPHA25 to ALPHA30. Group A's 12
// statements are the 8 drops of everything but PWD plus 4 adds, which leaves the five columns
// checked later.
QStringList eski_ayar() {
  QStringList c{"PWD TEXT", "MEMO2 TEXT", "MEMO3 TEXT"};
  for (int i = 25; i <= 30; ++i) c << QStringLiteral("ALPHA%1 TEXT").arg(i);
  return c;
}

}  // namespace

// The statement texts are pinned character for character, including the two spaces before the type
// and the trailing "; " with a space.
TEST(TabloYukseltme, StatementTextsAndCounts) {
  ASSERT_EQ(ifadeler_407().size(), 14u);
  EXPECT_EQ(ifadeler_407().front().sql(), "ALTER TABLE bardzyn ADD Yazi_Ekle_21  BOOLEAN;  ");
  EXPECT_EQ(ifadeler_407()[2].sql(), "ALTER TABLE bardzyn ADD Yazi_21_22_Tanim  VARCHAR(30);  ");
  EXPECT_EQ(ifadeler_407().back().alan, "Tanim_21_Ekle");

  const Ifadeler408& g = ifadeler_408();
  EXPECT_EQ(g.a.size(), 12u);
  EXPECT_EQ(g.a.front().sql(), "ALTER TABLE g_ayar DROP MEMO2;  ");
  EXPECT_EQ(g.b1.size(), 11u);
  EXPECT_EQ(g.b1.back().sql(), "ALTER TABLE bardzyn DROP ALPHA11;  ");
  EXPECT_EQ(g.b2.size(), 13u);
  EXPECT_EQ(g.b2[1].sql(), "ALTER TABLE barbilgi ADD SHAPE_39  VARCHAR(30);  ");
  ASSERT_EQ(g.c.size(), 90u);
  EXPECT_EQ(g.c.front().sql(), "ALTER TABLE bardzyn_dty ADD Resim_Yolu_31  VARCHAR(255);  ");
  EXPECT_EQ(g.c[24].alan, "SOL_38");
  EXPECT_EQ(g.c.back().sql(), "ALTER TABLE bardzyn_dty ADD F_STRIKEOUT_21  BOOLEAN;  ");
  // No field is added twice to the same table.
  QStringList gorulen;
  for (const auto& grup : {g.a, g.b2, g.c})
    for (const auto& i : grup) {
      // The key is "table.field" with "+" for an add and "-" for a drop. A drop and an add of the
      // same field therefore do not collide, but the same add repeated across groups A, B2 and C
      // does.
      const QString k = i.tablo + "." + i.alan + (i.ekle ? "+" : "-");
      EXPECT_FALSE(gorulen.contains(k)) << k.toStdString();
      gorulen << k;
    }
}

// A message selects a step only when the whole text matches, ignoring case. A trailing full stop,
// another table's message, or an empty text all give 0.
TEST(TabloYukseltme, TriggerMessagesAreComparedWholeWithoutCase) {
  const struct {
    const char* mesaj;
    int adim;
  } satirlar[] = {
      {"bar_dzyn: Field 'Yazi_Ekle_21' not found", 407},
      {"BAR_DZYN: FIELD 'YAZI_EKLE_21' NOT FOUND", 407},
      {"g_ayar: Field 'DEFAULT_BAR_FORMAT' not found", 408},
      {"bar_dzyn: Field 'Rsm_Ekle_31' not found", 408},
      {"bar_dzyn: Field 'Rsm_Ekle_31' not found.", 0},
      {"bar_bilgi: Field 'Resim_Yolu_38' not found", 0},
      {"", 0},
  };
  for (const auto& s : satirlar) EXPECT_EQ(yukseltme_adimi(s.mesaj), s.adim) << s.mesaj;
}

TEST(TabloYukseltme, Step407AddsFourteenFieldsAndSaysSo) {
  ScriptedPrompter sp;
  Klasorler k;
  tablo_yap(k.sirket, "bardzyn.DB", "bardzyn", eski_dzyn);
  // Starting from the two columns of eski_dzyn, the 14 statements of step 407 give 16 columns.
  tabloya_alan_insert_et_bardzyn_407_oncesi(k.baglam());
  EXPECT_EQ(k.kapatilan, (QStringList{"bar_dzyn", "bar_dzyn2"}));
  const QStringList c = sutunlar(k.dosya("bardzyn.DB"), "bardzyn");
  EXPECT_EQ(c.size(), 2 + 14);
  EXPECT_TRUE(c.contains("Yazi_Ekle_21"));
  EXPECT_TRUE(c.contains("Tanim_10_Ekle"));
  ASSERT_EQ(sp.shown.size(), 1u);
  EXPECT_EQ(sp.last().caption, "Bilgi");
  EXPECT_EQ(sp.last().icon, PromptIcon::Information);
  // Exactly one information box is shown, with message 1034, and only after every statement has
  // succeeded.
  EXPECT_EQ(sp.last().text, mesaj(1034));

  // Run again: the first statement fails, the error passes on and nothing is shown.
  sp.shown.clear();
  // On the second run Yazi_Ekle_21 already exists, so the first ALTER fails. The error leaves the
  // step before any message is shown.
  EXPECT_THROW(tabloya_alan_insert_et_bardzyn_407_oncesi(k.baglam()), DatabaseError);
  EXPECT_TRUE(sp.shown.empty());
}

TEST(TabloYukseltme, Step408WithCompleteDetailTableEndsTheProgram) {
  ScriptedPrompter sp;
  Klasorler k;
  tablo_yap(k.veri, "g_ayar.DB", "g_ayar", eski_ayar());
  tablo_yap(k.sirket, "bardzyn.DB", "bardzyn", eski_dzyn_408());
  tablo_yap(k.sirket, "barbilgi.DB", "barbilgi", {"AUTO_BARBILGI_NO INTEGER", "Numarasi TEXT"});
  // The detail table came complete from the template: group C fails at once.
  tablo_yap(k.sirket, "bardzyn_dty.DB", "bardzyn_dty", {"BARDZYN_NO REAL", "Resim_Yolu_31 TEXT"});

  tabloya_alan_insert_et_resim_bardzyn_408_oncesi(k.baglam());

  // Six tables are asked to close, in this order, before any statement runs.
  EXPECT_EQ(k.kapatilan, (QStringList{"g_ayar", "bar_dzyn", "bar_dzyn2", "bar_bilgi", "bar_bilgi2",
                                      "bar_bilgi_arama"}));
  // g_ayar ends as PWD plus the four fields group A adds, in the order they were added.
  EXPECT_EQ(sutunlar(QDir(k.veri).filePath("g_ayar.DB"), "g_ayar"),
            (QStringList{"PWD", "DEFAULT_BAR_FORMAT", "DEFAULT_BAR_NO", "MENU_LNG_INDEX",
                         "DATA_LNG_INDEX"}));
  const QStringList dzyn = sutunlar(k.dosya("bardzyn.DB"), "bardzyn");
  EXPECT_FALSE(dzyn.contains("ALPHA1"));
  EXPECT_TRUE(dzyn.contains("Rsm_Ekle_40_Simge_Ozel"));
  EXPECT_TRUE(sutunlar(k.dosya("barbilgi.DB"), "barbilgi").contains("SEMBOL_ADI_40"));
  // Group C added nothing: the detail table still has its two columns.
  EXPECT_EQ(sutunlar(k.dosya("bardzyn_dty.DB"), "bardzyn_dty").size(), 2);
  // C failing on a complete detail table does not pass its error on. The step asks once for the
  // program to end and shows yeni_alanlar_eklendi before 1033.
  EXPECT_EQ(k.kapat_istegi, 1);
  EXPECT_EQ(sp.texts(), (QStringList{yeni_alanlar_eklendi, mesaj(1033)}));

  // A second run fails at its first statement and changes nothing.
  sp.shown.clear();
  // The second run fails on A's first statement, the drop of MEMO2, which is already gone. So the
  // error names MEMO2, bardzyn stays as it was, and no further end request is made.
  try {
    tabloya_alan_insert_et_resim_bardzyn_408_oncesi(k.baglam());
    FAIL() << "second run succeeded";
  } catch (const DatabaseError& e) {
    EXPECT_TRUE(e.message().contains("MEMO2")) << e.message().toStdString();
  }
  EXPECT_TRUE(sp.shown.empty());
  EXPECT_EQ(sutunlar(k.dosya("bardzyn.DB"), "bardzyn"), dzyn);
  EXPECT_EQ(k.kapat_istegi, 1);
}

TEST(TabloYukseltme, Step408OnAnOldDetailTableAddsAllNinety) {
  ScriptedPrompter sp;
  Klasorler k;
  tablo_yap(k.veri, "g_ayar.DB", "g_ayar", eski_ayar());
  tablo_yap(k.sirket, "bardzyn.DB", "bardzyn", eski_dzyn_408());
  tablo_yap(k.sirket, "barbilgi.DB", "barbilgi", {"Numarasi TEXT"});
  tablo_yap(k.sirket, "bardzyn_dty.DB", "bardzyn_dty", {"BARDZYN_NO REAL"});
  tabloya_alan_insert_et_resim_bardzyn_408_oncesi(k.baglam());
  // One starting column plus the 90 fields group C adds gives 91. No end request is made, and only
  // 1033 is shown.
  EXPECT_EQ(sutunlar(k.dosya("bardzyn_dty.DB"), "bardzyn_dty").size(), 91);
  EXPECT_EQ(k.kapat_istegi, 0);
  EXPECT_EQ(sp.texts(), QStringList{mesaj(1033)});
}

TEST(TabloYukseltme, Step408GroupFailures) {
  // B1 fails (the old fields were dropped already): B2 and C still run, then B1's error passes
  // on and 1033 is not shown.
  {
    ScriptedPrompter sp;
    Klasorler k;
    tablo_yap(k.veri, "g_ayar.DB", "g_ayar", eski_ayar());
    tablo_yap(k.sirket, "bardzyn.DB", "bardzyn", eski_dzyn);
    tablo_yap(k.sirket, "barbilgi.DB", "barbilgi", {"Numarasi TEXT"});
    tablo_yap(k.sirket, "bardzyn_dty.DB", "bardzyn_dty", {"BARDZYN_NO REAL"});
    // B1 fails because eski_dzyn has no ALPHA fields to drop. The error still comes out only after
    // B2 and C have run.
    EXPECT_THROW(tabloya_alan_insert_et_resim_bardzyn_408_oncesi(k.baglam()), DatabaseError);
    EXPECT_TRUE(sutunlar(k.dosya("bardzyn.DB"), "bardzyn").contains("Rsm_Ekle_31"));
    // B2 still added Rsm_Ekle_31 to bardzyn, and C added all 90 fields (1 + 90 = 91).
    EXPECT_EQ(sutunlar(k.dosya("bardzyn_dty.DB"), "bardzyn_dty").size(), 91);
    EXPECT_TRUE(sp.shown.empty());
  }
  // B2 fails (the record fields exist): the error passes on at once and C does not run.
  {
    ScriptedPrompter sp;
    Klasorler k;
    tablo_yap(k.veri, "g_ayar.DB", "g_ayar", eski_ayar());
    tablo_yap(k.sirket, "bardzyn.DB", "bardzyn", eski_dzyn_408());
    tablo_yap(k.sirket, "barbilgi.DB", "barbilgi", {"Resim_Yolu_38 TEXT"});
    tablo_yap(k.sirket, "bardzyn_dty.DB", "bardzyn_dty", {"BARDZYN_NO REAL"});
    EXPECT_THROW(tabloya_alan_insert_et_resim_bardzyn_408_oncesi(k.baglam()), DatabaseError);
    // The detail table keeps its single column because C never ran, and no end request is made.
    EXPECT_EQ(sutunlar(k.dosya("bardzyn_dty.DB"), "bardzyn_dty").size(), 1);
    EXPECT_TRUE(sp.shown.empty());
    EXPECT_EQ(k.kapat_istegi, 0);
  }
}

TEST(TabloYukseltme, MissingTableFileIsAnError) {
  Klasorler k;
  ScriptedPrompter sp;
  // Without any table files, the first statement already fails, and no box is shown.
  EXPECT_THROW(tabloya_alan_insert_et_bardzyn_407_oncesi(k.baglam()), DatabaseError);
  EXPECT_TRUE(sp.shown.empty());
}

// Every field a step adds is declared with the same type in the schema the data module opens
// with, and every field it drops is declared nowhere, so an upgraded table opens.
TEST(TabloYukseltme, StatementsAgreeWithTheDeclaredSchema) {
  // Maps a declared field to the type text the statements use. Number becomes FLOAT, Integer and
  // Short both become INTEGER, and Text carries its size, for example VARCHAR(30). Any other type
  // gives a marker that matches no statement's type, so the check fails.
  const auto tur = [](const FieldDef& f) -> QString {
    switch (f.type) {
      case FieldType::Logical:
        return "BOOLEAN";
      case FieldType::Number:
        return "FLOAT";
      case FieldType::Integer:
      case FieldType::Short:
        return "INTEGER";
      case FieldType::Text:
        return QStringLiteral("VARCHAR(%1)").arg(f.size);
      default:
        return QStringLiteral("<type %1>").arg(int(f.type));
    }
  };
  const Ifadeler408& g = ifadeler_408();
  std::vector<AlanIfadesi> hepsi = ifadeler_407();
  for (const auto* grup : {&g.a, &g.b1, &g.b2, &g.c})
    hepsi.insert(hepsi.end(), grup->begin(), grup->end());
  // 14 statements from step 407 plus 12 + 11 + 13 + 90 from step 408, 140 in all.
  ASSERT_EQ(hepsi.size(), 14u + 12 + 11 + 13 + 90);
  for (const AlanIfadesi& i : hepsi) {
    const TableDef* t = findTable(i.tablo);
    ASSERT_NE(t, nullptr) << i.sql().toStdString();
    const FieldDef* f = t->field(i.alan);
    // A drop is only checked for being absent from the declared table; `continue` skips the name
    // and type checks, which apply to adds only.
    if (!i.ekle) {
      EXPECT_EQ(f, nullptr) << "dropped but declared: " << i.sql().toStdString();
      continue;
    }
    ASSERT_NE(f, nullptr) << "added but not declared: " << i.sql().toStdString();
    // The declared name must equal the statement's field name as spelled, not just be found by the
    // lookup.
    EXPECT_EQ(f->name, i.alan) << i.sql().toStdString();
    EXPECT_EQ(tur(*f), i.tur) << i.sql().toStdString();
  }
}

// A company folder from before the symbol options: its designs stay as they were and the open
// gives the design table the new fields, empty.
class SembolSecenekleriYukseltmesi : public StoreFixture {};

TEST_F(SembolSecenekleriYukseltmesi, AnOlderFolderKeepsItsDesignsAndGainsTheFields) {
  const QStringList yeni{"BARKOD_QR_DUZELTME",    "BARKOD_QR_SURUM",     "BARKOD_DM_BOYUT",
                         "BARKOD_DM_DIKDORTGEN",  "BARKOD_PDF_DUZELTME", "BARKOD_PDF_SUTUN",
                         "BARKOD_AZTEC_DUZELTME", "BARKOD_AZTEC_KATMAN"};
  openCompany();
  Dataset& dz = data->bar_dzyn;
  for (const char* ad : {"Raf", "Koli"}) {
    // Two designs are saved through the data module with a known BAR_BOYU, so the test can later
    // check that the records survive the column changes.
    dz.Insert();
    dz.FieldByName("DIZAYN_ADI").setAsString(QString::fromLatin1(ad));
    dz.FieldByName("BAR_BOYU").setAsInteger(77);
    dz.Post();
  }
  data->tablolari_kapat();

  // The table as the version before the options left it.
  const QString dosya = QDir(isyeri_klasoru("Veriler")).filePath("bardzyn.DB");
  {
    const QString con = QUuid::createUuid().toString();
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), con);
      db.setDatabaseName(dosya);
      ASSERT_TRUE(db.open());
      QSqlQuery q(db);
      for (const QString& a : yeni)
        ASSERT_TRUE(q.exec(QStringLiteral("ALTER TABLE bardzyn DROP COLUMN %1").arg(a))) << a;
      db.close();
    }
    QSqlDatabase::removeDatabase(con);
  }
  for (const QString& a : yeni) ASSERT_FALSE(sutunlar(dosya, "bardzyn").contains(a)) << a;
  // Such a table is whole for a restore: the open will add the fields.
  EXPECT_EQ(tabloyu_denetle(dosya, tableDef(TableId::bardzyn)), QStringList());

  // Reopening adds the eight columns back. The existing records keep their values, and the new
  // fields read as null.
  data->tablolari_ac();
  const QStringList simdi = sutunlar(dosya, "bardzyn");
  for (const QString& a : yeni) EXPECT_TRUE(simdi.contains(a)) << a;
  ASSERT_TRUE(dz.Active());
  EXPECT_EQ(dz.RecordCount(), 2);
  for (const char* ad : {"Raf", "Koli"}) {
    ASSERT_TRUE(dz.Locate("DIZAYN_ADI", QString::fromLatin1(ad))) << ad;
    EXPECT_EQ(dz.FieldByName("BAR_BOYU").AsInteger(), 77);
    for (const QString& a : yeni) EXPECT_TRUE(dz.FieldByName(a).IsNull()) << a;
  }
  // The fields stay; opening again adds nothing.
  dz.Edit();
  dz.FieldByName("BARKOD_QR_DUZELTME").setAsString("H");
  dz.Post();
  data->tablolari_kapat();
  // After a value is written and the tables are closed, the columns are unchanged. Reopening then
  // reads the value back.
  ASSERT_EQ(sutunlar(dosya, "bardzyn"), simdi);
  data->tablolari_ac();
  ASSERT_TRUE(dz.Locate("DIZAYN_ADI", QStringLiteral("Koli")));
  EXPECT_EQ(dz.FieldByName("BARKOD_QR_DUZELTME").AsString(), "H");
}
