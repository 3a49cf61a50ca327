#pragma once
// The language of the messages: a language file loaded with the user's warning, the stored
// choice ("MENU_LNG_INDEX" of the general settings) and the language the program starts in.

#include <QString>

class TData;

// Sets LANG_kodu and loads the file of `kod` from the language folder. A file that is missing
// or cannot be read shows "XML Yüklenemedi.Farklı bir dil seçebilirsiniz" (caption
// "Bilgilendirme", warning icon) and leaves the catalogue as it was.
bool dil_yukle(const QString& kod);

// A choice of the language dialog: loads `kod` and, when it loaded, stores it in
// "MENU_LNG_INDEX" so that the next start comes up in the same language.
bool dil_sec(TData& d, const QString& kod);

// Start-up: LANG_kodu becomes the code of the stored number ("SPA" for 3) and, unless that is
// Turkish, the language's file is loaded; without a usable file the messages stay as they are,
// with the warning of a failed load when the file is there but broken. Returns LANG_kodu.
QString baslangic_dili(TData& d);
