#pragma once
// The sample contents of the first barcode record and the first design, so a new user sees a
// filled label at once.

#include <QString>

class TData;

// The company web address written into text object 10 of the sample record.
inline const QString demo_web_adresi = QStringLiteral("www.firmaniz.example");

// Fills the current (or a new) barcode record and design with sample contents and posts them.
// Does nothing when the barcode table already holds a record. Failures (a refused post) pass on.
void Demo_Kayitlari_Ekle(TData& d);
