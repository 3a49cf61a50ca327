#pragma once
// The troubleshooting window: shown when the tables cannot be opened at start-up for a reason
// other than an old table file. It starts the repair program, opens the restore window and
// explains where the backups are and how to put one back.

#include <QDate>
#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QPushButton;
class QPlainTextEdit;
class QFrame;

struct HataCozumuOrtami {
  QString program_dizini;
  std::function<void()> tablolari_kapat;
  // "YEDEKLENECEKDIZIN" of the general settings, read from the data folder (empty on failure).
  std::function<QString()> yedek_dizini_oku;
  std::function<void()> ana_pencereyi_kapat;
  // Starts a program directly, without a shell.
  std::function<bool(const QString& program)> baslat;
  std::function<void(QWidget* sahip)> hakkinda;
  // The restore window; true when it put a backup back.
  std::function<bool(QWidget* sahip)> geri_yukle;
  QString veri_dizini;  // the data folder; empty: "DATA" in the program folder
};

// The external repair program, offered only when it is installed (this system ships none).
// Restoring is built in (the restore window) and comes first.
inline const QString veri_kurtar_programi = QStringLiteral("VERI_KURTAR.exe");

// Where an external program is: the "Help" folder of the program folder first, then the program
// folder; off Windows the name without ".exe" is accepted too. Empty when not found.
QString dis_program_bul(const QString& program_dizini, const QString& ad);

// The text of the not-found box for `ad`.
QString dis_program_bulunamadi_metni(const QString& program_dizini, const QString& ad);

// The help texts of the panel.
QStringList yedek_yeri_metni(const QString& yedek_dizini, const QString& program_dizini,
                             const QDate& bugun);
QStringList yedek_yapistirma_metni(const QString& program_dizini, const QString& veri_dizini);
QStringList kisa_bilgilendirme_metni();

class Thata_cozumu_F final : public QDialog {
 public:
  explicit Thata_cozumu_F(HataCozumuOrtami ortam, QWidget* sahip = nullptr);

  // "Hata Mesajı : <message>\r\rHata Sınıfı : <class>"
  void hatayi_goster(const QString& mesaj, const QString& sinif);

  QLabel* Label_hata_msg_eng;
  QPushButton* veri_kurtar_dugmesi;
  QPushButton* geri_yukle_dugmesi;
  QPushButton* yedeklerim_nerede_dugmesi;
  QPushButton* yedek_nereye_dugmesi;
  QPushButton* bilgilendirme_dugmesi;
  QPushButton* irtibat_dugmesi;
  QPushButton* oto_hata_duzelt_dugmesi;
  QPushButton* cikis_dugmesi;
  QFrame* yardim_paneli;
  QPlainTextEdit* yardim_metni;
  QPushButton* tamam_dugmesi;

  // Whether the restore window put a backup back: the start-up then runs again.
  bool geri_yuklendi() const { return geri_yuklendi_; }

  // Handlers (public so that they can be driven directly).
  void dis_programi_calistir(const QString& ad);
  void GeriYukleClick();
  void yedeklerim_nerede();
  void yardimi_goster(const QStringList& satirlar);

 private:
  HataCozumuOrtami ortam_;
  bool geri_yuklendi_ = false;
};
