#include "barkod_kurallari.h"

#include "case_fold.h"

namespace {

// The GS1 check digit over `n` leading digits, weights alternating from `ilkAgirlik`;
// -1 when one of them is not a digit.
int kontrol_hanesi(const QString& numara, int n, int ilkAgirlik) {
  int s = 0;
  int agirlik = ilkAgirlik;
  for (int i = 0; i < n; ++i) {
    const QChar c = numara.at(i);
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
    s += agirlik * (c.unicode() - '0');
    agirlik = 4 - agirlik;  // 1 <-> 3
  }
  return (10 - s % 10) % 10;
}

QString tamamla(const QString& numara, int n, int ilkAgirlik) {
  if (numara.size() < n) return numara;
  const int hane = kontrol_hanesi(numara, n, ilkAgirlik);
  if (hane < 0) return numara;
  return numara.left(n) + QChar(u'0' + hane);
}

const QString ayrac = QStringLiteral(" \u00e6# ");  // no search text can bridge two fields

}  // namespace

QString ean13_tamamla(const QString& numara) {
  return tamamla(numara, 12, 1);
}

QString ean8_tamamla(const QString& numara) {
  return tamamla(numara, 7, 3);
}

QString ean_veri_kismi(const QString& numara, const QString& format) {
  struct Veri {
    const char* format;
    int uzunluk;
    const char* ornek;
  };
  static constexpr Veri veriler[] = {{"EAN 13", 12, "123456789012"}, {"EAN 8", 7, "1234567"}};
  // "UPC A" of 12 characters: a number typed with its check digit gives its first 11; other
  // lengths (a UPC E number the kit expands) are the kit's to take or refuse.
  if (format == QLatin1String("UPC A") && numara.size() == 12) return numara.left(11);
  for (const Veri& v : veriler)
    if (format == QLatin1String(v.format))
      return numara.size() < v.uzunluk ? QString::fromLatin1(v.ornek) : numara.left(v.uzunluk);
  return numara;
}

int numara_uyarisi(const QString& numara, const QString& format) {
  // Per format: data length, full length, the completion and the messages for a wrong check
  // digit, too long and too short.
  struct Kural {
    const char* format;
    int veri;
    QString (*tamamla)(const QString&);
    int kontrol, uzun, kisa;
  };
  static const Kural kurallar[] = {{"EAN 13", 12, ean13_tamamla, 1002, 1003, 1004},
                                   {"EAN 8", 7, ean8_tamamla, 1005, 1006, 1007}};
  const int L = numara.size();
  // UPC A with its 12th digit: the check digit of the standard (weights 3, 1, ... from the left
  // over the 11 data digits); the catalogue has no message of its own for it.
  if (format == QLatin1String("UPC A") && L == 12)
    return tamamla(numara, 11, 3) == numara ? 0 : 1001;
  for (const Kural& k : kurallar) {
    if (format != QLatin1String(k.format)) continue;
    if (L == k.veri) return 1001;
    if (L > k.veri + 1) return k.uzun;
    if (L < k.veri) return k.kisa;
    const QString C = k.tamamla(numara);
    if (C == numara) return 0;
    return C.left(k.veri) != numara.left(k.veri) ? 1001 : k.kontrol;
  }
  return 1001;
}

QString kesme_isaretsiz(const QString& metin) {
  QString s = metin;
  s.replace(QLatin1Char('\''), QLatin1Char(' '));
  return s;
}

std::vector<AlanDegeri> kayit_oncesi_degisiklikler(
    const std::function<QString(const QString&)>& oku, const QString& dizayn_adi) {
  static const QStringList yazilar = [] {
    QStringList l;
    for (int n = 1; n <= 10; ++n) l << QStringLiteral("YAZI_METNI_%1").arg(n);
    return l;
  }();
  std::vector<AlanDegeri> d;
  for (const QString& alan : yazilar) {
    const QString metin = oku(alan);
    if (metin.contains(QLatin1Char('\''))) d.push_back({alan, kesme_isaretsiz(metin)});
  }
  const QString tekli = QStringLiteral("ALPHA3");
  if (oku(tekli).isEmpty() && !dizayn_adi.isEmpty()) d.push_back({tekli, dizayn_adi});
  return d;
}

bool arama_eslesir(const QStringList& ilk, const QStringList& son, const QString& aranan) {
  if (aranan.isEmpty()) return true;
  const QString T = foldCase(aranan);
  return foldCase(ilk.join(ayrac)).contains(T) || foldCase(son.join(ayrac)).contains(T);
}
