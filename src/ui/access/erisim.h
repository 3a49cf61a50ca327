#pragma once
// The access windows in the window registry: the password settings behind the password prompt,
// the user control, the session command and the language choice.

class Tbar_menu_F;

void erisim_pencerelerini_kaydet();

// "&Oturumu Kapat" closes the session through the lock; "&Oturumu Aç" asks for the password and
// opens it when the answer was right.
void oturum_komutu(Tbar_menu_F& ana);
