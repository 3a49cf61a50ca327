#pragma once
// The folder picker of the backup settings: a title bar the caller words, a list of drives, a
// folder tree, the full path of the chosen folder, the external-disk question box (shown only
// when the caller asks for it) and "TAMAM " / "İPTAL ".

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;
class BoundCheckBox;
class DataSource;
class Dataset;

class Tdir_bul_F final : public QDialog {
 public:
  // `g_ayar` (may be null) is the settings record the external-disk box is bound to.
  explicit Tdir_bul_F(Dataset* g_ayar = nullptr, QWidget* sahip = nullptr);
  ~Tdir_bul_F() override;

  static inline const QString varsayilan_baslik = QStringLiteral("Yedeklenecek Klasörü Değiştir");

  // The title bar's text; `turuncu` paints it orange (the external disk).
  void basligi_ayarla(const QString& metin, bool turuncu = false);
  // Shows the "LOGICAL3" box.
  void harici_disk_sorusunu_goster(bool goster);
  // Starts in `klasor` when it exists.
  void klasore_git(const QString& klasor);
  // The folder shown in the path line: the result after "TAMAM ".
  QString secilen() const { return secilen_; }

  QLabel* baslik;
  QComboBox* suruculer;
  QTreeView* agac;
  QLabel* yol;
  BoundCheckBox* LOGICAL3;
  QPushButton* tamam_dugmesi;
  QPushButton* iptal_dugmesi;

 private:
  void sec(const QString& klasor);
  QFileSystemModel* model_;
  std::unique_ptr<DataSource> kaynak_;
  QString secilen_;
  QString bekleyen_;  // the starting folder, until the tree has shown it
};
