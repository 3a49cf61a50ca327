#pragma once
// The one way code below the windows talks to the user. The GUI installs a message-box
// implementation; tests install a scripted one. Texts may break lines with '\r' as the product's
// messages do; implementations show it as a line break.

#include <QFlags>
#include <QString>
#include <functional>

enum class PromptIcon { None, Information, Warning, Error, Question };

enum class PromptButton {
  NoButton = 0,
  Ok = 0x1,
  Cancel = 0x2,
  Yes = 0x4,
  No = 0x8,
  Abort = 0x10,
  Retry = 0x20,
  Ignore = 0x40,
};
Q_DECLARE_FLAGS(PromptButtons, PromptButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(PromptButtons)

class Prompter {
 public:
  virtual ~Prompter() = default;

  // A modal box with one OK button.
  virtual void message(const QString& caption, const QString& text, PromptIcon icon) = 0;
  // A modal box with the given buttons; returns the one pressed. Enter presses `defaultButton`
  // (enterAnswer), Esc and closing give the cancelling answer (escapeAnswer). A question that
  // deletes or changes records passes No as its default.
  virtual PromptButton question(const QString& caption, const QString& text, PromptIcon icon,
                                PromptButtons buttons,
                                PromptButton defaultButton = PromptButton::NoButton) = 0;
  // File choices; an empty result means the user cancelled.
  virtual QString openFile(const QString& caption, const QString& folder,
                           const QString& filter) = 0;
  virtual QString saveFile(const QString& caption, const QString& folder,
                           const QString& filter) = 0;
  virtual QString chooseFolder(const QString& caption, const QString& folder) = 0;
  // A one-line input box; returns the text typed, or an empty text when the user cancelled.
  virtual QString input(const QString& caption, const QString& label, const QString& value) = 0;

  void information(const QString& caption, const QString& text) {
    message(caption, text, PromptIcon::Information);
  }
  void warning(const QString& caption, const QString& text) {
    message(caption, text, PromptIcon::Warning);
  }
  void error(const QString& caption, const QString& text) {
    message(caption, text, PromptIcon::Error);
  }
};

// What Enter answers: the default button when it is offered, else the first offered of Yes, Ok,
// No, Cancel, ...
PromptButton enterAnswer(PromptButtons buttons, PromptButton defaultButton);
// What Esc (or closing the box) answers: Cancel when offered, else No, else the only button,
// else Cancel. It never agrees to anything a question offers to refuse.
PromptButton escapeAnswer(PromptButtons buttons);

// The installed prompter. Without one installed, messages go to standard error and questions
// answer with their default button, so headless runs never block.
Prompter& prompter();
// Installs p (not owned; nullptr restores the headless default). Returns the previous one.
Prompter* setPrompter(Prompter* p);

// True while a prompt of prompter() is open. A modal box runs the event loop, so notices of other
// stations' changes arrive while the user reads a question about a record: they wait, so that
// the record asked about is the one acted on.
bool promptOpen();
// Runs `f` from the event loop once no prompt is open (at once from the loop when none is).
void afterPrompts(std::function<void()> f);
