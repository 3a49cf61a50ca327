#pragma once
// The main window's pictures, drawn by the program itself so no picture files are needed.

#include <QPixmap>
#include <QString>

enum class DugmeResmi {
  BarkodKarti,
  BarkodListesi,
  BarkodArama,
  ExcelGiris,
  EgitimVideolari,
  Cikis
};

// A picture button's face: an emblem with the caption written into the picture.
QPixmap dugme_resmi(DugmeResmi tur, const QString& yazi, const QSize& boyut);
// The large picture of the main window: a sheet of barcode labels.
QPixmap ana_resim(const QSize& boyut);
// The flag picture of a language code of the language choice ("TUR", "ENG", "ESP", "DEU",
// "FRA", "ITA", "ARB", "PC"; "SPA" is drawn as "ESP"); an unknown code gets a plain grey face.
QPixmap dil_bayragi(const QString& kod, const QSize& boyut);
