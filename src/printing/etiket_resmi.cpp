/*
 * Loads label pictures and symbol files as QImages, warning through the prompter when one is
 * missing or unreadable. A process-wide set of warned paths limits each failing path to one
 * warning until it loads successfully again. A symbol name must pass simge_adi_gecerli before it
 * is joined onto its folder.
 */
#include "etiket_resmi.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>

#include "store/dizinler.h"
#include "store/prompter.h"

namespace {

QSet<QString>& bildirilenler() {
  static QSet<QString> s;
  return s;
}

void bildir(const QString& yol, const QString& neden) {
  if (bildirilenler().contains(yol)) return;
  bildirilenler().insert(yol);
  prompter().message(QStringLiteral("Uyarı"),
                     neden + QStringLiteral("\r\r") + QDir::toNativeSeparators(yol) +
                         QStringLiteral("\r\rEtiket bu resim olmadan gösterilir ve yazdırılır."),
                     PromptIcon::Warning);
}

}  // namespace

QImage etiket_resmi(const QString& yol) {
  if (yol.isEmpty()) return {};
  const QFileInfo bilgi(yol);
  if (!bilgi.exists() || !bilgi.isFile()) {
    bildir(yol, QStringLiteral("Resim dosyası bulunamadı:"));
    return {};
  }
  QImageReader okuyucu(yol);
  // Applies the orientation stored in the file, such as EXIF rotation, so the image is returned
  // upright.
  okuyucu.setAutoTransform(true);
  QImage resim = okuyucu.read();
  if (resim.isNull()) {
    bildir(yol, QStringLiteral("Resim dosyası okunamadı (%1):").arg(okuyucu.errorString()));
    return {};
  }
  bildirilenler().remove(yol);
  return resim;
}

QImage etiket_simgesi(const QString& klasor, const QString& ad) {
  if (ad.isEmpty()) return {};
  if (!simge_adi_gecerli(ad)) {
    // The refused name itself, not a path, is the key in the warned set.
    bildir(ad, QStringLiteral("Simge adı simge klasöründeki bir dosyanın adı değil:"));
    return {};
  }
  return etiket_resmi(QDir(klasor).filePath(ad));
}

void resim_bildirimlerini_unut() {
  bildirilenler().clear();
}
