#include "liste_excel.h"

#include "excel_islemleri.h"
#include "store/datam.h"

void excele_gonder_listeden(TData& data, QWidget*) {
  // The list's cursor, with its filter: the records the list shows, in its order.
  listeyi_excele_gonder(data, data.bar_bilgi);
}

void excelden_al_listeden(TData&, QWidget* sahip) {
  excel_girisini_ac(sahip);
}
