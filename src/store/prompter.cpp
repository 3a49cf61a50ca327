/*
 * Routes every user prompt through a counting wrapper that forwards to the installed prompter, or
 * to a headless one that writes to standard error. The wrapper counts open prompts. Work handed to
 * afterPrompts is queued and run from a zero-delay timer once that count is back to zero, so
 * callbacks never run inside a modal box. enterAnswer and escapeAnswer pick the answers for Enter
 * and Esc from the offered buttons.
 */
#include "prompter.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <vector>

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
  // File and input choices answer empty, which callers read as cancelled.
  QString openFile(const QString&, const QString&, const QString&) override { return {}; }
  QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
  QString chooseFolder(const QString&, const QString&) override { return {}; }
  QString input(const QString&, const QString&, const QString&) override { return {}; }
};

HeadlessPrompter headless;
Prompter* installed = &headless;

int openPrompts = 0;
std::vector<std::function<void()>> waiting;

void runWaitingLater() {
  // Without an application object no timer can fire, so the queue waits for a later call.
  if (waiting.empty() || !QCoreApplication::instance()) return;
  QTimer::singleShot(0, QCoreApplication::instance(), [] {
    if (openPrompts > 0) return;  // another prompt opened meanwhile: it runs them when it closes
    // The queue is taken out before running, so a callback that calls afterPrompts queues for a
    // later round instead of the one being walked.
    const std::vector<std::function<void()>> now = std::move(waiting);
    waiting.clear();
    for (const auto& f : now) f();
  });
}

// What prompter() hands out: the installed prompter, with every prompt counted while it is open.
class CountingPrompter final : public Prompter {
 public:
  void message(const QString& caption, const QString& text, PromptIcon icon) override {
    Open o;
    installed->message(caption, text, icon);
  }
  PromptButton question(const QString& caption, const QString& text, PromptIcon icon,
                        PromptButtons buttons, PromptButton defaultButton) override {
    Open o;
    return installed->question(caption, text, icon, buttons, defaultButton);
  }
  QString openFile(const QString& caption, const QString& folder, const QString& filter) override {
    Open o;
    return installed->openFile(caption, folder, filter);
  }
  QString saveFile(const QString& caption, const QString& folder, const QString& filter) override {
    Open o;
    return installed->saveFile(caption, folder, filter);
  }
  QString chooseFolder(const QString& caption, const QString& folder) override {
    Open o;
    return installed->chooseFolder(caption, folder);
  }
  QString input(const QString& caption, const QString& label, const QString& value) override {
    Open o;
    return installed->input(caption, label, value);
  }

 private:
  // Counts the prompt for its whole call, also when it throws; only the outermost prompt closing
  // schedules the waiting work.
  struct Open {
    Open() { ++openPrompts; }
    ~Open() {
      if (--openPrompts == 0) runWaitingLater();
    }
  };
};

CountingPrompter counting;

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
  // Without an offered default, the first offered button in this order wins: Ok|Cancel gives Ok,
  // and an empty set gives Cancel.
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
  // Yes|No gives No; Ok alone gives Ok; Yes|Ok gives Cancel.
  return n == 1 ? only : PromptButton::Cancel;
}

Prompter& prompter() {
  return counting;
}

bool promptOpen() {
  return openPrompts > 0;
}

void afterPrompts(std::function<void()> f) {
  waiting.push_back(std::move(f));
  if (openPrompts == 0) runWaitingLater();
}

Prompter* setPrompter(Prompter* p) {
  Prompter* previous = installed;
  installed = p ? p : &headless;
  // The headless default is reported as nullptr, so a caller can hand the result straight back to
  // setPrompter.
  return previous == &headless ? nullptr : previous;
}
