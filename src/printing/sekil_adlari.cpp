/*
 * Tables map the shape and pen names that designs store to the report's numbers, the painter's
 * shape kinds and Qt pen styles, and give the designer's display lists. Every lookup compares
 * exactly and falls back to a rectangle, value 0 or a solid line.
 */
#include "sekil_adlari.h"

#include <array>
#include <utility>

namespace {

// The report's shape kinds in the order of their values; SekilTuru follows the same order.
constexpr std::array<std::pair<const char*, SekilTuru>, 6> sekiller{{
    {"qrsRectangle", SekilTuru::Dikdortgen},
    {"qrsCircle", SekilTuru::Daire},
    {"qrsVertLine", SekilTuru::DikeyCizgi},
    {"qrsHorLine", SekilTuru::YatayCizgi},
    {"qrsTopAndBottom", SekilTuru::UstAlt},
    {"qrsRightAndLeft", SekilTuru::SagSol},
}};

// The standard pen styles by value; 5 (no line) is never stored, and the inside-frame style draws
// solid here.
struct Kalem {
  const char* ad;
  // psInsideFrame is stored as 6, not 5.
  int deger;
  Qt::PenStyle stil;
};
constexpr std::array<Kalem, 6> kalemler{{
    {"psSolid", 0, Qt::SolidLine},
    {"psDash", 1, Qt::DashLine},
    {"psDot", 2, Qt::DotLine},
    {"psDashDot", 3, Qt::DashDotLine},
    {"psDashDotDot", 4, Qt::DashDotDotLine},
    {"psInsideFrame", 6, Qt::SolidLine},
}};

// What the designer's lists show for the stored values, in list order.
struct Secenek {
  const char* gosterilen;
  const char* deger;
};
// Both lists are ordered by stored value. Entry i of the shown list belongs to entry i of the
// value list, so the two must be edited together.
constexpr std::array<Secenek, 6> sekilListesi{{
    {"Daire", "qrsCircle"},
    {"Yatay Çizgi", "qrsHorLine"},
    {"Dikdörtgen", "qrsRectangle"},
    {"İki Yana Çizgi", "qrsRightAndLeft"},
    {"Yukarı Aşağı Çizgi", "qrsTopAndBottom"},
    {"Dikey Çizgi", "qrsVertLine"},
}};
constexpr std::array<Secenek, 6> kalemListesi{{
    {"Kısa Çizgi", "psDash"},
    {"Çizgi Nokta", "psDashDot"},
    {"Çizgi Nokta Nokta", "psDashDotDot"},
    {"Nokta", "psDot"},
    {"İç Çerçeve", "psInsideFrame"},
    {"Uzun Çizgi", "psSolid"},
}};

// Read as UTF-8 so the Turkish letters of the shown names decode correctly.
template <size_t N>
QStringList sutun(const std::array<Secenek, N>& liste, bool gosterilen) {
  QStringList l;
  for (const Secenek& s : liste) l << QString::fromUtf8(gosterilen ? s.gosterilen : s.deger);
  return l;
}

}  // namespace

QStringList sekil_listesi_adlari() {
  return sutun(sekilListesi, true);
}
QStringList sekil_listesi_degerleri() {
  return sutun(sekilListesi, false);
}
QStringList kalem_listesi_adlari() {
  return sutun(kalemListesi, true);
}
QStringList kalem_listesi_degerleri() {
  return sutun(kalemListesi, false);
}

// Returns the enumerator's value, so it equals the report's number only while SekilTuru keeps the
// table's order; an unknown name gives Dikdortgen's value.
int QRShapeType_donustur(const QString& ad) {
  return static_cast<int>(sekil_turu(ad));
}

SekilTuru sekil_turu(const QString& ad) {
  for (const auto& [isim, tur] : sekiller)
    if (ad == QLatin1String(isim)) return tur;
  return SekilTuru::Dikdortgen;
}

// An unknown name gives 0, the same as psSolid; "pssolid" is unknown because case matters.
int QRPenStyle_donustur(const QString& ad) {
  for (const Kalem& k : kalemler)
    if (ad == QLatin1String(k.ad)) return k.deger;
  return 0;
}

Qt::PenStyle kalem_stili(const QString& ad) {
  for (const Kalem& k : kalemler)
    if (ad == QLatin1String(k.ad)) return k.stil;
  return Qt::SolidLine;
}
