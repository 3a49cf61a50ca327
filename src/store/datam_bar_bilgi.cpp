// Rules of the barcode record cursors bar_bilgi, bar_bilgi2 and bar_bilgi_arama.
#include "datam.h"

void TData::bar_bilgi_kurallarini_bagla() {}
