#include "cell_text.h"

#include <array>
#include <cmath>

namespace workbook {

namespace {

constexpr QChar decimalComma = QLatin1Char(',');

NumberFormat dateFormat(NumberFormat::Kind kind, bool seconds = false) {
  NumberFormat f;
  f.kind = kind;
  f.seconds = seconds;
  return f;
}

NumberFormat fixedFormat(int decimals, bool percent = false) {
  NumberFormat f;
  f.kind = percent ? NumberFormat::Kind::Percent : NumberFormat::Kind::Number;
  f.minDecimals = f.maxDecimals = decimals;
  return f;
}

// Digits and exponent of |v| rounded to 15 significant digits: v = 0.d1d2d3... x 10^(exp+1).
struct Digits {
  QString digits;  // without trailing zeros, at least one digit
  int exponent = 0;
};

Digits significantDigits(double v) {
  const QString e = QString::number(std::abs(v), 'e', 14);  // "1.23450000000000e+04"
  const qsizetype ep = e.indexOf(QLatin1Char('e'));
  Digits d;
  d.exponent = e.mid(ep + 1).toInt();
  d.digits = e.left(ep).remove(QLatin1Char('.'));
  while (d.digits.size() > 1 && d.digits.endsWith(QLatin1Char('0'))) d.digits.chop(1);
  return d;
}

// Plain notation of the 15 significant digits of v: "8691234567892", "0,000001", "-3,75".
QString plainText(double v) {
  if (v == 0.0) return QStringLiteral("0");
  const Digits d = significantDigits(v);
  QString s;
  if (d.exponent < 0) {
    s = QStringLiteral("0") + decimalComma + QString(-d.exponent - 1, QLatin1Char('0')) + d.digits;
  } else if (d.digits.size() <= d.exponent + 1) {
    s = d.digits + QString(d.exponent + 1 - d.digits.size(), QLatin1Char('0'));
  } else {
    s = d.digits.left(d.exponent + 1) + decimalComma + d.digits.mid(d.exponent + 1);
  }
  return v < 0 ? QLatin1Char('-') + s : s;
}

// Fixed notation with `decimals` digits after the comma, trailing zeros dropped down to
// `minDecimals`, the integer part padded to `integerDigits`.
QString fixedText(double v, int integerDigits, int minDecimals, int decimals) {
  // Past 15 significant digits a spreadsheet shows zeros; round there first.
  QString s;
  if (std::abs(v) >= 1e15) {
    s = plainText(v);
    if (decimals > 0) s += decimalComma + QString(minDecimals, QLatin1Char('0'));
    if (minDecimals == 0 && s.endsWith(decimalComma)) s.chop(1);
  } else {
    s = QString::number(v, 'f', decimals);
    s.replace(QLatin1Char('.'), decimalComma);
    if (decimals > minDecimals) {
      qsizetype keep = s.size() - (decimals - minDecimals);
      while (s.size() > keep && s.endsWith(QLatin1Char('0'))) s.chop(1);
      if (s.endsWith(decimalComma)) s.chop(1);
    }
  }
  const bool negative = s.startsWith(QLatin1Char('-'));
  if (negative) s.remove(0, 1);
  if (s == QLatin1String("0") && negative) return s;  // "-0,001" rounded to "0"
  qsizetype integerLength = s.indexOf(decimalComma);
  if (integerLength < 0) integerLength = s.size();
  if (integerDigits == 0 && s.startsWith(QLatin1String("0,"))) s.remove(0, 1), --integerLength;
  if (integerLength < integerDigits)
    s.prepend(QString(integerDigits - integerLength, QLatin1Char('0')));
  return negative ? QLatin1Char('-') + s : s;
}

// Whether a date/time letter stands in the code outside quotes, brackets and escapes; letters
// are looked for in a copy with those parts removed.
QString formatLetters(QStringView code) {
  QString out;
  for (qsizetype i = 0; i < code.size(); ++i) {
    const QChar c = code[i];
    if (c == QLatin1Char('"')) {
      const qsizetype end = code.indexOf(QLatin1Char('"'), i + 1);
      i = end < 0 ? code.size() : end;
    } else if (c == QLatin1Char('[')) {
      const qsizetype end = code.indexOf(QLatin1Char(']'), i + 1);
      const QStringView inside = code.mid(i + 1, (end < 0 ? code.size() : end) - i - 1);
      // Elapsed time ([h], [mm], [ss]) counts as time; colours and locales do not.
      if (!inside.isEmpty() && QStringLiteral("hms").contains(inside[0].toLower()))
        out += inside.toString().toLower();
      i = end < 0 ? code.size() : end;
    } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
      ++i;  // escaped character, or the width/fill character that follows
    } else {
      out += c.toLower();
    }
  }
  return out;
}

}  // namespace

NumberFormat builtinNumberFormat(int id) {
  using K = NumberFormat::Kind;
  switch (id) {
    case 1:
      return fixedFormat(0);
    case 2:
      return fixedFormat(2);
    case 3:
      return fixedFormat(0);
    case 4:
      return fixedFormat(2);
    case 9:
      return fixedFormat(0, true);
    case 10:
      return fixedFormat(2, true);
    case 14:
    case 15:
    case 16:
    case 17:
      return dateFormat(K::Date);
    case 18:
    case 20:
      return dateFormat(K::Time);
    case 19:
    case 21:
    case 45:
    case 46:
      return dateFormat(K::Time, true);
    case 22:
      return dateFormat(K::DateTime);
    case 37:
    case 38:
      return fixedFormat(0);
    case 39:
    case 40:
      return fixedFormat(2);
    default:
      break;
  }
  // Ids kept for East Asian date formats: dates to every spreadsheet program.
  if ((id >= 27 && id <= 36) || (id >= 50 && id <= 58)) return dateFormat(K::Date);
  return {};
}

NumberFormat parseNumberFormat(QStringView code) {
  using K = NumberFormat::Kind;
  // The first section only: the one positive numbers use.
  qsizetype end = 0;
  for (bool quoted = false; end < code.size(); ++end) {
    if (code[end] == QLatin1Char('"')) quoted = !quoted;
    if (!quoted && code[end] == QLatin1Char(';')) break;
  }
  const QString letters = formatLetters(code.left(end));
  if (letters.isEmpty() || letters == QLatin1String("general") || letters == QLatin1String("@"))
    return {};

  const bool hasDate = letters.contains(QLatin1Char('d')) || letters.contains(QLatin1Char('y')) ||
                       (letters.contains(QLatin1Char('m')) && !letters.contains(QLatin1Char('h')) &&
                        !letters.contains(QLatin1Char('s')));
  const bool hasTime = letters.contains(QLatin1Char('h')) || letters.contains(QLatin1Char('s'));
  if (hasDate || hasTime) {
    NumberFormat f;
    f.kind = hasDate && hasTime ? K::DateTime : (hasDate ? K::Date : K::Time);
    f.seconds = letters.contains(QLatin1Char('s'));
    return f;
  }
  if (letters.contains(QLatin1Char('e')))  // scientific: shown in full instead
    return {};

  NumberFormat f;
  f.kind = letters.contains(QLatin1Char('%')) ? K::Percent : K::Number;
  f.integerDigits = 0;
  const qsizetype point = letters.indexOf(QLatin1Char('.'));
  const QString integer = point < 0 ? letters : letters.left(point);
  for (QChar c : integer)
    if (c == QLatin1Char('0')) ++f.integerDigits;
  if (point >= 0) {
    for (QChar c : letters.mid(point + 1)) {
      if (c == QLatin1Char('0'))
        ++f.minDecimals, ++f.maxDecimals;
      else if (c == QLatin1Char('#') || c == QLatin1Char('?'))
        ++f.maxDecimals;
      else if (c != QLatin1Char(','))
        break;
    }
  }
  if (f.integerDigits == 0 && !integer.contains(QLatin1Char('#')) &&
      !integer.contains(QLatin1Char('?')))
    return {};  // no digit placeholder at all: a text-only format
  return f;
}

QString generalNumberText(double value) {
  if (!std::isfinite(value)) return {};
  return plainText(value);
}

QString numberText(double value, const NumberFormat& format, bool date1904) {
  using K = NumberFormat::Kind;
  if (!std::isfinite(value)) return {};
  switch (format.kind) {
    case K::General:
      return plainText(value);
    case K::Number:
      return fixedText(value, format.integerDigits, format.minDecimals, format.maxDecimals);
    case K::Percent:
      return fixedText(value * 100, format.integerDigits, format.minDecimals, format.maxDecimals) +
             QLatin1Char('%');
    case K::Date:
    case K::Time:
    case K::DateTime: {
      const QDateTime when = serialDateTime(value, date1904);
      return when.isValid() ? dateTimeText(when, format.kind, format.seconds) : plainText(value);
    }
  }
  return plainText(value);
}

QDateTime serialDateTime(double serial, bool date1904) {
  if (!std::isfinite(serial) || serial < 0 || serial >= 2958466) return {};
  double days = std::floor(serial);
  // The time of day to the second, rounded as the spreadsheet program shows it.
  qint64 secondsOfDay = std::llround((serial - days) * 86400.0);
  if (secondsOfDay >= 86400) days += 1, secondsOfDay -= 86400;
  QDate date;
  if (date1904) {
    date = QDate(1904, 1, 1).addDays(static_cast<qint64>(days));
  } else if (days >= 61) {
    date = QDate(1899, 12, 30).addDays(static_cast<qint64>(days));
  } else if (days == 60) {
    date = QDate(1900, 2, 28);  // the day that never was; its neighbour stands in
  } else {
    date = QDate(1899, 12, 31).addDays(static_cast<qint64>(days));
  }
  return QDateTime(date, QTime(0, 0).addSecs(static_cast<int>(secondsOfDay)));
}

QString dateTimeText(const QDateTime& when, NumberFormat::Kind kind, bool seconds) {
  const QString time = seconds ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm");
  switch (kind) {
    case NumberFormat::Kind::Time:
      return when.time().toString(time);
    case NumberFormat::Kind::DateTime:
      return when.toString(QStringLiteral("dd.MM.yyyy ") + time);
    default:
      return when.date().toString(QStringLiteral("dd.MM.yyyy"));
  }
}

}  // namespace workbook
