#pragma once
// Moving the card's cursor to the record the search dialog chose.

class TData;

// Moves bar_bilgi to the record chosen in the search cursor bar_bilgi_arama. A record added
// since bar_bilgi last read its rows (another station, the command line) is found after a
// refresh; false when the record is gone or outside bar_bilgi's filter.
bool aranan_kayda_git(TData& data);
