#pragma once
// A prompter for tests: answers questions and file choices from queues and records everything
// that was shown, so a test can assert the exact caption, icon and text.

#include <QStringList>
#include <deque>
#include <stdexcept>
#include <vector>

#include "store/prompter.h"

struct PromptRecord {
  enum class Kind { Message, Question, OpenFile, SaveFile, Folder, Input } kind;
  QString caption;
  QString text;
  PromptIcon icon = PromptIcon::None;
  PromptButtons buttons;
  PromptButton defaultButton = PromptButton::NoButton;
};

class ScriptedPrompter final : public Prompter {
 public:
  // Installs itself for its lifetime.
  ScriptedPrompter() : previous_(setPrompter(this)) {}
  ~ScriptedPrompter() override { setPrompter(previous_); }
  ScriptedPrompter(const ScriptedPrompter&) = delete;
  ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;

  // Keys pressed on a question instead of a button: answered as the message boxes answer them.
  static constexpr PromptButton Enter = static_cast<PromptButton>(0x10000);
  static constexpr PromptButton Esc = static_cast<PromptButton>(0x20000);

  std::deque<PromptButton> answers;  // next answers to questions (buttons, Enter or Esc)
  std::deque<QString> files;         // next answers to file and folder choices
  std::deque<QString> inputs;        // next answers to input boxes (empty: cancelled)
  std::vector<PromptRecord> shown;

  void message(const QString& caption, const QString& text, PromptIcon icon) override {
    shown.push_back({PromptRecord::Kind::Message, caption, text, icon, {}});
  }
  PromptButton question(const QString& caption, const QString& text, PromptIcon icon,
                        PromptButtons buttons, PromptButton defaultButton) override {
    shown.push_back({PromptRecord::Kind::Question, caption, text, icon, buttons, defaultButton});
    if (answers.empty()) throw std::logic_error("unexpected question: " + text.toStdString());
    PromptButton a = answers.front();
    answers.pop_front();
    if (a == Enter) return enterAnswer(buttons, defaultButton);
    if (a == Esc) return escapeAnswer(buttons);
    return a;
  }
  QString openFile(const QString& caption, const QString&, const QString&) override {
    return nextFile(PromptRecord::Kind::OpenFile, caption);
  }
  QString saveFile(const QString& caption, const QString&, const QString&) override {
    return nextFile(PromptRecord::Kind::SaveFile, caption);
  }
  QString chooseFolder(const QString& caption, const QString&) override {
    return nextFile(PromptRecord::Kind::Folder, caption);
  }
  QString input(const QString& caption, const QString& label, const QString&) override {
    shown.push_back({PromptRecord::Kind::Input, caption, label, PromptIcon::None, {}});
    if (inputs.empty()) throw std::logic_error("unexpected input box: " + label.toStdString());
    QString a = inputs.front();
    inputs.pop_front();
    return a;
  }

  // The texts shown so far, in order, for compact assertions.
  QStringList texts() const {
    QStringList out;
    for (const auto& r : shown) out << r.text;
    return out;
  }
  const PromptRecord& last() const {
    if (shown.empty()) throw std::logic_error("nothing was shown");
    return shown.back();
  }

 private:
  QString nextFile(PromptRecord::Kind kind, const QString& caption) {
    shown.push_back({kind, caption, {}, PromptIcon::None, {}});
    if (files.empty()) return {};
    QString f = files.front();
    files.pop_front();
    return f;
  }
  Prompter* previous_;
};
