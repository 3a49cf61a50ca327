/*
 * Maps stored paper names to a paper kind and size and keeps the lists of paper names and paper
 * sources. kagit_sec compares case-insensitively, checking "Default" first, then the custom names
 * and then the size table, and falls back to A4. standart_kagit_mi instead compares exactly
 * against the static list.
 */
#include "kagit.h"

#include <array>

namespace {

struct KagitSatiri {
  const char* ad;
  double en;
  double boy;
};

// Windows printer interface paper sizes (DMPAPER_*), in millimetres, width x length.
constexpr std::array kagitlar{
    KagitSatiri{"Letter", 215.9, 279.4},  KagitSatiri{"LetterSmall", 215.9, 279.4},
    KagitSatiri{"Tabloid", 279.4, 431.8}, KagitSatiri{"Ledger", 431.8, 279.4},
    KagitSatiri{"Legal", 215.9, 355.6},   KagitSatiri{"Statement", 139.7, 215.9},
    KagitSatiri{"Executive", 190.5, 254}, KagitSatiri{"A3", 297, 420},
    KagitSatiri{"A4", 210, 297},          KagitSatiri{"A4Small", 210, 297},
    KagitSatiri{"A5", 148, 210},          KagitSatiri{"B4", 250, 354},
    KagitSatiri{"B5", 182, 257},          KagitSatiri{"Folio", 215.9, 330.2},
    KagitSatiri{"Quarto", 215, 275},      KagitSatiri{"qr10x14", 254, 355.6},
    KagitSatiri{"qr11x17", 279.4, 431.8}, KagitSatiri{"Note", 215.9, 279},
    KagitSatiri{"Env9", 98.43, 225.4},    KagitSatiri{"Env10", 104.8, 241.3},
    KagitSatiri{"Env11", 114.3, 263.5},   KagitSatiri{"Env12", 101.6, 279.4},
    KagitSatiri{"Env14", 127, 292.1},     KagitSatiri{"CSheet", 100, 100},
    KagitSatiri{"DSheet", 100, 100},      KagitSatiri{"ESheet", 100, 100},
};

// Names that select the design's own size; the result keeps the name as stored.
constexpr std::array ozelAdlar{"Custom", "Ozel", "Yeni", "New"};

bool ayni(const QString& a, const char* b) {
  return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

// A custom name returns the caller's size unchecked, even 0 x 0. A table match returns the table's
// spelling, so "a4" gives "A4". An unknown name such as "A6" gives A4 at 210 x 297.
KagitSecimi kagit_sec(const QString& ad, double ozelEn, double ozelBoy) {
  if (ayni(ad, "Default")) return {KagitTuru::Varsayilan, QStringLiteral("Default"), {}};
  for (const char* o : ozelAdlar)
    if (ayni(ad, o)) return {KagitTuru::Ozel, ad, QSizeF(ozelEn, ozelBoy)};
  for (const KagitSatiri& k : kagitlar)
    if (ayni(ad, k.ad)) return {KagitTuru::Standart, QLatin1String(k.ad), QSizeF(k.en, k.boy)};
  return {KagitTuru::Standart, QStringLiteral("A4"), QSizeF(210, 297)};
}

const QStringList& kagit_listesi() {
  static const QStringList liste{
      "A3",          "A4",      "A4Small",   "A5",      "B4",     "B5",        "CSheet",
      "Custom",      "Default", "DSheet",    "Env10",   "Env11",  "Env12",     "Env14",
      "Env9",        "ESheet",  "Executive", "Folio",   "Ledger", "Legal",     "Letter",
      "LetterSmall", "Note",    "qr10x14",   "qr11x17", "Quarto", "Statement", "Tabloid"};
  return liste;
}

// Only "Custom" is removed, so "Default" is among the 27 and standart_kagit_mi("Default") is true.
const QStringList& standart_kagit_adlari() {
  static const QStringList liste = [] {
    QStringList l = kagit_listesi();
    l.removeAll(QStringLiteral("Custom"));
    return l;
  }();
  return liste;
}

// Exact comparison: "A4" is standard but "a4" is not, although kagit_sec accepts both.
bool standart_kagit_mi(const QString& ad) {
  return standart_kagit_adlari().contains(ad);
}

const QStringList& kagit_kaynaklari() {
  static const QStringList liste{"Auto",          "Cassette",    "Envelope", "EnvManual", "First",
                                 "LargeCapacity", "LargeFormat", "Last",     "Lower",     "Manual",
                                 "Middle",        "SmallFormat", "Tractor",  "Upper"};
  return liste;
}

// The match ignores case but returns the list's spelling: "manual" gives "Manual", and "Bin9"
// gives "Auto".
std::optional<QString> kagit_kaynagi_sec(const QString& ad) {
  if (ad.isEmpty()) return std::nullopt;
  for (const QString& k : kagit_kaynaklari())
    if (k.compare(ad, Qt::CaseInsensitive) == 0) return k;
  return QStringLiteral("Auto");
}
