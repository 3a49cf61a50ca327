// The prefix filters of every barcode cursor are answered from an index, not by reading every
// record: on a million records a scan costs ten times the search. SQLite's planner is asked for
// the plan of the condition each cursor builds, with its values bound.
#include <QSqlQuery>
#include <QStringList>

#include "store/errors.h"
#include "store/filter_expr.h"
#include "store/server.h"
#include "store/table_file.h"
#include "store_fixture.h"
#include "test_server.h"

namespace {

struct PlanCase {
  DatasetId cursor;
  const char* filter;
};

// Case-blind cursors range over the NOCASE index, the others over the exact one.
const PlanCase kCases[] = {
    {DatasetId::bar_bilgi, "Numarasi='869*'"},
    {DatasetId::bar_bilgi, "Numarasi='869'"},
    {DatasetId::bar_bilgi2, "Numarasi='869*'"},
    {DatasetId::bar_bilgi2, "Numarasi='869'"},
    {DatasetId::bar_bilgi_arama, "Numarasi='AbC*'"},
    {DatasetId::bar_bilgi_arama, "Numarasi='ab_%*' AND Grubu='B'"},
};

class PrefixIndexTest : public StoreFixture {};

TEST_F(PrefixIndexTest, PrefixAndExactFiltersSearchAnIndex) {
  Dataset& ds = openAlone(data->bar_bilgi2);
  auto file = TableFile::open(ds.FilePath(), ds.Name());
  for (const PlanCase& c : kCases) {
    const DatasetDef& def = datasetDef(c.cursor);
    const SqlCondition cond = parseFilter(QString::fromUtf8(c.filter), tableDef(def.table),
                                          def.name, def.caseBlindFilter);
    QSqlQuery q = file->prepare(QStringLiteral("EXPLAIN QUERY PLAN SELECT rowid FROM %1 WHERE %2")
                                    .arg(quoteName(tableDef(def.table).name), cond.where),
                                def.name);
    for (const QVariant& v : cond.values) q.addBindValue(v);
    TableFile::run(q, def.name);
    QStringList plan;
    while (q.next()) plan << q.value(3).toString();
    const QString text = plan.join(QLatin1String(" | "));
    SCOPED_TRACE(def.name.toStdString() + ": " + c.filter + " -> " + text.toStdString());
    EXPECT_TRUE(text.contains(QLatin1String("SEARCH")) && text.contains(QLatin1String("INDEX")));
    EXPECT_FALSE(text.contains(QLatin1String("SCAN")));
  }
}

// On the server the same conditions, written for it, are answered from its indexes too: with
// sequential scans switched off the planner still finds an index for each (it would fall back to
// a scan, at a huge cost, when none fits).
TEST(PrefixIndexServerTest, PrefixAndExactFiltersSearchAnIndexOnTheServer) {
  TestServer srv;
  if (srv.skipped()) GTEST_SKIP() << "KARTELON_TEST_PG is not set";
  ASSERT_TRUE(srv.ok());
  QTemporaryDir tmp;
  layOutProgramFolder(tmp.path());
  setCatalogueServer(srv.address());
  createCompanySchema(QStringLiteral("Veriler"));
  setCatalogueServer(std::nullopt);
  QStringList statements{QStringLiteral("SET search_path TO \"isyeri_Veriler\""),
                         QStringLiteral("SET enable_seqscan = off")};
  for (const PlanCase& c : kCases) {
    const DatasetDef& def = datasetDef(c.cursor);
    const SqlCondition cond = parseFilter(QString::fromUtf8(c.filter), tableDef(def.table),
                                          def.name, def.caseBlindFilter, postgresDialect());
    // The values as literals: EXPLAIN takes no bound values.
    QString where = cond.where;
    for (const QVariant& v : cond.values) {
      const int at = where.indexOf(QLatin1Char('?'));
      ASSERT_GE(at, 0) << c.filter;
      where.replace(at, 1, QLatin1Char('\'') + v.toString().replace("'", "''") + QLatin1Char('\''));
    }
    statements << QStringLiteral("EXPLAIN SELECT 1 FROM barbilgi WHERE ") + where;
    const QString plan = srv.exec(statements).toString();
    statements.removeLast();
    SCOPED_TRACE(def.name.toStdString() + ": " + c.filter + " -> " + plan.toStdString());
    EXPECT_TRUE(plan.contains(QLatin1String("Index")));
    EXPECT_FALSE(plan.contains(QLatin1String("Seq Scan")));
  }
  program_dizinini_ata({});
}

}  // namespace
