#include "veri_baglantisi.h"

AlanOku alan_okuyucu(Dataset& ds) {
  return [&ds](const QString& ad) -> QVariant {
    Field* f = ds.FindField(ad);
    if (!f || f->IsNull()) return {};
    return f->Value();
  };
}

QVariant DatasetKaynagi::alan(const QString& ad) const {
  Field* f = ds_.FindField(ad);
  if (!f || f->IsNull()) {
    if (bosBir_ && ad == QLatin1String("BASKI_ADEDI")) return 1;
    return {};
  }
  return f->Value();
}

int liste_toplami(Dataset& ds) {
  int T = 0;
  Field& adet = ds.FieldByName(QStringLiteral("BASKI_ADEDI"));
  for (ds.First(); !ds.Eof(); ds.Next())
    T += etiket_katkisi(adet.IsNull() ? std::nullopt : std::optional(adet.AsFloat()));
  ds.First();
  return T;
}
