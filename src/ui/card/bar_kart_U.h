#pragma once
// Tbar_kart_F, the label card: the modal, maximised window in which the user edits the current
// barcode record together with the current design and its detail record, sees one label to scale
// and a miniature of the page, sets up the page and starts printing. It keeps no copy of the
// data: every control is bound to the data module's current records, and the record and design
// rules keep the card current through the label card interface while kart_acik is set.
//
// The window's parts are built in bar_kart_bolumleri.cpp; its handlers and the interface are in
// bar_kart_U.cpp.

#include <QDialog>
#include <QSizeF>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "printing/kagit_ayari.h"
#include "store/dataset.h"
#include "store/form_arayuzleri.h"
#include "ui/widgets/font_color_dialog.h"

class BoundCheckBox;
class BoundComboBox;
class BoundLineEdit;
class BoundRadioGroup;
class BoundSpinBox;
class DataSource;
class EtiketOnizleme;
class OnizlemeAlani;
class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;
class SurukleBirak;
class QToolButton;
class StokSecici;
class TData;
class TFTQRBarcode;

class Tbar_kart_F final : public QDialog, public EtiketKarti {
 public:
  explicit Tbar_kart_F(TData& data, QWidget* parent = nullptr);
  ~Tbar_kart_F() override;

  // The window registry's opener: the card over the running data module, modal and maximised.
  static void ac(QWidget* sahip);
  // Places the card so that its frame, not only its inside, covers `alan`.
  void ekrana_yerlestir(const QRect& alan);

  // ---- regions and controls, by the product's component names
  QWidget* Panel_sagmenu;
  QPushButton* Button_yazdir;         // "YAZDIR"
  QPushButton* Button_cikis;          // "Çıkış"
  QPushButton* Button_dizayn_yardim;  // "Programda Dizayn Nasıl Yapılır?"
  QPushButton* Button_yazici_yardim;  // "Barkod Yazıcıda Dizayn Nasıl Yapılır?"
  QPushButton* Button_sss;            // "Sık Sorulan Sorular"

  QComboBox* ComboBox_dizaynadi;  // "Aktif Dizayn : "

  QFrame* Panel_barki;
  QLabel* Label_uyari;
  QTimer* Timer1;
  BoundLineEdit* DBEdit_Numarasi;
  BoundComboBox* RxDBComboBox_Formati;
  QPushButton* Button_barkod_ara;
  QPushButton* Button_yeni_barkod;  // "Yeni Barkod"
  QPushButton* Button_kaydet;       // "Değişikliği Kaydet"
  QPushButton* Button_iptal;        // "Iptal"
  QPushButton* Button_sil;          // "Barkodu Sil"

  // Section buttons: the panel and its picture button do the same.
  QFrame* Panel_YAZIEKLE;
  QFrame* Panel_RESIMEKLE;
  QFrame* Panel_DIZAYN;
  QFrame* Panel3;  // design search
  QToolButton* oxButton_yaziekle;
  QToolButton* oxButton_resimekle;
  QToolButton* oxButton_dizayn;
  QToolButton* oxButton_dizaynara;

  // Design section.
  QFrame* Panel_dizayn_alt;
  QTabWidget* PageControl_dizayn;  // the three tabs
  BoundLineEdit* DBEdit_dizayn_adi;
  QPushButton* Button_yeni_dizayn;
  QPushButton* Button_dizayn_kaydet;
  QPushButton* Button_dizayn_iptal;
  QPushButton* Button_dizayn_sil;
  // Tab "Sayfanın Dizaynı".
  BoundComboBox* RxDBComboBox_kagitboyutu;
  QPushButton* Button_kagit_bilgi;   // "Bilgi.."
  QGroupBox* GroupBox_kagit_boyutu;  // "Sayfa Genel Boyutu Değerleri "
  BoundLineEdit* DBEdit_kagit_eni;
  BoundLineEdit* DBEdit_kagit_boyu;
  QPushButton* Button_kagit_kaydet;  // beside the size group
  BoundComboBox* DBComboBox_cikis_birimi;
  BoundComboBox* DBComboBox_kagit_yonu;
  BoundLineEdit* DBEdit_sayfa_ust;
  BoundLineEdit* DBEdit_sayfa_sol;
  StokSecici* StokSecici_sayfa;  // "Hazır Etiket Stoku ": fills the page from a product
  // Tab "Sayfadaki Etiketlerin Dizaynı".
  BoundComboBox* DBComboBox_yatayda;
  BoundComboBox* DBComboBox_dikeyde;
  BoundLineEdit* DBEdit_ara_yatay;
  BoundLineEdit* DBEdit_ara_dikey;
  BoundLineEdit* DBEdit_etiket_eni;
  BoundLineEdit* DBEdit_etiket_boyu;
  // Tab "Etiket İçeriği - Barkodun Dizaynı".
  BoundLineEdit* DBEdit_barkod_sol;
  BoundLineEdit* DBEdit_barkod_ust;
  BoundComboBox* DBComboBox_barkod_aci;
  BoundComboBox* DBComboBox_bar_boyu;
  BoundCheckBox* DBCheckBox_cizgileri_gosterme;
  std::array<BoundSpinBox*, 4> DBSpin_marjin;  // SOL, ÜST, ALT, SAĞ
  BoundRadioGroup* DBRadioGroup_hizalama;
  // "2B Sembol Ayarları": the design's options of two-dimensional symbols; only the rows of the
  // current record's symbology are shown, the group not at all for a linear one.
  QGroupBox* GroupBox_sembol_ayarlari;
  struct SembolSecenegiSatiri {
    QLabel* etiket;  // nullptr for a check box, which carries its own text
    QWidget* kontrol;
    int aile;  // barcode::MatrixFamily
  };
  std::vector<SembolSecenegiSatiri> sembol_secenegi_satirlari_;
  QPushButton* Button_barkod_fontu;  // "Yazı Fontu"
  QPushButton* Button_varsayilan;    // "Varsayılan Değerleri Geri Yükle"

  // Text section.
  QFrame* Panel_yaziekle_alt;
  BoundComboBox* DBComboBox_grubu;            // "Toplu Yazdırma Grubu :"
  BoundComboBox* DBComboBox_teklidizayn_adi;  // "Tekli Yazdırma Dizaynı : "
  QPushButton* Button_yazi_kaydet;            // "Kaydet"
  QPushButton* Button_yazi_iptal;             // "Değişiklik İptal"
  QToolButton* btn21;                         // " Ek Ayarlar"

  // Picture section.
  QFrame* Panel_resimekle_alt;
  QTabWidget* PageControl_resim;

  // One object row: enable check box, settings button, editor; texts also the definition.
  struct NesneSatiri {
    BoundCheckBox* cbox = nullptr;
    QToolButton* btn = nullptr;
    QWidget* editor = nullptr;
    BoundLineEdit* tanim = nullptr;
  };
  // Rows of slots 1-10 and 31-40.
  NesneSatiri& satir(int slot);

  // Preview area.
  OnizlemeAlani* Panel_onizleme_alt;
  EtiketOnizleme* Panel12;
  TFTQRBarcode* FTQRBarcode_Onizleme;
  TFTQRBarcode* FTQRBarcode_Onizleme_yatay_sablon;
  QGroupBox* GroupBox_excelgiris_1;  // the Excel entry panel (filled by the Excel entry)

  // Actions and their short-cuts.
  QAction* Action_kaydet;   // F2
  QAction* Action_iptal;    // F3
  QAction* Action_ekle;     // F4
  QAction* Action_sil;      // Ctrl+F3
  QAction* Action_cikis;    // Esc
  QAction* Action_yardim;   // F1, no handler
  QAction* Action_geri_al;  // Ctrl+Z: the last move on the label preview taken back

  // Drag-and-drop, nudging and undo of the label preview's objects.
  SurukleBirak* surukle_birak;

  // What the card asks outside itself; tests replace them.
  FontChooser font_sec = chooseFont;
  KagitOlcusu kagit_olcusu = sistem_kagit_olcusu;
  std::function<QString(QWidget*)> yazici_sorusu;      // Tyazicim_F by default
  std::function<bool(const QString& dosya)> sayfa_ac;  // the desktop's handler by default

  // ---- the product's handlers
  void FormShow();
  void FormActivate();
  // The close sequence; false when posting failed and the card stays open.
  bool FormClose();
  // Esc: closes an open list first, the card otherwise (reject).
  void EscClick();
  void reject() override;
  void Panel_barkod_onizlemeClick();
  void buton_onizlemeClick();
  void Panel_YAZIEKLEClick();
  void Panel_RESIMEKLEClick();
  void Panel_DIZAYNClick();
  void RxDBComboBox_kagitboyutuChange();
  void ComboBox_dizaynadiClick();
  void Timer1Timer();
  void HizalamaClick(int secim);
  void YaziFontuClick();
  void VarsayilanDegerleriClick();
  void KagitBilgiClick();
  void YazdirClick();
  void DizaynAraClick();
  void BarkodAraClick();
  // A text or picture row's button (and " Ek Ayarlar" for 21): the object's dialog.
  void NesneDugmesiClick(int slot);
  // A right click on a preview object: its section and its settings.
  void NesneAyarlariClick(int slot);
  // The help buttons: 0 design, 1 barcode printer, 2 questions.
  void YardimClick(int sayfa);
  // Barcode and design table actions.
  void barkod_kaydet();
  void barkod_iptal();
  void barkod_ekle();
  void barkod_sil();
  void dizayn_kaydet();
  void dizayn_iptal();
  void dizayn_ekle();
  void dizayn_sil();

  // The local help pages, by button.
  static QString yardim_sayfasi(int sayfa);

  // ---- EtiketKarti
  QString onizleme_metni() const override;
  QString onizleme_formati() const override;
  void onizleme_metni_ver(const QString& metin) override;
  void onizleme_formati_ver(const QString& format) override;
  void onizleme_hizalamasi_ver(int hizalama, int genislik) override;
  void onizleme_kenarlari_ver(int sol, int ust, int sag, int alt) override;
  void onizleme_fontu_ver(const OnizlemeFontu& font) override;
  double mm_px() const override;
  void uyari_goster(int mesaj_no) override;
  void uyariyi_temizle() override;
  void etiket_onizlemesini_ciz() override;
  void sayfa_onizlemesini_ciz() override;
  void sayfa_onizleme_bilesenlerini_sil() override;
  void gereksiz_buton_gorunumleri_olmasin() override;
  void dizayn_listelerini_doldur(const QStringList& adlar) override;
  void dizayn_secici_metni_ver(const QString& ad) override;
  void dizayn_secicide_sec(const QString& ad) override;
  void dizayn_adina_git() override;
  void yazici_tipini_sor() override;
  void kagit_boyutu_grubunu_ayarla(const QString& kagit_boyutu) override;
  QStringList dizayn_listesi() override;
  QString gecerli_dizayn() override;
  std::optional<int> yatay_barkod_genisligi() override;
  void baski_basladi() override;
  void baski_bitti() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  void done(int r) override;

 private:
  // bar_kart_bolumleri.cpp
  void bolumleri_kur();
  QWidget* sag_menu_kur();
  QWidget* kayit_alani_kur();
  QWidget* bolum_dugmeleri_kur();
  QWidget* yazi_bolumu_kur();
  QWidget* resim_bolumu_kur();
  QWidget* dizayn_bolumu_kur();
  QWidget* sayfa_sekmesi_kur();
  QWidget* etiketler_sekmesi_kur();
  QWidget* barkod_sekmesi_kur();
  QGroupBox* sembol_ayarlari_kur(QWidget* sahip);
  // Shows the symbol options of the current record's symbology.
  void sembol_ayarlarini_goster();
  void eylemleri_kur();

  // bar_kart_U.cpp
  void bolumu_goster(QFrame* bolum, QFrame* dugme);
  void tekli_dizayni_sec();                // FormShow step 15
  void onizleme_barkodunu_kayittan_ver();  // FormShow step 8
  void yatay_sablonu_guncelle();
  // Runs a handler the way the application runs events: Abort is silent, any other error is
  // reported by the application's error handler. Returns whether it finished.
  bool calistir(const std::function<void()>& is);
  // Watches the record and the design for what leaves the previews behind (a cancel, a new
  // design, another design or detail record, a shape's kind) and redraws them once the change is
  // complete, from the event loop.
  void degisiklikleri_izle(Dataset& ds);
  void onizlemeleri_tazele();

  TData& data_;
  DataSource* bar_bilgi_S;
  DataSource* bar_dzyn_S;
  DataSource* bar_dzyn_dty_S;
  std::array<NesneSatiri, 41> satirlar_{};
  QSizeF ornek_kagit_{210, 297};  // the sample page's paper (millimetres)
  QString hatirlanan_dizayn_;     // the selector's text remembered from the last close
  bool gosterildi_ = false;
  bool kapaniyor_ = false;
  QString numara_girisi_;  // number and format when the number editor was entered
  QTimer* tazeleme_;       // single shot: onizlemeleri_tazele
  std::vector<Dataset::Subscription> izlemeler_;
};
