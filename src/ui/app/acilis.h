#pragma once
// The start-up sequence of the main window (its show handler) and its activation check, apart
// from any widget: the windows they open are given as hooks, so the sequence runs headless.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

class TData;

struct AcilisPencereleri {
  std::function<void()> baslik;         // sets the main window's caption
  std::function<void()> isyeri_secimi;  // company selection, modal
  // Troubleshooting window, modal, with the error's message and class. True when the user
  // restored a backup from it: the start-up then runs again from the beginning.
  std::function<bool(const QString& mesaj, const QString& sinif)> hata_cozumu;
  std::function<void(const QString& dil_kodu)> dil_dugmesi;  // the language button's picture
  std::function<void()> menu_kilit;
  std::function<void()> barkod_karti;    // the label card (nothing until it exists)
  std::function<void()> programi_kapat;  // the main window closes when control returns
  std::function<void()> oto_yedek;       // the automatic backup window (nothing until it exists)
  std::function<void(const QString& ad)> isyeri_adi;  // the working company's name
  // Opens every table; unset: the data module's tablolari_ac.
  std::function<void()> tablolari_ac;
  // The data folder still holds an older version's Paradox tables: offers their conversion
  // (eski_veri_sorusu.h); true when converted. Unset: no check.
  std::function<bool()> eski_veri_klasoru;
};

// Whether FormShow ran to its end or stopped on the way (a message said why).
enum class AcilisSonucu { Tamamlandi, Durdu };

// The notice before the 408 upgrade and the message after the fifth failed open.
inline const QString surum_guncelleme_bildirimi = QStringLiteral(
    "Yeni Sürüm Güncellemesi Yapılacak.\r\rİşlem Sonunda PROGRAMI BİRKAÇ KEZ KAPATIP AÇMANIZ "
    "GEREKECEK. ");
inline const QString hata_kodu_6367 =
    QStringLiteral("HATA KODU:6367 - Güncellemeye devam etmek için; PROGRAMI KAPATIP AÇINIZ..");
inline constexpr int acma_denemesi_sayisi = 5;

// The start-up sequence. Errors it does not handle itself (Abort included) pass on to the
// caller, which hands them to the application's error handler.
AcilisSonucu FormShow(TData& d, const AcilisPencereleri& p);

// Each time the main window becomes active: the version stamp, the first general settings
// record, and the automatic backup when it is due.
void FormActivate(TData& d, const AcilisPencereleri& p, const QDateTime& simdi);

// Whether an automatic backup is due: on, and never made or at least `aralik` days (with
// fractions of today) since `son`.
bool yedek_zamani_geldi(bool otomatik, const QDate& son, int aralik, const QDateTime& simdi);

// Step 407/408 with the data module's closes and query; the main window closes through
// `programi_kapat`.
void yukseltme_adimini_calistir(TData& d, int adim, const std::function<void()>& programi_kapat);

// Hands a downloaded updater over to the help folder; failures are not reported.
void guncelleyiciyi_devret(const QString& program_dizini, int bekleme_ms = 500);
