#pragma once
// Column letters of the Excel entry panel: "A" ... "Z", "AA" ... "AZ", "BA" ... "BZ",
// "CA" ... "CG" (85 columns).

#include <QString>
#include <QStringList>

// The letters the column lists offer, in order.
const QStringList& sutun_harfleri();
// "A" = 1 ... "CG" = 85; the comparison is exact (upper case only); any other text gives 0.
int sutun_numarasi(const QString& harfler);
