#pragma once
// What print runs ask of the label card while it is open. The card implements it and registers
// itself in `etiket_karti`; print runs call it only then.

#include <QStringList>
#include <optional>

class EtiketKartiArayuzu {
 public:
  virtual ~EtiketKartiArayuzu() = default;
  // The card's design list and the design shown in its selector.
  virtual QStringList dizayn_listesi() = 0;
  virtual QString gecerli_dizayn() = 0;
  // Width in report units of the card's preview barcode, drawn horizontally.
  virtual std::optional<int> yatay_barkod_genisligi() = 0;
  // While a run lasts the card shows its horizontal sample barcode; afterwards it hides it and
  // shows its third page.
  virtual void baski_basladi() = 0;
  virtual void baski_bitti() = 0;
};

inline EtiketKartiArayuzu* etiket_karti = nullptr;
