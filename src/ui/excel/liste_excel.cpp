#include "liste_excel.h"

// Filled in by the Excel entry; until then the buttons do nothing.
void excele_gonder_listeden(TData&, QWidget*) {}
void excelden_al_listeden(TData&, QWidget*) {}
