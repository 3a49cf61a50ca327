#pragma once
// A field name with a value: how rules and bulk paths hand record contents around.

#include <QString>
#include <QVariant>
#include <vector>

class Dataset;

struct AlanDegeri {
  QString alan;
  QVariant deger;
};

// Writes the values into the current record of a cursor in edit or insert state, in order.
void alanlari_yaz(Dataset& ds, const std::vector<AlanDegeri>& alanlar);
