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

  // Every record starts from the insert rule's defaults; the series then fills its fields.
  QStringList alanlar;
  std::vector<QVariant> taslak;
  auto sutun = [&](const QString& alan) -> int {
    qsizetype i = alanlar.indexOf(alan);
    if (i < 0) {
      alanlar << alan;
      taslak.emplace_back();
      i = alanlar.size() - 1;
    }
    return static_cast<int>(i);
  };
  for (const AlanDegeri& v : data.yeni_barkod_alanlari()) taslak[sutun(v.alan)] = v.deger;
  const int numara = sutun(QStringLiteral("Numarasi"));
  std::array<int, 10> yazi{};
  for (int n = 0; n < 10; ++n) {
    yazi[n] = sutun(QStringLiteral("YAZI_METNI_%1").arg(n + 1));
    taslak[yazi[n]] = a.yazilar[n].isEmpty() ? QVariant() : QVariant(a.yazilar[n]);
  }
  taslak[sutun(QStringLiteral("BASKI_ADEDI"))] = a.baski_adedi;
  taslak[sutun(QStringLiteral("Grubu"))] = grubu;
  if (!a.formati.isEmpty()) taslak[sutun(QStringLiteral("Formati"))] = a.formati;
  sutun(QStringLiteral("ALPHA3"));
  auto oku = [&](const QString& alan) { return taslak[alanlar.indexOf(alan)].toString(); };

  int eklenen = 0;
  try {
    TopluEkleyici ekleyici(ds, alanlar);
    QString dizayn = data.aktif_dizayn_adi();
    std::vector<QVariant> kayit;
    for (int i = 0; i < a.adet; ++i) {
      const double n = baslangic + static_cast<double>(a.artis) * i;
      taslak[numara] = a.onek + sifirla_doldur(genel_bicim(n), a.basamak) + a.sonek;
      kayit = taslak;
      // The save rule's clean-up; the texts are the same for every record, so is its result.
      for (const AlanDegeri& d : kayit_oncesi_degisiklikler(oku, dizayn))
        kayit[alanlar.indexOf(d.alan)] = d.deger;
      ekleyici.ekle(kayit);
      ++eklenen;
      if (eklenen == 1 && dizayn.isEmpty()) {
        data.ilk_dizayni_olustur();  // as the save rule does after the first record
        dizayn = data.aktif_dizayn_adi();
      }
      if (ilerleme) ilerleme(eklenen, a.adet);
    }
  } catch (...) {
    cursorlari_yenile(data);
    throw;
  }
  cursorlari_yenile(data);
  return eklenen;
}
