#pragma once
// An Excel import or export that cannot be done: what is wrong and where, in one sentence, in
// English for the command line and in Turkish for the windows.

#include <QString>
#include <stdexcept>

class ExcelHatasi : public std::runtime_error {
 public:
  explicit ExcelHatasi(const QString& metin, const QString& aciklama = {})
      : std::runtime_error(metin.toStdString()),
        metin_(metin),
        aciklama_(aciklama.isEmpty() ? metin : aciklama) {}
  const QString& metin() const { return metin_; }
  // The same for the user of the windows.
  const QString& aciklama() const { return aciklama_; }

 private:
  QString metin_;
  QString aciklama_;
};
