#pragma once
// The clean-up advice for old backups: three sample lists of backup names marked keep or may
// remove, and a button that opens the backup folder. The program itself deletes nothing.

#include <QDate>
#include <QDialog>
#include <QUrl>
#include <array>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

class Tyedek_sil_F final : public QDialog {
 public:
  Tyedek_sil_F(const QString& yedek_dizini, const QDate& bugun, QWidget* sahip = nullptr);

  std::array<QLabel*, 3> basliklar;
  std::array<QListWidget*, 3> listeler;
  QPushButton* klasoru_goster_dugmesi;
  QPushButton* cikis_dugmesi;

  // Opens a folder in the system's file browser; tests replace it.
  std::function<bool(const QUrl&)> url_ac;

  // "Yedekler Klasörünü Görüntüle".
  void KlasoruGosterClick();

  // Whether a list row carries the keep mark (its data role).
  static constexpr int sakla_rolu = Qt::UserRole + 1;

 private:
  QString yedek_dizini_;
};
