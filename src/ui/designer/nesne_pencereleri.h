#pragma once
// The label objects' dialogs plug into the window registry: the text dialog (slots 1-10 and 21),
// the graphic dialog (slots 31-40) and the extra settings (slot 21). Each works on the program's
// data module (`Data`) as it is when it opens.

void nesne_pencerelerini_kaydet();
