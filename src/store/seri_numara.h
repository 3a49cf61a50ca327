#pragma once
// Numbered series of barcode records: prefix + a running number padded with zeros + suffix, each
// record with the same texts, print count, group and format.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "errors.h"

class TData;

struct SeriAyarlari {
  QString onek = QStringLiteral("C");           // put before the number
  QString baslangic = QStringLiteral("10001");  // the start number as typed
  int basamak = 5;                              // pad the number to this many characters
  QString sonek;                                // put after the number
  int artis = 1;
  int adet = 20;
  QString formati;  // empty: the format a new record gets by default
  std::array<QString, 10> yazilar;
  int baski_adedi = 1;
  std::optional<QString> grubu;  // unset: the first number of the series
};

// Number i of the series (i = 0 ... adet - 1). The start is read as a floating-point number;
// throws DatabaseError "'<text>' is not a valid floating point value" when it is not one.
QString seri_numarasi(const SeriAyarlari& a, int i);

// Every number of the series, in order.
QStringList seri_numaralari(const SeriAyarlari& a);

// The first number as the window previews it: the start text itself, padded. It is also the
// group of every record unless another is given.
QString seri_ilk_numarasi(const SeriAyarlari& a);

// A value in the general format with up to 15 significant digits: whole values without decimals,
// an exponent ("1E15") when the digits before the point would exceed 15.
QString genel_bicim(double deger);

// Pads with "0" in front until the text is at least `basamak` characters long.
QString sifirla_doldur(const QString& metin, int basamak);

// A series that an error cut off part-way: message() is the error's own text; `kaydedilen` how
// many records of the series the catalogue holds afterwards, read from the table (nullopt when
// even that could not be read), out of `toplam`.
class SeriHatasi : public DatabaseError {
 public:
  SeriHatasi(const QString& neden, std::optional<int> kaydedilen, int toplam)
      : DatabaseError(neden), kaydedilen(kaydedilen), toplam(toplam) {}
  std::optional<int> kaydedilen;
  int toplam;
};

// Adds the series to the active company's catalogue through bar_bilgi, with the defaults of a
// new record. Writes are committed in batches; `ilerleme` (when set) hears (done, total) after
// each record. When `dur` (when set) answers true after a record, the series ends there and what
// was added is saved. Returns how many records were added. A start that is no number is refused
// (DatabaseError) before anything is written; an error part-way keeps every record that could be
// saved and throws SeriHatasi, which says how many those are.
// Numbers i with `atla[i]` true (when given) are left out.
int seri_olustur(TData& data, const SeriAyarlari& a,
                 const std::function<void(int yapilan, int toplam)>& ilerleme = {},
                 const std::function<bool()>& dur = {}, const std::vector<bool>& atla = {});
