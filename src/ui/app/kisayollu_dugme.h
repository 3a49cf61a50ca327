#pragma once
// A navigator button of a record window: a caption, a hint, and a key of the window that
// presses it (F2 saves, F3 cancels, ...). It never takes Enter as a default button.

#include <QKeySequence>

class QPushButton;
class QString;
class QWidget;

QPushButton* kisayollu_dugme(QWidget* pencere, const QString& yazi, const QString& ipucu,
                             const QKeySequence& kisayol = {});
