#include "prompter.h"

#include <cstdio>

namespace {

class HeadlessPrompter final : public Prompter {
 public:
  void message(const QString& caption, const QString& text, PromptIcon) override {
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(caption), qUtf8Printable(shown));
  }
  PromptButton question(const QString& caption, const QString& text, PromptIcon icon,
                        PromptButtons buttons, PromptButton defaultButton) override {
    message(caption, text, icon);
    return enterAnswer(buttons, defaultButton);
  }
  QString openFile(const QString&, const QString&, const QString&) override { return {}; }
  QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
  QString chooseFolder(const QString&, const QString&) override { return {}; }
  QString input(const QString&, const QString&, const QString&) override { return {}; }
};

HeadlessPrompter headless;
Prompter* installed = &headless;

}  // namespace

namespace {
constexpr PromptButton kEveryButton[] = {
    PromptButton::Yes,   PromptButton::Ok,    PromptButton::No,     PromptButton::Cancel,
    PromptButton::Abort, PromptButton::Retry, PromptButton::Ignore,
};
}  // namespace

PromptButton enterAnswer(PromptButtons buttons, PromptButton defaultButton) {
  if (defaultButton != PromptButton::NoButton && buttons.testFlag(defaultButton))
    return defaultButton;
  for (PromptButton b : kEveryButton)
    if (buttons.testFlag(b)) return b;
  return PromptButton::Cancel;
}

PromptButton escapeAnswer(PromptButtons buttons) {
  if (buttons.testFlag(PromptButton::Cancel)) return PromptButton::Cancel;
  if (buttons.testFlag(PromptButton::No)) return PromptButton::No;
  PromptButton only = PromptButton::NoButton;
  int n = 0;
  for (PromptButton b : kEveryButton)
    if (buttons.testFlag(b)) only = b, ++n;
  return n == 1 ? only : PromptButton::Cancel;
}

Prompter& prompter() {
  return *installed;
}

Prompter* setPrompter(Prompter* p) {
  Prompter* previous = installed;
  installed = p ? p : &headless;
  return previous == &headless ? nullptr : previous;
}
