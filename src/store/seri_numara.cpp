#include "seri_numara.h"

#include <cmath>

#include "bayraklar.h"
#include "datam.h"
#include "errors.h"

namespace {

double baslangic_sayisi(const QString& metin) {
  bool ok = false;
  const double d = metin.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(d))
    throw DatabaseError(QStringLiteral("'%1' is not a valid floating point value").arg(metin));
  return d;
}

// Restores a flag to what it was when the scope began.
class BayrakGeriAl {
 public:
  BayrakGeriAl(bool& b, bool deger) : b_(b), eski_(b) { b_ = deger; }
  ~BayrakGeriAl() { b_ = eski_; }
  BayrakGeriAl(const BayrakGeriAl&) = delete;
  BayrakGeriAl& operator=(const BayrakGeriAl&) = delete;

 private:
  bool& b_;
  bool eski_;
};

}  // namespace

QString genel_bicim(double deger) {
  if (deger == 0.0 || !std::isfinite(deger)) return QStringLiteral("0");
  // 15 significant digits in scientific form give the digits and the exponent.
  const QString e = QString::number(deger, 'e', 14);  // "-1.23450000000000e+04"
  const qsizetype ep = e.indexOf(QLatin1Char('e'));
  const int us = e.mid(ep + 1).toInt();
  const bool eksi = e.startsWith(QLatin1Char('-'));
  QString haneler = e.left(ep).remove(QLatin1Char('-')).remove(QLatin1Char('.'));
  while (haneler.size() > 1 && haneler.endsWith(QLatin1Char('0'))) haneler.chop(1);
  QString sonuc;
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

QString sifirla_doldur(const QString& metin, int basamak) {
  return metin.size() >= basamak ? metin
                                 : QString(basamak - metin.size(), QLatin1Char('0')) + metin;
}

QString seri_numarasi(const SeriAyarlari& a, int i) {
  const double n = baslangic_sayisi(a.baslangic) + static_cast<double>(a.artis) * i;
  return a.onek + sifirla_doldur(genel_bicim(n), a.basamak) + a.sonek;
}

QString seri_ilk_numarasi(const SeriAyarlari& a) {
  return a.onek + sifirla_doldur(a.baslangic, a.basamak) + a.sonek;
}

int seri_olustur(TData& data, const SeriAyarlari& a,
                 const std::function<void(int, int)>& ilerleme) {
  baslangic_sayisi(a.baslangic);  // refuse a bad start before anything is written
  Dataset& ds = data.bar_bilgi;
  if (ds.State() == DatasetState::Edit) ds.Cancel();
  const QString grubu = a.grubu.value_or(seri_ilk_numarasi(a));

  Field& numara = ds.FieldByName(QStringLiteral("Numarasi"));
  Field& format = ds.FieldByName(QStringLiteral("Formati"));
  Field& grup = ds.FieldByName(QStringLiteral("Grubu"));
  Field& adet = ds.FieldByName(QStringLiteral("BASKI_ADEDI"));
  std::array<Field*, 10> yazi{};
  for (int n = 0; n < 10; ++n)
    yazi[n] = &ds.FieldByName(QStringLiteral("YAZI_METNI_%1").arg(n + 1));

  int eklenen = 0;
  auto digerlerini_yenile = [&] {
    if (toplu_islem_suruyor) return;
    for (Dataset* d : {&data.bar_bilgi_arama, &data.bar_bilgi2})
      if (d->Active()) d->Refresh();
  };
  try {
    // The other cursors are refreshed once at the end, not after every record.
    BayrakGeriAl toplu(toplu_islem_suruyor, true);
    Batch grup_yazimi(ds, 2000);
    for (int i = 0; i < a.adet; ++i) {
      ds.Insert();
      for (int n = 0; n < 10; ++n) yazi[n]->setAsString(a.yazilar[n]);
      adet.setAsInteger(a.baski_adedi);
      grup.setAsString(grubu);
      if (!a.formati.isEmpty()) format.setAsString(a.formati);
      numara.setAsString(seri_numarasi(a, i));
      ds.Post();
      ++eklenen;
      if (ilerleme) ilerleme(eklenen, a.adet);
    }
  } catch (...) {
    // The half-made record goes; what was saved before it stays.
    if (ds.State() == DatasetState::Insert) ds.Cancel();
    digerlerini_yenile();
    throw;
  }
  digerlerini_yenile();
  return eklenen;
}
