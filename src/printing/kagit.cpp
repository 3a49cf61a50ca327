#include "kagit.h"

#include <array>

namespace {

struct KagitSatiri {
  const char* ad;
  int dmpaper;  // the Windows printer interface's number of the paper (DMPAPER_*)
  double en;
  double boy;
};

// The named papers of the Windows printer interface (wingdi.h, DMPAPER_*), width x length in
// millimetres from their inch or millimetre sizes: Letter 8 1/2 x 11 in, Executive 7 1/4 x
// 10 1/2 in, the envelopes #9 3 7/8 x 8 7/8 in to #14 5 x 11 1/2 in, and the ANSI C, D and E
// sheets 17 x 22, 22 x 34 and 34 x 44 in. B4 and B5 are the Japanese (JIS) sizes the driver
// gives them.
constexpr std::array kagitlar{
    KagitSatiri{"Letter", 1, 215.9, 279.4},
    KagitSatiri{"LetterSmall", 2, 215.9, 279.4},
    KagitSatiri{"Tabloid", 3, 279.4, 431.8},
    KagitSatiri{"Ledger", 4, 431.8, 279.4},
    KagitSatiri{"Legal", 5, 215.9, 355.6},
    KagitSatiri{"Statement", 6, 139.7, 215.9},
    KagitSatiri{"Executive", 7, 184.15, 266.7},
    KagitSatiri{"A3", 8, 297, 420},
    KagitSatiri{"A4", 9, 210, 297},
    KagitSatiri{"A4Small", 10, 210, 297},
    KagitSatiri{"A5", 11, 148, 210},
    KagitSatiri{"B4", 12, 257, 364},
    KagitSatiri{"B5", 13, 182, 257},
    KagitSatiri{"Folio", 14, 215.9, 330.2},
    KagitSatiri{"Quarto", 15, 215, 275},
    KagitSatiri{"qr10x14", 16, 254, 355.6},
    KagitSatiri{"qr11x17", 17, 279.4, 431.8},
    KagitSatiri{"Note", 18, 215.9, 279.4},
    KagitSatiri{"Env9", 19, 98.425, 225.425},
    KagitSatiri{"Env10", 20, 104.775, 241.3},
    KagitSatiri{"Env11", 21, 114.3, 263.525},
    KagitSatiri{"Env12", 22, 120.65, 279.4},
    KagitSatiri{"Env14", 23, 127, 292.1},
    KagitSatiri{"CSheet", 24, 431.8, 558.8},
    KagitSatiri{"DSheet", 25, 558.8, 863.6},
    KagitSatiri{"ESheet", 26, 863.6, 1117.6},
};

constexpr std::array ozelAdlar{"Custom", "Ozel", "Yeni", "New"};

bool ayni(const QString& a, const char* b) {
  return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

KagitSecimi kagit_sec(const QString& ad, double ozelEn, double ozelBoy) {
  if (ayni(ad, "Default")) return {KagitTuru::Varsayilan, QStringLiteral("Default"), {}};
  for (const char* o : ozelAdlar)
    if (ayni(ad, o)) return {KagitTuru::Ozel, ad, QSizeF(ozelEn, ozelBoy)};
  for (const KagitSatiri& k : kagitlar)
    if (ayni(ad, k.ad)) return {KagitTuru::Standart, QLatin1String(k.ad), QSizeF(k.en, k.boy)};
  return {KagitTuru::Standart, QStringLiteral("A4"), QSizeF(210, 297)};
}

std::optional<int> kagit_dmpaper(const QString& ad) {
  for (const KagitSatiri& k : kagitlar)
    if (ayni(ad, k.ad)) return k.dmpaper;
  return std::nullopt;
}

const QStringList& kagit_listesi() {
  static const QStringList liste{
      "A3",          "A4",      "A4Small",   "A5",      "B4",     "B5",        "CSheet",
      "Custom",      "Default", "DSheet",    "Env10",   "Env11",  "Env12",     "Env14",
      "Env9",        "ESheet",  "Executive", "Folio",   "Ledger", "Legal",     "Letter",
      "LetterSmall", "Note",    "qr10x14",   "qr11x17", "Quarto", "Statement", "Tabloid"};
  return liste;
}

const QStringList& standart_kagit_adlari() {
  static const QStringList liste = [] {
    QStringList l = kagit_listesi();
    l.removeAll(QStringLiteral("Custom"));
    return l;
  }();
  return liste;
}

bool standart_kagit_mi(const QString& ad) {
  return standart_kagit_adlari().contains(ad);
}

const QStringList& kagit_kaynaklari() {
  static const QStringList liste{"Auto",          "Cassette",    "Envelope", "EnvManual", "First",
                                 "LargeCapacity", "LargeFormat", "Last",     "Lower",     "Manual",
                                 "Middle",        "SmallFormat", "Tractor",  "Upper"};
  return liste;
}

std::optional<QString> kagit_kaynagi_sec(const QString& ad) {
  if (ad.isEmpty()) return std::nullopt;
  for (const QString& k : kagit_kaynaklari())
    if (k.compare(ad, Qt::CaseInsensitive) == 0) return k;
  return QStringLiteral("Auto");
}
