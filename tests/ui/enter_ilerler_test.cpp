// Enter moves to the next control; a memo keeps its line break; a grid moves along its columns.
#include "ui/app/enter_ilerler.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Sends a Return press with "\r" as its text straight to `w`, so the test does not depend on which
// widget has the keyboard focus.
void enter(QWidget* w) {
  QKeyEvent bas(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(w, &bas);
}
}  // namespace

TEST(EnterIlerler, MovesFocusKeepsMemoLinesAndWalksGridColumns) {
  QWidget w;
  auto* l = new QVBoxLayout(&w);
  auto* a = new QLineEdit(&w);
  auto* b = new QLineEdit(&w);
  auto* memo = new QPlainTextEdit(&w);
  auto* tablo = new QTableView(&w);
  QStandardItemModel model(2, 3);
  tablo->setModel(&model);
  for (QWidget* c : {static_cast<QWidget*>(a), static_cast<QWidget*>(b),
                     static_cast<QWidget*>(memo), static_cast<QWidget*>(tablo)})
    l->addWidget(c);
  // Installs the Enter handling on the window and its child controls before any key is sent.
  enter_ile_ilerle(&w);
  w.show();
  QApplication::setActiveWindow(&w);
  a->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), a);
  enter(a);
  EXPECT_EQ(QApplication::focusWidget(), b);
  memo->setFocus();
  enter(memo);
  // In the memo, Enter inserts a line break and the focus stays there.
  EXPECT_EQ(memo->toPlainText(), "\n");
  EXPECT_EQ(QApplication::focusWidget(), memo);
  tablo->setFocus();
  tablo->setCurrentIndex(model.index(1, 1));
  enter(tablo);
  // Trace: from row 1, column 1, Enter moves to column 2; from the last column the next Enter goes
  // back to column 0 of the same row.
  EXPECT_EQ(tablo->currentIndex(), model.index(1, 2));
  enter(tablo);
  EXPECT_EQ(tablo->currentIndex(), model.index(1, 0));
}
