/*
 * Tests MessageBoxPrompter against real modal QMessageBox windows. Each test arms a zero-delay
 * timer before the blocking prompter call, so the timer fires inside the box's own modal loop. It
 * then reads the active modal widget and either clicks a button or sends a key. The tests check
 * that the title and text are passed through, that a carriage return in the text becomes a line
 * break, which buttons are offered and with which captions, and how Enter and Esc map to the
 * returned PromptButton.
 */
#include "ui/app/message_box_prompter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Presses `button` on the message box that is about to open and records what it showed.
struct Presser {
  // The standard button to click. It must be one of the buttons the box offers, since
  // box->button() is looked up with it directly.
  QMessageBox::StandardButton button;
  QString title, text;
  // Count of buttons on the box. It starts at zero so a box that never appeared fails the count
  // check.
  int buttons = 0;
  QStringList captions;

  void arm() {
    // A zero-delay single shot queued before the prompter call only runs once that call has
    // entered the box's modal event loop, so activeModalWidget() then returns the box. Capturing
    // this requires the Presser to outlive the call.
    QTimer::singleShot(0, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // With no message box, nothing is recorded and the fields keep their initial values, so the
      // expectations on them fail.
      if (!box) return;
      title = box->windowTitle();
      text = box->text();
      buttons = int(box->buttons().size());
      for (QAbstractButton* b : box->buttons()) captions << b->text();
      // Sorted, so the comparison does not depend on the order the platform lays the buttons out
      // in.
      captions.sort();
      box->button(button)->click();
    });
  }
};

TEST(MessageBoxPrompter, QuestionShowsCaptionTextAndButtonsAndReturnsThePressedOne) {
  MessageBoxPrompter p;
  const std::pair<QMessageBox::StandardButton, PromptButton> rows[] = {
      {QMessageBox::Yes, PromptButton::Yes},
      {QMessageBox::No, PromptButton::No},
      {QMessageBox::Cancel, PromptButton::Cancel},
  };
  for (auto [press, expected] : rows) {
    // Aggregate order is button, title, text, button count, captions; the lambda fills all but the
    // first.
    Presser presser{press, {}, {}, 0, {}};
    presser.arm();
    const PromptButton got =
        p.question("Onayla", "Silinsin mi?\rEmin misiniz?", PromptIcon::Question,
                   PromptButton::Yes | PromptButton::No | PromptButton::Cancel, PromptButton::No);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(presser.title, "Onayla");
    // The "\r" passed in arrives as "\n" in the box's text.
    EXPECT_EQ(presser.text, "Silinsin mi?\nEmin misiniz?");
    // All three requested buttons are shown; the default (No) adds none of its own.
    EXPECT_EQ(presser.buttons, 3);
    // Sorted captions: the two with an ampersand mnemonic sort before "İptal".
    EXPECT_EQ(presser.captions, (QStringList{"&Evet", "&Hayır", "İptal"}))
        << "the captions of a Turkish desktop";
  }
}

// Keys pressed on a real box: Enter takes the default button, Esc the cancelling answer, which
// is "İptal" where offered and "Hayır" otherwise; never "Evet".
TEST(MessageBoxPrompter, EnterPressesTheDefaultAndEscCancels) {
  using B = PromptButton;
  // One case: the buttons offered, the default passed to question(), the key sent, and the answer
  // expected back.
  struct Row {
    PromptButtons buttons;
    PromptButton defaultButton;
    Qt::Key key;
    PromptButton expected;
  };
  // Esc falls back to No when Cancel is absent, even when Yes is the default. A lone Ok answers
  // both keys with Ok.
  const Row rows[] = {
      {B::Yes | B::No | B::Cancel, B::No, Qt::Key_Return, B::No},
      {B::Yes | B::No | B::Cancel, B::No, Qt::Key_Escape, B::Cancel},
      {B::Yes | B::No | B::Cancel, B::NoButton, Qt::Key_Escape, B::Cancel},
      {B::Yes | B::No, B::No, Qt::Key_Return, B::No},
      {B::Yes | B::No, B::NoButton, Qt::Key_Escape, B::No},
      {B::Yes | B::No, B::Yes, Qt::Key_Escape, B::No},
      {B::Yes | B::No, B::Yes, Qt::Key_Return, B::Yes},
      {B::Ok, B::NoButton, Qt::Key_Escape, B::Ok},
  };
  MessageBoxPrompter p;
  for (const Row& r : rows) {
    // The key is captured by value and sent from inside the box's modal loop, as with Presser.
    QTimer::singleShot(0, [key = r.key] {
      // The key goes to the box itself, whose own handling picks the default button for Return and
      // the escape button for Esc.
      if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, key);
    });
    EXPECT_EQ(
        p.question("Onayla", "Silinsin mi?", PromptIcon::Question, r.buttons, r.defaultButton),
        r.expected)
        << "buttons " << int(r.buttons) << ", key " << r.key;
  }
}

// warning() shows only the Ok button, captioned "Tamam"; the presser clicks it to end the call.
TEST(MessageBoxPrompter, MessageHasOneTamamButton) {
  MessageBoxPrompter p;
  Presser presser{QMessageBox::Ok, {}, {}, 0, {}};
  presser.arm();
  p.warning("Uyarı", "Parola Geçersiz!");
  EXPECT_EQ(presser.title, "Uyarı");
  EXPECT_EQ(presser.captions, QStringList{"Tamam"});
}

}  // namespace
