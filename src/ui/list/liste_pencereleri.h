#pragma once
// The barcode list and the search dialogs plug into the window registry.

void liste_pencerelerini_kaydet();
