#pragma once
// Label stock: sheets of labels sold by product code, with their paper and grid. The built-in
// list is converted from the gLabels template database (scripts/glabels_stok.py) and built into
// the program; the user's own products come from a file of the same format beside the data
// folder, and a user row replaces a built-in row of the same brand and part.
//
// Format: UTF-8 text, '#' starts a comment line, empty lines are skipped; one product a line with
// 15 fields separated by tabs: brand, part, description, paper name, paper width, paper length,
// across, down, label width, label height, left margin, top margin, gap across, gap down, corner
// radius. Lengths are whole hundredths of a millimetre.

#include <QString>
#include <vector>

class Dataset;

struct EtiketStoku {
  QString marka;                    // brand
  QString parca;                    // part (product code)
  QString aciklama;                 // description
  QString kagit;                    // the design's paper name ("A4", "Letter", "Custom", ...)
  int kagitEni = 0, kagitBoyu = 0;  // hundredths of a millimetre, as below
  int yatayda = 1, dikeyde = 1;     // labels across and down
  int etiketEni = 0, etiketBoyu = 0;
  int solKenar = 0, ustKenar = 0;
  int araYatay = 0, araDikey = 0;
  int koseYaricapi = 0;
  bool kullanicinin = false;  // from the user's stock file

  static double mm(int yuzdeBir) { return yuzdeBir / 100.0; }
  // Right and bottom edge of the last label from the paper's corner (hundredths of a mm).
  int sagUc() const { return solKenar + yatayda * etiketEni + (yatayda - 1) * araYatay; }
  int altUc() const { return ustKenar + dikeyde * etiketBoyu + (dikeyde - 1) * araDikey; }
};

// A line that was skipped, with its 1-based line number and why.
struct StokSorunu {
  QString dosya;
  int satir = 0;
  QString neden;
};

struct StokListesi {
  std::vector<EtiketStoku> stoklar;
  std::vector<StokSorunu> sorunlar;
};

// Why a row cannot be used (counts below 1, sizes not positive, negative margins or gaps, labels
// over the paper's edge, a standard paper name with another size); empty when it can.
QString stok_hatasi(const EtiketStoku& s);

// Parses stock text. Malformed or unusable lines are skipped and reported with their line number
// under the name `dosya`.
StokListesi stoklari_cozumle(const QString& metin, const QString& dosya, bool kullanici);

// The built-in list, read once from the program's resources.
const std::vector<EtiketStoku>& yerlesik_stoklar();

// The user's stock file: "etiket_stoklari.txt" in the program folder, beside "DATA".
QString kullanici_stok_dosyasi(const QString& programDizini);

// Built-in rows followed by the user's file (read now; a missing file adds nothing, an unreadable
// one is a problem on line 0). Sorted by brand and part without regard to case.
StokListesi etiket_stoklari(const QString& programDizini);

// Rows whose brand, part, description or paper hold every word of `metin` (without regard to
// case). An empty text matches every row.
std::vector<const EtiketStoku*> stok_ara(const std::vector<EtiketStoku>& stoklar,
                                         const QString& metin);

// "Avery L7160"
QString stok_adi(const EtiketStoku& s);
// "A4, 3 x 7, 63,99 x 38,1 mm" (a short summary for lists)
QString stok_ozeti(const EtiketStoku& s);

// Fills the design's page fields from the stock in one step: paper name and size, orientation
// (portrait: stock sheets are given as they feed), labels across and down, gaps, left and top
// margins and label size. The design is put into Edit when it is browsing; each field goes
// through its field rules as a user's edit would.
void stoku_uygula(Dataset& dizayn, const EtiketStoku& s);
