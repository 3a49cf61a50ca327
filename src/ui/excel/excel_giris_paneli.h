#pragma once
// GroupBox_excelgiris_1, the label card's Excel entry panel: which worksheet column holds which
// field of the new barcode records, and the button that reads the chosen workbook through the
// import engine. It lies over the whole card, in front, while the card is in Excel entry mode.
// The column lists are remembered in the user's settings when the card closes; the text names
// beside the text columns are the current design's own fields, bound like every other editor.

#include <QElapsedTimer>
#include <QGroupBox>
#include <array>

#include "excel/excelden_al.h"

class BoundLineEdit;
class DataSource;
class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class TData;

class ExcelGirisPaneli final : public QGroupBox {
 public:
  // `kart` is the label card: the panel covers it and closes it when an import is done.
  ExcelGirisPaneli(TData& data, QWidget* kart);

  QComboBox* ilk_satir;      // "Kayıtların Başladığı Satır :  "
  QComboBox* son_satir;      // "Kayıtların Bittiği Satır :  "
  QComboBox* numara_sutunu;  // "BARKOD NUMARASI :  " ... "Sütunundan Al"
  QComboBox* format;         // "Barkod Formatı :  ", one format for every record
  QComboBox* format_sutunu;  // or the format read from a column where it is filled
  std::array<QComboBox*, 10> yazi_sutunlari{};   // "Yazı Ekle -1 :  " ... "Yazı Ekle -10 :  "
  std::array<BoundLineEdit*, 10> yazi_adlari{};  // "Yazi_1_Tanim" ... of the current design
  QComboBox* adet_sutunu;                        // "Baskı Adedi :  "
  QPushButton* baslat;                           // "EXCELDEN BİLGİ GİRİŞİNİ BAŞLAT"
  QPushButton* cikis;                            // "Çıkış": closes the card

  // The progress panel shown over the panel while records go in.
  QFrame* ilerleme_paneli;
  QLabel* ilerleme_toplam;  // "Toplam N Kayıt Alınacak"
  QLabel* ilerleme_metni;   // "k. Kayıt İşleniyor.."
  QProgressBar* ilerleme;

  // The start button: checks the lists, asks for the file, imports, reports, closes the card.
  void BaslatClick();

  // The lists as the import engine takes them; false with a warning shown and the focus on the
  // list at fault when one of them cannot be used.
  bool ayarlari_oku(ExcelGirisAyarlari& a);
  void ayarlari_kaydet() const;

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void ayarlari_yukle();
  void kartin_kayitlarini_kaydet();
  void ilerlemeyi_goster(int yapilan, int toplam);
  void sonucu_goster(const QString& dosya, const ExcelGirisSonucu& s);
  void karti_kapat();

  TData& data_;
  DataSource* bar_dzyn_S;
  QElapsedTimer son_gosterim_;  // of the progress
};
