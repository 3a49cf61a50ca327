/*
 * Wraps a dataset cursor for the sheet builder: a field reader, a list source that caches field
 * lookups and reads ahead, and a label total over every record.
 */
#include "veri_baglantisi.h"

AlanOku alan_okuyucu(Dataset& ds) {
  return [&ds](const QString& ad) -> QVariant {
    Field* f = ds.FindField(ad);
    if (!f || f->IsNull()) return {};
    return f->Value();
  };
}

Field* TabloKaynagi::alan_bul(const QString& ad) const {
  auto it = alanlar_.constFind(ad);
  // A field the dataset lacks is cached as null too, so it is searched for only once.
  if (it == alanlar_.constEnd()) it = alanlar_.insert(ad, ds_.FindField(ad));
  return *it;
}

QVariant TabloKaynagi::alan(const QString& ad) const {
  Field* f = alan_bul(ad);
  if (!f || f->IsNull()) {
    if (bosBir_ && ad == QLatin1String("BASKI_ADEDI")) return 1;
    return {};
  }
  return f->Value();
}

QVariant TabloKaynagi::ilerideki_alan(int n, const QString& ad) const {
  if (n == 0) return alan(ad);
  if (eof()) return {};
  return ds_.ValueAt(ds_.RecNo() - 1 + n, ad);
}

int liste_toplami(Dataset& ds) {
  int T = 0;
  Field& adet = ds.FieldByName(QStringLiteral("BASKI_ADEDI"));
  for (ds.First(); !ds.Eof(); ds.Next())
    T += etiket_katkisi(adet.IsNull() ? std::nullopt : std::optional(adet.AsFloat()));
  // The loop ends past the last record; this rewinds.
  ds.First();
  return T;
}
