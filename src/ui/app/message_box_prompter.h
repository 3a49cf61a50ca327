#pragma once
// The windowed program's prompter: modal QMessageBox and QFileDialog boxes.

#include "store/prompter.h"

class QWidget;

class MessageBoxPrompter final : public Prompter {
 public:
  // Boxes are parented to `owner` when given, else to the active window.
  explicit MessageBoxPrompter(QWidget* owner = nullptr) : owner_(owner) {}

  void message(const QString& caption, const QString& text, PromptIcon icon) override;
  PromptButton question(const QString& caption, const QString& text, PromptIcon icon,
                        PromptButtons buttons, PromptButton defaultButton) override;
  QString openFile(const QString& caption, const QString& folder, const QString& filter) override;
  QString saveFile(const QString& caption, const QString& folder, const QString& filter) override;
  QString chooseFolder(const QString& caption, const QString& folder) override;
  QString input(const QString& caption, const QString& label, const QString& value) override;

 private:
  QWidget* parent() const;
  QWidget* owner_;
};
