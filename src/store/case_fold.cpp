#include "case_fold.h"

namespace {

// Non-ASCII letters and their folded form; A-Z are lowered besides.
struct Fold {
  char16_t from, to;
};
constexpr Fold kTurkish[] = {
    {u'İ', u'i'}, {u'ı', u'i'}, {u'Ç', u'ç'}, {u'Ğ', u'ğ'},
    {u'Ö', u'ö'}, {u'Ş', u'ş'}, {u'Ü', u'ü'},
};

QString sqlChar(char16_t c) {
  return QLatin1Char('\'') + QChar(c) + QLatin1Char('\'');
}

}  // namespace

QString foldCase(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z') {
      c = QChar(u + 32);
      continue;
    }
    for (const Fold& f : kTurkish)
      if (u == f.from) c = QChar(f.to);
  }
  return out;
}

QString foldedSql(const QString& column) {
  // The letters are replaced before lower(): a lower() that knows more than ASCII (an ICU build)
  // must not see İ, which it would turn into i and a combining dot.
  QString expr = column;
  for (const Fold& f : kTurkish)
    expr = QStringLiteral("replace(%1,%2,%3)").arg(expr, sqlChar(f.from), sqlChar(f.to));
  return QStringLiteral("lower(%1)").arg(expr);
}
