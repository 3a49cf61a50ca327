#pragma once
// Language files: "<code>.xml" in the language folder, root "AA" with one element "A<n>" per
// message slot. Loading one replaces every slot of the catalogue at once.

#include <QString>

// The warning the caller shows (caption "Bilgilendirme") when a language file cannot be loaded.
inline const QString dil_yukleme_hatasi =
    QStringLiteral("XML Yüklenemedi.Farklı bir dil seçebilirsiniz");

// Loads the file of `kod` from `dil_klasoru` into the catalogue and sets LANG_kodu to `kod`.
// Returns false when the file is missing or cannot be parsed; the catalogue is then unchanged.
bool LANG_getir(const QString& kod, const QString& dil_klasoru);

// Loads a language document given as text; same rules as LANG_getir without the file.
bool dil_metnini_yukle(const QByteArray& xml);

// The language code for the stored language number "MENU_LNG_INDEX" (2 ENG, 3 SPA, 4 DEU,
// 5 FRA, 6 PC, 7 ITA, 8 ARB, anything else TUR).
QString dil_kodu_numaradan(int menu_lng_index);

// The current catalogue as a language file: "<AA>", one "<An>text</An>" line per slot, "</AA>".
QString dil_dosyasi_metni();

// The built-in Turkish language file, as shipped into the program's language folder.
QByteArray yerlesik_dil_dosyasi();
