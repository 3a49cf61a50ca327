#pragma once
// Colours as designs store them: font colours as the decimal text of a 32-bit value (0x00BBGGRR,
// or 0xFF0000nn for system colour nn), shape colours as names ("clRed") or numbers.

#include <QColor>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

// A font colour field; nullopt when the text is not a number.
std::optional<QColor> yazi_rengi(const QString& metin);
// A colour as a font colour field stores it: the decimal text of 0x00BBGGRR.
QString yazi_rengi_metni(const QColor& renk);
// A shape colour field: a colour name or a number ("$00FF0000" hex or decimal); nullopt otherwise.
std::optional<QColor> renk_adi(const QString& metin);

// The sixteen standard colours of the designer's colour lists, by name ("clBlack", "clMaroon",
// ...), in list order.
std::vector<std::pair<QString, QColor>> standart_renkler();
