#include "baski_islemleri.h"

#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "veri_baglantisi.h"

int aktif_sayi(TData& data) {
  Dataset& dz = data.bar_dzyn;
  if (dz.IsEmpty()) return 0;
  const qint64 a = std::max<qint64>(1, dz.FieldByName("Syf_Etiket_Sayisi_Yatayda").AsInteger());
  const qint64 b = std::max<qint64>(1, dz.FieldByName("Syf_Etiket_Sayisi_Dikeyde").AsInteger());
  return static_cast<int>(a * b);
}

SayfaGirdisi gecerli_girdi(TData& data, bool cerceve) {
  SayfaGirdisi g;
  g.dizayn = alan_okuyucu(data.bar_dzyn);
  g.detay = alan_okuyucu(data.bar_dzyn_dty);
  g.simgeDizini = simge_dizini();
  g.cerceve = cerceve;
  g.olcum = sayfa_onizleme_suruyor;
  EtiketKarti* kart = data.kart();
  g.kartAcik = kart != nullptr;
  if (kart) g.kartBarkodGenisligi = [kart] { return kart->yatay_barkod_genisligi(); };
  return g;
}

Sheet gecerli_sayfa(TData& data, bool cerceve, BaskiDurumu& d) {
  const SayfaGirdisi g = gecerli_girdi(data, cerceve);
  if (d.liste_modu) {
    TabloKaynagi kaynak(data.bar_bilgi);
    return etiket_sayfasi_kur(g, kaynak, d);
  }
  TekKayit kaynak(alan_okuyucu(data.bar_bilgi));
  return etiket_sayfasi_kur(g, kaynak, d);
}

int liste_calismasini_hazirla(TData& data, BaskiDurumu& d) {
  Dataset& liste = data.bar_bilgi;
  Field& adet = liste.FieldByName(QStringLiteral("BASKI_ADEDI"));
  for (liste.First(); !liste.Eof(); liste.Next()) {
    if (!adet.IsNull()) continue;
    liste.Edit();
    adet.setAsInteger(1);
    liste.Post();
  }
  d.liste_modu = true;
  d.kopya_sayaci = 0;
  d.topetiket = liste_toplami(liste);  // leaves the list at its first record
  d.aktifsayi = aktif_sayi(data);
  return d.topetiket;
}
