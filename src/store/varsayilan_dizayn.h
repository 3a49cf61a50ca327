#pragma once
// The default label design: the values a new design record and a new detail record get. They are
// data, so the insert rules, the printing tests and anything that needs a ready design use the
// same values.

#include <QString>
#include <vector>

#include "alan_degeri.h"
#include "demo_kayitlari.h"

class TData;

// Printer types of the new-design question.
inline const QString barkod_yazicisi = QStringLiteral("BP-1X1");  // one label per page
inline const QString a4_yazicisi = QStringLiteral("A4-3X8");      // sheets of 3 x 8 labels

// Definition of text 10 in a new design: an example web address.
inline const QString& ornek_web_adresi = demo_web_adresi;

// The design fields in the order they are written: sheet values (by printer type; anything but
// "BP-1X1" gives the A4 sheet), text switches and definitions, barcode object, alignments and wrap
// modes, text objects 1 to 10. Fields not listed stay empty.
std::vector<AlanDegeri> varsayilan_dizayn_alanlari(const QString& yazici_tipi);

// The detail record's fields: date object, picture, shape and symbol settings, and the graphic
// positions, which spread over the label when it is wider than 50 mm.
std::vector<AlanDegeri> varsayilan_detay_alanlari(double etiket_eni);

// Inserts a design through the data module and posts it: its rules give it the defaults for
// `yazici_tipi` (a name when it is the first design) and create its detail record. `ad`, when
// given, names it. The new design is current afterwards.
void varsayilan_dizayn_olustur(TData& data, const QString& yazici_tipi = a4_yazicisi,
                               const QString& ad = {});
