// OpenDocument spreadsheets (.ods), read from content.xml. Numbers and dates are converted from
// their stored values as in the other formats; repeated rows and cells are expanded only where
// they hold something (a sheet's tail of empty rows is one element repeated a million times).
#include <QXmlStreamReader>
#include <algorithm>

#include "cell_text.h"
#include "errors.h"
#include "formats.h"
#include "limits.h"
#include "zip_archive.h"

namespace workbook::detail {

namespace {

using Xml = QXmlStreamReader;

[[noreturn]] void damaged(const QString& path, const QString& what) {
  throw Error(Problem::Damaged, path,
              QStringLiteral("%1: the workbook is damaged (%2)").arg(path, what));
}

QStringView attribute(const Xml& xml, QLatin1String name) {
  for (const QXmlStreamAttribute& a : xml.attributes())
    if (a.name() == name) return a.value();
  return {};
}

// A repeat count. Counts beyond any sheet (up to numbers too long for 64 bits) read as one
// beyond any sheet, so sums of them cannot overflow.
qint64 repeat(const Xml& xml, QLatin1String name) {
  constexpr qint64 beyond = qint64(1) << 40;
  const QStringView v = attribute(xml, name);
  bool ok = false;
  const qint64 n = v.toLongLong(&ok);
  if (!ok && !v.isEmpty() && std::all_of(v.begin(), v.end(), [](QChar c) { return c.isDigit(); }))
    return beyond;
  return ok && n > 1 ? std::min(n, beyond) : 1;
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
        // Spaces are not taken beyond what a cell holds (the cell is refused after).
        out += QString(std::min<qint64>(repeat(xml, QLatin1String("c")), limits::cellText + 1),
                       QLatin1Char(' '));
        if (out.size() > limits::cellText) out.truncate(limits::cellText + 1);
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

// Repeated rows and cells are expanded only where they hold something, and only within the
// sheet: content beyond it, or more repeated content than limits::repeatedCells, refuses the file
// (LibreOffice ends every sheet with empty rows and cells repeated to the sheet's edge and beyond).
void readRows(Xml& xml, Table& table, const QString& path) {
  qint64 row = 0;
  qint64 repeated = 0;  // cells added by repeat counts
  int depth = 1;        // inside <table:table>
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
        if (++depth > limits::xmlDepth)
          limits::refuse(
              path, QStringLiteral("content.xml, line %1").arg(xml.lineNumber()),
              QStringLiteral("row groups nested more than %1 deep").arg(limits::xmlDepth));
      } else {
        xml.skipCurrentElement();
      }
      continue;
    }
    const qint64 rows = repeat(xml, QLatin1String("number-rows-repeated"));
    struct Run {
      qint64 column, count;
      QString text;
    };
    std::vector<Run> runs;
    qint64 column = 0;
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isEndElement()) break;  // </table-row>
      if (!xml.isStartElement()) continue;
      const qint64 columns = repeat(xml, QLatin1String("number-columns-repeated"));
      const QString text = cellText(xml);
      if (!text.isEmpty()) {
        if (row + 1 > limits::rows || column + columns > limits::columns)
          limits::outsideSheet(path, row + 1, std::max(column + 1, limits::columns + 1));
        limits::checkCellText(path, row + 1, column + 1, text.size());
        runs.push_back({column + 1, columns, text});
      }
      column = std::min(column + columns, limits::columns + 1);
    }
    if (!runs.empty()) {
      if (row + rows > limits::rows) limits::outsideSheet(path, limits::rows + 1, runs[0].column);
      qint64 cells = 0;
      for (const Run& r : runs) cells += r.count;
      repeated += cells * rows - static_cast<qint64>(runs.size());
      if (repeated > limits::repeatedCells)
        limits::refuse(
            path, limits::cellReference(row + 1, runs[0].column),
            QStringLiteral("cells repeated more than %1 times in all").arg(limits::repeatedCells));
      std::vector<Table::TextSpan> kept(runs.size());  // each repeated text is held once
      for (qint64 k = 0; k < rows; ++k)
        for (size_t i = 0; i < runs.size(); ++i)
          for (qint64 c = runs[i].column; c < runs[i].column + runs[i].count; ++c) {
            const auto r = static_cast<int>(row + k + 1);
            if (kept[i].length == 0)
              kept[i] = table.add(r, static_cast<int>(c), runs[i].text);
            else
              table.add(r, static_cast<int>(c), kept[i]);
          }
    }
    row = std::min(row + rows, limits::rows + 1);
  }
}

}  // namespace

Table readOds(const ZipArchive& zip, const QString& path, int index, QStringList& names) {
  ZipError error;
  const std::unique_ptr<ZipEntry> d = zip.device(QStringLiteral("content.xml"), &error);
  if (!d && error.tooLarge) limits::refuse(path, QStringLiteral("content.xml"), error.text);
  if (!d) damaged(path, error.text);
  Xml xml(d.get());
  Table table;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement() || xml.name() != QLatin1String("table")) continue;
    names << attribute(xml, QLatin1String("name")).toString();
    if (names.size() - 1 == index)
      readRows(xml, table, path);
    else
      xml.skipCurrentElement();
  }
  if (xml.hasError()) {
    if (d->tooLarge()) limits::refuse(path, QStringLiteral("content.xml"), d->failure());
    if (!d->failure().isEmpty()) damaged(path, d->failure());
    damaged(
        path,
        QStringLiteral("content.xml, line %1: %2").arg(xml.lineNumber()).arg(xml.errorString()));
  }
  return table;
}

}  // namespace workbook::detail
