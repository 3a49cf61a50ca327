/*
 * Turns tab-separated label stock text into EtiketStoku rows, checks them, and merges the built-in
 * list with the user's file. It also searches and summarises rows and writes a chosen row into a
 * design's page fields. stoklari_cozumle splits the text into lines, reads the eleven numeric
 * fields as ints and keeps only rows that stok_hatasi accepts. yerlesik_stoklar parses the
 * resource once and keeps it sorted; etiket_stoklari copies that list, lets user rows replace rows
 * of the same brand and part, and sorts again. stok_ara returns pointers into the vector it is
 * given, so they stay valid only while that vector is unchanged.
 */
#include "etiket_stoku.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSizeF>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

#include "kagit.h"
#include "store/dataset.h"

namespace {

// Four text fields followed by eleven integer fields; a line with any other count is reported and
// skipped.
constexpr int alanSayisi = 15;

// "63,99", "38,1", "210": millimetres as the Turkish interface writes them.
QString mmYazi(int yuzdeBir) {
  // The Turkish locale writes a comma as the decimal separator, and leaving out the group
  // separator keeps 10 m as "100000" rather than "100.000".
  QLocale tr(QLocale::Turkish);
  tr.setNumberOptions(QLocale::OmitGroupSeparator);
  // Two decimals first, then trailing zeros and a bare comma are cut: 3810 gives "38,10" and then
  // "38,1"; 21000 gives "210,00", then "210," and then "210".
  QString s = tr.toString(yuzdeBir / 100.0, 'f', 2);
  while (s.endsWith(QLatin1Char('0'))) s.chop(1);
  if (s.endsWith(QLatin1Char(','))) s.chop(1);
  return s;
}

constexpr int enCokEtiket = 200;        // across, down
constexpr int enBuyukOlcu = 1'000'000;  // hundredths of a millimetre: 10 m
// A user's stock file larger than this is no stock list (the built-in one is 100 KB).
constexpr qint64 enBuyukStokDosyasi = 16 << 20;

// Orders by brand and then by part, ignoring case; rows with equal keys compare equal, so
// stable_sort keeps them in input order.
bool onceGelir(const EtiketStoku& a, const EtiketStoku& b) {
  const int m = a.marka.compare(b.marka, Qt::CaseInsensitive);
  if (m != 0) return m < 0;
  return a.parca.compare(b.parca, Qt::CaseInsensitive) < 0;
}

// Uses the same case-insensitive keys as onceGelir, so "AVERY L7160" and "avery l7160" count as
// one product.
bool ayniUrun(const EtiketStoku& a, const EtiketStoku& b) {
  return a.marka.compare(b.marka, Qt::CaseInsensitive) == 0 &&
         a.parca.compare(b.parca, Qt::CaseInsensitive) == 0;
}

}  // namespace

// The checks run in order and only the first failure is returned. Counts and sizes are checked and
// bounded before sagUc and altUc are computed from them.
QString stok_hatasi(const EtiketStoku& s) {
  if (s.marka.isEmpty() || s.parca.isEmpty()) return QStringLiteral("brand and part are needed");
  if (s.kagit.isEmpty()) return QStringLiteral("the paper name is empty");
  if (s.yatayda < 1 || s.dikeyde < 1)
    return QStringLiteral("labels across and down must be at least 1");
  if (s.kagitEni <= 0 || s.kagitBoyu <= 0 || s.etiketEni <= 0 || s.etiketBoyu <= 0)
    return QStringLiteral("paper and label sizes must be greater than 0");
  if (s.solKenar < 0 || s.ustKenar < 0) return QStringLiteral("margins must not be negative");
  if (s.araYatay < 0 || s.araDikey < 0) return QStringLiteral("gaps must not be negative");
  if (s.koseYaricapi < 0) return QStringLiteral("the corner radius must not be negative");
  // Bounds that keep the sums below in range and a sheet's label list small: real sheets have a
  // few hundred labels at most, and no paper is 10 m wide.
  if (s.yatayda > enCokEtiket || s.dikeyde > enCokEtiket)
    return QStringLiteral("labels across and down must be at most %1").arg(enCokEtiket);
  // With every value at its bound, sagUc is 1,000,000 + 200 × 1,000,000 + 199 × 1,000,000 =
  // 400,000,000, well inside int.
  for (int olcu : {s.kagitEni, s.kagitBoyu, s.etiketEni, s.etiketBoyu, s.solKenar, s.ustKenar,
                   s.araYatay, s.araDikey, s.koseYaricapi})
    if (olcu > enBuyukOlcu)
      return QStringLiteral("sizes, margins and gaps must be at most %1 mm").arg(enBuyukOlcu / 100);
  // Example: left margin 720 with 3 labels of 6399 and gaps of 254 ends at 720 + 19197 + 508 =
  // 20425, which fits a 21000 wide paper.
  if (s.sagUc() > s.kagitEni)
    return QStringLiteral("the labels end %1 mm from the left edge of a %2 mm wide paper")
        .arg(s.sagUc() / 100.0)
        .arg(s.kagitEni / 100.0);
  if (s.altUc() > s.kagitBoyu)
    return QStringLiteral("the labels end %1 mm from the top edge of a %2 mm long paper")
        .arg(s.altUc() / 100.0)
        .arg(s.kagitBoyu / 100.0);
  // A standard paper prints at the printing layer's size, so the row must say that size.
  if (standart_kagit_mi(s.kagit) && s.kagit != QLatin1String("Default")) {
    // standart_kagit_mi compares exactly, so "a4" is not checked here. "Default" is skipped
    // because kagit_sec gives it no size; the custom sizes passed are unused for a standard name.
    const QSizeF k = kagit_sec(s.kagit, 0, 0).boyutMm;
    // A tolerance of one hundredth absorbs rounding, so Env9 (98.43 mm, that is 9843) also accepts
    // 9842 or 9844.
    if (std::abs(std::lround(k.width() * 100) - s.kagitEni) > 1 ||
        std::abs(std::lround(k.height() * 100) - s.kagitBoyu) > 1)
      return QStringLiteral("paper %1 is %2 x %3 mm").arg(s.kagit).arg(k.width()).arg(k.height());
  }
  // An empty string means the row is usable.
  return {};
}

// Line numbers are 1-based and count blank and comment lines, so they match the line as an editor
// shows it.
StokListesi stoklari_cozumle(const QString& metin, const QString& dosya, bool kullanici) {
  StokListesi out;
  const QStringList satirlar = metin.split(QLatin1Char('\n'));
  for (int i = 0; i < satirlar.size(); ++i) {
    QString satir = satirlar.at(i);
    // Removes the carriage return of CRLF files so the last field parses.
    if (satir.endsWith(QLatin1Char('\r'))) satir.chop(1);
    // A comment must start in the first column; a line with leading spaces before '#' is parsed as
    // data.
    if (satir.trimmed().isEmpty() || satir.startsWith(QLatin1Char('#'))) continue;
    // Captures i by reference, so each report carries the line being parsed.
    auto sorun = [&](const QString& neden) { out.sorunlar.push_back({dosya, i + 1, neden}); };
    // Empty fields count, so a trailing tab makes 16 fields and the line is rejected.
    const QStringList a = satir.split(QLatin1Char('\t'));
    if (a.size() != alanSayisi) {
      sorun(
          QStringLiteral("%1 fields separated by tabs, %2 expected").arg(a.size()).arg(alanSayisi));
      continue;
    }
    // Parsing stops at the first bad number. The report numbers fields from 1, so k = 0 is field
    // 5.
    std::array<int, 11> sayi{};
    int bozuk = -1;
    for (int k = 0; k < int(sayi.size()); ++k) {
      bool ok = false;
      // toInt fails on decimals such as "12.5" and on values outside int.
      sayi[k] = a.at(4 + k).trimmed().toInt(&ok);
      if (!ok) {
        bozuk = k;
        break;
      }
    }
    if (bozuk >= 0) {
      sorun(QStringLiteral("field %1 ('%2') is not a whole number")
                .arg(5 + bozuk)
                .arg(a.at(4 + bozuk)));
      continue;
    }
    EtiketStoku s;
    s.marka = a.at(0).trimmed();
    s.parca = a.at(1).trimmed();
    s.aciklama = a.at(2).trimmed();
    s.kagit = a.at(3).trimmed();
    s.kagitEni = sayi[0];
    s.kagitBoyu = sayi[1];
    s.yatayda = sayi[2];
    s.dikeyde = sayi[3];
    s.etiketEni = sayi[4];
    s.etiketBoyu = sayi[5];
    s.solKenar = sayi[6];
    s.ustKenar = sayi[7];
    s.araYatay = sayi[8];
    s.araDikey = sayi[9];
    s.koseYaricapi = sayi[10];
    // Marks the row's origin for callers that tell user rows from built-in ones.
    s.kullanicinin = kullanici;
    if (const QString neden = stok_hatasi(s); !neden.isEmpty()) {
      sorun(neden);
      continue;
    }
    out.stoklar.push_back(std::move(s));
  }
  return out;
}

// The function-local static is built once on first call. A resource that cannot be opened leaves
// the list empty for the rest of the run, and parse problems of the built-in text are dropped.
const std::vector<EtiketStoku>& yerlesik_stoklar() {
  static const std::vector<EtiketStoku> liste = [] {
    // Registers the printing_resources resource so that the ":/" path below can be opened.
    Q_INIT_RESOURCE(printing_resources);
    QFile f(QStringLiteral(":/kartelon/stock/etiket_stoklari.tsv"));
    if (!f.open(QIODevice::ReadOnly)) return std::vector<EtiketStoku>{};
    StokListesi l = stoklari_cozumle(QString::fromUtf8(f.readAll()), f.fileName(), false);
    std::stable_sort(l.stoklar.begin(), l.stoklar.end(), onceGelir);
    return std::move(l.stoklar);
  }();
  return liste;
}

QString kullanici_stok_dosyasi(const QString& programDizini) {
  return QDir(programDizini).filePath(QStringLiteral("etiket_stoklari.txt"));
}

StokListesi etiket_stoklari(const QString& programDizini) {
  StokListesi out;
  out.stoklar = yerlesik_stoklar();
  const QString yol = kullanici_stok_dosyasi(programDizini);
  QFile f(yol);
  if (!f.exists()) return out;
  if (!f.open(QIODevice::ReadOnly)) {
    out.sorunlar.push_back({yol, 0, QStringLiteral("cannot read: ") + f.errorString()});
    return out;
  }
  // The size is checked after opening and before reading, so an oversized file is never loaded
  // into memory.
  if (f.size() > enBuyukStokDosyasi) {
    out.sorunlar.push_back({yol, 0,
                            QStringLiteral("%1 bytes, more than the %2 MB a stock file may have; "
                                           "not read")
                                .arg(f.size())
                                .arg(enBuyukStokDosyasi >> 20)});
    return out;
  }
  StokListesi kullanici = stoklari_cozumle(QString::fromUtf8(f.readAll()), yol, true);
  // out.sorunlar is still empty here, so the move loses nothing.
  out.sorunlar = std::move(kullanici.sorunlar);
  // The search also covers user rows already appended, so when the user's file names a product
  // twice, the later row wins.
  for (EtiketStoku& s : kullanici.stoklar) {
    auto ayni = std::find_if(out.stoklar.begin(), out.stoklar.end(),
                             [&](const EtiketStoku& b) { return ayniUrun(s, b); });
    if (ayni != out.stoklar.end())
      *ayni = std::move(s);
    else
      out.stoklar.push_back(std::move(s));
  }
  // Appended rows sit at the end, so the merged list is sorted again.
  std::stable_sort(out.stoklar.begin(), out.stoklar.end(), onceGelir);
  return out;
}

// simplified() collapses runs of whitespace. An empty text gives no words, and all_of over no
// words is true, so every row matches.
std::vector<const EtiketStoku*> stok_ara(const std::vector<EtiketStoku>& stoklar,
                                         const QString& metin) {
  const QStringList kelimeler = metin.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  std::vector<const EtiketStoku*> out;
  for (const EtiketStoku& s : stoklar) {
    const QString yer = s.marka + QLatin1Char(' ') + s.parca + QLatin1Char(' ') + s.aciklama +
                        QLatin1Char(' ') + s.kagit;
    if (std::all_of(kelimeler.begin(), kelimeler.end(),
                    [&](const QString& k) { return yer.contains(k, Qt::CaseInsensitive); }))
      out.push_back(&s);
  }
  return out;
}

QString stok_adi(const EtiketStoku& s) {
  return s.marka + QLatin1Char(' ') + s.parca;
}

// Only the exact name "Custom" is replaced by the size; other custom names such as "Ozel" are
// shown as they stand.
QString stok_ozeti(const EtiketStoku& s) {
  const QString kagit =
      s.kagit == QLatin1String("Custom")
          ? mmYazi(s.kagitEni) + QStringLiteral(" x ") + mmYazi(s.kagitBoyu) + QStringLiteral(" mm")
          : s.kagit;
  // The two-string arg fills %4 and %5 in one pass.
  return QStringLiteral("%1, %2 x %3, %4 x %5 mm")
      .arg(kagit)
      .arg(s.yatayda)
      .arg(s.dikeyde)
      .arg(mmYazi(s.etiketEni), mmYazi(s.etiketBoyu));
}

// Only the page fields are written: the corner radius, brand, part and description are not. The
// state is changed only outside Edit and Insert, so an insert in progress stays an insert.
void stoku_uygula(Dataset& dizayn, const EtiketStoku& s) {
  const DatasetState durum = dizayn.State();
  if (durum != DatasetState::Edit && durum != DatasetState::Insert) dizayn.Edit();
  auto yaz = [&](const char* alan, int yuzdeBir) {
    // Hundredths become millimetres: 6399 is written as 63.99.
    dizayn.FieldByName(QLatin1String(alan)).setAsFloat(EtiketStoku::mm(yuzdeBir));
  };
  dizayn.FieldByName(QStringLiteral("Kagit_Boyutu")).setAsString(s.kagit);
  yaz("KAGIT_ENI", s.kagitEni);
  yaz("KAGIT_BOYU", s.kagitBoyu);
  // Orientation is always set to portrait, whatever the stock's sizes.
  dizayn.FieldByName(QStringLiteral("KAGIT_YONU")).setAsString(QStringLiteral("DİKEY"));
  yaz("Sayfa_Kenar_Bosluk_Sol", s.solKenar);
  yaz("Sayfa_Kenar_Bosluk_Ust", s.ustKenar);
  dizayn.FieldByName(QStringLiteral("Syf_Etiket_Sayisi_Yatayda")).setAsInteger(s.yatayda);
  dizayn.FieldByName(QStringLiteral("Syf_Etiket_Sayisi_Dikeyde")).setAsInteger(s.dikeyde);
  yaz("Etiketlerin_Arasi_Yatayda", s.araYatay);
  yaz("Etiketlerin_Arasi_Dikeyde", s.araDikey);
  yaz("ETIKET_ENI", s.etiketEni);
  yaz("ETIKET_BOYU", s.etiketBoyu);
}
