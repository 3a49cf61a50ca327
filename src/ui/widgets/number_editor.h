#pragma once
// The one number editor of every window: a line edit that takes the decimal comma and the
// decimal point alike ("12,5" and "12.5" are both twelve and a half millimetres) and refuses
// what is not a number with a message when the user leaves it, putting back what it held.
// Works on any QLineEdit, bound to a field or not:
//
//   makeNumberEditor(edit, {.decimals = 0});     // whole pixels
//   makeNumberEditor(edit);                      // millimetres with up to three decimals

#include <QLineEdit>
#include <QString>
#include <QValidator>
#include <optional>

struct NumberFormat {
  int decimals = 3;       // 0: whole numbers only
  bool negative = true;   // a leading minus sign is allowed
  int integerDigits = 5;  // digits before the separator
};

// The number `text` stands for under `format`, or nothing when it is no such number. An empty
// text is no number either; blanks around it are ignored.
std::optional<double> parseNumber(const QString& text, const NumberFormat& format = {});

// Acceptable: a number of the format (or an empty box). Anything else is intermediate, so the
// user sees what was typed and is told on leaving; only over-long input is refused outright.
class NumberValidator final : public QValidator {
 public:
  explicit NumberValidator(const NumberFormat& format, QObject* parent = nullptr);
  State validate(QString& input, int& pos) const override;
  const NumberFormat& format() const { return format_; }

 private:
  NumberFormat format_;
};

// Installs the validator and the refusal on leaving; returns `edit`.
template <class Edit>
Edit* makeNumberEditor(Edit* edit, const NumberFormat& format = {});

void installNumberEditor(QLineEdit* edit, const NumberFormat& format);

template <class Edit>
Edit* makeNumberEditor(Edit* edit, const NumberFormat& format) {
  installNumberEditor(edit, format);
  return edit;
}
