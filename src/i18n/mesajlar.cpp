#include "mesajlar.h"

#include <array>

#include "dil.h"

QString LANG_kodu = QStringLiteral("TUR");

namespace {

constexpr int ilk_aralik_sonu = 1400;
constexpr int ikinci_aralik_basi = 2001;

// Index of a slot, or -1 for a number outside both ranges.
int sira(int no) {
  if (no >= 1001 && no <= ilk_aralik_sonu) return no - 1001;
  if (no >= ikinci_aralik_basi && no <= 2490) return 400 + no - ikinci_aralik_basi;
  return -1;
}

std::array<QString, mesaj_sayisi>& slotlar() {
  static std::array<QString, mesaj_sayisi> s;
  static bool yuklendi = false;
  if (!yuklendi) {
    yuklendi = true;  // set first: loading calls mesaj_ata, which comes back here
    dil_metnini_yukle(yerlesik_dil_dosyasi());
  }
  return s;
}

}  // namespace

int mesaj_numarasi(int i) {
  return i < 400 ? 1001 + i : ikinci_aralik_basi + i - 400;
}

void mesaj_getir(int no, const QString&, QString& metin) {
  // Lookups answer only for these numbers; 2011-2399 keep the caller's text.
  const bool okunur = (no >= 1001 && no <= ilk_aralik_sonu) || (no >= 2001 && no <= 2010) ||
                      (no >= 2400 && no <= 2490);
  if (okunur) metin = slotlar()[size_t(sira(no))];
}

void mesaj_ata(int no, const QString& metin) {
  const int i = sira(no);
  if (i >= 0) slotlar()[size_t(i)] = metin;
}

bool mesaj_slotu_mu(int no) {
  return sira(no) >= 0;
}

QString mesaj_slotu(int no) {
  const int i = sira(no);
  return i >= 0 ? slotlar()[size_t(i)] : QString();
}

QString mesaj(int no) {
  QString metin;
  mesaj_getir(no, LANG_kodu, metin);
  return metin;
}

void mesajlari_sifirla() {
  dil_metnini_yukle(yerlesik_dil_dosyasi());
}
