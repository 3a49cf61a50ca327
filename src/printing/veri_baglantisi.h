#pragma once
// The sheet builder reads the data module's cursors through these small adapters.

#include <QHash>

#include "etiket_sayfasi.h"
#include "store/dataset.h"

// A field reader over a cursor's current record; undeclared fields read empty.
AlanOku alan_okuyucu(Dataset& ds);

// A list run over a cursor from its current record on. With `bosBir` an empty print count reads
// as 1 (for runs that may not write the count into the records first).
class TabloKaynagi final : public KayitKaynagi {
 public:
  explicit TabloKaynagi(Dataset& ds, bool bosBir = false) : ds_(ds), bosBir_(bosBir) {}
  bool eof() const override { return ds_.Eof() || ds_.IsEmpty(); }
  void next() override { ds_.Next(); }
  QVariant alan(const QString& ad) const override;
  QVariant ilerideki_alan(int n, const QString& ad) const override;

 private:
  Field* alan_bul(const QString& ad) const;
  Dataset& ds_;
  bool bosBir_;
  mutable QHash<QString, Field*> alanlar_;  // the same few fields are read for every label
};

// Labels of a list run over every record of the cursor, an empty count counting 1. Leaves the
// cursor on its first record.
int liste_toplami(Dataset& ds);
