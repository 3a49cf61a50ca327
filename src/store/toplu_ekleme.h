#pragma once
// Appends many records to one table file through one prepared statement, inside the batched
// transactions of a cursor on that file. No cursor moves and no rule runs: callers hand over
// finished records (built with the same defaults and clean-up the rules apply) and refresh the
// cursors afterwards. A failure keeps every committed batch and the rows written before it.

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

#include "dataset.h"

class TableFile;

class TopluEkleyici {
 public:
  // `alanlar`: the fields every record gives, in order; all must be declared by `ds`.
  TopluEkleyici(Dataset& ds, const QStringList& alanlar, int every = 2000);
  ~TopluEkleyici();
  TopluEkleyici(const TopluEkleyici&) = delete;
  TopluEkleyici& operator=(const TopluEkleyici&) = delete;

  // One record, its values in the order of the fields; an invalid or empty value leaves the field
  // empty, texts longer than their field are cut to it.
  void ekle(const std::vector<QVariant>& degerler);
  // Saves what is pending; DatabaseError when the last group could not be committed. Without it
  // the destructor still commits, but cannot report a failure.
  void bitir();

 private:
  QString etiket_;
  std::shared_ptr<TableFile> dosya_;
  std::unique_ptr<Batch> grup_;
  std::vector<FieldDef> alanlar_;
  QSqlQuery sorgu_;
};

// What a run of appends to `ds`'s table has saved, read from the file rather than counted along:
// rows take rising counter values, so the rows above the highest value there was before the run
// are the run's. A failed write or commit can lose rows the run had counted as written; the file
// knows. Read it once the run's writes are committed or rolled back, as the run's own connection
// also sees its uncommitted rows.
class KaydedilenSayaci {
 public:
  // Notes the highest counter value now. DatabaseError when the file cannot be read.
  explicit KaydedilenSayaci(Dataset& ds);
  // The rows saved since. DatabaseError when the file cannot be read.
  int kaydedilen() const;

 private:
  QString etiket_;
  QString tablo_, sayac_;  // quoted names
  std::shared_ptr<TableFile> dosya_;
  qint64 baslangic_ = 0;
};
