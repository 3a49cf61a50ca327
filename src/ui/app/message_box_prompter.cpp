/*
 * Implements the prompter with Qt's modal dialogs. Every box gets its parent from parent(), and
 * shown texts go through displayText so carriage-return line breaks appear as new lines. question
 * builds its box from buttonTable, adding only the rows whose PromptButton is in the requested
 * set, then maps the pressed Qt button back through the same table. message, the file dialogs and
 * input pass straight to a single-button box or the matching Qt static dialog.
 */
#include "message_box_prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <array>
#include <utility>

namespace {

// The buttons with the captions a Turkish desktop gives them (Qt's own are English).
struct ButtonRow {
  PromptButton ours;
  QMessageBox::StandardButton theirs;
  const char* caption;  // UTF-8
};
// The table is read in both directions: question adds buttons in this order and later finds the
// row of the pressed Qt button, so each PromptButton and each Qt button appears once.
constexpr std::array<ButtonRow, 7> buttonTable{{
    {PromptButton::Ok, QMessageBox::Ok, "Tamam"},
    {PromptButton::Cancel, QMessageBox::Cancel, "İptal"},
    {PromptButton::Yes, QMessageBox::Yes, "&Evet"},
    {PromptButton::No, QMessageBox::No, "&Hayır"},
    {PromptButton::Abort, QMessageBox::Abort, "&Durdur"},
    {PromptButton::Retry, QMessageBox::Retry, "&Yeniden Dene"},
    {PromptButton::Ignore, QMessageBox::Ignore, "Y&oksay"},
}};

void addButton(QMessageBox& box, const ButtonRow& row) {
  // addButton creates the standard button with its English text; setText then replaces it with the
  // Turkish caption, where & marks the shortcut letter.
  box.addButton(row.theirs)->setText(QString::fromUtf8(row.caption));
}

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
  // PromptIcon::None, and any value the switch does not list, gives a box without an icon.
  return QMessageBox::NoIcon;
}

// The product's texts break lines with a carriage return.
QString displayText(QString text) {
  // Pairs are replaced first: replacing lone \r first would turn "a\r\nb" into "a\n\nb", adding a
  // blank line.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace

QWidget* MessageBoxPrompter::parent() const {
  return owner_ ? owner_ : QApplication::activeWindow();
}

void MessageBoxPrompter::message(const QString& caption, const QString& text, PromptIcon icon) {
  QMessageBox box(boxIcon(icon), caption, displayText(text), QMessageBox::NoButton, parent());
  // Row 0 is Ok, so the box has only a Tamam button.
  addButton(box, buttonTable[0]);
  box.exec();
}

PromptButton MessageBoxPrompter::question(const QString& caption, const QString& text,
                                          PromptIcon icon, PromptButtons buttons,
                                          PromptButton defaultButton) {
  QMessageBox box(boxIcon(icon), caption, displayText(text), QMessageBox::NoButton, parent());
  const PromptButton enter = enterAnswer(buttons, defaultButton);
  const PromptButton escape = escapeAnswer(buttons);
  for (const ButtonRow& row : buttonTable) {
    if (!buttons.testFlag(row.ours)) continue;
    addButton(box, row);
    if (row.ours == enter) box.setDefaultButton(row.theirs);
    // setEscapeButton takes the button widget, hence the lookup of the one just added.
    if (row.ours == escape) box.setEscapeButton(box.button(row.theirs));
  }
  box.exec();
  // Closing by the title bar is Esc too; clickedButton() is then the escape button.
  const auto pressed = box.standardButton(box.clickedButton());
  for (const ButtonRow& row : buttonTable)
    if (row.theirs == pressed) return row.ours;
  // Reached only when the pressed button matches no table row; the caller then gets the escape
  // answer.
  return escape;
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
  // A cancelled dialog gives a null QString, whatever was typed.
  return ok ? text : QString();
}
