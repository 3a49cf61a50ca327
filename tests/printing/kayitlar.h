#pragma once
// In-memory records and designs for sheet tests.

#include <QImage>
#include <QVariantMap>
#include <vector>

#include "printing/baski_calismasi.h"
#include "printing/etiket_sayfasi.h"

class BellekKayitlari final : public KayitKaynagi {
 public:
  explicit BellekKayitlari(std::vector<QVariantMap> k) : kayitlar(std::move(k)) {}
  bool eof() const override { return sira >= kayitlar.size(); }
  void next() override {
    if (sira < kayitlar.size()) ++sira;
  }
  QVariant alan(const QString& ad) const override {
    return eof() ? QVariant() : kayitlar[sira].value(ad);
  }
  QVariant ilerideki_alan(int n, const QString& ad) const override {
    return sira + n < kayitlar.size() ? kayitlar[sira + n].value(ad) : QVariant();
  }
  std::vector<QVariantMap> kayitlar;
  size_t sira = 0;
};

inline AlanOku haritadan(const QVariantMap& m) {
  return [m](const QString& ad) { return m.value(ad); };
}

// The 3 x 8 A4 sheet of the default design with all objects switched off.
inline QVariantMap a4_3x8() {
  return {{"Kagit_Boyutu", "A4"},
          {"KAGIT_YONU", "DİKEY"},
          {"Syf_Etiket_Sayisi_Yatayda", 3},
          {"Syf_Etiket_Sayisi_Dikeyde", 8},
          {"Etiketlerin_Arasi_Yatayda", 5},
          {"Etiketlerin_Arasi_Dikeyde", 5},
          {"Sayfa_Kenar_Bosluk_Sol", 5},
          {"Sayfa_Kenar_Bosluk_Ust", 5},
          {"ETIKET_ENI", 60},
          {"ETIKET_BOYU", 30},
          {"BARKOD_ACI", 0},
          {"BAR_BOYU", 45},
          {"BARKOD_SOL_MESAFE", 2},
          {"BARKOD_UST_MESAFE", 4},
          {"BAR_F_NAME", "Arial"},
          {"BAR_F_SIZE", 8}};
}

// Label i (1-based, row by row) of an a4_3x8 sheet, cut from a page rasterised at `dpi`: 60 x 30 mm
// labels, 5 mm margins and gaps, 3 across.
inline QImage a4_3x8_etiketi(const QImage& sayfa, int i, int dpi) {
  const int r = (i - 1) / 3, c = (i - 1) % 3;
  const auto px = [dpi](double mm) { return int(mm * dpi / 25.4); };
  return sayfa.copy(px(5 + 65 * c), px(5 + 35 * r), px(60), px(30));
}

inline QVariantMap kayit(const QString& numara, QVariant adet = QVariant(),
                         const QString& format = "Code 128") {
  return {{"Numarasi", numara}, {"Formati", format}, {"BASKI_ADEDI", adet}};
}
