#pragma once
// Page setup of a design: what its paper name means for its paper size fields.

#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>

class Dataset;

// The size (width x length, mm) the printing system gives a standard paper name; nullopt when
// it refuses the name.
using KagitOlcusu = std::function<std::optional<QSizeF>(const QString& ad)>;

// The printing system's answer: with a default printer, the paper of that name when the printer
// offers it (or takes custom sizes), and for "Default" its current paper; without a printer, the
// paper table's size, and A4 for "Default".
std::optional<QSizeF> sistem_kagit_olcusu(const QString& ad);

// The size fields are entered by the user for a name outside the standard list ("Custom" or a
// typed name; the comparison is exact).
bool kagit_olcusu_girilir(const QString& ad);

// RxDBComboBox_kagitboyutuChange without the widgets. A standard name (in any letter case) sets
// the sample page `ornek` to that paper, and "KAGIT_ENI" and "KAGIT_BOYU" of `dizayn` take the
// sample page's width and length (the design is put into Edit when they differ). A paper the
// printing system refuses shows 1014 + name + 1015 ("HATA") and the sample page keeps the paper
// it had. Any other name leaves the fields as they are. Returns the sample page's paper.
QSizeF kagit_adini_uygula(Dataset& dizayn, const QString& ad, QSizeF ornek,
                          const KagitOlcusu& olcu = sistem_kagit_olcusu);
