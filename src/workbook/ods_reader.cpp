// OpenDocument spreadsheets (.ods), read from content.xml. Numbers and dates are converted from
// their stored values as in the other formats; repeated rows and cells are expanded only where
// they hold something (a sheet's tail of empty rows is one element repeated a million times).
#include <QXmlStreamReader>
#include <algorithm>

#include "cell_text.h"
#include "errors.h"
#include "formats.h"
#include "zip_archive.h"

namespace workbook::detail {

namespace {

using Xml = QXmlStreamReader;

constexpr int maxRows = 1048576;
constexpr int maxColumns = 16384;

[[noreturn]] void damaged(const QString& path, const QString& what) {
  throw Error(Problem::Damaged, path,
              QStringLiteral("%1: the workbook is damaged (%2)").arg(path, what));
}

QStringView attribute(const Xml& xml, QLatin1String name) {
  for (const QXmlStreamAttribute& a : xml.attributes())
    if (a.name() == name) return a.value();
  return {};
}

int repeat(const Xml& xml, QLatin1String name) {
  const int n = attribute(xml, name).toInt();
  return n > 1 ? n : 1;
}

// The paragraph text of a cell; the reader stands on <text:p> and ends on its end element.
void paragraph(Xml& xml, QString& out) {
  int depth = 1;
  while (depth > 0 && !xml.atEnd()) {
    xml.readNext();
    if (xml.isCharacters()) {
      out += xml.text();
    } else if (xml.isStartElement()) {
      ++depth;
      const QStringView n = xml.name();
      if (n == QLatin1String("s")) {
        out += QString(repeat(xml, QLatin1String("c")), QLatin1Char(' '));
      } else if (n == QLatin1String("tab")) {
        out += QLatin1Char('\t');
      } else if (n == QLatin1String("line-break")) {
        out += QLatin1Char('\n');
      } else if (n == QLatin1String("note") || n == QLatin1String("annotation")) {
        xml.skipCurrentElement();
        --depth;
      }
    } else if (xml.isEndElement()) {
      --depth;
    }
  }
}

// PT10H20M30S -> 10:20:30
QTime isoDuration(QStringView v) {
  int h = 0, m = 0;
  double s = 0;
  qsizetype i = v.indexOf(QLatin1Char('T'));
  if (i < 0) return {};
  QString number;
  for (++i; i < v.size(); ++i) {
    const QChar c = v[i];
    if (c.isDigit() || c == QLatin1Char('.')) {
      number += c;
    } else {
      if (c == QLatin1Char('H'))
        h = number.toInt();
      else if (c == QLatin1Char('M'))
        m = number.toInt();
      else if (c == QLatin1Char('S'))
        s = number.toDouble();
      number.clear();
    }
  }
  return QTime(0, 0).addSecs(h * 3600 + m * 60 + static_cast<int>(s + 0.5));
}

bool allDigits(const QString& s) {
  const qsizetype from = s.startsWith(QLatin1Char('-')) ? 1 : 0;
  return s.size() > from &&
         std::all_of(s.begin() + from, s.end(), [](QChar c) { return c.isDigit(); });
}

// The reader stands on a table cell; returns its text and leaves the reader on its end.
QString cellText(Xml& xml) {
  const QString type = attribute(xml, QLatin1String("value-type")).toString();
  const QString value = attribute(xml, QLatin1String("value")).toString();
  const QString dateValue = attribute(xml, QLatin1String("date-value")).toString();
  const QString timeValue = attribute(xml, QLatin1String("time-value")).toString();
  const QString booleanValue = attribute(xml, QLatin1String("boolean-value")).toString();
  QString shown;
  bool firstParagraph = true;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      if (xml.name() == QLatin1String("p")) {
        if (!firstParagraph) shown += QLatin1Char('\n');
        firstParagraph = false;
        paragraph(xml, shown);
      } else {
        xml.skipCurrentElement();  // annotations, drawings
      }
    } else if (xml.isEndElement()) {
      break;
    }
  }
  if (type == QLatin1String("float") || type == QLatin1String("currency") ||
      type == QLatin1String("percentage")) {
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok) return shown;
    // A whole number shown with leading zeros keeps them, as the user sees it.
    if (allDigits(shown) && shown.toDouble() == v) return shown;
    if (type == QLatin1String("percentage")) return generalNumberText(v * 100) + QLatin1Char('%');
    return generalNumberText(v);
  }
  if (type == QLatin1String("date")) {
    const QDateTime when = dateValue.contains(QLatin1Char('T'))
                               ? QDateTime::fromString(dateValue.left(19), Qt::ISODate)
                               : QDateTime(QDate::fromString(dateValue, Qt::ISODate), QTime(0, 0));
    if (!when.isValid()) return shown;
    const bool timed = dateValue.contains(QLatin1Char('T')) && when.time() != QTime(0, 0);
    return dateTimeText(when, timed ? NumberFormat::Kind::DateTime : NumberFormat::Kind::Date,
                        when.time().second() != 0);
  }
  if (type == QLatin1String("time")) {
    const QTime t = isoDuration(timeValue);
    return t.isValid() ? dateTimeText(QDateTime(QDate(1900, 1, 1), t), NumberFormat::Kind::Time,
                                      t.second() != 0)
                       : shown;
  }
  if (type == QLatin1String("boolean"))
    return booleanValue == QLatin1String("true") ? QStringLiteral("DOĞRU")
                                                 : QStringLiteral("YANLIŞ");
  return shown;
}

void readRows(Xml& xml, Table& table) {
  int row = 0;
  int depth = 1;  // inside <table:table>
  while (depth > 0 && !xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement()) {
      --depth;
      continue;
    }
    if (!xml.isStartElement()) continue;
    if (xml.name() != QLatin1String("table-row")) {
      // Row groups and header rows hold rows; anything else (columns, shapes) is skipped.
      if (xml.name() == QLatin1String("table-row-group") ||
          xml.name() == QLatin1String("table-header-rows") ||
          xml.name() == QLatin1String("table-rows")) {
        ++depth;
      } else {
        xml.skipCurrentElement();
      }
      continue;
    }
    const int rows = repeat(xml, QLatin1String("number-rows-repeated"));
    std::vector<std::pair<int, QString>> cells;
    int column = 0;
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isEndElement()) break;  // </table-row>
      if (!xml.isStartElement()) continue;
      const int columns = repeat(xml, QLatin1String("number-columns-repeated"));
      const QString text = cellText(xml);
      if (!text.isEmpty())
        for (int k = 0; k < columns && column + k < maxColumns; ++k)
          cells.emplace_back(column + k + 1, text);
      column += columns;
    }
    if (!cells.empty())
      for (int k = 0; k < rows && row + k < maxRows; ++k)
        for (const auto& [c, text] : cells) table.add(row + k + 1, c, text);
    row += rows;
  }
}

}  // namespace

Table readOds(const ZipArchive& zip, const QString& path, int index, QStringList& names) {
  QString error;
  const std::unique_ptr<ZipEntry> d = zip.device(QStringLiteral("content.xml"), &error);
  if (!d) damaged(path, error);
  Xml xml(d.get());
  Table table;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement() || xml.name() != QLatin1String("table")) continue;
    names << attribute(xml, QLatin1String("name")).toString();
    if (names.size() - 1 == index)
      readRows(xml, table);
    else
      xml.skipCurrentElement();
  }
  if (xml.hasError()) {
    if (!d->failure().isEmpty()) damaged(path, d->failure());
    damaged(
        path,
        QStringLiteral("content.xml, line %1: %2").arg(xml.lineNumber()).arg(xml.errorString()));
  }
  return table;
}

}  // namespace workbook::detail
