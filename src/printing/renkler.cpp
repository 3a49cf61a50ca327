/*
 * Converts the colours that designs store into QColor and back. Stored numbers are 0x00BBGGRR, and
 * a value with any high-byte bit set names a system colour by its low byte. Font colours are read
 * as decimal text; shape colours as a name, "$" hex or decimal.
 */
#include "renkler.h"

#include <array>

namespace {

// The low byte is red: 0x0000FF is red and 0xFF0000 is blue.
QColor bgr(quint32 v) {
  return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// The usual Windows system colours by index (COLOR_*); the window text colour is index 8.
constexpr std::array<quint32, 25> sistemRenkleri{
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000,
    0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D,
    0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xE1FFFF};

// The value is cut to 32 bits first. Example: -16777208 is 0xFF000008, so it names system colour
// 8, window text, which is black. An index of 25 or more gives black.
QColor sayidan(qint64 v) {
  const quint32 u = static_cast<quint32>(v);
  if (u & 0xFF000000u) {
    const quint32 i = u & 0xFF;
    return bgr(i < sistemRenkleri.size() ? sistemRenkleri[i] : 0);
  }
  return bgr(u);
}

struct AdliRenk {
  const char* ad;
  quint32 bgr;
};

// The standard colour list of the designer's colour boxes, as 0x00BBGGRR.
constexpr std::array adliRenkler{
    AdliRenk{"clBlack", 0x000000},      AdliRenk{"clMaroon", 0x000080},
    AdliRenk{"clGreen", 0x008000},      AdliRenk{"clOlive", 0x008080},
    AdliRenk{"clNavy", 0x800000},       AdliRenk{"clPurple", 0x800080},
    AdliRenk{"clTeal", 0x808000},       AdliRenk{"clGray", 0x808080},
    AdliRenk{"clSilver", 0xC0C0C0},     AdliRenk{"clRed", 0x0000FF},
    AdliRenk{"clLime", 0x00FF00},       AdliRenk{"clYellow", 0x00FFFF},
    AdliRenk{"clBlue", 0xFF0000},       AdliRenk{"clFuchsia", 0xFF00FF},
    AdliRenk{"clAqua", 0xFFFF00},       AdliRenk{"clLtGray", 0xC0C0C0},
    AdliRenk{"clDkGray", 0x808080},     AdliRenk{"clWhite", 0xFFFFFF},
    AdliRenk{"clMoneyGreen", 0xC0DCC0}, AdliRenk{"clSkyBlue", 0xF0CAA6},
    AdliRenk{"clCream", 0xF0FBFF},      AdliRenk{"clMedGray", 0xA4A0A0},
    AdliRenk{"clWindowText", 0x000000}, AdliRenk{"clWindow", 0xFFFFFF},
    AdliRenk{"clBtnFace", 0xF0F0F0},    AdliRenk{"clBtnText", 0x000000},
};

}  // namespace

// Only decimal text is read here; "$FF" gives nullopt.
std::optional<QColor> yazi_rengi(const QString& metin) {
  bool ok = false;
  const qint64 v = metin.trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  return sayidan(v);
}

// The reverse of bgr with alpha dropped: pure red (255, 0, 0) gives "255".
QString yazi_rengi_metni(const QColor& renk) {
  const quint32 v = static_cast<quint32>(renk.red()) | static_cast<quint32>(renk.green()) << 8 |
                    static_cast<quint32>(renk.blue()) << 16;
  return QString::number(v);
}

// Names are tried first and ignore case. Then "$00FF0000" reads as hex 0xFF0000, which is blue.
std::optional<QColor> renk_adi(const QString& metin) {
  const QString t = metin.trimmed();
  for (const AdliRenk& r : adliRenkler)
    if (t.compare(QLatin1String(r.ad), Qt::CaseInsensitive) == 0) return bgr(r.bgr);
  bool ok = false;
  qint64 v = 0;
  if (t.startsWith(QLatin1Char('$')))
    v = t.mid(1).toLongLong(&ok, 16);
  else
    v = t.toLongLong(&ok);
  if (!ok) return std::nullopt;
  return sayidan(v);
}

// The first 16 entries of the table, clBlack through clLtGray.
std::vector<std::pair<QString, QColor>> standart_renkler() {
  std::vector<std::pair<QString, QColor>> l;
  for (size_t i = 0; i < 16; ++i)
    l.emplace_back(QString::fromLatin1(adliRenkler[i].ad), bgr(adliRenkler[i].bgr));
  return l;
}
