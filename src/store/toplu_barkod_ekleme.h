#pragma once
// Many new barcode records at once, each as if it had been inserted through bar_bilgi with the
// card closed and then saved: the insert rule's defaults (group "A", the settings' default
// format), the record's own values over them, the save rule's clean-up (apostrophes in the texts,
// the current design as single-print design). As the save rule does, the company's first design
// is made after its first record. No cursor moves and no rule runs per record; the cursors are
// refreshed at the end. Writes are committed in batches: a failure keeps what was committed.

#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class TData;
class KaydedilenSayaci;
class TopluEkleyici;

class TopluBarkodEkleyici {
 public:
  // The fields a record gives, in this order.
  enum Alan { Numarasi, Formati, Yazi1, Yazi10 = Yazi1 + 9, BaskiAdedi, Grubu, AlanSayisi };
  static const QStringList& alan_adlari();

  explicit TopluBarkodEkleyici(TData& data);
  ~TopluBarkodEkleyici();
  TopluBarkodEkleyici(const TopluBarkodEkleyici&) = delete;
  TopluBarkodEkleyici& operator=(const TopluBarkodEkleyici&) = delete;

  // One record, its values by Alan; an invalid value keeps the new record's default (format,
  // group) or leaves the field empty.
  void ekle(const std::vector<QVariant>& kayit);
  // Commits what is pending and refreshes the cursors; DatabaseError when the last group could
  // not be saved. Without it the destructor commits and refreshes, but cannot report a failure.
  void bitir();
  int eklenen() const { return eklenen_; }
  // How many of the added records the table holds, read from the file: after a failure, what was
  // really saved. Call it after bitir(), also when bitir() threw. DatabaseError when the file
  // cannot be read.
  int kaydedilen() const;

 private:
  void cursorlari_yenile();

  TData& data_;
  std::vector<QVariant> varsayilan_;  // by Alan
  QString dizayn_;                    // the single-print design an empty one takes
  std::unique_ptr<KaydedilenSayaci> sayac_;
  std::unique_ptr<TopluEkleyici> ekleyici_;
  int eklenen_ = 0;
  bool bitti_ = false;
};
