/*
 * Runs SchemaQuery's one-statement language by re-parsing SQL with a regular expression, checking
 * the table with findTable and the type against typeWords. It then rebuilds the statement from
 * quoted names and the back end's own column type, so no part of the text is passed on as written.
 * The table file is opened in DatabaseName() and the rebuilt statement runs there. Every refusal
 * throws DatabaseError prefixed "genel_sorgu_Q".
 */
#include "genel_sorgu.h"

#include <QDir>
#include <QRegularExpression>

#include "dialect.h"
#include "errors.h"
#include "schema.h"
#include "table_file.h"

namespace {

struct TypeWord {
  const char* word;
  FieldType type;
  // sized: the word must carry a length in parentheses, and the others must not.
  bool sized;
};

// The statement types and the field types they declare (stored as schema.h says).
constexpr TypeWord typeWords[] = {
    {"BOOLEAN", FieldType::Logical, false}, {"FLOAT", FieldType::Number, false},
    {"INTEGER", FieldType::Integer, false}, {"SMALLINT", FieldType::Short, false},
    {"VARCHAR", FieldType::Text, true},     {"CHAR", FieldType::Text, true},
    {"DATE", FieldType::Date, false},       {"TIME", FieldType::Time, false},
    {"MEMO", FieldType::Memo, false},
};

[[noreturn]] void refuse(const QString& why) {
  throw DatabaseError(QStringLiteral("genel_sorgu_Q: %1").arg(why));
}

FieldType fieldType(const QString& typeText) {
  static const QRegularExpression re(
      QStringLiteral("^([A-Za-z]+)\\s*(?:\\(\\s*(\\d{1,4})\\s*\\))?$"));
  const auto m = re.match(typeText.trimmed());
  if (!m.hasMatch()) refuse(QStringLiteral("Unsupported field type"));
  for (const TypeWord& t : typeWords)
    if (m.captured(1).compare(QLatin1String(t.word), Qt::CaseInsensitive) == 0) {
      // This refuses VARCHAR without a length and INTEGER(4) alike.
      if (t.sized != !m.captured(2).isEmpty()) refuse(QStringLiteral("Unsupported field type"));
      return t.type;
    }
  refuse(QStringLiteral("Unsupported field type"));
}

}  // namespace

void SchemaQuery::ExecSQL() {
  // Table and field must be plain identifiers. The lazy tail leaves out a final ';' and spaces, so
  // "ALTER TABLE g_ayar DROP MEMO2;  " captures g_ayar, DROP, MEMO2 and an empty rest.
  static const QRegularExpression re(
      QStringLiteral("^\\s*ALTER\\s+TABLE\\s+([A-Za-z_][A-Za-z0-9_]*)\\s+(ADD|DROP)\\s+"
                     "(?:COLUMN\\s+)?([A-Za-z_][A-Za-z0-9_]*)\\s*(.*?)\\s*;?\\s*$"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const auto m = re.match(SQL);
  if (!m.hasMatch()) refuse(QStringLiteral("Only ALTER TABLE ... ADD/DROP statements are run"));
  const TableDef* table = findTable(m.captured(1));
  if (!table) refuse(QStringLiteral("Table '%1' is unknown").arg(m.captured(1)));
  const bool add = m.captured(2).compare(QLatin1String("ADD"), Qt::CaseInsensitive) == 0;
  const QString field = m.captured(3);
  const QString rest = m.captured(4);
  // A DROP must end at the field name; for ADD the rest is the type text.
  if (!add && !rest.isEmpty()) refuse(QStringLiteral("Unexpected text after the field name"));

  QString sql = QStringLiteral("ALTER TABLE %1 %2 %3")
                    .arg(quoteName(table->name),
                         add ? QStringLiteral("ADD COLUMN") : QStringLiteral("DROP COLUMN"),
                         quoteName(field));
  const FieldType type = add ? fieldType(rest) : FieldType::Text;

  auto file = TableFile::open(QDir(folder_).filePath(table->fileName), table->name);
  // The column type is written by the dialect of the opened file, so the same statement suits each
  // back end.
  if (add) sql += QLatin1Char(' ') + file->dialect().columnType(type);
  file->exec(sql);
}
