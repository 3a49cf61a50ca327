#pragma once
// User settings in a folder of the test's own for the object's lifetime, empty at the start, so
// remembered window positions and inputs neither pass from one test to the next nor touch the
// settings of the user running the tests.

#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

class GeciciAyarlar {
 public:
  GeciciAyarlar() {
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, klasor_.path());
    QSettings().clear();
  }
  ~GeciciAyarlar() {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    QSettings::setDefaultFormat(QSettings::NativeFormat);
  }
  GeciciAyarlar(const GeciciAyarlar&) = delete;
  GeciciAyarlar& operator=(const GeciciAyarlar&) = delete;

  QString path() const { return klasor_.path(); }
  QString filePath(const QString& ad) const { return klasor_.filePath(ad); }

 private:
  QTemporaryDir klasor_;
};
