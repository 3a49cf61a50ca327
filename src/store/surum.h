#pragma once
#include <QString>

inline const QString program_adi = QStringLiteral("Kartelon");
inline const QString program_surumu = QStringLiteral("v5.01.02");
