// Table changes through the data module's query: the two statement shapes, mapped types, and
// refusal of everything else.
#include "store/errors.h"
#include "store_fixture.h"

namespace {

// Closes the query before pointing it at another folder; returns the DatabaseError message or
// "ok", so each case checks the text.
QString run(TData& d, const QString& folder, const QString& sql) {
  d.genel_sorgu_Q.Close();
  d.genel_sorgu_Q.setDatabaseName(folder);
  d.genel_sorgu_Q.SQL = sql;
  try {
    d.genel_sorgu_Q.ExecSQL();
  } catch (const DatabaseError& e) {
    return e.message();
  }
  return QStringLiteral("ok");
}

}  // namespace

using GenelSorguTest = StoreFixture;

TEST_F(GenelSorguTest, DroppedFieldIsReportedAndAddedBackWithItsType) {
  data->isyeri_klasoru_olustur("Veriler");
  const QString company = isyeri_klasoru("Veriler");
  EXPECT_EQ(run(*data, company, "ALTER TABLE bardzyn DROP Yazi_Ekle_21;  "), "ok");
  data->bar_dzyn.setDatabaseName(company);
  // With a declared field dropped the table no longer matches its definition, so opening it fails.
  EXPECT_THROW(data->bar_dzyn.Open(), DatabaseError);

  // Adding the field back as BOOLEAN lets it open again; the stored true read back shows the type
  // mapped to a boolean.
  EXPECT_EQ(run(*data, company, "ALTER TABLE bardzyn ADD Yazi_Ekle_21  BOOLEAN;  "), "ok");
  data->bar_dzyn.Open();
  data->bar_dzyn.Insert();
  data->bar_dzyn.FieldByName("Yazi_Ekle_21").setAsBoolean(true);
  data->bar_dzyn.Post();
  data->bar_dzyn.Refresh();
  EXPECT_TRUE(data->bar_dzyn.FieldByName("Yazi_Ekle_21").AsBoolean());

  // Every type word of the upgrade statements, in the shared folder too.
  for (const char* sql :
       {"ALTER TABLE g_ayar ADD MEMO2  FLOAT;  ", "ALTER TABLE g_ayar ADD ALPHA25  VARCHAR(30);  ",
        "alter table G_AYAR add ALPHA26 integer", "ALTER TABLE aktif ADD X1  BOOLEAN;  "})
    EXPECT_EQ(run(*data, veri_dizini(), sql), "ok") << sql;
  // Removes the MEMO2 field added in the loop above.
  EXPECT_EQ(run(*data, veri_dizini(), "ALTER TABLE g_ayar DROP MEMO2;  "), "ok");
}

TEST_F(GenelSorguTest, FailingAndRefusedStatements) {
  data->isyeri_klasoru_olustur("Veriler");
  const QString company = isyeri_klasoru("Veriler");
  struct Case {
    const char* sql;
    const char* inMessage;
  };
  const Case cases[] = {
      {"ALTER TABLE bardzyn ADD Yazi_Ekle_21  BOOLEAN;  ", "duplicate column name"},
      {"ALTER TABLE g_ayar DROP MEMO2;  ", "MEMO2"},
      {"ALTER TABLE kimse ADD X  BOOLEAN;  ", "unknown"},
      {"ALTER TABLE barbilgi ADD X  BLOB;  ", "Unsupported field type"},
      {"ALTER TABLE barbilgi ADD X  VARCHAR;  ", "Unsupported field type"},
      {"ALTER TABLE barbilgi ADD X INTEGER; DROP TABLE barbilgi", "Unsupported field type"},
      {"DROP TABLE barbilgi", "Only ALTER TABLE"},
      {"ALTER TABLE barbilgi RENAME TO x", "Only ALTER TABLE"},
      {"ALTER TABLE barbilgi DROP Numarasi; DELETE FROM barbilgi", "Unexpected text"},
  };
  for (const Case& c : cases) {
    // g_ayar sits in the shared data folder; the other tables live in the company folder.
    const QString folder = QString(c.sql).contains("g_ayar") ? veri_dizini() : company;
    const QString message = run(*data, folder, c.sql);
    EXPECT_TRUE(message.contains(c.inMessage)) << c.sql << " -> " << message;
  }
  // After every refusal the table still opens as declared.
  Dataset& ds = openAlone(data->bar_bilgi);
  EXPECT_TRUE(ds.Active()) << "nothing refused reached the table";

  // root holds no table file, so the statement is checked against the files of the folder the
  // query points at.
  EXPECT_TRUE(
      run(*data, root, "ALTER TABLE barbilgi ADD X  BOOLEAN;  ").contains("Table does not exist"))
      << "the table file of the folder the query points at";
}
