#pragma once
// Entry boxes of the access windows.

class QLineEdit;
class QWidget;

// A box for a password or an answer: shown as stars, at most 10 characters.
QLineEdit* gizli_kutu(QWidget* sahip, const char* ad);
// Makes `kutu` such a box.
void gizli_kutu_yap(QLineEdit* kutu);
// Letters typed into `kutu` become lower case (Turkish rules), as recovery answers are kept.
void kucuk_harfle_yazdir(QLineEdit* kutu);
