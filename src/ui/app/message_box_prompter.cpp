#include "message_box_prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<PromptButton, QMessageBox::StandardButton>, 7> buttonTable{{
    {PromptButton::Ok, QMessageBox::Ok},
    {PromptButton::Cancel, QMessageBox::Cancel},
    {PromptButton::Yes, QMessageBox::Yes},
    {PromptButton::No, QMessageBox::No},
    {PromptButton::Abort, QMessageBox::Abort},
    {PromptButton::Retry, QMessageBox::Retry},
    {PromptButton::Ignore, QMessageBox::Ignore},
}};

QMessageBox::Icon boxIcon(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Information:
      return QMessageBox::Information;
    case PromptIcon::Warning:
      return QMessageBox::Warning;
    case PromptIcon::Error:
      return QMessageBox::Critical;
    case PromptIcon::Question:
      return QMessageBox::Question;
    case PromptIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// The product's texts break lines with a carriage return.
QString displayText(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace

QWidget* MessageBoxPrompter::parent() const {
  return owner_ ? owner_ : QApplication::activeWindow();
}

void MessageBoxPrompter::message(const QString& caption, const QString& text, PromptIcon icon) {
  QMessageBox box(boxIcon(icon), caption, displayText(text), QMessageBox::Ok, parent());
  box.exec();
}

PromptButton MessageBoxPrompter::question(const QString& caption, const QString& text,
                                          PromptIcon icon, PromptButtons buttons,
                                          PromptButton defaultButton) {
  QMessageBox box(boxIcon(icon), caption, displayText(text), QMessageBox::NoButton, parent());
  for (auto [ours, theirs] : buttonTable)
    if (buttons.testFlag(ours)) box.addButton(theirs);
  for (auto [ours, theirs] : buttonTable)
    if (ours == defaultButton) box.setDefaultButton(theirs);
  const auto pressed = QMessageBox::StandardButton(box.exec());
  for (auto [ours, theirs] : buttonTable)
    if (theirs == pressed) return ours;
  return PromptButton::Cancel;  // closed with Esc or the title bar
}

QString MessageBoxPrompter::openFile(const QString& caption, const QString& folder,
                                     const QString& filter) {
  return QFileDialog::getOpenFileName(parent(), caption, folder, filter);
}

QString MessageBoxPrompter::saveFile(const QString& caption, const QString& folder,
                                     const QString& filter) {
  return QFileDialog::getSaveFileName(parent(), caption, folder, filter);
}

QString MessageBoxPrompter::chooseFolder(const QString& caption, const QString& folder) {
  return QFileDialog::getExistingDirectory(parent(), caption, folder);
}

QString MessageBoxPrompter::input(const QString& caption, const QString& label,
                                  const QString& value) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(parent(), caption, displayText(label), QLineEdit::Normal, value, &ok);
  return ok ? text : QString();
}
