#pragma once
// Field-wide changes and deletions over the records a cursor lists (the barcode list's bulk
// work). The listed records are taken as they stand when the work starts and changed in groups,
// each group one transaction: a failure or a killed process leaves every record either as it was
// or as changed, never half-written, and the result counts exactly the records of the groups that
// were committed.
//
// A change applies what saving the record would: apostrophes in its texts become blanks and an
// empty single-print design takes the current design. No rule runs per record; the cursors on
// the table are refreshed at the end. The bulk flags (toplu_islem_suruyor, toplu_silme_suruyor)
// are held while the work runs.

#include <QString>
#include <QVariant>
#include <functional>

class Dataset;
class TData;

// Which of the listed records take part.
enum class TopluKosul {
  Hepsi,          // every listed record
  BaskiAdediBos,  // records whose "BASKI_ADEDI" is empty (0 is not empty)
  Secili,         // records whose "SECILDI" is true
};

struct TopluSonuc {
  int kaydedilen = 0;  // records changed or deleted, all of them committed
  int toplam = 0;      // records listed when the work started
  QString hata;        // empty when the work ran to its end
  bool tamam() const { return hata.isEmpty(); }
};

// Hears (records looked at, listed) after each committed group.
using TopluIlerleme = std::function<void(int islenen, int toplam)>;

// Sets `alan` := `deger` (an invalid value or an empty text empties the field) on the listed
// records of `ds` that pass `kosul`. An edit or insert in progress is saved first when it holds
// a change, else cancelled.
TopluSonuc listelenenleri_guncelle(TData& data, Dataset& ds, const QString& alan,
                                   const QVariant& deger, TopluKosul kosul = TopluKosul::Hepsi,
                                   const TopluIlerleme& ilerleme = {}, int grup = 50'000);

// Deletes the listed records of `ds` that pass `kosul`, without asking per record.
TopluSonuc listelenenleri_sil(TData& data, Dataset& ds, TopluKosul kosul = TopluKosul::Hepsi,
                              const TopluIlerleme& ilerleme = {}, int grup = 50'000);

// How many of the listed records of `ds` pass `kosul`: what a bulk change would touch now.
int listelenen_sayisi(Dataset& ds, TopluKosul kosul = TopluKosul::Hepsi);
