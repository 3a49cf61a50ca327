// Rules of the design cursors bar_dzyn, bar_dzyn2 and bar_dzyn_dty.
#include "datam.h"

void TData::bar_dzyn_kurallarini_bagla() {}
