/*
 * Makes Enter act like Tab inside one window, through an event filter installed on the whole
 * application. The filter consumes Enter only when it moves the focus or a grid's current cell.
 * Multi-line editors, other windows and keys with modifiers get Enter unchanged.
 */
#include "enter_ilerler.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

class EnterSuzgeci final : public QObject {
 public:
  explicit EnterSuzgeci(QWidget* pencere) : QObject(pencere), pencere_(pencere) {}

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override {
    if (olay->type() != QEvent::KeyPress) return false;
    const auto* tus = static_cast<QKeyEvent*>(olay);
    if (tus->key() != Qt::Key_Return && tus->key() != Qt::Key_Enter) return false;
    // Keypad Enter carries KeypadModifier, so only that bit is ignored; Shift or Ctrl with Enter
    // pass through.
    if (tus->modifiers() & ~Qt::KeypadModifier) return false;
    QWidget* odak = QApplication::focusWidget();
    if (!odak || odak->window() != pencere_) return false;
    if (qobject_cast<QPlainTextEdit*>(odak) || qobject_cast<QTextEdit*>(odak)) return false;
    if (auto* tablo = qobject_cast<QAbstractItemView*>(odak)) {
      const QModelIndex i = tablo->currentIndex();
      if (i.isValid() && tablo->model()) {
        // Example: with four columns, current column 3 gives (3+1)%4 = 0, the first column of the
        // same row.
        const int sutun = (i.column() + 1) % tablo->model()->columnCount(i.parent());
        tablo->setCurrentIndex(i.siblingAtColumn(sutun));
        return true;
      }
    }
    (void)nesne;
    QWidget* sonraki = odak->nextInFocusChain();
    // Stops on returning to the focused control, so with no other candidate the focus stays put
    // and Enter is still consumed.
    while (sonraki != odak &&
           !((sonraki->focusPolicy() & Qt::TabFocus) && sonraki->isVisibleTo(pencere_) &&
             sonraki->isEnabled() && sonraki->window() == pencere_))
      sonraki = sonraki->nextInFocusChain();
    sonraki->setFocus(Qt::TabFocusReason);
    return true;
  }

 private:
  QWidget* pencere_;
};

}  // namespace

void enter_ile_ilerle(QWidget* pencere) {
  // Key events go to the focused control, so the filter watches the application and acts only
  // for this window; it goes away with the window.
  qApp->installEventFilter(new EnterSuzgeci(pencere));
}
