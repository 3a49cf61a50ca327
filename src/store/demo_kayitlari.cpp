/*
 * Fills the first barcode record and its design with sample texts when the barcode table has no
 * stored record, then posts both. Each cursor is put into edit or insert state only if it is not
 * already there, so a record that is already being edited gets the sample values in place.
 */
#include "demo_kayitlari.h"

#include <array>
#include <utility>

#include "datam.h"

namespace {

bool duzenleniyor(const Dataset& ds) {
  return ds.State() == DatasetState::Edit || ds.State() == DatasetState::Insert;
}

// Whether the barcode table holds a stored record, whatever filter the current cursor has.
bool kayit_var(TData& d) {
  // A filtered cursor's count covers only its filter, so the second cursor is refreshed and asked
  // instead.
  if (!d.bar_bilgi.Filtered()) return d.bar_bilgi.RecordCount() > 0;
  d.bar_bilgi2.Refresh();
  return !d.bar_bilgi2.IsEmpty();
}

}  // namespace

void Demo_Kayitlari_Ekle(TData& d) {
  if (kayit_var(d)) return;
  Dataset& bilgi = d.bar_bilgi;
  Dataset& dzyn = d.bar_dzyn;
  if (!duzenleniyor(bilgi)) bilgi.Insert();
  bilgi.FieldByName(QStringLiteral("Numarasi")).setAsString(QStringLiteral("12345"));

  // An empty design table gets a new row; otherwise its current row is edited.
  if (!dzyn.IsEmpty()) {
    if (!duzenleniyor(dzyn)) dzyn.Edit();
  } else if (dzyn.State() != DatasetState::Insert) {
    dzyn.Insert();
  }
  dzyn.FieldByName(QStringLiteral("DIZAYN_ADI")).setAsString(QStringLiteral("Dizayn-1"));

  const std::array<QString, 10> metinler{QStringLiteral("Firma Adı"), QStringLiteral("Ürün Adı"),
                                         QStringLiteral("100 TL"),    QStringLiteral("120 TL"),
                                         QStringLiteral("ST0001"),    QStringLiteral("Grubu"),
                                         QStringLiteral("Türü"),      QStringLiteral("Boyutu"),
                                         QStringLiteral("Açıklama"),  demo_web_adresi};
  for (size_t i = 0; i < metinler.size(); ++i)
    bilgi.FieldByName(QStringLiteral("YAZI_METNI_%1").arg(i + 1)).setAsString(metinler[i]);

  // The design first, so the record's single-print design rule sees "Dizayn-1".
  if (duzenleniyor(dzyn)) dzyn.Post();
  if (duzenleniyor(bilgi)) bilgi.Post();
}
