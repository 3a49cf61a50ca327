// The prefix filters of every barcode cursor are answered from an index, not by reading every
// record: on a million records a scan costs ten times the search. SQLite's planner is asked for
// the plan of the condition each cursor builds, with its values bound.
#include <QSqlQuery>
#include <QStringList>

#include "store/errors.h"
#include "store/filter_expr.h"
#include "store/table_file.h"
#include "store_fixture.h"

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

}  // namespace
