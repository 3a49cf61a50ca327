#pragma once
// Picture files of labels: the design's pictures (31-33), its symbols (36, 37) and the record's
// own picture (38) and symbol (40). A picture that is missing or cannot be read leaves its object
// out while everything else is drawn and printed; the user is told once per path, with the path,
// through the prompter. A path is told again only after it has loaded in between (the file was
// put back and is gone again), so a redraw on every key stroke or a run over many labels shows
// one box, not one per label.

#include <QImage>
#include <QString>

// The picture at `yol` (PNG, JPEG, BMP, GIF and the other formats Qt reads); a null image when
// the path is empty (nothing to load, nothing told) or the file cannot be loaded (told).
QImage etiket_resmi(const QString& yol);

// The symbol file `ad` of the folder `klasor`. A name that is not a plain file name (see
// simge_adi_gecerli) is refused and told like a missing file; an empty name is no symbol.
QImage etiket_simgesi(const QString& klasor, const QString& ad);

// Forgets which paths were told (a fresh start for tests).
void resim_bildirimlerini_unut();
