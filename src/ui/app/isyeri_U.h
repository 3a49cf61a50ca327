#pragma once
// The company record form: edits the isyeri table in place, with a record navigator, three tabs
// and the company logo.

#include <QDialog>
#include <QUrl>
#include <functional>
#include <vector>

#include "store/form_arayuzleri.h"

class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class Dataset;

// The colour of the read-only code editor (stored colour value 0x00BBGGRR).
inline constexpr unsigned salt_okunur_kod_rengi = 16763541;

// The URL "Web Sitesine Bağlan.." opens for a web field: http(s) only, else empty.
QUrl web_adresi_url(const QString& web);
// The mailto: URL "Mail Yaz.." opens for an e-mail field, empty when there is no address.
QUrl eposta_url(const QString& eposta);

class Tisyeri_F final : public QDialog, public IsyeriFormu {
 public:
  explicit Tisyeri_F(QWidget* sahip = nullptr);
  ~Tisyeri_F() override;

  QTabWidget* sayfalar;
  QLineEdit* ADI;
  QLineEdit* UNVANI;
  QLineEdit* YETKILISI;
  QLineEdit* KODU;
  QLineEdit* TEL1;
  QLineEdit* TEL2;
  QLineEdit* FAX;
  QPlainTextEdit* ADRES;
  QLineEdit* VERGIDAIRESI;
  QLineEdit* VERGINO;
  QLineEdit* KURULUSTARIHI;
  QLineEdit* KAYITTARIHI;
  QLineEdit* EMAIL;
  QLineEdit* WEB;
  QPlainTextEdit* NOT;
  QLineEdit* BANKA[5];
  QPushButton* mail_yaz_dugmesi;
  QPushButton* web_dugmesi;
  QLabel* logo_paneli;
  QMenu* logo_menusu;
  QAction* logo_yukle;
  QAction* logoyu_kaldir;
  QAction* logo_transparent;
  QAction* logo_ortala;
  QAction* logo_uzat;
  QAction* logo_adresi;
  // Navigator.
  QPushButton* ilk_dugmesi;
  QPushButton* onceki_dugmesi;
  QPushButton* ekle_dugmesi;
  QPushButton* kaydet_dugmesi;
  QPushButton* iptal_dugmesi;
  QPushButton* sil_dugmesi;
  QPushButton* sonraki_dugmesi;
  QPushButton* son_dugmesi;
  QPushButton* cikis_dugmesi;

  // Opens URLs (desktop handler); tests may replace it.
  std::function<bool(const QUrl&)> url_ac;

  // Handlers.
  void FormShow();
  void FormActivate();
  void LogoYukleClick();
  void LogoyuKaldirClick();
  void TransparentClick();
  void OrtalaClick();
  void UzatClick();
  void LogoAdresiClick();
  void MailYazClick();
  void WebSitesineBaglanClick();
  // Reads every editor from the current record.
  void kayittan_doldur();

  // What the company rules ask of the form.
  void alana_git(const QString& field) override;
  void kodu_duzenlenebilir(bool editable) override;
  void logoyu_goster() override;
  void formu_kapat() override;

  void done(int r) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  struct Bag {
    QString alan;
    QLineEdit* satir = nullptr;
    QPlainTextEdit* not_ = nullptr;
    bool tarih = false;
  };
  Dataset& isyeri() const;
  void duzenlemeye_al();
  void baglan(const QString& alan, QLineEdit* e, bool tarih = false);
  void baglan(const QString& alan, QPlainTextEdit* e);
  void gezin(const std::function<void()>& islem);
  bool kapanis_sorgusu();
  void logoyu_ciz();
  void temizle();

  std::vector<Bag> baglar_;
  bool dolduruluyor_ = false;
  bool acildi_ = false;
  bool kapat_istendi_ = false;
  bool sorguda_ = false;
  bool temizlendi_ = false;
  QString logo_yolu_;
  bool logo_uzatilmis_ = false;
  bool logo_saydam_ = false;
};
