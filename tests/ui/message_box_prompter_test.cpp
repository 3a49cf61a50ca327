#include "ui/app/message_box_prompter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// Presses `button` on the message box that is about to open and records what it showed.
struct Presser {
  QMessageBox::StandardButton button;
  QString title, text;
  int buttons = 0;
  QStringList captions;

  void arm() {
    QTimer::singleShot(0, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      title = box->windowTitle();
      text = box->text();
      buttons = int(box->buttons().size());
      for (QAbstractButton* b : box->buttons()) captions << b->text();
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
    Presser presser{press, {}, {}, 0, {}};
    presser.arm();
    const PromptButton got =
        p.question("Onayla", "Silinsin mi?\rEmin misiniz?", PromptIcon::Question,
                   PromptButton::Yes | PromptButton::No | PromptButton::Cancel, PromptButton::No);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(presser.title, "Onayla");
    EXPECT_EQ(presser.text, "Silinsin mi?\nEmin misiniz?");
    EXPECT_EQ(presser.buttons, 3);
    EXPECT_EQ(presser.captions, (QStringList{"&Evet", "&Hayır", "İptal"}))
        << "the captions of a Turkish desktop";
  }
}

TEST(MessageBoxPrompter, MessageHasOneTamamButton) {
  MessageBoxPrompter p;
  Presser presser{QMessageBox::Ok, {}, {}, 0, {}};
  presser.arm();
  p.warning("Uyarı", "Parola Geçersiz!");
  EXPECT_EQ(presser.title, "Uyarı");
  EXPECT_EQ(presser.captions, QStringList{"Tamam"});
}

}  // namespace
