#pragma once
// What the data rules ask of the windows that edit their records. A window implements the
// interface and registers itself with TData while it is open; the rules call it only then, so
// they never include a widget header.

#include <QString>
#include <QStringList>
#include <optional>

// The company record form (Tisyeri_F).
class IsyeriFormu {
 public:
  virtual ~IsyeriFormu() = default;
  // Selects the tab holding `field` ("&Genel Bilgiler" for "KODU" and "ADI") and focuses its
  // editor.
  virtual void alana_git(const QString& field) = 0;
  // The code editor: editable with a white background, or read-only with the colour 16763541.
  virtual void kodu_duzenlenebilir(bool editable) = 0;
  // Shows the logo of the current record (or clears it).
  virtual void logoyu_goster() = 0;
  // The form closes itself (the first company saved during start-up).
  virtual void formu_kapat() = 0;
};

// The password settings form (Ts_ayar_F).
class SifreAyarFormu {
 public:
  virtual ~SifreAyarFormu() = default;
  // Focuses the editor of `field` ("PWD", "PWDTEKRAR", "PWDSORU", "PWDCEVAP").
  virtual void alana_git(const QString& field) = 0;
};

// The preview barcode's caption font, as the design stores it. Unset parts stay as they are.
struct OnizlemeFontu {
  std::optional<qint64> renk;  // decimal colour value ("BAR_F_COLOR")
  std::optional<QString> ad;
  std::optional<double> boyut;
  bool kalin = false, egik = false, alti_cizili = false, ustu_cizili = false;
};

// The label card (Tbar_kart_F). Registered while the card is open (kart_acik); the record and
// design rules keep its previews, warning and lists current through it. Calls that draw may
// throw; the rules decide which errors are dropped.
class EtiketKarti {
 public:
  virtual ~EtiketKarti() = default;

  // The preview barcode FTQRBarcode_Onizleme: its caption and symbology name. The setters throw
  // when the barcode control refuses the value.
  virtual QString onizleme_metni() const = 0;
  virtual QString onizleme_formati() const = 0;
  virtual void onizleme_metni_ver(const QString& metin) = 0;
  virtual void onizleme_formati_ver(const QString& format) = 0;
  // Alignment 0 left, 1 centre, 2 right; `genislik` in pixels is used by centre and right.
  virtual void onizleme_hizalamasi_ver(int hizalama, int genislik) = 0;
  virtual void onizleme_kenarlari_ver(int sol, int ust, int sag, int alt) = 0;
  virtual void onizleme_fontu_ver(const OnizlemeFontu& font) = 0;
  // Screen pixels per millimetre of the preview.
  virtual double mm_px() const = 0;

  // The blinking warning Label_uyari with the text of message `mesaj_no`; and its clearing.
  virtual void uyari_goster(int mesaj_no) = 0;
  virtual void uyariyi_temizle() = 0;

  // Panel_barkod_onizlemeClick: redraws the label preview from the current records.
  virtual void etiket_onizlemesini_ciz() = 0;
  // buton_onizlemeClick: redraws the label preview and then the page preview.
  virtual void sayfa_onizlemesini_ciz() = 0;
  // Destroys every component shown in the page preview, repainting after each. Callers go
  // through sayfa_onizlemesini_temizle (datam.h), which holds sayfa_onizleme_suruyor meanwhile.
  virtual void sayfa_onizleme_bilesenlerini_sil() = 0;
  // gereksiz_buton_gorunumleri_olmasin: the visibility rule of the object rows.
  virtual void gereksiz_buton_gorunumleri_olmasin() = 0;

  // Empties the design selector and the single-print design list, then fills both with `adlar`.
  virtual void dizayn_listelerini_doldur(const QStringList& adlar) = 0;
  // The design selector's text.
  virtual void dizayn_secici_metni_ver(const QString& ad) = 0;
  // Selects `ad` in the design selector by its position in the list and repaints it.
  virtual void dizayn_secicide_sec(const QString& ad) = 0;
  // Shows the design section, selects its tab "Sayfanın Dizaynı" and focuses the name editor.
  virtual void dizayn_adina_git() = 0;
  // The printer-type question, modal; it sets yazici_tipi.
  virtual void yazici_tipini_sor() = 0;
  // Enables or greys the paper size group for the design's paper name "Kagit_Boyutu".
  virtual void kagit_boyutu_grubunu_ayarla(const QString& kagit_boyutu) = 0;

  // What print runs ask of the card.
  // The card's design list and the design shown in its selector.
  virtual QStringList dizayn_listesi() = 0;
  virtual QString gecerli_dizayn() = 0;
  // Width in report units of the card's preview barcode, drawn horizontally.
  virtual std::optional<int> yatay_barkod_genisligi() = 0;
  // While a run lasts the card shows its horizontal sample barcode; afterwards it hides it and
  // shows its third page.
  virtual void baski_basladi() = 0;
  virtual void baski_bitti() = 0;
};

// The picture, shape and symbol dialog. Registered while resim_diyalogu_acik is set.
class ResimDiyalogu {
 public:
  enum class Olcu { Yukseklik, Genislik, Uzat };
  virtual ~ResimDiyalogu() = default;
  // The dialog's preview picture takes the value of the field its editor for `olcu` is bound to.
  virtual void onizleme_olcusunu_al(Olcu olcu) = 0;
};

// The barcode search dialog. Registered while arama_formu_acik is set.
class AramaFormu {
 public:
  virtual ~AramaFormu() = default;
  // The text of the search box.
  virtual QString arama_metni() const = 0;
};
