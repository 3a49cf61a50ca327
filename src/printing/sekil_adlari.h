#pragma once
// Shape kinds and pen styles as designs store them ("qrsCircle", "psDash", ...): the conversion to
// the report's numbers and from those to what the sheet painter draws.

#include <QString>
#include <QStringList>
#include <Qt>

#include "sheet.h"

// Stored names to the report's shape kinds and pen styles; exact comparison, 0 for anything else.
int QRShapeType_donustur(const QString& ad);
int QRPenStyle_donustur(const QString& ad);

// A stored shape name as the painter's shape kind; any other name is a rectangle.
SekilTuru sekil_turu(const QString& ad);
// A stored pen style name as a Qt pen style; any other name is solid.
Qt::PenStyle kalem_stili(const QString& ad);

// The designer's lists, in list order: the names shown and, parallel, the values stored.
QStringList sekil_listesi_adlari();     // "Daire", "Yatay Çizgi", ...
QStringList sekil_listesi_degerleri();  // "qrsCircle", "qrsHorLine", ...
QStringList kalem_listesi_adlari();     // "Kısa Çizgi", "Çizgi Nokta", ...
QStringList kalem_listesi_degerleri();  // "psDash", "psDashDot", ...
