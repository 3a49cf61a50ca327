/*
 * Connects print runs to the program's datasets. It picks the design record, builds a sheet's
 * input from the current design and detail records, and prepares a list run's counts and total.
 * Before printing, it collects the records whose label would go without a barcode and asks whether
 * to continue. The list dataset bar_bilgi is shared cursor state: barkodsuz_kayitlar and
 * liste_basligi return it to its first record when they finish. The design's current record
 * decides the positions per sheet and the template that barcodes are measured against.
 */
#include "baski_islemleri.h"

#include "barkod_cizimi.h"
#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "store/prompter.h"
#include "veri_baglantisi.h"

int aktif_sayi(TData& data) {
  if (data.bar_dzyn.IsEmpty()) return 0;
  return etiket_sayisi_sayfada(alan_okuyucu(data.bar_dzyn));
}

// An empty name takes the first design. A name that is not found returns false and leaves
// d.aktifsayi untouched.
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
  // The callback holds the card pointer, so this input may only be used while that card object
  // exists.
  if (kart) g.kartBarkodGenisligi = [kart] { return kart->yatay_barkod_genisligi(); };
  return g;
}

Sheet gecerli_sayfa(TData& data, bool cerceve, BaskiDurumu& d) {
  const SayfaGirdisi g = gecerli_girdi(data, cerceve);
  // A list run lays its records out over the sheet; otherwise the sheet is built from the current
  // record alone.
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
  // Only empty counts become 1; a count written as 0 stays, and that record prints nothing.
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

void BarkodsuzKayitlar::ekle(Kayit k, int etiket) {
  ++kayitlar;
  etiketler += etiket;
  // Every record and label is counted, but only the first enCok records are kept to be named. With
  // enCok at 5 and 8 records, the message lists 5 and adds "... ve 3 kayıt daha".
  if (ilkler.size() < enCok) ilkler.push_back(std::move(k));
}

namespace {

// The design read once, only to measure each record's barcode against its label.
struct BarkodOlcusu {
  SembolSecenekleri secenekler;
  std::optional<EtiketSablonu> sablon;
  // The options are read even when there is no design. Only the template needs a design record,
  // and it is built with olcum and sigmaUyarisi cleared.
  BarkodOlcusu(TData& data, const KayitKaynagi& kayit) {
    secenekler = sembol_secenekleri(alan_okuyucu(data.bar_dzyn));
    if (data.bar_dzyn.IsEmpty()) return;
    SayfaGirdisi g = gecerli_girdi(data, false);
    g.olcum = false;
    g.sigmaUyarisi = false;
    sablon.emplace(g, kayit);
  }
  // Why the record's label goes without a barcode; nullopt when it prints one (or has no number).
  std::optional<QString> neden(const QString& format, const QString& numara) const {
    const EtiketBarkodu e = etiket_barkodu(format, numara, secenekler);
    if (e.durum == EtiketBarkodu::Durum::Gecersiz) return e.neden;
    // A caption the kit takes is then measured against the label and may still overflow it. A
    // record without a number yields nullopt.
    if (e.tamam() && sablon)
      if (QString t = sablon->barkod_tasmasi(format, e.metin); !t.isEmpty()) return t;
    return std::nullopt;
  }
};

}  // namespace

BarkodsuzKayitlar barkodsuz_kayitlar(TData& data, size_t enCok) {
  BarkodsuzKayitlar b;
  b.enCok = enCok;
  Dataset& liste = data.bar_bilgi;
  Field& numara = liste.FieldByName(QStringLiteral("Numarasi"));
  Field& format = liste.FieldByName(QStringLiteral("Formati"));
  Field& adet = liste.FieldByName(QStringLiteral("BASKI_ADEDI"));
  // The template is built while the list stands at its first record.
  liste.First();
  const BarkodOlcusu olcu(data, TabloKaynagi(liste, /*bosBir=*/true));
  for (liste.First(); !liste.Eof(); liste.Next()) {
    const int etiket = adet.IsNull() ? 1 : etiket_katkisi(adet.AsFloat());
    // Records whose count is 0 or below print no label, so they are never reported; an empty count
    // counts as 1.
    if (etiket <= 0) continue;
    if (const auto neden = olcu.neden(format.AsString(), numara.AsString()))
      b.ekle({numara.AsString(), format.AsString(), *neden}, etiket);
  }
  liste.First();
  return b;
}

BarkodsuzKayitlar barkodsuz_gecerli_kayit(TData& data, int etiket) {
  BarkodsuzKayitlar b;
  Dataset& kayit = data.bar_bilgi;
  const QString numara = kayit.FieldByName(QStringLiteral("Numarasi")).AsString();
  const QString format = kayit.FieldByName(QStringLiteral("Formati")).AsString();
  const BarkodOlcusu olcu(data, TekKayit(alan_okuyucu(kayit)));
  if (const auto neden = olcu.neden(format, numara)) b.ekle({numara, format, *neden}, etiket);
  return b;
}

bool barkodsuz_baskiya_devam(const BarkodsuzKayitlar& b, int etiketler, int sayfalar) {
  // When there is no such record, the run goes on without asking. Otherwise the question's default
  // button is No.
  if (b.kayitlar == 0) return true;
  QString t = QStringLiteral("Bu baskıda %1 etiket %2 sayfaya yazdırılacak.\r\r")
                  .arg(etiketler)
                  .arg(sayfalar);
  t += QStringLiteral(
           "Barkod numarası, barkod formatına uymayan ya da barkodu etikete sığmayan %1 kayıt "
           "var. Bu kayıtların %2 etiketi barkodsuz yazdırılacak:\r\r")
           .arg(b.kayitlar)
           .arg(b.etiketler);
  // With the reason: a design's symbol option can refuse a number that fits its format.
  for (const auto& k : b.ilkler)
    t += k.numara + QStringLiteral("  (") + k.format + QStringLiteral(")") +
         (k.neden.isEmpty() ? QString() : QStringLiteral(": ") + barkod_nedeni_turkce(k.neden)) +
         QStringLiteral("\r");
  if (b.kayitlar > int(b.ilkler.size()))
    t += QStringLiteral("... ve %1 kayıt daha\r").arg(b.kayitlar - int(b.ilkler.size()));
  t += QStringLiteral("\rYine de yazdırılsın mı?");
  return prompter().question(QStringLiteral("UYARI"), t, PromptIcon::Warning,
                             PromptButton::Yes | PromptButton::No,
                             PromptButton::No) == PromptButton::Yes;
}

QString liste_basligi(TData& data) {
  Dataset& liste = data.bar_bilgi;
  Field& numara = liste.FieldByName(QStringLiteral("Numarasi"));
  Field& adet = liste.FieldByName(QStringLiteral("BASKI_ADEDI"));
  QString ilk, son;
  bool var = false;
  for (liste.First(); !liste.Eof(); liste.Next()) {
    // Only records that print a label count, so the title names the first and last numbers
    // actually printed. When there are none, both are empty strings.
    if ((adet.IsNull() ? 1 : etiket_katkisi(adet.AsFloat())) <= 0) continue;
    son = numara.AsString();
    if (!var) ilk = son;
    var = true;
  }
  liste.First();
  return is_basligi(data.bar_dzyn.FieldByName(QStringLiteral("DIZAYN_ADI")).AsString(), ilk, son);
}

SeriSonuc liste_calismasini_yazdir(TData& data, bool cerceve, BaskiDurumu& d, SayfaHedefi& hedef,
                                   const std::function<bool()>& iptal,
                                   const std::function<void(int, int)>& ilerleme) {
  // Rewinding and zeroing the copy counter make the template and seri_calistir start at the first
  // record's first copy.
  data.bar_bilgi.First();
  d.kopya_sayaci = 0;
  TabloKaynagi kaynak(data.bar_bilgi, /*bosBir=*/true);
  const EtiketSablonu sablon(gecerli_girdi(data, cerceve), kaynak);
  return seri_calistir(sablon, kaynak, d, hedef, iptal, ilerleme);
}
