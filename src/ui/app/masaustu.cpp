/*
 * Opens URLs through one replaceable opener and warns the user when the desktop could not open a
 * local folder or a web address.
 */
#include "masaustu.h"

#include <QDesktopServices>
#include <QDir>

#include "store/prompter.h"

std::function<bool(const QUrl&)>& masaustu_acici() {
  static std::function<bool(const QUrl&)> acici = [](const QUrl& u) {
    return QDesktopServices::openUrl(u);
  };
  return acici;
}

void acilamadi_bildir(const QUrl& url) {
  const bool klasor = url.isLocalFile();
  // Local files are shown as native paths; other URLs are shown fully decoded.
  const QString adres =
      klasor ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString(QUrl::FullyDecoded);
  prompter().warning(
      QStringLiteral("Uyarı"),
      (klasor ? QStringLiteral("Klasör açılamadı:\r%1\r\rBilgisayarınızda klasörleri gösterecek "
                               "bir dosya yöneticisi bulunamadı; klasörü kendiniz açabilirsiniz.")
              : QStringLiteral("Web sayfası açılamadı:\r%1\r\rBilgisayarınızda web sayfalarını "
                               "açacak bir tarayıcı bulunamadı; adresi tarayıcınıza kendiniz "
                               "yazabilirsiniz."))
          .arg(adres));
}

bool masaustunde_goster(const QUrl& url) {
  // An empty opener counts as a failure; the warning is shown before false is returned.
  const bool acildi = masaustu_acici() && masaustu_acici()(url);
  if (!acildi) acilamadi_bildir(url);
  return acildi;
}
