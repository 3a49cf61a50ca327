#pragma once
// The automatic-backup window: opened when a backup is due, it runs the automatic backup showing
// its progress, offers a second copy on the external disk, and closes itself half a second after.

#include <QDialog>

#include "store/yedekleme.h"

class QLabel;
class QProgressBar;
class QTimer;
class TData;

class Toto_ydk_F final : public QDialog, public YedekIlerlemesi {
 public:
  explicit Toto_ydk_F(TData& d, QWidget* sahip = nullptr);
  ~Toto_ydk_F() override;

  QLabel* durum;
  QLabel* baslik;
  QProgressBar* ilerleme_cubugu;
  QLabel* harici_disk_resmi;
  QTimer* kapanis;

  // The window's work on its activation: the automatic backup, then the external-disk question.
  void FormActivate();
  bool bitti_mi() const { return bitti_; }

  // YedekIlerlemesi: the engine reports here while the window is open.
  void durum_yaz(const QString& metin) override;
  void baslik_yaz(const QString& metin) override;
  void en_cok(int adet) override;
  void ilerle() override;
  void bitti() override;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void cubuk_rengi(bool harici);
  void kapanis_zamani();
  TData& d_;
  bool bitti_ = false;
  bool calisti_ = false;
};
