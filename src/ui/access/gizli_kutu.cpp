#include "gizli_kutu.h"

#include <QLineEdit>
#include <QValidator>

#include "store/sifre_kurallari.h"

namespace {

// Turns what is typed into lower case before the box takes it, so every handler of the box
// (a bound control's write included) sees the lower-case text only.
class KucukHarf final : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& girdi, int&) const override {
    girdi = cevap_bicimi(girdi);
    return Acceptable;
  }
};

}  // namespace

void gizli_kutu_yap(QLineEdit* kutu) {
  kutu->setEchoMode(QLineEdit::Password);
  kutu->setMaxLength(10);
}

QLineEdit* gizli_kutu(QWidget* sahip, const char* ad) {
  auto* e = new QLineEdit(sahip);
  e->setObjectName(QLatin1String(ad));
  gizli_kutu_yap(e);
  return e;
}

void kucuk_harfle_yazdir(QLineEdit* kutu) {
  kutu->setValidator(new KucukHarf(kutu));
}
