/*
 * Creates the button and, when a key is given, a QShortcut on the window that clicks the button,
 * so the key works anywhere in that window.
 */
#include "kisayollu_dugme.h"

#include <QPushButton>
#include <QShortcut>

QPushButton* kisayollu_dugme(QWidget* pencere, const QString& yazi, const QString& ipucu,
                             const QKeySequence& kisayol) {
  auto* d = new QPushButton(yazi, pencere);
  d->setToolTip(ipucu);
  d->setAutoDefault(false);
  if (!kisayol.isEmpty()) {
    auto* k = new QShortcut(kisayol, pencere);
    QObject::connect(k, &QShortcut::activated, d, &QPushButton::click);
  }
  return d;
}
