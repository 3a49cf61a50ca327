#pragma once
// An Excel import or export that cannot be done: what is wrong and where, in one sentence.

#include <QString>
#include <stdexcept>

class ExcelHatasi : public std::runtime_error {
 public:
  explicit ExcelHatasi(const QString& metin)
      : std::runtime_error(metin.toStdString()), metin_(metin) {}
  const QString& metin() const { return metin_; }

 private:
  QString metin_;
};
