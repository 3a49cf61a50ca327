#pragma once
// Trbc_lst_F, the barcode list: the records of the active company in a grid over bar_bilgi, the
// filter criteria, selection and print counts of every listed record, bulk update and deletion,
// the record clone, list print runs and the entries to the series and Excel windows. Every
// command works on the records bar_bilgi lists (its filter). The filter text and the bulk loops
// live below the windows (store/liste_suzgeci.h, store/toplu_guncelleme.h).

#include <QDialog>
#include <array>
#include <functional>

class DatasetGrid;
class DatasetModel;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QToolButton;
class TData;
struct ListeKriterleri;
struct TopluSonuc;

class Trbc_lst_F final : public QDialog {
 public:
  explicit Trbc_lst_F(TData& data, QWidget* sahip = nullptr);
  ~Trbc_lst_F() override;

  // The window registry's opener: the list over the running data module, modal.
  static void ac(QWidget* sahip);

  TData& data() const { return data_; }

  // ---- criteria
  QFrame* Panel_kriter;    // folds to 30 pixels, unfolds to 165
  QFrame* Panel_aralik;    // record number range
  QFrame* Panel_kriterler; // the other criteria
  QLineEdit* Edit_ilk_no;  // "Auto No Başlangıç "
  QLineEdit* Edit_son_no;  // "Auto No Bitiş "
  QComboBox* ComboBox_format;
  QComboBox* ComboBox_grup;
  QLineEdit* Edit_numara;
  std::array<QLabel*, 10> Label_yazi;  // "1- " + the design's name of text 1, ...
  std::array<QLineEdit*, 10> Edit_yazi;
  QComboBox* ComboBox_dizayn;  // "Aktif Dizayn"
  QComboBox* ComboBox_secim;   // "Seçim Durumu"
  QPushButton* Button_filtrele;  // "FİLTRELE"
  QPushButton* Button_tumu;      // "TÜMÜ"
  QToolButton* Button_kriterler;  // "<"
  QToolButton* Button_aralik;     // ">"
  QToolButton* Button_katla;      // "v" / "^ ^ ^ "

  // ---- grid and commands
  DatasetGrid* DBGrid1;
  DatasetModel* model;
  QPushButton* Button_kart;             // "&Barkod Kartını Aç"
  QPushButton* Button_gorunenleri_yaz;  // "Görüntülenen Kayıtları Yazdır"
  QPushButton* Button_secilenleri_yaz;  // "Seçilen Kayıtları Yazdır"
  QPushButton* Button_tumunu_sec;       // "Tümünü Seç"
  QPushButton* Button_secimleri_kaldir; // "Seçimleri Kaldır"
  QSpinBox* SpinEdit_adet;              // "Tümünün Baskı Adedi :" 1-200
  QPushButton* Button_adet_uygula;
  QPushButton* Button_bos_adet;         // "Baskı adedi 0 olanları 1 Yap"
  QPushButton* Button_toplu_guncelle;   // "Toplu Güncelle"
  QPushButton* Button_toplu_sil;        // "Toplu Barkod Sil"
  QPushButton* Button_seri;             // "Seri Barkod Oluştur"
  QPushButton* Button_excele;           // "E&xcele Gönder"
  QPushButton* Button_excelden;         // "Excelden Al"
  QPushButton* Button_cikis;            // "Çıkış"
  QMenu* PopupMenu1;
  QAction* Action_kart;     // "Barkod Formunu Aç" (F10)
  QAction* Action_klonla;   // F12
  QAction* Action_ekle;     // "Kayıt Ekle"
  QAction* Action_sil;      // "Kaydı Sil"
  QAction* Action_sablon;   // "Rapor Şablonunu Kaydet"
  QLabel* StatusBar_sayi;   // first panel: the listed record count
  QLabel* StatusBar_orta;
  QLabel* StatusBar_durum;  // third panel
  QProgressBar* ProgressBar1;

  // The criteria as the controls hold them.
  ListeKriterleri kriterler() const;
  // Commands.
  bool FiltreleClick();  // false when the filter text was refused
  void TumuClick();
  void KartClick();
  void GorunenleriYazClick();
  void SecilenleriYazClick();
  void TumunuSecClick();
  void SecimleriKaldirClick();
  void AdetUygulaClick();
  void BosAdetClick();
  void TopluGuncelleClick();
  void TopluSilClick();
  void SeriClick();
  void ExceleClick();
  void ExceldenClick();
  void KlonlaClick();
  void KayitEkleClick();
  void KayitSilClick();
  void SablonKaydetClick();
  void kriterleri_goster(bool kriterler);  // "<" and ">"
  void paneli_katla(bool katli);           // "^ ^ ^ " and "v"
  bool panel_katli() const;
  // The design drop-down changed: the design of that name becomes active and names the texts.
  void ComboBox_dizaynChange();
  // Button states and the listed record count.
  void butonlari_ayarla();

  // The list's progress bar: shown with (done, total), hidden with total 0.
  void ilerleme(int yapilan, int toplam);
  // The caption of the text criterion n (1-10), which the bulk windows read.
  QString yazi_basligi(int n) const;
  // A field-wide change of the listed records with the progress bar; reports a failure with how
  // many records were saved. Returns the result.
  TopluSonuc alan_degistir(const QString& alan, const QVariant& deger, int kosul);

  // The list run; the print module's by default (tests replace it).
  std::function<bool(TData&, QWidget*)> liste_baskisi_calistir;

 protected:
  void done(int r) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void bilesenleri_kur();
  void kisayollari_kur();
  void dizayn_basliklarini_ver();
  bool calistir(const std::function<void()>& is);
  void kapat_temizle();

  TData& data_;
  bool kapandi_ = false;
};
