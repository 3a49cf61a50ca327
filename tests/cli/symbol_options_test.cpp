// A design's two-dimensional symbol options reach the printed symbols: kartelon print writes a
// PDF, poppler rasterises it and zxing reads each label. What the reader reports (error
// correction) is compared with the design; the symbol's size in modules is counted on the page
// from the symbology's fixed patterns.
#include <gtest/gtest.h>

#include <QFile>

#include "../printing/kayitlar.h"
#include "../printing/ornek_katalog.h"
#include "decode.h"
#include "kartelon_cli.h"
#include "scripted_prompter.h"

namespace {

constexpr int dpi = 300;

// Labels 190 x 40 mm, one across, five down, from 5 mm; nothing on them but the barcode (the
// texts a new design starts with are switched off).
QVariantMap tek_sutun(int barBoyu) {
  QVariantMap m = a4_3x8();
  m["Syf_Etiket_Sayisi_Yatayda"] = 1;
  m["Syf_Etiket_Sayisi_Dikeyde"] = 5;
  m["ETIKET_ENI"] = 190;
  m["ETIKET_BOYU"] = 40;
  m["BAR_BOYU"] = barBoyu;
  for (int i = 1; i <= 22; ++i)
    if (i <= 10 || i >= 21) m[QStringLiteral("Yazi_Ekle_%1").arg(i)] = false;
  return m;
}

QImage etiket(const QImage& sayfa, int i) {
  const auto px = [](double mm) { return int(mm * dpi / 25.4); };
  return sayfa.copy(px(5), px(5 + 45 * (i - 1)), px(190), px(40));
}

bool koyu(const QImage& g, int x, int y) {
  return qGray(g.pixel(x, y)) < 128;
}

// The smallest rectangle holding every dark pixel.
QRect koyu_alan(const QImage& g) {
  int x0 = g.width(), y0 = g.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < g.height(); ++y)
    for (int x = 0; x < g.width(); ++x)
      if (koyu(g, x, y)) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// The symbols read from the dark part of a label with a white border around it (zxing looks for
// an Aztec symbol's centre from the middle of the image).
std::vector<DecodedSymbol> oku(const QImage& g) {
  const QRect a = koyu_alan(g).adjusted(-60, -60, 60, 60).intersected(g.rect());
  return decodeAll(g.copy(a));
}

// Dark runs along a row or a column of pixels.
int koyu_seriler(const QImage& g, QPoint p, QPoint adim, int uzunluk) {
  int seriler = 0;
  bool once = false;
  for (int i = 0; i < uzunluk; ++i, p += adim) {
    const bool k = koyu(g, p.x(), p.y());
    if (k && !once) ++seriler;
    once = k;
  }
  return seriler;
}

// Length of the first dark run of the top row, in pixels.
int ilk_seri(const QImage& g, const QRect& a) {
  int x = a.left();
  while (x <= a.right() && koyu(g, x, a.top() + 1)) ++x;
  return x - a.left();
}

// QR Code version: the symbol is 17 + 4 v modules wide; its finder pattern's top edge is 7.
int qr_surumu(const QImage& g) {
  const QRect a = koyu_alan(g);
  const double modul = ilk_seri(g, a) / 7.0;
  return qRound((a.width() / modul - 17) / 4);
}

// Data Matrix rows x columns: the top edge alternates from the left, the right edge from the
// bottom, one dark module in two.
QSize dm_boyutu(const QImage& g) {
  const QRect a = koyu_alan(g);
  const int satir = 2 * koyu_seriler(g, {a.right() - 1, a.top()}, {0, 1}, a.height());
  const int sutun = 2 * koyu_seriler(g, {a.left(), a.top() + 1}, {1, 0}, a.width());
  return {satir, sutun};
}

// PDF417 data columns: 69 + 17 c modules wide; the start pattern opens with 8 dark modules.
int pdf_sutunlari(const QImage& g) {
  const QRect a = koyu_alan(g);
  const double modul = ilk_seri(g, a) / 8.0;
  return qRound((a.width() / modul - 69) / 17);
}

struct Baski {
  QString err;
  int code = -1;
  std::vector<QImage> etiketler;  // as grey images
};

// One label per record, in this order, printed with a design of `secenekler`.
Baski yazdir(const QVariantMap& secenekler, const QList<std::pair<QString, QString>>& kayitlar,
             int barBoyu = 100) {
  ScriptedPrompter prompter;
  OrnekKatalog k;
  QVariantMap dizayn = tek_sutun(barBoyu);
  for (auto it = secenekler.begin(); it != secenekler.end(); ++it) dizayn[it.key()] = it.value();
  k.dizayn_ekle("Secenekli", dizayn);
  for (const auto& [format, numara] : kayitlar) k.kayit_ekle(numara, 1, false, format);
  k.kapat();
  const QString pdf = k.tmp.filePath("etiket.pdf");
  Baski b;
  const CliRun c = runKartelon({"print", "--root", k.root, "--out", pdf});
  b.code = c.code;
  b.err = c.err;
  if (c.code != 0) return b;
  const std::vector<QImage> sayfalar = pdfPages(pdf, dpi);
  if (sayfalar.size() != 1) return b;
  for (int i = 1; i <= kayitlar.size(); ++i)
    b.etiketler.push_back(etiket(sayfalar[0], i).convertToFormat(QImage::Format_Grayscale8));
  return b;
}

}  // namespace

// One design holds the options of every family; each record's symbology takes its own and
// leaves the others', so the same design prints all of them (and a linear symbol unchanged).
TEST(DesignSymbolOptions, EachSymbologyPrintsWithItsFamilysOptions) {
  const QString turkce = QStringLiteral("Şeker ığdır");
  const Baski b = yazdir({{"BARKOD_QR_DUZELTME", "H"},
                          {"BARKOD_QR_SURUM", "5"},
                          {"BARKOD_DM_BOYUT", "16x48"},
                          {"BARKOD_PDF_DUZELTME", "4"},
                          {"BARKOD_PDF_SUTUN", "3"},
                          {"BARKOD_AZTEC_DUZELTME", "50"}},
                         {{"QR Code", turkce},
                          {"Data Matrix", "KRT0002"},
                          {"PDF417", "KRT0003"},
                          {"Aztec", "KRT0004"},
                          {"EAN 13", "869123456789"}});
  ASSERT_EQ(b.code, 0) << b.err.toStdString();
  ASSERT_EQ(b.etiketler.size(), 5u);
  const struct {
    const char* format;
    QString text;
    const char* ecLevel;  // nullptr: the reader does not report it
  } beklenen[] = {{"QRCode", turkce, "H"},
                  {"DataMatrix", "KRT0002", nullptr},
                  {"PDF417", "KRT0003", "4"},
                  {"Aztec", "KRT0004", nullptr},
                  {"EAN-13", "8691234567890", nullptr}};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(beklenen[i].format);
    const auto okunan = oku(b.etiketler[i]);
    ASSERT_EQ(okunan.size(), 1u);
    EXPECT_EQ(okunan[0].format, beklenen[i].format);
    EXPECT_EQ(okunan[0].text, beklenen[i].text);
    if (beklenen[i].ecLevel) {
      EXPECT_EQ(okunan[0].ecLevel, beklenen[i].ecLevel);
    }
  }
  EXPECT_EQ(qr_surumu(b.etiketler[0]), 5);
  EXPECT_EQ(dm_boyutu(b.etiketler[1]), QSize(16, 48));
  EXPECT_EQ(pdf_sutunlari(b.etiketler[2]), 3);
}

// A table of single options against what a design without options prints.
TEST(DesignSymbolOptions, ATableOfOptionsAgainstTheDefaults) {
  const Baski varsayilan = yazdir({}, {{"QR Code", "KRT0001"}, {"Data Matrix", "KRT0001"}});
  ASSERT_EQ(varsayilan.code, 0) << varsayilan.err.toStdString();
  ASSERT_EQ(varsayilan.etiketler.size(), 2u);
  EXPECT_EQ(qr_surumu(varsayilan.etiketler[0]), 1);
  // zint --eci=26 --square: the ECI codewords take "KRT0001" past 12 x 12.
  EXPECT_EQ(dm_boyutu(varsayilan.etiketler[1]), QSize(14, 14));

  const struct {
    QVariantMap secenek;
    QString format;
    const char* ecLevel;
    int qrSurum;
    QSize dm;
    int pdfSutun;
  } satirlar[] = {
      {{{"BARKOD_QR_DUZELTME", "Q"}}, "QR Code", "Q", 1, {}, 0},
      {{{"BARKOD_QR_SURUM", "3"}}, "QR Code", nullptr, 3, {}, 0},
      {{{"BARKOD_DM_DIKDORTGEN", true}}, "Data Matrix", nullptr, 0, {8, 32}, 0},
      {{{"BARKOD_DM_BOYUT", "24x24"}}, "Data Matrix", nullptr, 0, {24, 24}, 0},
      {{{"BARKOD_PDF_SUTUN", "1"}}, "PDF417", nullptr, 0, {}, 1},
      {{{"BARKOD_PDF_DUZELTME", "6"}}, "PDF417", "6", 0, {}, 0},
  };
  for (const auto& s : satirlar) {
    SCOPED_TRACE(s.secenek.firstKey().toStdString());
    const Baski b = yazdir(s.secenek, {{s.format, "KRT0001"}});
    ASSERT_EQ(b.code, 0) << b.err.toStdString();
    ASSERT_EQ(b.etiketler.size(), 1u);
    const auto okunan = oku(b.etiketler[0]);
    ASSERT_EQ(okunan.size(), 1u);
    EXPECT_EQ(okunan[0].text, "KRT0001");
    if (s.ecLevel) {
      EXPECT_EQ(okunan[0].ecLevel, s.ecLevel);
    }
    if (s.qrSurum) {
      EXPECT_EQ(qr_surumu(b.etiketler[0]), s.qrSurum);
    }
    if (!s.dm.isEmpty()) {
      EXPECT_EQ(dm_boyutu(b.etiketler[0]), s.dm);
    }
    if (s.pdfSutun) {
      EXPECT_EQ(pdf_sutunlari(b.etiketler[0]), s.pdfSutun);
    }
  }
}

// A stored value the symbology cannot take, and data that do not fit a fixed size, are named
// with the record before anything is printed, as any number that cannot be printed.
TEST(DesignSymbolOptions, RefusedOptionsAreNamedWithTheirReason) {
  const Baski yanlis = yazdir({{"BARKOD_QR_DUZELTME", "X"}}, {{"QR Code", "KRT0001"}});
  EXPECT_EQ(yanlis.code, 1);
  EXPECT_TRUE(yanlis.err.contains("KRT0001 (QR Code): BARKOD_QR_DUZELTME must be L, M, Q or H"))
      << yanlis.err.toStdString();

  const QString uzun(60, QLatin1Char('A'));
  const Baski sigmaz = yazdir({{"BARKOD_QR_SURUM", "1"}}, {{"QR Code", uzun}});
  EXPECT_EQ(sigmaz.code, 1);
  EXPECT_TRUE(sigmaz.err.contains("Input too long for selected symbol size"))
      << sigmaz.err.toStdString();

  // The option of another family does not stop a Data Matrix record.
  const Baski baska = yazdir({{"BARKOD_QR_DUZELTME", "X"}}, {{"Data Matrix", "KRT0001"}});
  EXPECT_EQ(baska.code, 0) << baska.err.toStdString();
}
