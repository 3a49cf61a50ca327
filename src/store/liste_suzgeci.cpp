/*
 * Builds the barcode list's filter by adding one clause for each filled criterion and joining them
 * with " AND "; with no criterion filled the result is empty, and its length is not checked
 * against en_uzun_suzgec_metni here.
 */
#include "liste_suzgeci.h"

#include <QStringList>

#include "barkod_kurallari.h"

namespace {

QString tirnakli(const QString& deger) {
  return QLatin1Char('\'') + kesme_isaretsiz(deger) + QLatin1Char('\'');
}

}  // namespace

QString liste_suzgec_metni(const ListeKriterleri& k) {
  QStringList c;
  auto ekle = [&c](const QString& bas, const QString& deger) {
    if (!deger.isEmpty()) c << bas + tirnakli(deger);
  };
  // Prefix criteria get a trailing '*' inside the quotes: ilk_no "5" and numarasi "86" give
  // "Auto_Barbilgi_No >='5' AND Numarasi='86*'".
  auto onek = [&c](const QString& bas, const QString& deger) {
    if (!deger.isEmpty()) c << bas + tirnakli(deger + QLatin1Char('*'));
  };
  ekle(QStringLiteral("Auto_Barbilgi_No >="), k.ilk_no);
  ekle(QStringLiteral("Auto_Barbilgi_No <="), k.son_no);
  ekle(QStringLiteral("Formati="), k.formati);
  ekle(QStringLiteral("Grubu="), k.grubu);
  onek(QStringLiteral("Numarasi="), k.numarasi);
  for (int n = 1; n <= 10; ++n)
    onek(n < 10 ? QStringLiteral("YAZI_METNI_%1 = ").arg(n) : QStringLiteral("YAZI_METNI_10= "),
         k.yazilar[n - 1]);
  ekle(QStringLiteral("ALPHA3= "), k.dizayn);
  if (k.secim == QStringLiteral("Seçilenler"))
    c << QStringLiteral("SECILDI =True");
  else if (k.secim == QStringLiteral("Seçilmeyenler"))
    c << QStringLiteral("SECILDI <>True");
  return c.join(QStringLiteral(" AND "));
}
