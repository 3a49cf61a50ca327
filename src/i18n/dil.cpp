#include "dil.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSet>
#include <array>

#include "mesajlar.h"

static void yerlesik_kaynaklari_baslat() {
  Q_INIT_RESOURCE(i18n);
}

namespace {

// Stored numbers and the codes they stand for. At start-up 3 reads as "SPA", while the
// language choice names that language "ESP".
struct DilNumarasi {
  int numara;
  const char* baslangic_kodu;
  const char* secim_kodu;
};
constexpr std::array<DilNumarasi, 8> dil_numaralari{{{1, "TUR", "TUR"},
                                                     {2, "ENG", "ENG"},
                                                     {3, "SPA", "ESP"},
                                                     {4, "DEU", "DEU"},
                                                     {5, "FRA", "FRA"},
                                                     {6, "PC", "PC"},
                                                     {7, "ITA", "ITA"},
                                                     {8, "ARB", "ARB"}}};

const DilNumarasi& numara_satiri(int numara) {
  for (const DilNumarasi& d : dil_numaralari)
    if (d.numara == numara) return d;
  return dil_numaralari[0];  // any other number is Turkish
}

// The slot number an element names ("A1001" -> 1001), or 0.
int slot_numarasi(const QString& ad) {
  if (!ad.startsWith(QLatin1Char('A'))) return 0;
  bool sayi = false;
  const int no = ad.mid(1).toInt(&sayi);
  // "A01001" or "A+1001" are other elements, not slot 1001.
  if (!sayi || ad != QStringLiteral("A%1").arg(no)) return 0;
  return mesaj_slotu_mu(no) ? no : 0;
}

}  // namespace

bool dil_metnini_yukle(const QByteArray& xml) {
  QDomDocument belge;
  if (!belge.setContent(xml)) return false;  // syntax or an encoding the parser does not know
  const QDomElement kok = belge.documentElement();
  if (kok.tagName() != QLatin1String("AA")) return false;
  // Of two elements with the same name the first counts; slots not named keep their texts.
  QSet<int> okunan;
  for (QDomElement e = kok.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
    const int no = slot_numarasi(e.tagName());
    if (no == 0 || okunan.contains(no)) continue;
    okunan.insert(no);
    mesaj_ata(no, e.text());
  }
  return true;
}

bool dil_dosyasini_yukle(const QString& kod, const QString& dil_klasoru) {
  QFile dosya(QDir(dil_klasoru).filePath(kod + QStringLiteral(".xml")));
  if (!dosya.open(QIODevice::ReadOnly)) return false;
  // A language file holds a few thousand short texts (the built-in one is 20 KB); one larger
  // than this is not one, and is not read into memory.
  constexpr qint64 en_buyuk_dil_dosyasi = 16 << 20;
  if (dosya.size() > en_buyuk_dil_dosyasi) return false;
  return dil_metnini_yukle(dosya.readAll());
}

bool LANG_getir(const QString& kod, const QString& dil_klasoru) {
  LANG_kodu = kod;
  return dil_dosyasini_yukle(kod, dil_klasoru);
}

QString dil_kodu_numaradan(int menu_lng_index) {
  return QString::fromLatin1(numara_satiri(menu_lng_index).baslangic_kodu);
}

QString dil_dosyasi_kodu_numaradan(int menu_lng_index) {
  return QString::fromLatin1(numara_satiri(menu_lng_index).secim_kodu);
}

int dil_numarasi(const QString& kod) {
  for (const DilNumarasi& d : dil_numaralari)
    if (kod == QLatin1String(d.secim_kodu) || kod == QLatin1String(d.baslangic_kodu))
      return d.numara;
  return 0;
}

QString dil_dosyasi_metni() {
  QString out = QStringLiteral("<AA>\n");
  for (int i = 0; i < mesaj_sayisi; ++i) {
    const int no = mesaj_numarasi(i);
    QString kacisli = mesaj_slotu(no).toHtmlEscaped();
    kacisli.replace(QLatin1Char('\r'), QStringLiteral("&#13;"));
    out += QStringLiteral("<A%1>%2</A%1>\n").arg(no).arg(kacisli);
  }
  out += QStringLiteral("</AA>\n");
  return out;
}

QByteArray yerlesik_dil_dosyasi() {
  yerlesik_kaynaklari_baslat();
  QFile f(QStringLiteral(":/lang/TUR.xml"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}
