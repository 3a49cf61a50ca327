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
    if (defaultButton != PromptButton::NoButton) return defaultButton;
    for (PromptButton b :
         {PromptButton::Ok, PromptButton::Yes, PromptButton::No, PromptButton::Cancel})
      if (buttons.testFlag(b)) return b;
    return PromptButton::Cancel;
  }
  QString openFile(const QString&, const QString&, const QString&) override { return {}; }
  QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
  QString chooseFolder(const QString&, const QString&) override { return {}; }
  QString input(const QString&, const QString&, const QString&) override { return {}; }
};

HeadlessPrompter headless;
Prompter* installed = &headless;

}  // namespace

Prompter& prompter() {
  return *installed;
}

Prompter* setPrompter(Prompter* p) {
  Prompter* previous = installed;
  installed = p ? p : &headless;
  return previous == &headless ? nullptr : previous;
}
