#include "dil.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <array>

#include "mesajlar.h"

static void yerlesik_kaynaklari_baslat() {
  Q_INIT_RESOURCE(i18n);
}

namespace {

QDomElement kok_oku(const QByteArray& xml, bool& tamam) {
  QDomDocument belge;
  tamam = bool(belge.setContent(xml));
  return belge.documentElement();
}

}  // namespace

bool dil_metnini_yukle(const QByteArray& xml) {
  bool tamam = false;
  const QDomElement kok = kok_oku(xml, tamam);
  if (!tamam) return false;
  for (int i = 0; i < mesaj_sayisi; ++i) {
    const int no = mesaj_numarasi(i);
    // Of two elements with the same name the first counts; a missing one empties the slot.
    const QDomElement e = kok.firstChildElement(QStringLiteral("A%1").arg(no));
    mesaj_ata(no, e.isNull() ? QString() : e.text());
  }
  return true;
}

bool LANG_getir(const QString& kod, const QString& dil_klasoru) {
  LANG_kodu = kod;
  QFile dosya(QDir(dil_klasoru).filePath(kod + QStringLiteral(".xml")));
  if (!dosya.open(QIODevice::ReadOnly)) return false;
  return dil_metnini_yukle(dosya.readAll());
}

QString dil_kodu_numaradan(int menu_lng_index) {
  static const std::array<const char*, 7> kodlar{"ENG", "SPA", "DEU", "FRA", "PC", "ITA", "ARB"};
  if (menu_lng_index >= 2 && menu_lng_index <= 8)
    return QString::fromLatin1(kodlar[size_t(menu_lng_index - 2)]);
  return QStringLiteral("TUR");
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
