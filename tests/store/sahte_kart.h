#pragma once
// A label card stand-in: keeps the preview barcode's text and symbology, the warning and the
// design lists, and logs every call the rules make, so tests can see what reached the card.

#include <QStringList>
#include <functional>

#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/form_arayuzleri.h"
#include "store_fixture.h"

class SahteKart final : public EtiketKarti {
 public:
  // Registers with the data module and sets kart_acik for its lifetime.
  explicit SahteKart(TData& d) : d_(d) {
    d_.etiket_karti = this;
    kart_acik = true;
  }
  ~SahteKart() override {
    kart_acik = false;
    d_.etiket_karti = nullptr;
  }
  SahteKart(const SahteKart&) = delete;
  SahteKart& operator=(const SahteKart&) = delete;

  QString metin, format;
  int uyari = 0;  // message number shown, 0 when cleared
  QStringList listeler, secilen, kayit;
  QString secici;
  QString yazici_cevabi;                 // what the printer-type question answers
  std::function<void()> etiket_cizimi;   // what the label preview redraw does besides logging
  bool sayfa_silinirken_bayrak = false;  // sayfa_onizleme_suruyor seen during the clearing
  bool numara_reddet = false;            // the control refuses every caption

  QString onizleme_metni() const override { return metin; }
  QString onizleme_formati() const override { return format; }
  void onizleme_metni_ver(const QString& m) override {
    if (numara_reddet) throw std::runtime_error("caption refused");
    metin = m;
  }
  void onizleme_formati_ver(const QString& f) override { format = f; }
  void onizleme_hizalamasi_ver(int h, int g) override {
    kayit << QStringLiteral("hizalama %1 %2").arg(h).arg(g);
  }
  void onizleme_kenarlari_ver(int s, int u, int sa, int a) override {
    kayit << QStringLiteral("kenar %1 %2 %3 %4").arg(s).arg(u).arg(sa).arg(a);
  }
  void onizleme_fontu_ver(const OnizlemeFontu& f) override {
    kayit << QStringLiteral("font %1 %2").arg(f.ad.value_or("-")).arg(f.boyut.value_or(0));
  }
  double mm_px() const override { return 96 / 25.4; }
  void uyari_goster(int n) override { uyari = n; }
  void uyariyi_temizle() override { uyari = 0; }
  void etiket_onizlemesini_ciz() override {
    kayit << QStringLiteral("etiket");
    if (etiket_cizimi) etiket_cizimi();
  }
  void sayfa_onizlemesini_ciz() override { kayit << QStringLiteral("sayfa"); }
  void sayfa_onizleme_bilesenlerini_sil() override {
    sayfa_silinirken_bayrak = sayfa_onizleme_suruyor;
    kayit << QStringLiteral("sayfa sil");
  }
  void gereksiz_buton_gorunumleri_olmasin() override { kayit << QStringLiteral("gorunum"); }
  void dizayn_listelerini_doldur(const QStringList& adlar) override { listeler = adlar; }
  void dizayn_secici_metni_ver(const QString& ad) override { secici = ad; }
  void dizayn_secicide_sec(const QString& ad) override { secilen << ad; }
  void dizayn_adina_git() override { kayit << QStringLiteral("dizayn adi"); }
  void yazici_tipini_sor() override {
    kayit << QStringLiteral("yazici");
    yazici_tipi = yazici_cevabi;
  }
  void kagit_boyutu_grubunu_ayarla(const QString& k) override {
    kayit << QStringLiteral("kagit ") + k;
  }

  QStringList dizayn_listesi() override { return listeler; }
  QString gecerli_dizayn() override { return secici; }
  std::optional<int> yatay_barkod_genisligi() override { return std::nullopt; }
  void baski_basladi() override { kayit << QStringLiteral("baski basladi"); }
  void baski_bitti() override { kayit << QStringLiteral("baski bitti"); }

  QStringList al() { return std::exchange(kayit, {}); }

 private:
  TData& d_;
};

// Resets the process-wide flags the rules read, before and after each test.
inline void bayraklari_sifirla() {
  kart_acik = excel_giris_modu = toplu_islem_suruyor = toplu_silme_suruyor = false;
  secilenleri_suz = onizleme_kilidi = sayfa_onizleme_suruyor = false;
  resim_diyalogu_acik = arama_formu_acik = arama_suzgeci_acik = acilis_suruyor = false;
  yazici_tipi.clear();
}

// The open company "Veriler" with the process-wide flags cleared around each test, for the
// record and design rules.
class RulesFixture : public StoreFixture {
 protected:
  void SetUp() override {
    bayraklari_sifirla();
    StoreFixture::SetUp();
    openCompany();
  }
  void TearDown() override {
    StoreFixture::TearDown();
    bayraklari_sifirla();
  }
};
