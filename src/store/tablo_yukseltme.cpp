#include "tablo_yukseltme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlRecord>
#include <array>
#include <optional>
#include <utility>

#include "dizinler.h"
#include "errors.h"
#include "i18n/mesajlar.h"
#include "prompter.h"
#include "schema.h"
#include "table_file.h"

namespace {

const QString BOOL = QStringLiteral("BOOLEAN");
const QString FLOAT = QStringLiteral("FLOAT");
const QString INTEGER = QStringLiteral("INTEGER");
QString varchar(int n) {
  return QStringLiteral("VARCHAR(%1)").arg(n);
}

AlanIfadesi ekle(const QString& tablo, const QString& alan, const QString& tur) {
  return {tablo, true, alan, tur};
}
AlanIfadesi dusur(const QString& tablo, const QString& alan) {
  return {tablo, false, alan, {}};
}

// Adds `alanlar` (each with `tur`), suffixed by the slot number, to `out`.
void yuvaya_ekle(std::vector<AlanIfadesi>& out, const QString& tablo, int yuva,
                 std::initializer_list<std::pair<const char*, QString>> alanlar) {
  for (const auto& [ad, tur] : alanlar)
    out.push_back(ekle(tablo, QStringLiteral("%1_%2").arg(QLatin1String(ad)).arg(yuva), tur));
}

Ifadeler408 kur_408() {
  Ifadeler408 g;
  const QString ayar = QStringLiteral("g_ayar");
  for (const char* ad :
       {"MEMO2", "MEMO3", "ALPHA25", "ALPHA26", "ALPHA27", "ALPHA28", "ALPHA29", "ALPHA30"})
    g.a.push_back(dusur(ayar, QLatin1String(ad)));
  g.a.push_back(ekle(ayar, QStringLiteral("DEFAULT_BAR_FORMAT"), varchar(25)));
  g.a.push_back(ekle(ayar, QStringLiteral("DEFAULT_BAR_NO"), varchar(30)));
  g.a.push_back(ekle(ayar, QStringLiteral("MENU_LNG_INDEX"), INTEGER));
  g.a.push_back(ekle(ayar, QStringLiteral("DATA_LNG_INDEX"), INTEGER));

  const QString dzyn = QStringLiteral("bardzyn");
  for (int i = 1; i <= 11; ++i) g.b1.push_back(dusur(dzyn, QStringLiteral("ALPHA%1").arg(i)));

  const QString bilgi = QStringLiteral("barbilgi");
  g.b2.push_back(ekle(bilgi, QStringLiteral("Resim_Yolu_38"), varchar(255)));
  g.b2.push_back(ekle(bilgi, QStringLiteral("SHAPE_39"), varchar(30)));
  g.b2.push_back(ekle(bilgi, QStringLiteral("SEMBOL_ADI_40"), varchar(30)));
  for (const char* ad : {"Rsm_Ekle_31", "Rsm_Ekle_32", "Rsm_Ekle_33", "Rsm_Ekle_34_Grafik",
                         "Rsm_Ekle_35_Grafik", "Rsm_Ekle_36_Simge", "Rsm_Ekle_37_Simge",
                         "Rsm_Ekle_38_Ozel", "Rsm_Ekle_39_Grafik_Ozel", "Rsm_Ekle_40_Simge_Ozel"})
    g.b2.push_back(ekle(dzyn, QLatin1String(ad), BOOL));

  const QString dty = QStringLiteral("bardzyn_dty");
  auto& c = g.c;
  for (int s : {31, 32, 33})
    yuvaya_ekle(c, dty, s,
                {{"Resim_Yolu", varchar(255)},
                 {"SOL", FLOAT},
                 {"UST", FLOAT},
                 {"YUKSEKLIK", FLOAT},
                 {"GENISLIK", FLOAT},
                 {"STRECH", BOOL},
                 {"TRANSPARENT", BOOL},
                 {"CERCEVE", BOOL}});
  yuvaya_ekle(c, dty, 38,
              {{"SOL", FLOAT},
               {"UST", FLOAT},
               {"YUKSEKLIK", FLOAT},
               {"GENISLIK", FLOAT},
               {"STRECH", BOOL},
               {"TRANSPARENT", BOOL},
               {"CERCEVE", BOOL}});
  for (int s : {34, 35})
    yuvaya_ekle(c, dty, s,
                {{"SHAPE", varchar(30)},
                 {"RENK", varchar(30)},
                 {"STYLE", varchar(30)},
                 {"KALINLIK", FLOAT},
                 {"SOL", FLOAT},
                 {"UST", FLOAT},
                 {"YUKSEKLIK", FLOAT},
                 {"GENISLIK", FLOAT}});
  for (int s : {36, 37})
    yuvaya_ekle(c, dty, s,
                {{"SEMBOL_ADI", varchar(30)},
                 {"SOL", FLOAT},
                 {"UST", FLOAT},
                 {"YUKSEKLIK", FLOAT},
                 {"GENISLIK", FLOAT},
                 {"STRECH", BOOL},
                 {"TRANSPARENT", BOOL},
                 {"CERCEVE", BOOL}});
  yuvaya_ekle(c, dty, 39,
              {{"RENK", varchar(30)},
               {"STYLE", varchar(30)},
               {"KALINLIK", FLOAT},
               {"SOL", FLOAT},
               {"UST", FLOAT},
               {"YUKSEKLIK", FLOAT},
               {"GENISLIK", FLOAT}});
  yuvaya_ekle(c, dty, 40,
              {{"SOL", FLOAT},
               {"UST", FLOAT},
               {"YUKSEKLIK", FLOAT},
               {"GENISLIK", FLOAT},
               {"STRECH", BOOL},
               {"TRANSPARENT", BOOL},
               {"CERCEVE", BOOL}});
  yuvaya_ekle(c, dty, 21,
              {{"SOL", FLOAT},
               {"UST", FLOAT},
               {"YUKSEKLIK", FLOAT},
               {"GENISLIK", FLOAT},
               {"SIGMAYINCA", INTEGER},
               {"HIZALAMA", INTEGER},
               {"F_COLOR", varchar(30)},
               {"F_NAME", varchar(30)},
               {"F_SIZE", FLOAT},
               {"F_BOLD", BOOL},
               {"F_ITALIC", BOOL},
               {"F_UNDERLINE", BOOL},
               {"F_STRIKEOUT", BOOL}});
  return g;
}

// Runs the group in order; the first failure ends it and is returned.
std::optional<DatabaseError> grubu_calistir(const YukseltmeBaglami& b, const QString& klasor,
                                            const std::vector<AlanIfadesi>& grup) {
  try {
    for (const AlanIfadesi& i : grup) b.calistir(klasor, i.sql());
  } catch (const DatabaseError& e) {
    return e;
  }
  return std::nullopt;
}

bool tabloda_alan_var(const QString& klasor, const QString& tablo, const QString& alan) {
  const TableDef* t = findTable(tablo);
  if (!t) throw DatabaseError(QStringLiteral("Unknown table '%1'").arg(tablo));
  const auto dosya = TableFile::open(QDir(klasor).filePath(t->fileName), tablo);
  return dosya->database().record(t->name).contains(alan);
}

}  // namespace

QString AlanIfadesi::sql() const {
  if (ekle) return QStringLiteral("ALTER TABLE %1 ADD %2  %3;  ").arg(tablo, alan, tur);
  return QStringLiteral("ALTER TABLE %1 DROP %2;  ").arg(tablo, alan);
}

const std::vector<AlanIfadesi>& ifadeler_407() {
  static const std::vector<AlanIfadesi> liste = [] {
    const QString t = QStringLiteral("bardzyn");
    std::vector<AlanIfadesi> l{ekle(t, QStringLiteral("Yazi_Ekle_21"), BOOL),
                               ekle(t, QStringLiteral("Yazi_Ekle_22"), BOOL),
                               ekle(t, QStringLiteral("Yazi_21_22_Tanim"), varchar(30))};
    for (int i = 1; i <= 10; ++i)
      l.push_back(ekle(t, QStringLiteral("Tanim_%1_Ekle").arg(i), BOOL));
    l.push_back(ekle(t, QStringLiteral("Tanim_21_Ekle"), BOOL));
    return l;
  }();
  return liste;
}

const Ifadeler408& ifadeler_408() {
  static const Ifadeler408 g = kur_408();
  return g;
}

int yukseltme_adimi(const QString& hata_mesaji) {
  static const std::array<std::pair<QString, int>, 3> tablo{{
      {QStringLiteral("bar_dzyn: Field 'Yazi_Ekle_21' not found"), 407},
      {QStringLiteral("g_ayar: Field 'DEFAULT_BAR_FORMAT' not found"), 408},
      {QStringLiteral("bar_dzyn: Field 'Rsm_Ekle_31' not found"), 408},
  }};
  for (const auto& [mesaj, adim] : tablo)
    if (hata_mesaji.compare(mesaj, Qt::CaseInsensitive) == 0) return adim;
  return 0;
}

void tabloya_alan_insert_et_bardzyn_407_oncesi(const YukseltmeBaglami& b) {
  b.kapat({QStringLiteral("bar_dzyn"), QStringLiteral("bar_dzyn2")});
  for (const AlanIfadesi& i : ifadeler_407()) b.calistir(b.sirket_klasoru, i.sql());
  prompter().information(QStringLiteral("Bilgi"), mesaj(1034));
}

void tabloya_alan_insert_et_resim_bardzyn_408_oncesi(const YukseltmeBaglami& b) {
  b.kapat({QStringLiteral("g_ayar"), QStringLiteral("bar_dzyn"), QStringLiteral("bar_dzyn2"),
           QStringLiteral("bar_bilgi"), QStringLiteral("bar_bilgi2"),
           QStringLiteral("bar_bilgi_arama")});
  const Ifadeler408& g = ifadeler_408();
  if (auto hata = grubu_calistir(b, b.veri_dizini, g.a)) throw *hata;

  const auto b1_hatasi = grubu_calistir(b, b.sirket_klasoru, g.b1);
  if (auto hata = grubu_calistir(b, b.sirket_klasoru, g.b2)) throw *hata;
  if (grubu_calistir(b, b.sirket_klasoru, g.c)) {
    prompter().information(QStringLiteral("Bilgi"), yeni_alanlar_eklendi);
    if (b.programi_kapat) b.programi_kapat();
  }
  if (b1_hatasi) throw *b1_hatasi;
  prompter().information(QStringLiteral("Bilgi"), mesaj(1033));
}

bool genel_ayarlar_408_sonrasi(const QString& veri_dizini) {
  return tabloda_alan_var(veri_dizini, QStringLiteral("g_ayar"),
                          QStringLiteral("DEFAULT_BAR_FORMAT"));
}

void sirket_tablolarini_408e_yukselt(const YukseltmeBaglami& b) {
  b.kapat({QStringLiteral("bar_dzyn"), QStringLiteral("bar_dzyn2"), QStringLiteral("bar_bilgi"),
           QStringLiteral("bar_bilgi2"), QStringLiteral("bar_bilgi_arama"),
           QStringLiteral("bar_dzyn_dty")});
  const QString dty = tableDef(TableId::bardzyn_dty).fileName;
  const QString hedef = QDir(b.sirket_klasoru).filePath(dty);
  if (!QFileInfo::exists(hedef)) QFile::copy(QDir(sablon_klasoru()).filePath(dty), hedef);
  const Ifadeler408& g = ifadeler_408();
  for (const auto* grup : {&g.b1, &g.b2, &g.c})
    for (const AlanIfadesi& i : *grup)
      if (tabloda_alan_var(b.sirket_klasoru, i.tablo, i.alan) != i.ekle)
        b.calistir(b.sirket_klasoru, i.sql());
  prompter().information(QStringLiteral("Bilgi"), mesaj(1033));
}

int QRShapeType_donustur(const QString& ad) {
  static const std::array<std::pair<QString, int>, 6> tablo{{
      {QStringLiteral("qrsRectangle"), 0},
      {QStringLiteral("qrsCircle"), 1},
      {QStringLiteral("qrsVertLine"), 2},
      {QStringLiteral("qrsHorLine"), 3},
      {QStringLiteral("qrsTopAndBottom"), 4},
      {QStringLiteral("qrsRightAndLeft"), 5},
  }};
  for (const auto& [isim, deger] : tablo)
    if (isim == ad) return deger;
  return 0;
}

int QRPenStyle_donustur(const QString& ad) {
  // Value 5 (no line) is never stored.
  static const std::array<std::pair<QString, int>, 6> tablo{{
      {QStringLiteral("psSolid"), 0},
      {QStringLiteral("psDash"), 1},
      {QStringLiteral("psDot"), 2},
      {QStringLiteral("psDashDot"), 3},
      {QStringLiteral("psDashDotDot"), 4},
      {QStringLiteral("psInsideFrame"), 6},
  }};
  for (const auto& [isim, deger] : tablo)
    if (isim == ad) return deger;
  return 0;
}
