/*
 * Reduces free text to a company code by mapping Turkish letters through a fixed table, then
 * keeping only ASCII letters, digits, '_' and '-' up to the declared length of KODU; a code is
 * valid exactly when this reduction leaves it unchanged.
 */
#include "isyeri_kodu.h"

#include "schema.h"

namespace {

struct Harf {
  char16_t turkce;
  char latin;
};

constexpr Harf harfler[] = {
    {u'Ç', 'C'}, {u'Ğ', 'G'}, {u'Ö', 'O'}, {u'Ü', 'U'}, {u'İ', 'I'}, {u'Ş', 'S'},
    {u'ç', 'c'}, {u'ğ', 'g'}, {u'ö', 'o'}, {u'ü', 'u'}, {u'ı', 'i'}, {u'ş', 's'},
};

bool kept(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' ||
         u == '-';
}

}  // namespace

QString turkce_harfleri_cevir(const QString& text) {
  QString out = text;
  for (QChar& c : out)
    for (const Harf& h : harfler)
      if (c.unicode() == h.turkce) c = QLatin1Char(h.latin);
  return out;
}

int isyeri_kodu_uzunlugu() {
  static const int n = tableDef(TableId::isyeri).field(QStringLiteral("KODU"))->size;
  return n;
}

QString isyeri_kodu_temizle(const QString& text) {
  QString out;
  const int n = isyeri_kodu_uzunlugu();
  // Dropped characters do not count toward the limit: with a limit of 8, "İSTANBUL-01" gives
  // "ISTANBUL".
  for (QChar c : turkce_harfleri_cevir(text))
    if (kept(c) && out.size() < n) out += c;
  return out;
}

bool isyeri_kodu_gecerli(const QString& kodu) {
  return !kodu.isEmpty() && isyeri_kodu_temizle(kodu) == kodu;
}
