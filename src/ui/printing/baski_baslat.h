#pragma once
// The two ways a print run starts: the label card's "YAZDIR" and the barcode list's
// "Görüntülenen Kayıtları Yazdır".

class QWidget;
class TData;

// Card run: every label shows the card's record. A company without a design gets one first.
// Labels that would go without their barcode are named when the positions are chosen, and the
// user may stop.
void kart_baskisi(TData& data, QWidget* sahip);

// List run over the listed records of "bar_bilgi". Returns false when nothing was to be printed
// (message 1024 was shown).
bool liste_baskisi(TData& data, QWidget* sahip);
