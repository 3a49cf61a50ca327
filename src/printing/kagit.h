#pragma once
// Paper names and paper sources of a design, as data. Names compare without regard to case.

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

enum class KagitTuru {
  Standart,    // a named paper of the table
  Varsayilan,  // "Default": the printer's current paper, size unchanged
  Ozel,        // "Custom", "Ozel", "Yeni", "New": the design's own width and length
};

struct KagitSecimi {
  KagitTuru tur = KagitTuru::Standart;
  QString ad;      // the table's spelling ("A4"), or the stored name for custom papers
  QSizeF boyutMm;  // width x length in millimetres; empty for "Default"
};

// The paper a stored name selects. An unknown name selects A4; custom names take the given size.
KagitSecimi kagit_sec(const QString& ad, double ozelEn, double ozelBoy);

// The 27 standard names in list order (without "Custom"); membership is case-sensitive.
const QStringList& standart_kagit_adlari();
// The 28 names offered by the paper list, "Custom" included.
const QStringList& kagit_listesi();
bool standart_kagit_mi(const QString& ad);

// Paper sources. An empty name leaves the source unchanged (nullopt); any name outside the list
// selects "Auto". The result is the list's spelling.
std::optional<QString> kagit_kaynagi_sec(const QString& ad);
const QStringList& kagit_kaynaklari();
