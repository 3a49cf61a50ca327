#pragma once
// Builds one label sheet from a design (its record and detail record) and barcode records.
// The design is read once into a template; each sheet then places its labels from the run state.

#include <QDateTime>
#include <QImage>
#include <functional>
#include <optional>

#include "baski_calismasi.h"
#include "etiket_geometrisi.h"
#include "sheet.h"

// Reads one field of a current record; a null QVariant is an empty field.
using AlanOku = std::function<QVariant(const QString& alan)>;

struct SayfaGirdisi {
  AlanOku dizayn;         // the design record ("bardzyn")
  AlanOku detay;          // its detail record ("bardzyn_dty"); may read all empty
  QString simgeDizini;    // folder of symbol files
  bool cerceve = false;   // "Çizgi Yazdır": a frame around every label
  bool olcum = false;     // measuring build: the page only, no labels, no fit check
  bool kartAcik = false;  // the label card is open (the horizontal width check runs)
  // The label card's label preview: no fit check, and an empty number shows the symbol of "0" so
  // the user sees where the barcode stands.
  bool onizleme = false;
  // Width in report units of the card's preview barcode, used while the card is open.
  std::function<std::optional<int>()> kartBarkodGenisligi;
  std::function<QDateTime()> saat = [] { return QDateTime::currentDateTime(); };
  // The design's fit warning on building (off where the barcodes are only being measured).
  bool sigmaUyarisi = true;
};

// Labels across and down of a design's sheet, each at least 1.
int etiket_sayisi_yatayda(const AlanOku& dizayn);
int etiket_sayisi_dikeyde(const AlanOku& dizayn);
// Positions on one sheet of the design: across x down.
int etiket_sayisi_sayfada(const AlanOku& dizayn);

// One object of a label with its slot: 1-10 texts, 21 date and time, 31-40 pictures, shapes and
// symbols, 0 the barcode. The label preview shows (and the user moves) them one by one.
struct EtiketNesnesi {
  int slot;
  SheetItem item;
};

// The design read once: page, grid, barcode template and object templates.
class EtiketSablonu {
 public:
  // `kayit` is the barcode record current when the sheet is built (texts and barcode of a card
  // run, the kind of shape 39). Runs the fit check unless measuring.
  EtiketSablonu(const SayfaGirdisi& g, const KayitKaynagi& kayit);

  const SheetPage& sayfa() const { return sayfa_; }
  const SayfaDuzeni& duzen() const { return duzen_; }
  int etiket_sayisi_sayfada() const;                     // across x down
  QSize barkod_boyutu() const { return barkodBoyutu_; }  // template, report units
  BarkodYonu barkod_yonu() const { return barkodYonu_; }

  // Places the labels from d.basetiket to d.basetiket + d.etiket_sayisi - 1. In a list run the
  // records move on as the labels take their copies.
  Sheet sayfa_olustur(KayitKaynagi& kayit, BaskiDurumu& d) const;

  // The objects of the label whose corner is at `k` showing `kayit`, from the back: pictures,
  // shapes and symbols in the order 31, 32, 33, 38, 34, 35, 36, 37, 39, 40, then the barcode,
  // then texts 1-10 and 21. The label preview asks for a label at {0, 0}. `barkodsuz`, when
  // given, tells whether the record's number could not be printed as its barcode.
  std::vector<EtiketNesnesi> etiket_nesneleri(const EtiketKosesi& k, const KayitKaynagi& kayit,
                                              bool* barkodsuz = nullptr) const;

  // Why the barcode `metin` of symbology `format` does not fit its label (it would cover the next
  // label or run off the paper), in words for the user; empty when it fits. Measured along the
  // bars from where the barcode stands to the label's edge. On paper such a label goes without
  // its barcode, as one whose number is refused.
  QString barkod_tasmasi(const QString& format, const QByteArray& metin) const;

 private:
  struct Resim {
    int slot;
    QImage resim;
    double sol, ust;
    QSize boyut;
    bool sigdir;
  };
  struct Sekil {
    int slot;
    SekilTuru tur;
    Qt::PenStyle cizgi;
    int kalinlik;
    QColor renk;
    double sol, ust;
    QSize boyut;
  };
  struct Metin {
    int slot;
    QFont font;
    QColor renk;
    double sol, ust, genislik;
    Tasma kural;
    Hizalama hiza;
    QString tanim;  // "" or definition + ": "
  };
  struct OzelSlot {  // the record's own picture (38), shape (39), symbol (40)
    bool acik = false;
    double sol = 0, ust = 0;
    QSize boyut;
    bool sigdir = true;
  };

  // How many records ahead the barcode template looks for one whose number prints.
  static constexpr int kIleriBakma = 1000;
  void barkod_sablonu_kur(const KayitKaynagi& kayit);
  void sigma_kontrolu() const;
  void etiket_ekle(Sheet& s, int i, const KayitKaynagi& kayit) const;
  // The size in report units the barcode control takes for `metin`: its natural length along the
  // bars, the bar length across them.
  QSize barkod_olcusu(const QString& format, const QByteArray& metin) const;
  QString tasma_nedeni(QSize boyut) const;
  QString barkod_numarasi(const KayitKaynagi& kayit) const;
  QString tarih_saat_metni() const;

  SayfaGirdisi g_;
  SheetPage sayfa_;
  SayfaDuzeni duzen_;
  int dikeyde_ = 1;

  // Barcode
  bool barkodGorunur_ = true;
  bool barkodKontrolu_ = true;  // a known rotation: the fit check runs
  bool barkodBasilir_ = false;  // the template's record prints a barcode
  BarkodYonu barkodYonu_ = BarkodYonu::Normal;
  QSize barkodBoyutu_{100, 50};
  std::optional<int> barBoyu_;
  int hizalamaNo_ = 0;
  double barkodSol_ = 0, barkodUst_ = 0;
  int marjin_[4] = {5, 5, 5, 5};  // left, top, right, bottom
  QFont barkodFont_;
  QColor barkodRengi_ = Qt::black;
  bool dikey_ = false;
  SembolSecenekleri secenekler_;

  std::vector<Resim> resimler_;  // 31-33 and symbols 36-37
  std::vector<Sekil> sekiller_;  // 34, 35
  OzelSlot ozel38_, ozel39_, ozel40_;
  Sekil sekil39_{};
  std::vector<Metin> metinler_;  // 1-10
  std::optional<Metin> tarih_;   // 21
  bool tarihVar_ = false, saatVar_ = false, tarihTanim_ = false;
};

// The date and time object's text, also kept in tarih_saat_metni: the date as "dd.MM.yyyy" when
// `tarih`, then a blank and the time "HH:mm:ss" when `saat` (a time alone starts with a blank).
QString tarih_saat_metnini_kur(bool tarih, bool saat, const QDateTime& an);

// One sheet: the template from the design and the current record, then the labels.
Sheet etiket_sayfasi_kur(const SayfaGirdisi& g, KayitKaynagi& kayit, BaskiDurumu& d);

// A record source over one current record that never moves (card runs).
class TekKayit final : public KayitKaynagi {
 public:
  explicit TekKayit(AlanOku oku) : oku_(std::move(oku)) {}
  bool eof() const override { return false; }
  void next() override {}
  QVariant alan(const QString& ad) const override { return oku_(ad); }

 private:
  AlanOku oku_;
};
