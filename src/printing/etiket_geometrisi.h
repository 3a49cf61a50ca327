#pragma once
// Where labels and their objects land on a sheet. Sheet geometry is in millimetres; object
// positions are whole millimetres; results are report units (birim.h), unrounded: rounded to
// whole units (birim::tam) they are the report's places, and a finer device rounds them to its
// own pixels instead.

#include <QRectF>

#include "sheet.h"

// The grid of a design: margins, label size and gaps in millimetres, labels across.
struct SayfaDuzeni {
  double solKenar = 0, ustKenar = 0;     // "Sayfa_Kenar_Bosluk_Sol", "Sayfa_Kenar_Bosluk_Ust"
  double etiketEni = 0, etiketBoyu = 0;  // "ETIKET_ENI", "ETIKET_BOYU"
  double araYatay = 0, araDikey = 0;     // "Etiketlerin_Arasi_Yatayda", "..._Dikeyde"
  int yatayda = 1;                       // "Syf_Etiket_Sayisi_Yatayda", at least 1
};

struct EtiketYeri {
  int satir;  // 1-based
  int sutun;  // 0-based
};

// Position i (1-based, row by row) on a sheet with `yatayda` labels across.
EtiketYeri etiket_yeri(int i, int yatayda);

// Top-left corner of label i in millimetres from the paper's corner.
struct EtiketKosesi {
  double x0;
  double y0;
};
EtiketKosesi etiket_kosesi(const SayfaDuzeni& d, int i);

// The label outline in report units.
QRectF etiket_cercevesi(const SayfaDuzeni& d, const EtiketKosesi& k);

// An object at SOL_n, UST_n (rounded to whole millimetres) on the label at k. `genislik` is the
// object's own width in report units; it is cut at the label's right edge. The height is never
// cut. Returns the placed box and whether the width was cut.
struct YerlesikKutu {
  QRectF rect;
  bool kesildi = false;
};
YerlesikKutu nesne_yerlestir(const SayfaDuzeni& d, const EtiketKosesi& k, double sol, double ust,
                             int genislik, int yukseklik);

// Room from an object at SOL_n to the label's right edge, report units (unrounded). The label is
// as wide here as the report's whole units make it.
double sag_kenara_kadar(const SayfaDuzeni& d, double sol);

// Overflow rules of a text ("SIGMAYINCA_n").
enum class Tasma { Kes = 0, Kaydir = 1, Genislet = 2 };
Tasma tasma_kurali(int deger);

// The box of a text placed at sol, ust whose natural (one-line) size is `dogal`.
// `genislikMm` is GENISLIK_n; `tarihNesnesi` marks text 21, which always wraps to the label.
struct MetinKutusu {
  QRectF rect;
  bool kaydir = false;
  bool uzar = false;
};
MetinKutusu metin_kutusu(const SayfaDuzeni& d, const EtiketKosesi& k, double sol, double ust,
                         QSize dogal, Tasma kural, double genislikMm, bool tarihNesnesi);

// The barcode's box by alignment "NUMBER1" (0 left, 1 centre, 2 right). `sablon` is the
// template's size in report units (its width is kept only for left alignment).
struct BarkodKutusu {
  QRectF rect;
  Hizalama hizalama;
};
BarkodKutusu barkod_kutusu(const SayfaDuzeni& d, const EtiketKosesi& k, double solMesafe,
                           double ustMesafe, int hizalamaNo, QSize sablon);

// Text alignment "HIZALAMA_n": 1 centre, 2 right, else left.
Hizalama metin_hizalamasi(int deger);
