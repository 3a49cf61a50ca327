#pragma once
// The windows' entries to the Excel import and export: the main window's "EXCELDEN AL" and the
// barcode list's "Excelden Al" open the label card in Excel entry mode; the list's
// "Excele Gönder" writes the listed records to a new workbook and opens it.

#include <QString>
#include <functional>

class Dataset;
class QWidget;
class TData;

// Sets excel_giris_modu, opens the label card over `sahip` and clears the flag when it closes.
// Does nothing while the card is already open.
void excel_girisini_ac(QWidget* sahip);

// Opens a file with the desktop's handler for its kind; false when none took it.
bool masaustunde_ac(const QString& dosya);

// "Excele Gönder": asks whether the check digit of EAN 13 and EAN 8 numbers is added (message
// 1025), writes every record `liste` lists to a new .xlsx in `klasor` (the user's documents
// folder when empty) and opens it through `ac`. A file that cannot be written is reported with
// the reason and leaves no file; a file that cannot be opened is reported with where it is.
// Returns the file written, or an empty text.
QString listeyi_excele_gonder(TData& data, Dataset& liste, const QString& klasor = {},
                              const std::function<bool(const QString&)>& ac = masaustunde_ac);
