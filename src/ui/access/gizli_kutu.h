#pragma once
// Entry boxes of the access windows.

class QLineEdit;
class QWidget;

// A box for a password or an answer: shown as stars, at most 10 characters.
QLineEdit* gizli_kutu(QWidget* sahip, const char* ad);
// Letters typed into `kutu` become lower case, as recovery answers are kept. Connect it before
// the box's other handlers, and let those read the box's text rather than the signal's.
void kucuk_harfle_yazdir(QLineEdit* kutu);
