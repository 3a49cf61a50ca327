#pragma once
// One printed sheet: the page and a flat list of items at absolute positions in report units
// (1/96 inch) from the paper's top-left corner. Positions and sizes are kept unrounded, as the
// design's millimetres give them: a 600 dpi printer places a label where its stock says, not on
// the nearest 1/96 inch. A sheet is built, painted and dropped; nothing in it refers back to the
// tables.

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>
#include <optional>
#include <variant>
#include <vector>

enum class SayfaYonu { Dikey, Yatay };

struct SheetPage {
  QString kagitAdi;               // the design's paper name as stored ("" = leave the paper)
  std::optional<QSizeF> kagitMm;  // width x length; nullopt = the device's current paper
  SayfaYonu yon = SayfaYonu::Dikey;
  std::optional<QString> kaynak;  // paper source name; nullopt = leave the source
  double solKenarMm = 10;
  double ustKenarMm = 10;
  QString baslik;  // the print job's title: the design and the numbers the sheet carries
};

// A print job's title: "Kartelon - <design>: <first number> - <last number>" (one number when
// they are the same, none when there is none).
QString is_basligi(const QString& dizayn, const QString& ilk, const QString& son);

// A design's options of two-dimensional symbols as stored, one text per option field in the
// order of sembol_secenegi_alanlari() (barkod_cizimi.h); empty: the symbology's own choice.
struct SembolSecenekleri {
  std::array<QString, 8> degerler;
  friend bool operator==(const SembolSecenekleri&, const SembolSecenekleri&) = default;
};

enum class BarkodYonu { Normal, D90, D180, D270 };
enum class Hizalama { Sol, Orta, Sag };

struct BarcodeItem {
  QRectF rect;         // report units
  QString symbology;   // registered name ("Code 128", "EAN 13", ...)
  QByteArray caption;  // the text to encode, in the product's code page
  BarkodYonu yon = BarkodYonu::Normal;
  Hizalama hizalama = Hizalama::Sol;
  int solMargin = 5, ustMargin = 5, sagMargin = 5, altMargin = 5;  // pixels of the device
  QFont font;  // caption font; point size as designed
  QColor fontRengi = Qt::black;
  QColor arkaPlan = Qt::white;
  SembolSecenekleri secenekler;  // the design's two-dimensional symbol options
  // The bars with their quiet zone, report units: no line or frame is drawn there, or the
  // symbol would not scan.
  QRectF sessizBolge;
};

struct TextItem {
  QRectF rect;  // report units; the text box after sizing and clipping
  QString metin;
  QFont font;  // point size as designed
  QColor renk = Qt::black;
  Hizalama hizalama = Hizalama::Sol;
  bool kaydir = false;  // word wrap inside the box
  bool uzar = false;    // the box grows downwards with wrapped lines (no clip at the bottom)
  bool sigar = false;   // the text fits its box on one line: drawn without a clip
};

struct PictureItem {
  QRectF rect;
  QImage resim;        // shared, never copied per label
  bool sigdir = true;  // true: fitted to the box; false: own size from the top-left, clipped
};

// In the order of the stored shape values (QRShapeType_donustur).
enum class SekilTuru { Dikdortgen, Daire, DikeyCizgi, YatayCizgi, UstAlt, SagSol };

struct ShapeItem {
  QRectF rect;
  SekilTuru tur = SekilTuru::Dikdortgen;
  Qt::PenStyle cizgi = Qt::SolidLine;
  int kalinlik = 1;  // report units
  QColor renk = Qt::black;
};

// A label outline: clear fill, default pen.
struct FrameItem {
  QRectF rect;
};

using SheetItem = std::variant<BarcodeItem, TextItem, PictureItem, ShapeItem, FrameItem>;

struct Sheet {
  SheetPage page;
  std::vector<SheetItem> items;  // in paint order: later items lie on top
  int etiketler = 0;             // labels placed on this sheet
  int barkodsuz = 0;             // of them, labels whose number could not be printed as a barcode
};
