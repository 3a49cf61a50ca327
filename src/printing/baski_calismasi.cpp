/*
 * Computes the logic of print runs without any window. It works out serial-sheet bounds from a
 * first start position, walks a list run's records by their BASKI_ADEDI counts, applies the start
 * and end rules of the start-position dialog, and runs a timer that prints one sheet per tick.
 * ZamanliBaski writes each sheet's bounds into the shared BaskiDurumu through seri_sayfa_ayarla
 * before its caller prints the sheet, and it reads toplamsayfa and iptal_istegi from the same
 * state. BaslangicSecimi::tamam fills that state before the choice between one sheet and a serial
 * run is made.
 */
#include "baski_calismasi.h"

#include <QTimer>
#include <algorithm>

#include "birim.h"
#include "i18n/mesajlar.h"
#include "store/prompter.h"

// Positions are counted from the first position of the first sheet, so the s - 1 skipped positions
// count as well. For example, s = 3, T = 10 and P = 4 give n = 12 and 3 sheets, while T = 0 with s
// = 1 gives n = 0 and no sheet.
int seri_sayfa_sayisi(int s, int T, int P) {
  if (P <= 0) return 0;
  const int n = T + s - 1;
  return n <= 0 ? 0 : (n + P - 1) / P;
}

// Only the first sheet starts at s, and only the last may end early; each sheet in between runs
// from 1 to P. With s = 3, T = 7 and P = 4 the sheets are 3..4, 1..4 and 1..1 (9 % 4), which is 2
// + 4 + 1 = 7 labels. A remainder of 0 means the last sheet is full.
SayfaSiniri seri_sayfa_siniri(int s, int T, int P, int j) {
  const int N = seri_sayfa_sayisi(s, T, P);
  const int bas = j == 1 ? s : 1;
  int bit = P;
  if (j == N) {
    bit = (T + s - 1) % P;
    if (bit == 0) bit = P;
  }
  return {bas, bit, bit - bas + 1};
}

void seri_sayfa_ayarla(BaskiDurumu& d, int j) {
  const SayfaSiniri s = seri_sayfa_siniri(d.ilk_baslangic, d.topetiket, d.aktifsayi, j);
  d.basetiket = s.basetiket;
  d.bitetiket = s.bitetiket;
  d.etiket_sayisi = s.etiket_sayisi;
}

std::optional<double> baski_adedi(const KayitKaynagi& k) {
  const QVariant v = k.alan(QStringLiteral("BASKI_ADEDI"));
  if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()))
    return std::nullopt;
  return v.toDouble();
}

int etiket_katkisi(std::optional<double> adet) {
  return adet ? birim::R(*adet) : 1;
}

bool siradaki_kayda_gel(KayitKaynagi& k) {
  while (!k.eof() && baski_adedi(k).value_or(0) == 0) k.next();
  return !k.eof();
}

void etiket_basildi(KayitKaynagi& k, BaskiDurumu& d) {
  const std::optional<double> n = baski_adedi(k);
  // An empty count, or a count of 1, means one copy. For a count of 3 the counter goes 1, 2, 3,
  // and the cursor moves on after the third copy with the counter reset for the next record.
  if (!n || *n == 1) {
    k.next();
    d.kopya_sayaci = 0;
    return;
  }
  if (*n > 1) {
    ++d.kopya_sayaci;
    if (*n <= d.kopya_sayaci) {
      k.next();
      d.kopya_sayaci = 0;
    }
  }
}

// ---- Start-position dialog rules ------------------------------------------------------------

BaslangicSecimi::BaslangicSecimi(int aktifsayi, int topetiket, bool liste)
    : aktifsayi_(aktifsayi), topetiket_(topetiket), liste_(liste), sinir_(std::max(1, aktifsayi)) {}

BaslangicSecimi BaslangicSecimi::kart_calismasi(int aktifsayi) {
  BaslangicSecimi b(aktifsayi, 0, false);
  b.bas_ = 1;
  b.bit_ = b.sinir_;
  return b;
}

// This end may exceed the limit: a list's end is counted on over the sheets, so 10 labels at 4 per
// sheet end at 10.
BaslangicSecimi BaslangicSecimi::liste_calismasi(int aktifsayi, int topetiket) {
  BaslangicSecimi b(aktifsayi, topetiket, true);
  b.bas_ = 1;
  b.bit_ = std::max(1, topetiket);
  return b;
}

int BaslangicSecimi::sinirla(int v) const {
  return std::clamp(v, 1, sinir_);
}

std::optional<int> BaslangicSecimi::toplam() const {
  if (!bas_ || !bit_) return std::nullopt;
  return *bit_ - *bas_ + 1;
}

std::optional<int> BaslangicSecimi::sayfalar() const {
  if (!bas_ || !bit_) return std::nullopt;
  return (*bit_ + sinir_ - 1) / sinir_;
}

void BaslangicSecimi::baslangic_degisti(std::optional<int> v) {
  if (!v) {
    bas_.reset();
    return;
  }
  // In a list the end is recounted from the start, so a start of 3 with 10 labels ends at 12. An
  // empty start leaves the end as it was.
  bas_ = sinirla(*v);
  // Every label of a list prints, however late it starts; the last falls on a later sheet.
  if (liste_) bit_ = *bas_ + std::max(1, topetiket_) - 1;
  if (bit_ && *bit_ < *bas_) bit_ = bas_;
}

void BaslangicSecimi::bitis_yaziliyor(std::optional<int> v) {
  if (liste_) return;  // the end of a list run follows its start
  if (!v) {
    bit_.reset();
    return;
  }
  bit_ = std::clamp(*v, 1, sinir_);
}

void BaslangicSecimi::bitis_degisti(std::optional<int> v) {
  bitis_yaziliyor(v);
  if (liste_ || !bit_) return;
  if (bas_ && *bit_ < *bas_) bas_ = bit_;
}

void BaslangicSecimi::dizayn_degisti(int aktifsayi) {
  aktifsayi_ = aktifsayi;
  sinir_ = std::max(1, aktifsayi);
  if (liste_) {
    baslangic_degisti(bas_);
    return;
  }
  bit_ = sinir_;
  if (bas_) bas_ = sinirla(*bas_);
}

BaslangicSecimi::Karar BaslangicSecimi::tamam(BaskiDurumu& d) const {
  if (!bas_ || !bit_) return Karar::EksikGiris;
  d.basetiket = *bas_;
  d.bitetiket = *bit_;
  d.etiket_sayisi = *bit_ - *bas_ + 1;
  d.aktifsayi = aktifsayi_;
  // A list that spills past the first sheet, such as start 3 and end 12 on 4 positions, becomes a
  // serial run. A design with 0 positions makes every choice serial.
  if (aktifsayi_ < d.etiket_sayisi || aktifsayi_ < d.bitetiket) return Karar::SeriBaski;
  return Karar::TekSayfa;
}

// ---- Timed serial printing ------------------------------------------------------------------

namespace {

class QtZamanlayici final : public Zamanlayici {
 public:
  void baslat(int aralikMs, std::function<void()> tetik) override {
    // Dropping the earlier connection keeps a restarted timer from also calling the previous run's
    // callback.
    QObject::disconnect(baglanti_);
    baglanti_ = QObject::connect(&timer_, &QTimer::timeout, std::move(tetik));
    timer_.start(aralikMs);
  }
  void aralik_degistir(int aralikMs) override { timer_.setInterval(aralikMs); }
  void durdur() override { timer_.stop(); }

 private:
  QTimer timer_;
  QMetaObject::Connection baglanti_;
};

int saniye_sinirla(int s) {
  return std::clamp(s, 1, 20);
}

}  // namespace

std::unique_ptr<Zamanlayici> qt_zamanlayici() {
  return std::make_unique<QtZamanlayici>();
}

ZamanliBaski::ZamanliBaski(Zamanlayici& z, BaskiDurumu& d, Olaylar o)
    : z_(z), d_(d), o_(std::move(o)) {}

void ZamanliBaski::baslat(int saniye) {
  d_.sayfa_sayaci = 0;
  calisiyor_ = true;
  // The first sheet prints on the first tick, one interval after the start rather than at once.
  z_.baslat(saniye_sinirla(saniye) * 1000, [this] { tik(); });
}

void ZamanliBaski::aralik_degistir(int saniye) {
  z_.aralik_degistir(saniye_sinirla(saniye) * 1000);
}

void ZamanliBaski::iptal() {
  d_.iptal_istegi = true;
  if (!calisiyor_) return;
  calisiyor_ = false;
  z_.durdur();
  if (o_.kapat) o_.kapat(Sonuc::Iptal);
}

void ZamanliBaski::tik() {
  if (!calisiyor_) return;
  ++d_.sayfa_sayaci;
  // With toplamsayfa = 3, ticks 1 to 3 print sheets and tick 4 shows message 1026 and ends the
  // run.
  if (d_.sayfa_sayaci > d_.toplamsayfa) {
    calisiyor_ = false;
    z_.durdur();
    prompter().message(QStringLiteral("Bilgi"), mesaj(1026), PromptIcon::Information);
    if (o_.kapat) o_.kapat(Sonuc::Bitti);
    return;
  }
  seri_sayfa_ayarla(d_, d_.sayfa_sayaci);
  // The bounds are already set at this point, but a cancel raised through the shared BaskiDurumu
  // stops the run before sheet j prints. Clearing calisiyor_ first means kapat runs at most once.
  if (d_.iptal_istegi) {
    calisiyor_ = false;
    z_.durdur();
    if (o_.kapat) o_.kapat(Sonuc::Iptal);
    return;
  }
  if (o_.sayfa_bas) o_.sayfa_bas(d_.sayfa_sayaci);
}

void onizleme_hatasi(const QString& metin) {
  if (metin.contains(QLatin1String("list index out of bounds"), Qt::CaseInsensitive))
    prompter().message(QStringLiteral("Bilgilendirme"), mesaj(1022), PromptIcon::Information);
}
