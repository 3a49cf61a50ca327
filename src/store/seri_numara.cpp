#include "seri_numara.h"

#include <cmath>

#include "barkod_kurallari.h"
#include "datam.h"
#include "errors.h"
#include "toplu_ekleme.h"

namespace {

double baslangic_sayisi(const QString& metin) {
  bool ok = false;
  const double d = metin.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(d))
    throw DatabaseError(QStringLiteral("'%1' is not a valid floating point value").arg(metin));
  return d;
}

// The series bypassed the cursors: they read the table again, the main one ending on the last
// record as if each record had been inserted through it.
void cursorlari_yenile(TData& data) {
  for (Dataset* d : {&data.bar_bilgi_arama, &data.bar_bilgi2})
    if (d->Active()) d->Refresh();
  if (data.bar_bilgi.Active()) {
    data.bar_bilgi.Refresh();
    data.bar_bilgi.Last();
  }
}

}  // namespace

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
  const double baslangic = baslangic_sayisi(a.baslangic);  // refused before anything is written
  Dataset& ds = data.bar_bilgi;
  if (ds.State() == DatasetState::Edit) ds.Cancel();
  if (ds.State() == DatasetState::Insert) {  // as the first insert of the series would
    if (ds.Modified())
      ds.Post();
    else
      ds.Cancel();
  }
  const QString grubu = a.grubu.value_or(seri_ilk_numarasi(a));

  // The record every number goes into: the insert rule's defaults, the series' fields, then the
  // save rule's clean-up, which depends on the current design's name. Empty fields are left out.
  const QString Numarasi = QStringLiteral("Numarasi");
  auto taslak = [&](const QString& dizayn) {
    std::vector<AlanDegeri> alanlar = data.yeni_barkod_alanlari();
    auto ver = [&](const QString& alan, const QVariant& deger) {
      for (AlanDegeri& d : alanlar)
        if (d.alan == alan) return void(d.deger = deger);
      alanlar.push_back({alan, deger});
    };
    for (int n = 0; n < 10; ++n) ver(QStringLiteral("YAZI_METNI_%1").arg(n + 1), a.yazilar[n]);
    ver(QStringLiteral("BASKI_ADEDI"), a.baski_adedi);
    ver(QStringLiteral("Grubu"), grubu);
    if (!a.formati.isEmpty()) ver(QStringLiteral("Formati"), a.formati);
    const auto oku = [&](const QString& alan) {
      for (const AlanDegeri& d : alanlar)
        if (d.alan == alan) return d.deger.toString();
      return QString();
    };
    for (const AlanDegeri& d : kayit_oncesi_degisiklikler(oku, dizayn)) ver(d.alan, d.deger);
    std::erase_if(alanlar, [](const AlanDegeri& d) { return d.deger.toString().isEmpty(); });
    alanlar.insert(alanlar.begin(), {Numarasi, QVariant()});
    return alanlar;
  };

  int eklenen = 0;
  // Numbers [bas, son) with one design name.
  auto parti = [&](int bas, int son, const QString& dizayn) {
    const std::vector<AlanDegeri> t = taslak(dizayn);
    QStringList adlar;
    std::vector<QVariant> kayit;
    for (const AlanDegeri& d : t) {
      adlar << d.alan;
      kayit.push_back(d.deger);
    }
    TopluEkleyici ekleyici(ds, adlar);
    for (int i = bas; i < son; ++i) {
      const double n = baslangic + static_cast<double>(a.artis) * i;
      kayit[0] = a.onek + sifirla_doldur(genel_bicim(n), a.basamak) + a.sonek;
      ekleyici.ekle(kayit);
      ++eklenen;
      if (ilerleme) ilerleme(eklenen, a.adet);
    }
    ekleyici.bitir();  // a last group that cannot be saved is an error, not a success
  };

  try {
    int bas = 0;
    QString dizayn = data.aktif_dizayn_adi();
    if (dizayn.isEmpty() && a.adet > 0) {
      parti(0, 1, dizayn);
      data.ilk_dizayni_olustur();  // as the save rule does after the first record
      dizayn = data.aktif_dizayn_adi();
      bas = 1;
    }
    parti(bas, a.adet, dizayn);
  } catch (...) {
    cursorlari_yenile(data);
    throw;
  }
  cursorlari_yenile(data);
  return eklenen;
}
