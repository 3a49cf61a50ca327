#pragma once
// The filter text of the barcode list, built from its criteria:
//   Grubu='B' AND Numarasi='869*'
// Each criterion adds its clause only when filled, in a fixed order; texts match as a prefix.
// Apostrophes in a criterion become blanks, as they do in every stored text, so a criterion can
// never end its quoted value early.

#include <QString>
#include <array>

struct ListeKriterleri {
  QString ilk_no, son_no;  // record number range, digits only
  QString formati;
  QString grubu;
  QString numarasi;  // prefix
  std::array<QString, 10> yazilar;  // prefixes
  QString dizayn;
  QString secim;  // "Seçilenler", "Seçilmeyenler"; anything else adds nothing
};

// The longest filter text the list applies; a longer one is refused with message 1023.
inline constexpr int en_uzun_suzgec_metni = 255;

QString liste_suzgec_metni(const ListeKriterleri& k);
