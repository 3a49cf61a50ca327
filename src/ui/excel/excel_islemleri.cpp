/*
 * Wires the Excel entry and export buttons to the label card and the export engine.
 * excel_girisini_ac keeps excel_giris_modu set only while the card window is open, and kart_acik
 * guards it. listeyi_excele_gonder works in steps: it checks the list, asks about check digits,
 * settles a folder and picks an unused file name. It then writes through excele_gonder and hands
 * the path to an opener. The default opener, masaustunde_ac, first asks xdg-mime whether a default
 * handler exists.
 */
#include "excel_islemleri.h"

#include <QCursor>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "excel/excel_hatasi.h"
#include "excel/excele_gonder.h"
#include "i18n/mesajlar.h"
#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/prompter.h"
#include "ui/app/bekleme_imleci.h"
#include "ui/app/pencere_kayitlari.h"

void excel_girisini_ac(QWidget* sahip) {
  if (kart_acik) return;
  excel_giris_modu = true;
  // The flag is cleared in a destructor, so it drops on any exit from pencere_ac, an exception
  // included.
  struct Temizle {
    ~Temizle() { excel_giris_modu = false; }
  } temizle;
  pencere_ac(Pencere::bar_kart, sahip);
}

bool masaustunde_ac(const QString& dosya) {
  // The desktop's opener starts in the background and reports success once it has started, even
  // when nothing on this computer opens the file: the desktop is asked first whether anything
  // does. Without xdg-mime, the opener's own answer is all there is.
  const QString xdg_mime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (!xdg_mime.isEmpty()) {
    const QString tur = QMimeDatabase().mimeTypeForFile(dosya).name();
    QProcess p;
    p.start(xdg_mime, {QStringLiteral("query"), QStringLiteral("default"), tur});
    // Only a query that finished normally and printed nothing counts as no handler; a timeout,
    // crash or failed start falls through to openUrl.
    if (p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit &&
        p.readAllStandardOutput().trimmed().isEmpty())
      return false;
  }
  return QDesktopServices::openUrl(QUrl::fromLocalFile(dosya));
}

namespace {

// A name no file has yet: "Barkod Listesi 20261213-0615.xlsx", " (2)" and on when taken.
QString yeni_dosya_adi(const QDir& klasor) {
  const QString kok = QStringLiteral("Barkod Listesi ") +
                      QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmm"));
  QString ad = kok + QStringLiteral(".xlsx");
  // Counting starts at 2: with "kok.xlsx" taken the loop tries "kok (2).xlsx", then "kok
  // (3).xlsx", until a name is free in the folder.
  for (int n = 2; QFileInfo::exists(klasor.filePath(ad)); ++n)
    ad = kok + QStringLiteral(" (%1).xlsx").arg(n);
  return klasor.filePath(ad);
}

}  // namespace

QString listeyi_excele_gonder(TData& data, Dataset& liste, const QString& klasor,
                              const std::function<bool(const QString&)>& ac) {
  const QString hata_basligi = QStringLiteral("Hata");
  // An inactive or empty list is reported and exports nothing, so no folder or file is made.
  if (!liste.Active() || liste.RecordCount() == 0) {
    prompter().information(QStringLiteral("Bilgi"),
                           QStringLiteral("Listede Excele gönderilecek kayıt yok."));
    return {};
  }
  // "Hayır" still exports (without check digits); Esc or "İptal" exports nothing.
  const PromptButton cevap =
      prompter().question(QStringLiteral("Soru"), mesaj(1025), PromptIcon::Question,
                          PromptButton::Yes | PromptButton::No | PromptButton::Cancel);
  if (cevap != PromptButton::Yes && cevap != PromptButton::No) return {};
  const bool kontrol_hanesi = cevap == PromptButton::Yes;

  QString yer = klasor;
  // Fallback order is the given folder, then documents, then home; mkpath also returns true when
  // the folder already exists.
  if (yer.isEmpty()) yer = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (yer.isEmpty()) yer = QDir::homePath();
  if (!QDir().mkpath(yer)) {
    prompter().error(hata_basligi,
                     QStringLiteral("Liste Excele gönderilemedi: '%1' klasörü oluşturulamadı.")
                         .arg(QDir::toNativeSeparators(yer)));
    return {};
  }
  const QString dosya = yeni_dosya_adi(QDir(yer));
  try {
    // The wait cursor lives only inside the try, so it is gone before an error box appears.
    BeklemeImleci imlec;
    excele_gonder(liste, dosya, dizayn_yazi_adlari(data), kontrol_hanesi);
  } catch (const ExcelHatasi& e) {
    prompter().error(hata_basligi, QStringLiteral("Liste Excele gönderilemedi; dosya "
                                                  "oluşturulmadı.\r\r%1")
                                       .arg(e.aciklama()));
    return {};
  }
  // A missing opener counts as a failed open; the path is returned either way, since the file was
  // written.
  if (!ac || !ac(dosya))
    prompter().warning(QStringLiteral("Uyarı"),
                       QStringLiteral("Liste '%1' dosyasına yazıldı, ama açılamadı: bu "
                                      "bilgisayarda .xlsx dosyalarını açan bir program "
                                      "bulunamadı.\r\rDosyayı Excel ya da LibreOffice Calc ile "
                                      "kendiniz açabilirsiniz.")
                           .arg(QDir::toNativeSeparators(dosya)));
  return dosya;
}
