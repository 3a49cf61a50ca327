/*
 * Turns series settings into barcode numbers and writes them as records. Number i is start + artis
 * × i, computed in double, written by genel_bicim, padded with zeros and placed between the prefix
 * and the suffix. seri_olustur fills one record template with the shared values and changes only
 * the number on each pass, handing each record to TopluBarkodEkleyici, whose bitir commits. An
 * error part-way becomes SeriHatasi, carrying the count read back after a last commit attempt.
 */
#include "seri_numara.h"

#include <cmath>

#include "datam.h"
#include "errors.h"
#include "toplu_barkod_ekleme.h"

namespace {

// Parses the trimmed text, so " 10001 " gives 10001. Infinity and NaN are refused like text that
// is no number, so no later sum starts from them.
double baslangic_sayisi(const QString& metin) {
  bool ok = false;
  const double d = metin.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(d))
    throw DatabaseError(QStringLiteral("'%1' is not a valid floating point value").arg(metin));
  return d;
}

}  // namespace

// Worked example: 12345.6 gives "1.23456000000000e+04", so us = 4 and haneler = "123456" once the
// trailing zeros are dropped. The last branch then splits it after us + 1 = 5 digits into
// "12345.6".
QString genel_bicim(double deger) {
  if (deger == 0.0 || !std::isfinite(deger)) return QStringLiteral("0");
  // Whole values below 10^15 have at most 15 digits: plain integers (the usual series).
  if (std::abs(deger) < 1e15 && deger == std::trunc(deger))
    return QString::number(static_cast<qint64>(deger));
  // 15 significant digits in scientific form give the digits and the exponent.
  const QString e = QString::number(deger, 'e', 14);  // "-1.23450000000000e+04"
  const qsizetype ep = e.indexOf(QLatin1Char('e'));
  const int us = e.mid(ep + 1).toInt();
  const bool eksi = e.startsWith(QLatin1Char('-'));
  QString haneler = e.left(ep).remove(QLatin1Char('-')).remove(QLatin1Char('.'));
  while (haneler.size() > 1 && haneler.endsWith(QLatin1Char('0'))) haneler.chop(1);
  QString sonuc;
  // Exponent form for |value| ≥ 1e15 or below 1e-5, e.g. 1e15 gives "1E15" and 1.5e-7 gives
  // "1.5E-7".
  if (us >= 15 || us < -5) {
    sonuc = haneler.left(1);
    if (haneler.size() > 1) sonuc += QLatin1Char('.') + haneler.mid(1);
    sonuc += QLatin1Char('E') + QString::number(us);
  } else if (us < 0) {
    sonuc = QStringLiteral("0.") + QString(-us - 1, QLatin1Char('0')) + haneler;
  } else if (haneler.size() <= us + 1) {
    sonuc = haneler + QString(us + 1 - haneler.size(), QLatin1Char('0'));
  } else {
    sonuc = haneler.left(us + 1) + QLatin1Char('.') + haneler.mid(us + 1);
  }
  return eksi ? QLatin1Char('-') + sonuc : sonuc;
}

// Longer texts are returned whole, never cut, e.g. ("42", 5) gives "00042" and ("123456", 5) stays
// "123456".
QString sifirla_doldur(const QString& metin, int basamak) {
  return metin.size() >= basamak ? metin
                                 : QString(basamak - metin.size(), QLatin1Char('0')) + metin;
}

// Parses the start again on each call, so a caller walking the series pays one parse per number.
// seri_numaralari parses only once.
QString seri_numarasi(const SeriAyarlari& a, int i) {
  const double n = baslangic_sayisi(a.baslangic) + static_cast<double>(a.artis) * i;
  return a.onek + sifirla_doldur(genel_bicim(n), a.basamak) + a.sonek;
}

QStringList seri_numaralari(const SeriAyarlari& a) {
  const double baslangic = baslangic_sayisi(a.baslangic);
  QStringList l;
  l.reserve(a.adet);
  for (int i = 0; i < a.adet; ++i)
    l << a.onek +
             sifirla_doldur(genel_bicim(baslangic + static_cast<double>(a.artis) * i), a.basamak) +
             a.sonek;
  return l;
}

// Pads the typed start text itself, not its numeric value, so start "1e3" previews as "001e3"
// while number 0 of the series is "01000".
QString seri_ilk_numarasi(const SeriAyarlari& a) {
  return a.onek + sifirla_doldur(a.baslangic, a.basamak) + a.sonek;
}

int seri_olustur(TData& data, const SeriAyarlari& a, const std::function<void(int, int)>& ilerleme,
                 const std::function<bool()>& dur, const std::vector<bool>& atla) {
  using K = TopluBarkodEkleyici;
  const double baslangic = baslangic_sayisi(a.baslangic);  // refused before anything is written
  K ekleyici(data);
  std::vector<QVariant> kayit(K::AlanSayisi);
  // The template is filled once; only Numarasi changes inside the loop.
  for (int n = 0; n < 10; ++n) kayit[K::Yazi1 + n] = a.yazilar[n];
  kayit[K::BaskiAdedi] = a.baski_adedi;
  // With no group given, every record gets the padded start text as its group.
  kayit[K::Grubu] = a.grubu.value_or(seri_ilk_numarasi(a));
  // An empty format leaves the slot unset, so the record keeps the format a new record gets by
  // default.
  if (!a.formati.isEmpty()) kayit[K::Formati] = a.formati;
  try {
    for (int i = 0; i < a.adet; ++i) {
      // An atla shorter than the series skips nothing past its end. Skipped numbers do not report
      // progress.
      if (i < static_cast<int>(atla.size()) && atla[i]) continue;
      const double n = baslangic + static_cast<double>(a.artis) * i;
      kayit[K::Numarasi] = a.onek + sifirla_doldur(genel_bicim(n), a.basamak) + a.sonek;
      ekleyici.ekle(kayit);
      if (ilerleme) ilerleme(i + 1, a.adet);
      // Checked after each written record. Breaking here still reaches bitir, so the records added
      // so far are committed.
      if (dur && dur()) break;
    }
    ekleyici.bitir();  // a last group that cannot be saved is an error, not a success
  } catch (const Abort&) {
    throw;  // a rule refused and has said why
  } catch (const std::exception& e) {
    // A DatabaseError contributes its own message; other exceptions contribute what() decoded in
    // the local 8-bit encoding.
    const auto* db = dynamic_cast<const DatabaseError*>(&e);
    const QString neden = db ? db->message() : QString::fromLocal8Bit(e.what());
    // Commit what can be; whatever the records written so far came to, the table tells.
    try {
      ekleyici.bitir();
    } catch (const std::exception&) {
    }
    std::optional<int> kaydedilen;
    // If the count cannot be read, kaydedilen stays nullopt and SeriHatasi reports it as unknown.
    try {
      kaydedilen = ekleyici.kaydedilen();
    } catch (const std::exception&) {
    }
    throw SeriHatasi(neden, kaydedilen, a.adet);
  }
  // The number of records handed to the adder, which excludes skipped numbers and those after an
  // early stop.
  return ekleyici.eklenen();
}
