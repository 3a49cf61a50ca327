// Comma-separated text as spreadsheet programs save it: UTF-8 (with or without byte order mark),
// UTF-16 with its mark, else the Turkish Windows code page; the separator (semicolon, comma or
// tab) is the one used most in the first 64K characters; quoted fields may hold separators, quotes
// ("") and line breaks. Every field is text as written: nothing is converted.
#include <QStringDecoder>
#include <array>

#include "errors.h"
#include "formats.h"
#include "limits.h"

namespace workbook::detail {

namespace {

QString decode(const QByteArray& bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    QStringDecoder d(
        bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
        QStringDecoder::Flag::Stateless);
    return d(bytes.mid(2));
  }
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8(bytes);
  if (!utf8.hasError()) return text;
  QStringDecoder turkish("windows-1254");
  if (turkish.isValid()) return turkish(bytes);
  return QString::fromLatin1(bytes);
}

QChar separator(QStringView text) {
  std::array<std::pair<QChar, int>, 3> counts{
      {{QLatin1Char(';'), 0}, {QLatin1Char(','), 0}, {QLatin1Char('\t'), 0}}};
  bool quoted = false;
  for (QChar c : text.left(1 << 16)) {
    if (c == QLatin1Char('"')) quoted = !quoted;
    if (!quoted)
      for (auto& [s, n] : counts)
        if (c == s) ++n;
  }
  auto best = counts[1];  // a line without any separator: one column, comma-separated
  for (const auto& c : counts)
    if (c.second > best.second) best = c;
  return best.first;
}

}  // namespace

Table readCsv(const QByteArray& bytes, const QString& path) {
  const QString text = decode(bytes);
  if (text.contains(QChar(0)))
    throw Error(
        Problem::NotWorkbook, path,
        QStringLiteral("%1: not a workbook or comma-separated text (binary data)").arg(path));
  const QChar sep = separator(text);
  Table table;
  int row = 1, column = 1;
  QString field;
  // Each field is checked as it ends: a file of more rows, columns or text than a sheet holds
  // is refused at the first field beyond.
  const auto add = [&](int r, int c) {
    if (r > limits::rows || c > limits::columns) limits::outsideSheet(path, r, c);
    limits::checkCellText(path, r, c, field.size());
    table.add(r, c, field);
  };
  bool quoted = false;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c == QLatin1Char('"')) {
        if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
          field += c;
          ++i;
        } else {
          quoted = false;
        }
      } else {
        field += c;
      }
    } else if (c == QLatin1Char('"') && field.isEmpty()) {
      quoted = true;
    } else if (c == sep) {
      add(row, column++);
      field.clear();
    } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
      add(row++, column);
      field.clear();
      column = 1;
    } else {
      field += c;
    }
  }
  if (!field.isEmpty() || column > 1) add(row, column);
  return table;
}

}  // namespace workbook::detail
