#pragma once
#include <QString>

#include "surum_numarasi.h"  // generated from the project's version

inline const QString program_adi = QStringLiteral("Kartelon");
inline const QString program_surumu = QStringLiteral(KARTELON_SURUMU);
