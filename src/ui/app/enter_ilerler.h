#pragma once
// Enter moves the focus to the next control, as in most windows of the program: in a grid to the
// next column (from the last back to the first), in a multi-line editor it stays a line break.
// Install on a window with `enter_ile_ilerle(window)`; the filter is owned by the window.

class QWidget;

void enter_ile_ilerle(QWidget* pencere);
