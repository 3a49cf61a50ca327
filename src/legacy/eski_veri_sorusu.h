#pragma once
// At start-up, a data folder that still holds the Paradox tables of an older version is not
// opened as damaged: the user is told what was found and asked whether to convert it.

class TData;

// Asks, through the prompter, whether to convert the old data folder veri_dizini(), and converts
// it when the answer is yes (the data module's tables closed first). True when the folder was
// converted and the start-up may go on; false after saying why it cannot.
bool eski_veri_klasorunu_donustur_sor(TData& d);
