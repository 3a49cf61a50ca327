#include "gizli_kutu.h"

#include <QLineEdit>

#include "store/sifre_kurallari.h"

QLineEdit* gizli_kutu(QWidget* sahip, const char* ad) {
  auto* e = new QLineEdit(sahip);
  e->setObjectName(QLatin1String(ad));
  e->setEchoMode(QLineEdit::Password);
  e->setMaxLength(10);
  return e;
}

void kucuk_harfle_yazdir(QLineEdit* kutu) {
  QObject::connect(kutu, &QLineEdit::textEdited, kutu, [kutu](const QString& metin) {
    const QString kucuk = cevap_bicimi(metin);
    if (kucuk == metin) return;
    const int imlec = kutu->cursorPosition();
    kutu->setText(kucuk);
    kutu->setCursorPosition(imlec);
  });
}
