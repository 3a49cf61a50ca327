/*
 * Turns a barcode-list filter text into a parameterised SQL condition in two passes. tokenize
 * splits the text into names, operators and quoted strings, and parseFilter reads them as
 * field-operator-value clauses joined by AND, looking up each field in the TableDef. clause
 * chooses the SQL by field type: logical and numeric fields compare a COALESCE'd column with a
 * bound value, while text, date and time fields go through the Dialect's equals, startsWith and
 * compareText. test wraps negated text tests. Every error throws DatabaseError prefixed by the
 * label.
 */
#include "filter_expr.h"

#include <QDate>
#include <QStringList>
#include <vector>

#include "errors.h"
#include "table_file.h"

namespace {

struct Token {
  // A Bad token keeps its error text, so the parser raises that fault when it reaches the token.
  enum Kind { Name, Op, Quoted, Bad, End } kind;
  QString text;  // for Bad: the error
};

[[noreturn]] void fail(const QString& label, const char* what) {
  throw DatabaseError(label + QStringLiteral(": ") + QString::fromLatin1(what));
}

// Stops at the first character it cannot read and leaves a Bad token there, so the parser
// reports the first fault from the left.
std::vector<Token> tokenize(const QString& s) {
  std::vector<Token> out;
  // bad ends the list with Bad then End, so the parser always finds End after the fault. It
  // returns the tokens read so far.
  auto bad = [&](const char* what) {
    out.push_back({Token::Bad, QString::fromLatin1(what)});
    out.push_back({Token::End, {}});
    return out;
  };
  int i = 0;
  const int len = s.size();
  while (i < len) {
    const QChar c = s[i];
    if (c.isSpace()) {
      ++i;
    } else if (c == QLatin1Char('\'')) {
      // There is no escape for a quote inside a constant. The next quote always closes it, so
      // 'O''Brien' becomes two adjacent Quoted tokens, which the parser refuses as incorrectly
      // formed.
      const int close = s.indexOf(QLatin1Char('\''), i + 1);
      if (close < 0) return bad("Unterminated string constant");
      out.push_back({Token::Quoted, s.mid(i + 1, close - i - 1)});
      i = close + 1;
    } else if (c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.')) {
      int j = i;
      while (j < len &&
             (s[j].isLetterOrNumber() || s[j] == QLatin1Char('_') || s[j] == QLatin1Char('.')))
        ++j;
      out.push_back({Token::Name, s.mid(i, j - i)});
      i = j;
    } else if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('=')) {
      // An operator is one character, extended by a following '=' or, after '<', by '>'. So "<>",
      // "<=", ">=" and "==" are single tokens, while "=<" splits into "=" and "<".
      int j = i + 1;
      if (j < len &&
          (s[j] == QLatin1Char('=') || (c == QLatin1Char('<') && s[j] == QLatin1Char('>'))))
        ++j;
      out.push_back({Token::Op, s.mid(i, j - i)});
      i = j;
    } else if (QStringLiteral("+-*/").contains(c)) {
      return bad("Arithmetic in filter expressions not supported");
    } else {
      return bad("Filter expression incorrectly formed");
    }
  }
  out.push_back({Token::End, {}});
  return out;
}

bool isNumeric(FieldType t) {
  return t == FieldType::Number || t == FieldType::Short || t == FieldType::Integer ||
         t == FieldType::Counter;
}

// The token's kind is not checked, so both 'True' and True are accepted, in any case; anything
// else is a type mismatch.
bool boolValue(const Token& v, const QString& label) {
  const QString t = v.text.trimmed();
  if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
  if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
  fail(label, "Type mismatch in expression");
}

// A test that passes, or with `negate` fails (an empty field passes then).
void test(const Dialect& d, const SqlPart& t, bool negate, QStringList& parts,
          QVariantList& values) {
  values << t.values;
  // In the negated form, NOT of a NULL column yields NULL, and COALESCE turns that into true.
  parts << (negate ? QStringLiteral("COALESCE(NOT (%1),%2)").arg(t.sql, d.boolLiteral(true))
                   : QLatin1Char('(') + t.sql + QLatin1Char(')'));
}

// One comparison; appends its SQL and values.
void clause(const Dialect& d, const FieldDef& f, const QString& op, const Token& v,
            const QString& label, bool caseBlind, QStringList& parts, QVariantList& values) {
  const QString col = quoteName(f.name);
  const QString sqlOp = op == QLatin1String("<>") ? QStringLiteral("<>") : op;
  if (f.type == FieldType::Logical) {
    // A NULL logical field reads as false, so "Flag=False" matches rows where the field was never
    // set.
    parts << QStringLiteral("COALESCE(%1,%2) %3 ?").arg(col, d.boolLiteral(false), sqlOp);
    values << d.boolValue(boolValue(v, label));
    return;
  }
  if (isNumeric(f.type)) {
    bool ok = false;
    const double n = v.text.trimmed().toDouble(&ok);
    if (!ok) fail(label, "Type mismatch in expression");
    // A NULL number compares as 0.
    parts << QStringLiteral("COALESCE(%1,0) %2 ?").arg(col, sqlOp);
    values << n;
    return;
  }
  // Text, date and time values must be quoted; a bare word or number there is refused.
  if (v.kind != Token::Quoted) fail(label, "Filter expression incorrectly formed");
  QString text = v.text;
  if (f.type == FieldType::Date || f.type == FieldType::Time) {
    // A day.month.year value is rewritten as year-month-day to match the stored form; text that
    // does not parse that way stays as written.
    const QDate date = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    if (date.isValid()) text = date.toString(Qt::ISODate);
  }
  // A trailing '*' makes a prefix match only after = or <>; with '>' or '<' the star is compared
  // literally.
  const bool prefix = text.endsWith(QLatin1Char('*')) && (op == "=" || op == "<>");
  if (prefix) {
    const QString stem = text.chopped(1);
    // A lone '*' gives a constant: true for =, false for <>, with nothing bound.
    if (stem.isEmpty()) {
      parts << d.boolLiteral(op == "=");
      return;
    }
    test(d, d.startsWith(col, stem, caseBlind), op == "<>", parts, values);
    return;
  }
  // '' after = matches both NULL and empty text; '' after <> goes through the negated equals test
  // instead.
  if (text.isEmpty() && op == "=") {
    parts << QStringLiteral("(%1 IS NULL OR %1 = '')").arg(col);
    return;
  }
  if (op == "=" || op == "<>") {
    test(d, d.equals(col, text, caseBlind), op == "<>", parts, values);
    return;
  }
  // Ordering comparisons on text are appended as the dialect returns them, with its SQL and
  // values.
  const SqlPart cmp = d.compareText(col, sqlOp, text, caseBlind);
  parts << cmp.sql;
  values << cmp.values;
}

}  // namespace

SqlCondition parseFilter(const QString& text, const TableDef& table, const QString& label,
                         bool caseBlind, const Dialect& dialect) {
  SqlCondition out;
  // Blank text returns an empty where, which means no condition at all.
  if (text.trimmed().isEmpty()) return out;
  const std::vector<Token> tokens = tokenize(text);
  QStringList parts;
  size_t i = 0;
  // A Bad token's own message wins over a kind mismatch, so the earliest fault from the left is
  // reported.
  auto expect = [&](Token::Kind kind) -> const Token& {
    if (tokens[i].kind == Token::Bad)
      throw DatabaseError(label + QStringLiteral(": ") + tokens[i].text);
    if (tokens[i].kind != kind) fail(label, "Filter expression incorrectly formed");
    return tokens[i++];
  };
  for (;;) {
    const Token& name = expect(Token::Name);
    const FieldDef* f = table.field(name.text);
    if (!f) throw DatabaseError(QStringLiteral("%1: Field '%2' not found").arg(label, name.text));
    const QString op = expect(Token::Op).text;
    if (op == QLatin1String("=<") || op == QLatin1String("=>") || op == QLatin1String("=="))
      fail(label, "Filter expression incorrectly formed");
    // A Name token as the value is taken literally and never looked up as a field.
    const Token& value = tokens[i];
    if (value.kind == Token::Bad) throw DatabaseError(label + QStringLiteral(": ") + value.text);
    if (value.kind != Token::Quoted && value.kind != Token::Name)
      fail(label, "Filter expression incorrectly formed");
    ++i;
    clause(dialect, *f, op, value, label, caseBlind, parts, out.values);
    // After a clause, the only ways on are End or the word AND in any case; "OR" stops the parse
    // with "incorrectly terminated".
    if (tokens[i].kind == Token::End) break;
    const Token& conj = expect(Token::Name);
    if (conj.text.compare(QLatin1String("AND"), Qt::CaseInsensitive) != 0)
      fail(label, "Filter expression incorrectly terminated");
  }
  // "Grubu='B' AND Numarasi='869*'" yields two parenthesised parts joined by AND, with their
  // values in clause order.
  out.where = parts.join(QLatin1String(" AND "));
  return out;
}
