/*
 * Implements the program's prompts with Qt standard dialogs, each opened modally on the fixed
 * owner or, lacking one, on the active window. Message and label texts pass through gosterim so
 * their carriage-return line breaks display. PromptButton values are translated to and from
 * QMessageBox buttons through a single one-to-one table.
 */
#include "kutu_prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <array>
#include <utility>

namespace {

// One-to-one pairs, so the lookup from the pressed button back to a PromptButton is unambiguous.
constexpr std::array<std::pair<PromptButton, QMessageBox::StandardButton>, 7> dugmeler{{
    {PromptButton::Ok, QMessageBox::Ok},
    {PromptButton::Cancel, QMessageBox::Cancel},
    {PromptButton::Yes, QMessageBox::Yes},
    {PromptButton::No, QMessageBox::No},
    {PromptButton::Abort, QMessageBox::Abort},
    {PromptButton::Retry, QMessageBox::Retry},
    {PromptButton::Ignore, QMessageBox::Ignore},
}};

QMessageBox::Icon kutu_simgesi(PromptIcon icon) {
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
QString gosterim(QString text) {
  // CRLF must be replaced first: "a\r\nb" becomes "a\nb", while the opposite order would give
  // "a\n\nb".
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace

QWidget* KutuPrompter::parent() const {
  // Without a fixed owner, dialogs attach to whatever window is active; that may be none.
  return sahip_ ? sahip_ : QApplication::activeWindow();
}

void KutuPrompter::message(const QString& caption, const QString& text, PromptIcon icon) {
  QMessageBox box(kutu_simgesi(icon), caption, gosterim(text), QMessageBox::Ok, parent());
  box.exec();
}

PromptButton KutuPrompter::question(const QString& caption, const QString& text, PromptIcon icon,
                                    PromptButtons buttons, PromptButton defaultButton) {
  QMessageBox box(kutu_simgesi(icon), caption, gosterim(text), QMessageBox::NoButton, parent());
  // Buttons are added in table order. The default is set only when defaultButton is one of the
  // table's buttons.
  for (auto [ours, theirs] : dugmeler)
    if (buttons.testFlag(ours)) box.addButton(theirs);
  for (auto [ours, theirs] : dugmeler)
    if (ours == defaultButton) box.setDefaultButton(theirs);
  const auto pressed = QMessageBox::StandardButton(box.exec());
  // A result that is not in the table is reported as Cancel.
  for (auto [ours, theirs] : dugmeler)
    if (theirs == pressed) return ours;
  return PromptButton::Cancel;  // closed with Esc or the title bar
}

QString KutuPrompter::openFile(const QString& caption, const QString& folder,
                               const QString& filter) {
  return QFileDialog::getOpenFileName(parent(), caption, folder, filter);
}

QString KutuPrompter::saveFile(const QString& caption, const QString& folder,
                               const QString& filter) {
  return QFileDialog::getSaveFileName(parent(), caption, folder, filter);
}

QString KutuPrompter::chooseFolder(const QString& caption, const QString& folder) {
  return QFileDialog::getExistingDirectory(parent(), caption, folder);
}

QString KutuPrompter::input(const QString& caption, const QString& label, const QString& value) {
  bool tamam = false;
  const QString metin =
      QInputDialog::getText(parent(), caption, gosterim(label), QLineEdit::Normal, value, &tamam);
  // A cancelled dialog returns an empty string, the same as accepting empty text.
  return tamam ? metin : QString();
}
