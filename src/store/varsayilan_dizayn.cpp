/*
 * Builds the field/value lists a new label design starts with. The first list covers the sheet
 * layout, ten text objects and the barcode font. The second covers the fixed detail slots: texts,
 * shapes and graphics placed according to the label width. varsayilan_dizayn_olustur inserts a
 * bar_dzyn record with the global yazici_tipi switched to the given type for the insert only,
 * optionally names it, and posts it. The lists are in push order, grouped by property rather than
 * by slot.
 */
#include "varsayilan_dizayn.h"

#include "bayraklar.h"
#include "datam.h"
#include "dataset.h"

namespace {

const QString sistem_yazi_rengi = QStringLiteral("-16777208");
const QString arial = QStringLiteral("Arial");

// Fills the Latin-1 pattern with n; for example, ("SOL_%1", 3) gives "SOL_3".
QString n_li(const char* kalip, int n) {
  return QString::fromLatin1(kalip).arg(n);
}

}  // namespace

std::vector<AlanDegeri> varsayilan_dizayn_alanlari(const QString& yazici_tipi) {
  // Only an exact match with barkod_yazicisi gives the one-label-per-page values; any other type
  // gets the 3 x 8 sheet.
  const bool tekli = yazici_tipi == barkod_yazicisi;
  std::vector<AlanDegeri> a;
  auto ekle = [&](const QString& alan, const QVariant& deger) { a.push_back({alan, deger}); };

  // Sheet: one label per page on a barcode printer, else 3 x 8 labels of 60 x 30 mm on A4.
  ekle(QStringLiteral("Syf_Etiket_Sayisi_Yatayda"), tekli ? 1 : 3);
  ekle(QStringLiteral("Syf_Etiket_Sayisi_Dikeyde"), tekli ? 1 : 8);
  ekle(QStringLiteral("Etiketlerin_Arasi_Yatayda"), tekli ? 0 : 5);
  ekle(QStringLiteral("Etiketlerin_Arasi_Dikeyde"), tekli ? 0 : 5);
  ekle(QStringLiteral("Sayfa_Kenar_Bosluk_Sol"), tekli ? 0 : 5);
  ekle(QStringLiteral("Sayfa_Kenar_Bosluk_Ust"), tekli ? 0 : 5);
  ekle(QStringLiteral("Kagit_Boyutu"), tekli ? QStringLiteral("Default") : QStringLiteral("A4"));
  ekle(QStringLiteral("KAGIT_YONU"), QStringLiteral("DİKEY"));
  ekle(QStringLiteral("Kagit_Cikis_Birimi"), QStringLiteral("Auto"));
  // The label size, barcode angle and bar height are the same for both kinds of printer.
  ekle(QStringLiteral("ETIKET_ENI"), 60);
  ekle(QStringLiteral("ETIKET_BOYU"), 30);
  ekle(QStringLiteral("BARKOD_ACI"), 0);
  ekle(QStringLiteral("BAR_BOYU"), 45);

  // Text objects: definition, shown, left, top, size, colour.
  struct Yazi {
    const char16_t* tanim;
    bool goster;
    int sol, ust, boyut;
    const char* renk;
  };
  // Row n-1 serves text slot n in both loops below, so each slot's title, visibility, position,
  // size and colour stay together.
  static constexpr Yazi yazilar[10] = {
      {u"Firma Adı", true, 2, 1, 7, "-16777208"},   {u"Ürün Adı", true, 2, 16, 7, "-16777208"},
      {u"Fiyatı", true, 23, 21, 9, "00000093"},     {u"Taksitli", true, 2, 21, 7, "00000093"},
      {u"Ürün Kodu", true, 32, 11, 7, "-16777208"}, {u"Grubu", false, 2, 25, 6, "-16777208"},
      {u"Türü", false, 17, 25, 6, "-16777208"},     {u"Boyutu", false, 34, 16, 6, "-16777208"},
      {u"Açıklama", false, 32, 25, 6, "-16777208"}, {nullptr, true, 20, 1, 6, "-16777208"},
  };

  for (int n = 1; n <= 10; ++n) {
    const Yazi& y = yazilar[n - 1];
    ekle(n_li("Yazi_Ekle_%1", n), y.goster);
    // The tenth row has no title of its own, so it takes ornek_web_adresi.
    ekle(n_li("Yazi_%1_Tanim", n), y.tanim ? QString::fromUtf16(y.tanim) : ornek_web_adresi);
  }
  // Text slots 21 and 22 start hidden; their positions and font come from
  // varsayilan_detay_alanlari.
  ekle(QStringLiteral("Yazi_Ekle_21"), false);
  ekle(QStringLiteral("Yazi_Ekle_22"), false);
  ekle(QStringLiteral("Tanim_3_Ekle"), true);
  ekle(QStringLiteral("Tanim_4_Ekle"), true);

  ekle(QStringLiteral("BARKOD_UST_MESAFE"), 4);
  ekle(QStringLiteral("BARKOD_SOL_MESAFE"), 2);
  for (const char* m :
       {"BARKOD_SOL_MARGIN", "BARKOD_UST_MARGIN", "BARKOD_ALT_MARGIN", "BARKOD_SAG_MARGIN"})
    ekle(QString::fromLatin1(m), 5);
  ekle(QStringLiteral("BAR_F_COLOR"), sistem_yazi_rengi);
  ekle(QStringLiteral("BAR_F_NAME"), arial);
  ekle(QStringLiteral("BAR_F_SIZE"), 8);
  for (const char* s : {"BAR_F_BOLD", "BAR_F_ITALIC", "BAR_F_UNDERLINE", "BAR_F_STRIKEOUT"})
    ekle(QString::fromLatin1(s), false);

  // Every one of the ten slots gets the same alignment 0 and the same SIGMAYINCA value 1.
  for (int n = 1; n <= 10; ++n) {
    ekle(n_li("HIZALAMA_%1", n), 0);
    ekle(n_li("SIGMAYINCA_%1", n), 1);
  }

  for (int n = 1; n <= 10; ++n) {
    const Yazi& y = yazilar[n - 1];
    ekle(n_li("SOL_%1", n), y.sol);
    ekle(n_li("UST_%1", n), y.ust);
    ekle(n_li("F_SIZE_%1", n), y.boyut);
    ekle(n_li("F_COLOR_%1", n), QString::fromLatin1(y.renk));
    ekle(n_li("F_NAME_%1", n), arial);
    // All ten text objects are Arial and bold; only position, size and colour differ per slot.
    ekle(n_li("F_BOLD_%1", n), true);
  }
  return a;
}

std::vector<AlanDegeri> varsayilan_detay_alanlari(double etiket_eni) {
  std::vector<AlanDegeri> a;
  auto ekle = [&](const QString& alan, const QVariant& deger) { a.push_back({alan, deger}); };

  ekle(QStringLiteral("SOL_21"), 20);
  ekle(QStringLiteral("UST_21"), 21);
  ekle(QStringLiteral("F_NAME_21"), arial);
  ekle(QStringLiteral("F_SIZE_21"), 6);
  ekle(QStringLiteral("F_BOLD_21"), true);
  // Slots 34, 35 and 39 are left out of this loop; they are the shapes set up below.
  for (int s : {31, 32, 33, 36, 37, 38, 40}) {
    ekle(n_li("STRECH_%1", s), true);
    ekle(n_li("TRANSPARENT_%1", s), false);
    ekle(n_li("CERCEVE_%1", s), false);
  }

  // Shapes: kind, colour, pen style, line width.
  struct Sekil {
    int slot;
    const char* tur;
    const char* renk;
    const char* stil;
    int kalinlik;
  };
  // Slot 39 has no kind, so no SHAPE_39 is written, though its colour, style and width still are.
  static constexpr Sekil sekiller[] = {{34, "qrsRectangle", "clOlive", "psSolid", 1},
                                       {35, "qrsCircle", "clRed", "psSolid", 2},
                                       {39, nullptr, "clBlue", "psDot", 1}};
  for (const Sekil& s : sekiller) {
    if (s.tur) ekle(n_li("SHAPE_%1", s.slot), QString::fromLatin1(s.tur));
  }
  // Separate passes keep the list grouped by property: all SHAPE entries, then RENK, then STYLE,
  // then KALINLIK.
  for (const Sekil& s : sekiller) ekle(n_li("RENK_%1", s.slot), QString::fromLatin1(s.renk));
  for (const Sekil& s : sekiller) ekle(n_li("STYLE_%1", s.slot), QString::fromLatin1(s.stil));
  for (const Sekil& s : sekiller) ekle(n_li("KALINLIK_%1", s.slot), s.kalinlik);

  // Graphic objects: position on a label wider than 50 mm, on a narrower one, and size in pixels.
  struct Grafik {
    int slot;
    int sol, ust, dar_sol, dar_ust, genislik, yukseklik;
  };
  static constexpr Grafik grafikler[] = {
      {31, 43, 10, 0, 0, 50, 50},  {32, 38, 10, 3, 3, 50, 50}, {33, 27, 10, 4, 4, 50, 50},
      {34, 1, 24, 5, 5, 100, 18},  {35, 31, 14, 6, 6, 30, 25}, {36, 43, 1, 7, 7, 20, 20},
      {37, 48, 1, 8, 8, 20, 20},   {38, 2, 16, 9, 9, 50, 50},  {39, 29, 24, 10, 10, 100, 18},
      {40, 53, 1, 11, 11, 20, 20},
  };
  // The comparison is strict, so a 50 mm label takes the narrow positions. For example, slot 32
  // gets 38/10 on a 60 mm label and 3/3 on a 50 mm one.
  const bool genis = etiket_eni > 50;
  for (const Grafik& g : grafikler) {
    ekle(n_li("SOL_%1", g.slot), genis ? g.sol : g.dar_sol);
    ekle(n_li("UST_%1", g.slot), genis ? g.ust : g.dar_ust);
    ekle(n_li("GENISLIK_%1", g.slot), g.genislik);
    ekle(n_li("YUKSEKLIK_%1", g.slot), g.yukseklik);
  }
  return a;
}

void varsayilan_dizayn_olustur(TData& data, const QString& tip, const QString& ad) {
  const QString onceki = yazici_tipi;
  yazici_tipi = tip;
  try {
    // Insert runs while yazici_tipi holds `tip`. If it throws, the old value is restored before
    // the exception goes on.
    data.bar_dzyn.Insert();
  } catch (...) {
    yazici_tipi = onceki;
    throw;
  }
  yazici_tipi = onceki;
  // An empty `ad` leaves DIZAYN_ADI as the insert left it.
  if (!ad.isEmpty()) data.bar_dzyn.FieldByName(QStringLiteral("DIZAYN_ADI")).setAsString(ad);
  // The post runs after yazici_tipi is back to its earlier value.
  data.bar_dzyn.Post();
}
