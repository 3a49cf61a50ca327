// Office Open XML spreadsheets (.xlsx, .xlsm), read with the package's own relationships: inline
// and shared strings, absolute and relative part names, number formats for dates and padded
// numbers, cached formula results. Element names are matched without their namespace, so the
// strict variant of the format reads too.
#include <QHash>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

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

QString folderOf(const QString& part) {
  const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? QString() : part.left(slash + 1);
}

// A relationship target as a part name: absolute targets start at the package root, relative
// ones at the folder of the part that names them.
QString resolveTarget(const QString& sourceFolder, QString target) {
  target.replace(QLatin1Char('\\'), QLatin1Char('/'));
  QString full = target.startsWith(QLatin1Char('/')) ? target.mid(1) : sourceFolder + target;
  QStringList out;
  for (const QString& seg : full.split(QLatin1Char('/'))) {
    if (seg == QLatin1String("..")) {
      if (!out.isEmpty()) out.removeLast();
    } else if (!seg.isEmpty() && seg != QLatin1String(".")) {
      out << seg;
    }
  }
  return out.join(QLatin1Char('/'));
}

QString relsOf(const QString& part) {
  const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
  return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) +
         QStringLiteral(".rels");
}

struct Relationship {
  QString type;  // the last segment of the type URI: "worksheet", "sharedStrings", ...
  QString target;
};

class Package {
 public:
  Package(const ZipArchive& zip, const QString& path) : zip_(zip), path_(path) {}

  QByteArray part(const QString& name) const {
    ZipError error;
    const std::optional<QByteArray> bytes = zip_.read(name, &error);
    if (!bytes) fail(name, error);
    return *bytes;
  }
  std::unique_ptr<ZipEntry> device(const QString& name) const {
    ZipError error;
    std::unique_ptr<ZipEntry> d = zip_.device(name, &error);
    if (!d) fail(name, error);
    return d;
  }
  [[noreturn]] void fail(const QString& name, const ZipError& error) const {
    if (error.tooLarge) limits::refuse(path_, name, error.text);
    damaged(path_, error.text);
  }
  const QString& path() const { return path_; }
  bool has(const QString& name) const { return zip_.contains(name); }

  // Relationships of `part` by id; an absent relationships part is no relationship.
  QHash<QString, Relationship> relationships(const QString& part) const {
    QHash<QString, Relationship> rels;
    const QString name = relsOf(part);
    if (!has(name)) return rels;
    Xml xml(this->part(name));
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")) {
        const auto a = xml.attributes();
        if (a.value(QLatin1String("TargetMode")) == QLatin1String("External")) continue;
        QString type = a.value(QLatin1String("Type")).toString();
        type = type.mid(type.lastIndexOf(QLatin1Char('/')) + 1);
        rels.insert(
            a.value(QLatin1String("Id")).toString(),
            {type, resolveTarget(folderOf(part), a.value(QLatin1String("Target")).toString())});
      }
    }
    check(xml, name);
    return rels;
  }

  // Fails on a parse error; a damaged entry shows as the document ending early.
  void check(const Xml& xml, const QString& part, const ZipEntry* entry = nullptr) const {
    if (!xml.hasError()) return;
    if (entry && entry->tooLarge()) limits::refuse(path_, part, entry->failure());
    if (entry && !entry->failure().isEmpty()) damaged(path_, entry->failure());
    damaged(
        path_,
        QStringLiteral("%1, line %2: %3").arg(part).arg(xml.lineNumber()).arg(xml.errorString()));
  }

 private:
  const ZipArchive& zip_;
  QString path_;
};

// Attribute r:id, whatever prefix the relationships namespace got.
QString relationshipId(const QXmlStreamAttributes& attributes) {
  for (const QXmlStreamAttribute& a : attributes)
    if (a.name() == QLatin1String("id") && !a.namespaceUri().isEmpty()) return a.value().toString();
  return {};
}

// OOXML strings escape characters XML cannot hold as _xHHHH_ (ECMA-376 Part 1, 22.9.2.19).
QString unescapeOoxml(QString s) {
  if (!s.contains(QLatin1String("_x"))) return s;
  QString out;
  out.reserve(s.size());
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] == QLatin1Char('_') && i + 6 < s.size() && s[i + 1] == QLatin1Char('x') &&
        s[i + 6] == QLatin1Char('_')) {
      bool ok = false;
      const ushort code = s.mid(i + 2, 4).toUShort(&ok, 16);
      if (ok) {
        out += QChar(code);
        i += 6;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

// The text of a string item (<si> or <is>): its <t>, or its runs' <t>, without phonetic guides.
// The reader stands on the item's start element and ends on its end element.
QString stringItem(Xml& xml) {
  QString text;
  const QString item = xml.name().toString();
  int phonetic = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      if (xml.name() == QLatin1String("rPh"))
        ++phonetic;
      else if (xml.name() == QLatin1String("t") && phonetic == 0)
        text += xml.readElementText(Xml::IncludeChildElements);
    } else if (xml.isEndElement()) {
      if (xml.name() == QLatin1String("rPh"))
        --phonetic;
      else if (xml.name() == item)
        break;
    }
  }
  return unescapeOoxml(text);
}

std::vector<QString> sharedStrings(const Package& pkg, const QString& part) {
  std::vector<QString> strings;
  if (part.isEmpty() || !pkg.has(part)) return strings;
  const std::unique_ptr<ZipEntry> d = pkg.device(part);
  Xml xml(d.get());
  while (!xml.atEnd()) {
    xml.readNext();
    // The stated count (uniqueCount) is not trusted for a reservation: the list grows with
    // the items actually read.
    if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
      strings.push_back(stringItem(xml));
      if (strings.back().size() > limits::cellText)
        limits::refuse(pkg.path(), QStringLiteral("%1, string %2").arg(part).arg(strings.size()),
                       QStringLiteral("a text of %1 characters, more than the %2 a cell holds")
                           .arg(strings.back().size())
                           .arg(limits::cellText));
    }
  }
  pkg.check(xml, part, d.get());
  return strings;
}

// Number formats of the cell styles (cellXfs), in style index order.
std::vector<NumberFormat> cellFormats(const Package& pkg, const QString& part) {
  std::vector<NumberFormat> formats;
  if (part.isEmpty() || !pkg.has(part)) return formats;
  QHash<int, QString> custom;
  Xml xml(pkg.part(part));
  bool inCellXfs = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto a = xml.attributes();
      if (xml.name() == QLatin1String("numFmt")) {
        custom.insert(a.value(QLatin1String("numFmtId")).toInt(),
                      a.value(QLatin1String("formatCode")).toString());
      } else if (xml.name() == QLatin1String("cellXfs")) {
        inCellXfs = true;
      } else if (inCellXfs && xml.name() == QLatin1String("xf")) {
        const int id = a.value(QLatin1String("numFmtId")).toInt();
        const auto code = custom.constFind(id);
        formats.push_back(code != custom.cend() ? parseNumberFormat(*code)
                                                : builtinNumberFormat(id));
      }
    } else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) {
      inCellXfs = false;
    }
  }
  pkg.check(xml, part);
  return formats;
}

// A whole number of at most 12 digits (so it cannot overflow) written in `digits`; -1 for
// anything else.
qint64 placeNumber(QStringView digits) {
  if (digits.isEmpty() || digits.size() > 12) return digits.size() > 12 ? limits::rows + 1 : -1;
  qint64 n = 0;
  for (QChar c : digits) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
    n = n * 10 + (c.unicode() - u'0');
  }
  return n;
}

// "B12" -> column 2, row 12; false for anything else. A place beyond the sheet is refused, not
// read modulo anything: A4294967300 is no row 4.
bool parseReference(const QString& path, QStringView ref, qint64& column, qint64& row) {
  qsizetype i = 0;
  while (i < ref.size() && i < 8 && ref[i].isLetter()) ++i;
  if (i == 0 || i == 8) return false;
  qint64 c = 0;
  for (QChar ch : ref.left(i)) {
    const char16_t u = ch.toUpper().unicode();
    if (u < u'A' || u > u'Z') return false;
    c = c * 26 + (u - u'A' + 1);
  }
  const qint64 r = placeNumber(ref.mid(i));
  if (r <= 0) return false;
  if (r > limits::rows || c > limits::columns) limits::outsideSheet(path, r, c);
  column = c;
  row = r;
  return true;
}

struct SheetContext {
  const std::vector<QString>& strings;
  const std::vector<NumberFormat>& formats;
  bool date1904;
};

QString cellText(QStringView type, const QString& value, const QString& inlineText, int style,
                 const SheetContext& c) {
  if (type == QLatin1String("inlineStr")) return inlineText;
  if (value.isEmpty()) return inlineText;  // no cached value (e.g. a formula never calculated)
  if (type == QLatin1String("s")) {
    bool ok = false;
    const qsizetype i = value.toLongLong(&ok);
    return ok && i >= 0 && i < static_cast<qsizetype>(c.strings.size()) ? c.strings[i] : QString();
  }
  if (type == QLatin1String("str") || type == QLatin1String("e")) return unescapeOoxml(value);
  if (type == QLatin1String("b"))
    return value == QLatin1String("1") ? QStringLiteral("DOĞRU") : QStringLiteral("YANLIŞ");
  if (type == QLatin1String("d")) {  // ISO 8601 date (strict files)
    const QDateTime when = QDateTime::fromString(value, Qt::ISODate);
    return when.isValid() ? dateTimeText(when,
                                         when.time() == QTime(0, 0) ? NumberFormat::Kind::Date
                                                                    : NumberFormat::Kind::DateTime,
                                         when.time().second() != 0)
                          : value;
  }
  bool ok = false;
  const double number = value.toDouble(&ok);
  if (!ok) return value;
  const NumberFormat f =
      style >= 0 && style < static_cast<int>(c.formats.size()) ? c.formats[style] : NumberFormat{};
  return numberText(number, f, c.date1904);
}

Table sheetCells(const Package& pkg, const QString& part, const SheetContext& context) {
  Table table;
  const QString& path = pkg.path();
  const std::unique_ptr<ZipEntry> d = pkg.device(part);
  Xml xml(d.get());
  // Where each shared string is kept in the table once a cell showed it: a string shown by many
  // cells is held once.
  std::vector<Table::TextSpan> shared(context.strings.size());
  qint64 row = 0, column = 0;
  int depth = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement()) --depth;
    if (!xml.isStartElement()) continue;
    if (++depth > limits::xmlDepth)
      limits::refuse(path, QStringLiteral("%1, line %2").arg(part).arg(xml.lineNumber()),
                     QStringLiteral("elements nested more than %1 deep").arg(limits::xmlDepth));
    if (xml.name() == QLatin1String("row")) {
      const qint64 r = placeNumber(xml.attributes().value(QLatin1String("r")));
      row = r > 0 ? r : row + 1;
      if (row > limits::rows) limits::outsideSheet(path, row, 1);
      column = 0;
    } else if (xml.name() == QLatin1String("c")) {
      --depth;  // read to its end below
      const auto a = xml.attributes();
      qint64 r = 0, col = 0;
      if (parseReference(path, a.value(QLatin1String("r")), col, r)) {
        row = r;
        column = col;
      } else {
        ++column;
        if (column > limits::columns || row > limits::rows || row < 1)
          limits::outsideSheet(path, std::max<qint64>(row, 1), column);
      }
      const QString type = a.value(QLatin1String("t")).toString();
      const int style =
          a.hasAttribute(QLatin1String("s")) ? a.value(QLatin1String("s")).toInt() : -1;
      QString value, inlineText;
      while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
          if (xml.name() == QLatin1String("v"))
            value = xml.readElementText();
          else if (xml.name() == QLatin1String("is"))
            inlineText = stringItem(xml);
          else
            xml.skipCurrentElement();  // the formula itself, extensions
        } else if (xml.isEndElement() && xml.name() == QLatin1String("c")) {
          break;
        }
      }
      if (type == QLatin1String("s") && !value.isEmpty()) {
        bool ok = false;
        const qint64 i = value.toLongLong(&ok);
        if (ok && i >= 0 && i < static_cast<qint64>(shared.size())) {
          Table::TextSpan& kept = shared[static_cast<size_t>(i)];
          if (kept.length == 0)
            kept = table.add(static_cast<int>(row), static_cast<int>(column), context.strings[i]);
          else
            table.add(static_cast<int>(row), static_cast<int>(column), kept);
        }
        continue;
      }
      const QString text = cellText(type, value, inlineText, style, context);
      limits::checkCellText(path, row, column, text.size());
      table.add(static_cast<int>(row), static_cast<int>(column), text);
    } else if (xml.name() == QLatin1String("sheetData")) {
      continue;
    } else if (row == 0 && xml.name() != QLatin1String("worksheet") &&
               xml.name() != QLatin1String("sheetData")) {
      xml.skipCurrentElement();  // views, columns, dimensions before the cells
      --depth;
    }
  }
  pkg.check(xml, part, d.get());
  return table;
}

}  // namespace

Table readXlsx(const ZipArchive& zip, const QString& path, int index, QStringList& names) {
  const Package pkg(zip, path);
  // The workbook part: named by the package's relationships; the usual name as a fallback.
  QString workbookPart;
  for (const Relationship& r : pkg.relationships(QString()))
    if (r.type == QLatin1String("officeDocument")) workbookPart = r.target;
  if (workbookPart.isEmpty() || !pkg.has(workbookPart))
    workbookPart = QStringLiteral("xl/workbook.xml");
  if (!pkg.has(workbookPart)) damaged(path, QStringLiteral("no workbook part"));

  const QHash<QString, Relationship> rels = pkg.relationships(workbookPart);
  bool date1904 = false;
  QStringList sheetParts;
  {
    Xml xml(pkg.part(workbookPart));
    while (!xml.atEnd()) {
      xml.readNext();
      if (!xml.isStartElement()) continue;
      const auto a = xml.attributes();
      if (xml.name() == QLatin1String("workbookPr")) {
        const auto v = a.value(QLatin1String("date1904"));
        date1904 = v == QLatin1String("1") || v == QLatin1String("true");
      } else if (xml.name() == QLatin1String("sheet")) {
        const Relationship r = rels.value(relationshipId(a));
        names << a.value(QLatin1String("name")).toString();
        sheetParts << (r.type == QLatin1String("worksheet") ? r.target : QString());
      }
    }
    pkg.check(xml, workbookPart);
  }
  if (index < 0 || index >= names.size()) return {};
  if (sheetParts[index].isEmpty() || !pkg.has(sheetParts[index]))
    throw Error(Problem::NotWorkbook, path,
                QStringLiteral("%1: sheet '%2' is a chart or dialog sheet, not a worksheet")
                    .arg(path, names[index]));

  QString stringsPart, stylesPart;
  for (const Relationship& r : rels) {
    if (r.type == QLatin1String("sharedStrings")) stringsPart = r.target;
    if (r.type == QLatin1String("styles")) stylesPart = r.target;
  }
  const std::vector<QString> strings = sharedStrings(pkg, stringsPart);
  const std::vector<NumberFormat> formats = cellFormats(pkg, stylesPart);
  return sheetCells(pkg, sheetParts[index], SheetContext{strings, formats, date1904});
}

int columnNumber(QStringView letters) {
  if (letters.isEmpty() || letters.size() > 3) return 0;
  int n = 0;
  for (QChar c : letters) {
    const char16_t u = c.toUpper().unicode();
    if (u < u'A' || u > u'Z') return 0;
    n = n * 26 + (u - u'A' + 1);
  }
  return n;
}

}  // namespace workbook::detail
