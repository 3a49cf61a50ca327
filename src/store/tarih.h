#pragma once
#include <QDate>
#include <QString>

// A date as eight digits: year, two-digit month, two-digit day ("20240131"). Backup folders are
// named with it.
inline QString tarihi_yil_ay_gun_dondur(const QDate& tarih) {
  return QStringLiteral("%1%2%3")
      .arg(tarih.year())
      .arg(tarih.month(), 2, 10, QLatin1Char('0'))
      .arg(tarih.day(), 2, 10, QLatin1Char('0'));
}
