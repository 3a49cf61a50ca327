#pragma once
// The logic of print runs, free of windows: which positions of which sheet are filled, how a list
// run walks its records by their print counts, and the timed serial printing.

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include "store/bayraklar.h"

// ---- Serial sheets --------------------------------------------------------------------------

struct SayfaSiniri {
  int basetiket;
  int bitetiket;
  int etiket_sayisi;
};

// Sheets of a serial run: ceil((T + s - 1) / P); 0 when P is not positive.
int seri_sayfa_sayisi(int s, int T, int P);
// Bounds of sheet j (1-based) of a serial run from first start s over T labels, P per sheet.
SayfaSiniri seri_sayfa_siniri(int s, int T, int P, int j);
// Writes the bounds of sheet j into d (basetiket, bitetiket, etiket_sayisi).
void seri_sayfa_ayarla(BaskiDurumu& d, int j);

// ---- The records of a list run --------------------------------------------------------------

// The listed records as a forward cursor. `eof` is true once the cursor has moved past the last
// record (or the list is empty); then there is no current record.
class KayitKaynagi {
 public:
  virtual ~KayitKaynagi() = default;
  virtual bool eof() const = 0;
  virtual void next() = 0;
  virtual QVariant alan(const QString& ad) const = 0;  // a field of the current record
  // A field of the record `n` places after the current one (0: the current one) without moving;
  // null past the end. Sources that cannot look ahead see nothing there.
  virtual QVariant ilerideki_alan(int n, const QString& ad) const {
    return n == 0 ? alan(ad) : QVariant();
  }
};

// "BASKI_ADEDI" of the current record: nullopt when empty.
std::optional<double> baski_adedi(const KayitKaynagi& k);

// What one record adds to the labels of a list run: its count, an empty count counting 1.
int etiket_katkisi(std::optional<double> adet);

// Before a label of a list run: skips records whose count is 0 (an empty count reads 0 here).
// Returns false when no record is left to print.
bool siradaki_kayda_gel(KayitKaynagi& k);

// After a label of a list run: counts the copy and moves on once the record has had all of its.
void etiket_basildi(KayitKaynagi& k, BaskiDurumu& d);

// ---- Start-position dialog rules ------------------------------------------------------------

// The two position boxes and their rules; the dialog only mirrors this state. The start is a
// position of the first sheet (1 .. aktifsayi). A card run fills the positions from the start to
// the end of one sheet. A list run prints all of its labels from the start on, continuing on the
// next sheets: its end is where the last label falls, counted on over the sheets, and follows the
// start.
class BaslangicSecimi {
 public:
  // Card run: 1 .. aktifsayi, start 1, end aktifsayi.
  static BaslangicSecimi kart_calismasi(int aktifsayi);
  // List run of topetiket labels: start 1, end topetiket.
  static BaslangicSecimi liste_calismasi(int aktifsayi, int topetiket);

  int sinir() const { return sinir_; }
  bool liste() const { return liste_; }
  std::optional<int> baslangic() const { return bas_; }
  std::optional<int> bitis() const { return bit_; }
  // "Toplam :" value, when both boxes hold numbers.
  std::optional<int> toplam() const;
  // Sheets the run fills, when both boxes hold numbers.
  std::optional<int> sayfalar() const;

  void baslangic_degisti(std::optional<int> v);
  // The end box while it is typed: an end above the limit is held there; the start stays.
  void bitis_yaziliyor(std::optional<int> v);
  // The end box when its typing is done: an end below the start takes the start with it.
  void bitis_degisti(std::optional<int> v);
  // A design was chosen: new positions per sheet.
  void dizayn_degisti(int aktifsayi);

  enum class Karar { EksikGiris, TekSayfa, SeriBaski };
  // "TAMAM": writes basetiket, bitetiket and etiket_sayisi into d when both boxes hold numbers.
  Karar tamam(BaskiDurumu& d) const;

 private:
  BaslangicSecimi(int aktifsayi, int topetiket, bool liste);
  int sinirla(int v) const;
  int aktifsayi_;
  int topetiket_;
  bool liste_;
  int sinir_;
  std::optional<int> bas_;
  std::optional<int> bit_;
};

// ---- Timed serial printing ------------------------------------------------------------------

// A repeating timer. The program uses a QTimer; tests drive a fake one.
class Zamanlayici {
 public:
  virtual ~Zamanlayici() = default;
  virtual void baslat(int aralikMs, std::function<void()> tetik) = 0;
  virtual void aralik_degistir(int aralikMs) = 0;
  virtual void durdur() = 0;
};
std::unique_ptr<Zamanlayici> qt_zamanlayici();

// One sheet per tick; after the last sheet one more tick finishes the run.
class ZamanliBaski {
 public:
  enum class Sonuc { Bitti, Iptal };
  struct Olaylar {
    std::function<void(int sayfa)> sayfa_bas;  // build sheet j (bounds are set) and print it
    std::function<void(Sonuc)> kapat;          // the run ended: after 1026 or by cancel
  };
  ZamanliBaski(Zamanlayici& z, BaskiDurumu& d, Olaylar o);
  // Seconds between sheets, 1..20 (clamped); may change while running.
  void baslat(int saniye);
  void aralik_degistir(int saniye);
  // The cancel button: no further sheet is printed.
  void iptal();
  bool calisiyor() const { return calisiyor_; }

 private:
  void tik();
  Zamanlayici& z_;
  BaskiDurumu& d_;
  Olaylar o_;
  bool calisiyor_ = false;
};

// The error of a previewed sheet: a "list index out of bounds" error gets message 1022 in an
// information box; every other error is dropped.
void onizleme_hatasi(const QString& metin);
