#pragma once
// Pure helpers behind the barcode record rules: EAN check digits, the number check of the label
// card, apostrophe clean-up and the search filter's matching. No cursor, no card.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "alan_degeri.h"
#include "barcode/registry.h"

// The symbology names a barcode record's "Formati" takes, as every format list offers them: the
// barcode kit's registry is the one list.
inline const QStringList barkod_formatlari = FormatNames();

// The number with its GS1 modulo-10 check digit over the first 12 (EAN-13) or 7 (EAN-8)
// characters. Shorter numbers, and numbers with a non-digit among those characters, come back
// unchanged.
QString ean13_tamamla(const QString& numara);
QString ean8_tamamla(const QString& numara);

// The data digits of an EAN number: "EAN 13" the first 12 characters ("123456789012" when
// shorter), "EAN 8" the first 7 ("1234567" when shorter); other formats the number unchanged.
QString ean_veri_kismi(const QString& numara, const QString& format);

// The warning the card shows for a number that the preview barcode did not take as it is:
// the message number (1001-1007), or 0 when the number fits its format.
int numara_uyarisi(const QString& numara, const QString& format);

// Apostrophes would break filters built from stored texts; they become blanks.
QString kesme_isaretsiz(const QString& metin);

// What saving a barcode record changes: apostrophes in "YAZI_METNI_1" ... "YAZI_METNI_10" become
// blanks, and an empty single-print design "ALPHA3" takes `dizayn_adi` (the current design's
// name). `oku` reads a field's text. Only fields that change are listed.
std::vector<AlanDegeri> kayit_oncesi_degisiklikler(
    const std::function<QString(const QString&)>& oku, const QString& dizayn_adi);

// The search filter over the fields of one record. `ilk` holds "Numarasi", "YAZI_METNI_1" ...
// "YAZI_METNI_3" and "Grubu"; `son` holds "YAZI_METNI_4" ... "YAZI_METNI_10". A match never spans
// two fields; case is folded as everywhere else (case_fold.h).
bool arama_eslesir(const QStringList& ilk, const QStringList& son, const QString& aranan);
