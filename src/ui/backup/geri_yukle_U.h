#pragma once
// The restore window: lists the backups of the backup folder (newest first) with their date and
// what they hold, restores the chosen one (everything it holds, or one company), and undoes the
// restore from the folder the previous data was kept in.

#include <QDialog>

#include "store/geri_yukleme.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class TData;

class Tgeri_yukle_F final : public QDialog {
 public:
  Tgeri_yukle_F(TData& d, const QString& yedek_dizini, QWidget* sahip = nullptr);

  QLabel* klasor;
  QPushButton* klasor_sec_dugmesi;
  QTreeWidget* yedekler;  // name, date, contents; the folder's path in the first column's data
  QRadioButton* tumu;
  QRadioButton* tek_isyeri;
  QComboBox* isyerleri;
  QProgressBar* ilerleme;
  QPushButton* geri_yukle_dugmesi;
  QPushButton* geri_al_dugmesi;
  QPushButton* cikis_dugmesi;

  // Lists the backups in `klasor` (or `klasor` itself when it is one).
  void listele(const QString& klasor);
  // Handlers.
  void KlasorSecClick();
  void GeriYukleClick();
  void GeriAlClick();

  // Whether this window restored anything.
  bool geri_yuklendi() const { return geri_yuklendi_; }

  static constexpr int yol_rolu = Qt::UserRole + 1;

 private:
  void secim_degisti();
  bool calistir(const QString& yedek, const QString& isyeri);
  TData& d_;
  QString liste_klasoru_;
  GeriYuklemeRaporu son_;
  QString son_isyeri_;
  bool geri_yuklendi_ = false;
};
