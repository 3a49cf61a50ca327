#include "baski_islemleri.h"

#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "veri_baglantisi.h"

int aktif_sayi(TData& data) {
  if (data.bar_dzyn.IsEmpty()) return 0;
  return etiket_sayisi_sayfada(alan_okuyucu(data.bar_dzyn));
}

bool dizayni_sec(TData& data, const QString& ad, BaskiDurumu& d) {
  Dataset& dz = data.bar_dzyn;
  if (dz.IsEmpty()) return false;
  if (ad.isEmpty())
    dz.First();
  else if (!dz.Locate(QStringLiteral("DIZAYN_ADI"), ad))
    return false;
  d.aktifsayi = aktif_sayi(data);
  return true;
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
    // The counts were made 1 when the run started, or are read as 1 by a run that may not write.
    TabloKaynagi kaynak(data.bar_bilgi, /*bosBir=*/true);
    return etiket_sayfasi_kur(g, kaynak, d);
  }
  TekKayit kaynak(alan_okuyucu(data.bar_bilgi));
  return etiket_sayfasi_kur(g, kaynak, d);
}

int liste_calismasini_hazirla(TData& data, BaskiDurumu& d, bool bosSayilariYaz) {
  Dataset& liste = data.bar_bilgi;
  if (bosSayilariYaz) {
    Field& adet = liste.FieldByName(QStringLiteral("BASKI_ADEDI"));
    for (liste.First(); !liste.Eof(); liste.Next()) {
      if (!adet.IsNull()) continue;
      liste.Edit();
      adet.setAsInteger(1);
      liste.Post();
    }
  }
  d.liste_modu = true;
  d.kopya_sayaci = 0;
  d.topetiket = liste_toplami(liste);  // leaves the list at its first record
  d.aktifsayi = aktif_sayi(data);
  return d.topetiket;
}

SeriSonuc liste_calismasini_yazdir(TData& data, bool cerceve, BaskiDurumu& d, SayfaHedefi& hedef,
                                   const std::function<bool()>& iptal) {
  data.bar_bilgi.First();
  d.kopya_sayaci = 0;
  TabloKaynagi kaynak(data.bar_bilgi, /*bosBir=*/true);
  const EtiketSablonu sablon(gecerli_girdi(data, cerceve), kaynak);
  return seri_calistir(sablon, kaynak, d, hedef, iptal);
}
