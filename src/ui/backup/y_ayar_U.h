#pragma once
// The backup settings dialog: the backup folder, what is backed up, the automatic backup and its
// interval, the same-day rule, and the buttons that back up now, to an external disk, or restore.

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

#include "store/dataset.h"

class QFrame;
class QLabel;
class QPushButton;
class BoundCheckBox;
class BoundLineEdit;
class BoundRadioGroup;
class DataSource;
class TData;

// What the folder picker is asked for.
struct KlasorSecimi {
  QString baslik;
  bool harici = false;  // orange title bar and the external-disk question
  QString baslangic;    // start here when it exists
};

class Ty_ayar_F final : public QDialog {
 public:
  explicit Ty_ayar_F(TData& d, QWidget* sahip = nullptr);
  ~Ty_ayar_F() override;

  // Heights with and without the panel of automatic settings.
  static constexpr int acik_yukseklik = 556;
  static constexpr int kapali_yukseklik = 400;

  QLabel* SONYEDEKTARIHI;  // shown, not edited
  BoundLineEdit* YEDEKLENECEKDIZIN;
  QPushButton* sec_dugmesi;
  BoundRadioGroup* TUMUNUYEDEKLE;
  BoundCheckBox* OTOMATIKYEDEKLEME_AKTIF;
  QFrame* otomatik_paneli;
  BoundRadioGroup* YEDEKLEMEARALIGI;
  BoundRadioGroup* AYNITARIHLIYEDEKTEUYAR;
  QPushButton* simdi_yedekle_dugmesi;
  QPushButton* harici_disk_dugmesi;
  QPushButton* geri_yukle_dugmesi;
  QPushButton* cikis_dugmesi;

  // The folder picker (Tdir_bul_F); tests replace it. nullopt when cancelled.
  std::function<std::optional<QString>(const KlasorSecimi&)> klasor_sec;

  // Handlers.
  void SecClick();
  void OtomatikYedeklemeClick();
  void SimdiYedekleClick();
  void HariciDiskeYedekleClick();
  void GeriYukleClick();

 protected:
  void done(int sonuc) override;

 private:
  void kaydet();
  void son_tarihi_goster();
  TData& d_;
  std::unique_ptr<DataSource> kaynak_;
  Dataset::Subscription izleme_;
};
