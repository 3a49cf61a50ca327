/*
 * Writes each name-value pair into the cursor's current record, looked up by field name.
 */
#include "alan_degeri.h"

#include "dataset.h"

void alanlari_yaz(Dataset& ds, const std::vector<AlanDegeri>& alanlar) {
  for (const AlanDegeri& a : alanlar) ds.FieldByName(a.alan).setValue(a.deger);
}
