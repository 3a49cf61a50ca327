#pragma once
// Language files: "<code>.xml" in the language folder, root "AA" with one element "A<n>" per
// message slot. Loading one replaces the slots it names; the others keep their texts.

#include <QString>

// The warning the caller shows (caption "Bilgilendirme") when a language file cannot be loaded.
inline const QString dil_yukleme_hatasi =
    QStringLiteral("XML Yüklenemedi.Farklı bir dil seçebilirsiniz");

// Sets LANG_kodu to `kod` and loads the file of `kod` from `dil_klasoru` into the catalogue.
// Returns false when the file is missing, cannot be parsed (syntax, an encoding the parser does
// not know) or has no root "AA"; the catalogue is then unchanged.
bool LANG_getir(const QString& kod, const QString& dil_klasoru);

// Loads a language document given as bytes; same rules as LANG_getir without the file and
// without touching LANG_kodu.
bool dil_metnini_yukle(const QByteArray& xml);
// The same for the file of `kod` in `dil_klasoru`.
bool dil_dosyasini_yukle(const QString& kod, const QString& dil_klasoru);

// The language code for the stored language number "MENU_LNG_INDEX" (2 ENG, 3 SPA, 4 DEU,
// 5 FRA, 6 PC, 7 ITA, 8 ARB, anything else TUR).
QString dil_kodu_numaradan(int menu_lng_index);
// The code of the language choice whose file the stored number stands for: as above, except
// that 3 is the choice "ESP" (the start-up code "SPA" names no file).
QString dil_dosyasi_kodu_numaradan(int menu_lng_index);
// The number stored for a code of the language choice ("ESP" and "SPA" 3, "TUR" 1); 0 for a
// code that is not one of the eight.
int dil_numarasi(const QString& kod);

// The codes of the language choice in its order: TUR ENG ESP DEU / FRA ITA ARB PC.
inline constexpr const char* dil_secenekleri[] = {"TUR", "ENG", "ESP", "DEU",
                                                  "FRA", "ITA", "ARB", "PC"};

// The current catalogue as a language file: "<AA>", one "<An>text</An>" line per slot, "</AA>".
QString dil_dosyasi_metni();

// The built-in Turkish language file, as shipped into the program's language folder.
QByteArray yerlesik_dil_dosyasi();
