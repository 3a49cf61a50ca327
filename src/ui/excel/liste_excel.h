#pragma once
// The barcode list's Excel buttons: export of the listed records and import through the label
// card. The list calls these; their windows and questions live with the Excel entry.

class QWidget;
class TData;

// "Excele Gönder": exports the records bar_bilgi lists.
void excele_gonder_listeden(TData& data, QWidget* sahip);
// "Excelden Al": imports records; the list renews its buttons afterwards.
void excelden_al_listeden(TData& data, QWidget* sahip);
