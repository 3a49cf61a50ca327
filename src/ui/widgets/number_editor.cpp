#include "number_editor.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QRegularExpression>

#include "store/prompter.h"

namespace {

QRegularExpression numberPattern(const NumberFormat& f) {
  QString p = f.negative ? QStringLiteral("-?") : QString();
  p += QStringLiteral("\\d{1,%1}").arg(f.integerDigits);
  if (f.decimals > 0) p += QStringLiteral("([.,]\\d{0,%1})?").arg(f.decimals);
  return QRegularExpression(QStringLiteral("^\\s*%1\\s*$").arg(p));
}

// Keeps the text the editor had when it got the focus and, on leaving with something that is
// no number, puts it back and says why. Owned by the editor.
class NumberRefusal final : public QObject {
 public:
  NumberRefusal(QLineEdit* edit, const NumberFormat& f) : QObject(edit), edit_(edit), format_(f) {
    edit->installEventFilter(this);
    kept_ = edit->text();
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != edit_) return false;
    if (e->type() == QEvent::FocusIn) {
      kept_ = edit_->text();
    } else if (e->type() == QEvent::FocusOut && !edit_->hasAcceptableInput()) {
      const QString typed = edit_->text().trimmed();
      // Put back first: the message box takes the focus, and the editor must not refuse twice.
      edit_->setText(kept_);
      if (edit_->isVisible())
        prompter().warning(
            QStringLiteral("Uyarı"),
            QStringLiteral("\"%1\" bir sayı değil.\r%2")
                .arg(typed, format_.decimals > 0
                                ? QStringLiteral("Lütfen bir sayı yazınız; ondalık ayırıcı "
                                                 "virgül ya da nokta olabilir (12,5 ya da 12.5).")
                                : QStringLiteral("Lütfen bir tam sayı yazınız.")));
    }
    return false;
  }

 private:
  QLineEdit* edit_;
  NumberFormat format_;
  QString kept_;
};

}  // namespace

std::optional<double> parseNumber(const QString& text, const NumberFormat& format) {
  if (!numberPattern(format).match(text).hasMatch()) return std::nullopt;
  bool ok = false;
  const double d =
      QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
  if (!ok) return std::nullopt;
  return d;
}

NumberValidator::NumberValidator(const NumberFormat& format, QObject* parent)
    : QValidator(parent), format_(format) {}

QValidator::State NumberValidator::validate(QString& input, int&) const {
  if (input.trimmed().isEmpty() || parseNumber(input, format_)) return Acceptable;
  // Room for the longest number and a few stray characters the user is then told about.
  const int longest = format_.integerDigits + format_.decimals + 4;
  return input.size() > longest ? Invalid : Intermediate;
}

void installNumberEditor(QLineEdit* edit, const NumberFormat& format) {
  edit->setValidator(new NumberValidator(format, edit));
  new NumberRefusal(edit, format);
}
