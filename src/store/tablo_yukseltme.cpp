/*
 * Holds the table-alteration statements of upgrade steps 407 and 408 and the steps that run them.
 * Each statement list is built once on first use and kept in a function-local static. The steps
 * first close the affected datasets through the context's `kapat`, then pass each statement's SQL
 * to its `calistir` runner with the folder it belongs to. Step 408 handles a failure differently
 * in each group, while the company variant checks every column first and runs only the changes
 * still missing. The symbol-option and record-version upgrades instead alter an already open
 * `TableFile` directly and show nothing.
 */
#include "tablo_yukseltme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <array>
#include <optional>
#include <utility>

#include "dialect.h"
#include "dizinler.h"
#include "errors.h"
#include "i18n/mesajlar.h"
#include "prompter.h"
#include "schema.h"
#include "table_file.h"

namespace {

// Type names that go verbatim into the statements, as `AlanIfadesi::tur` lists them.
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

// A field of a graphic or text slot, named without its slot number ("SOL" becomes "SOL_31").
struct YuvaAlani {
  const char* ad;
  QString tur;
};
using YuvaGrubu = std::vector<YuvaAlani>;

// The field groups that the slots of the design detail table share, each named once.
const YuvaGrubu& konum() {  // where the object stands and how big it is
  static const YuvaGrubu g{
      {"SOL", FLOAT}, {"UST", FLOAT}, {"YUKSEKLIK", FLOAT}, {"GENISLIK", FLOAT}};
  return g;
}
const YuvaGrubu& resim_ayarlari() {  // pictures and symbols
  static const YuvaGrubu g{{"STRECH", BOOL}, {"TRANSPARENT", BOOL}, {"CERCEVE", BOOL}};
  return g;
}
const YuvaGrubu& kalem() {  // shapes
  static const YuvaGrubu g{{"RENK", varchar(30)}, {"STYLE", varchar(30)}, {"KALINLIK", FLOAT}};
  return g;
}
const YuvaGrubu& yazi_ayarlari() {  // the date and time text
  static const YuvaGrubu g{{"SIGMAYINCA", INTEGER}, {"HIZALAMA", INTEGER}, {"F_COLOR", varchar(30)},
                           {"F_NAME", varchar(30)}, {"F_SIZE", FLOAT},     {"F_BOLD", BOOL},
                           {"F_ITALIC", BOOL},      {"F_UNDERLINE", BOOL}, {"F_STRIKEOUT", BOOL}};
  return g;
}
const YuvaGrubu& resim_yolu() {
  static const YuvaGrubu g{{"Resim_Yolu", varchar(255)}};
  return g;
}
const YuvaGrubu& sekil() {
  static const YuvaGrubu g{{"SHAPE", varchar(30)}};
  return g;
}
const YuvaGrubu& sembol_adi() {
  static const YuvaGrubu g{{"SEMBOL_ADI", varchar(30)}};
  return g;
}

// Adds the fields of `gruplar`, in order, suffixed by each slot number, slot after slot.
void yuvalara_ekle(std::vector<AlanIfadesi>& out, const QString& tablo,
                   std::initializer_list<int> yuvalar,
                   std::initializer_list<const YuvaGrubu*> gruplar) {
  // The loop order is slot, then group, then field. For example, slots {31, 32} with groups
  // {resim_yolu, konum} give Resim_Yolu_31, SOL_31, UST_31, YUKSEKLIK_31, GENISLIK_31, then the
  // same five fields for slot 32.
  for (int yuva : yuvalar)
    for (const YuvaGrubu* grup : gruplar)
      for (const YuvaAlani& a : *grup)
        out.push_back(
            ekle(tablo, QStringLiteral("%1_%2").arg(QLatin1String(a.ad)).arg(yuva), a.tur));
}

Ifadeler408 kur_408() {
  Ifadeler408 g;
  const QString ayar = QStringLiteral("g_ayar");
  // Group A drops eight old settings fields, then adds four new ones.
  for (const char* ad :
       {"MEMO2", "MEMO3", "ALPHA25", "ALPHA26", "ALPHA27", "ALPHA28", "ALPHA29", "ALPHA30"})
    g.a.push_back(dusur(ayar, QLatin1String(ad)));
  g.a.push_back(ekle(ayar, QStringLiteral("DEFAULT_BAR_FORMAT"), varchar(25)));
  g.a.push_back(ekle(ayar, QStringLiteral("DEFAULT_BAR_NO"), varchar(30)));
  g.a.push_back(ekle(ayar, QStringLiteral("MENU_LNG_INDEX"), INTEGER));
  g.a.push_back(ekle(ayar, QStringLiteral("DATA_LNG_INDEX"), INTEGER));

  const QString dzyn = QStringLiteral("bardzyn");
  // Group B1 is eleven drops, from ALPHA1 to ALPHA11.
  for (int i = 1; i <= 11; ++i) g.b1.push_back(dusur(dzyn, QStringLiteral("ALPHA%1").arg(i)));

  const QString bilgi = QStringLiteral("barbilgi");
  g.b2.push_back(ekle(bilgi, QStringLiteral("Resim_Yolu_38"), varchar(255)));
  g.b2.push_back(ekle(bilgi, QStringLiteral("SHAPE_39"), varchar(30)));
  g.b2.push_back(ekle(bilgi, QStringLiteral("SEMBOL_ADI_40"), varchar(30)));
  // Group B2 adds three fields to the barcode record, then ten switches to the design table.
  for (const char* ad : {"Rsm_Ekle_31", "Rsm_Ekle_32", "Rsm_Ekle_33", "Rsm_Ekle_34_Grafik",
                         "Rsm_Ekle_35_Grafik", "Rsm_Ekle_36_Simge", "Rsm_Ekle_37_Simge",
                         "Rsm_Ekle_38_Ozel", "Rsm_Ekle_39_Grafik_Ozel", "Rsm_Ekle_40_Simge_Ozel"})
    g.b2.push_back(ekle(dzyn, QLatin1String(ad), BOOL));

  // The slots in the order the step adds them; 38, 39 and 40 take their file, shape kind and
  // symbol from the barcode record (group B2).
  const QString dty = QStringLiteral("bardzyn_dty");
  // Each of slots 31, 32 and 33 gets 1 + 4 + 3 = 8 fields; slot 21 gets the 4 position fields plus
  // the 9 text settings.
  auto& c = g.c;
  yuvalara_ekle(c, dty, {31, 32, 33}, {&resim_yolu(), &konum(), &resim_ayarlari()});
  yuvalara_ekle(c, dty, {38}, {&konum(), &resim_ayarlari()});
  yuvalara_ekle(c, dty, {34, 35}, {&sekil(), &kalem(), &konum()});
  yuvalara_ekle(c, dty, {36, 37}, {&sembol_adi(), &konum(), &resim_ayarlari()});
  yuvalara_ekle(c, dty, {39}, {&kalem(), &konum()});
  yuvalara_ekle(c, dty, {40}, {&konum(), &resim_ayarlari()});
  yuvalara_ekle(c, dty, {21}, {&konum(), &yazi_ayarlari()});
  return g;
}

// Runs the group in order; the first failure ends it and is returned.
std::optional<DatabaseError> grubu_calistir(const YukseltmeBaglami& b, const QString& klasor,
                                            const std::vector<AlanIfadesi>& grup) {
  // Only DatabaseError is caught; any other exception passes through. Statements that ran before
  // the failing one are not undone here.
  try {
    for (const AlanIfadesi& i : grup) b.calistir(klasor, i.sql());
  } catch (const DatabaseError& e) {
    return e;
  }
  return std::nullopt;
}

bool tabloda_alan_var(const QString& klasor, const QString& tablo, const QString& alan) {
  // An unknown table name throws instead of answering false.
  const TableDef* t = findTable(tablo);
  if (!t) throw DatabaseError(QStringLiteral("Unknown table '%1'").arg(tablo));
  // `columns` returns lower-case names, so the field name is lowered before the lookup.
  const auto dosya = TableFile::open(QDir(klasor).filePath(t->fileName), tablo);
  return dosya->columns(t->name).contains(alan.toLower());
}

}  // namespace

QString AlanIfadesi::sql() const {
  // Names and type are inserted as given, without quoting. For example, {"g_ayar", false, "MEMO2"}
  // gives "ALTER TABLE g_ayar DROP MEMO2;  ".
  if (ekle) return QStringLiteral("ALTER TABLE %1 ADD %2  %3;  ").arg(tablo, alan, tur);
  return QStringLiteral("ALTER TABLE %1 DROP %2;  ").arg(tablo, alan);
}

const std::vector<AlanIfadesi>& ifadeler_407() {
  static const std::vector<AlanIfadesi> liste = [] {
    const QString t = QStringLiteral("bardzyn");
    std::vector<AlanIfadesi> l{ekle(t, QStringLiteral("Yazi_Ekle_21"), BOOL),
                               ekle(t, QStringLiteral("Yazi_Ekle_22"), BOOL),
                               ekle(t, QStringLiteral("Yazi_21_22_Tanim"), varchar(30))};
    // Together with the three statements above and Tanim_21_Ekle after the loop, this makes
    // fourteen: 3 + 10 + 1.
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
  // Two different open failures both call for step 408. Any message not listed here gives 0.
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
  // The first statement that throws ends the step, so message 1034 appears only when all fourteen
  // statements ran.
  for (const AlanIfadesi& i : ifadeler_407()) b.calistir(b.sirket_klasoru, i.sql());
  prompter().information(QStringLiteral("Bilgi"), mesaj(1034));
}

void tabloya_alan_insert_et_resim_bardzyn_408_oncesi(const YukseltmeBaglami& b) {
  b.kapat({QStringLiteral("g_ayar"), QStringLiteral("bar_dzyn"), QStringLiteral("bar_dzyn2"),
           QStringLiteral("bar_bilgi"), QStringLiteral("bar_bilgi2"),
           QStringLiteral("bar_bilgi_arama")});
  const Ifadeler408& g = ifadeler_408();
  // Group A alters the shared settings in the data folder; the other groups alter the company
  // folder.
  if (auto hata = grubu_calistir(b, b.veri_dizini, g.a)) throw *hata;

  // A failure of B1 is kept rather than thrown, so B2 and C still run, for example when the ALPHA
  // fields are already gone.
  const auto b1_hatasi = grubu_calistir(b, b.sirket_klasoru, g.b1);
  if (auto hata = grubu_calistir(b, b.sirket_klasoru, g.b2)) throw *hata;
  // A failure of C is reported with the success text, and the program is asked to end when a
  // closer is given. Execution then continues, so message 1033 can still follow.
  if (grubu_calistir(b, b.sirket_klasoru, g.c)) {
    prompter().information(QStringLiteral("Bilgi"), yeni_alanlar_eklendi);
    if (b.programi_kapat) b.programi_kapat();
  }
  if (b1_hatasi) throw *b1_hatasi;
  prompter().information(QStringLiteral("Bilgi"), mesaj(1033));
}

bool genel_ayarlar_408_sonrasi(const QString& veri_dizini) {
  // DEFAULT_BAR_FORMAT is the first field group A adds, so its presence shows that group A ran.
  return tabloda_alan_var(veri_dizini, QStringLiteral("g_ayar"),
                          QStringLiteral("DEFAULT_BAR_FORMAT"));
}

void sirket_tablolarini_408e_yukselt(const YukseltmeBaglami& b) {
  b.kapat({QStringLiteral("bar_dzyn"), QStringLiteral("bar_dzyn2"), QStringLiteral("bar_bilgi"),
           QStringLiteral("bar_bilgi2"), QStringLiteral("bar_bilgi_arama"),
           QStringLiteral("bar_dzyn_dty")});
  const QString dty = tableDef(TableId::bardzyn_dty).fileName;
  const QString hedef = QDir(b.sirket_klasoru).filePath(dty);
  // The template's design detail table is copied in only when the folder has none, so the column
  // checks of group C find a file to open.
  if (!QFileInfo::exists(hedef)) QFile::copy(QDir(sablon_klasoru()).filePath(dty), hedef);
  const Ifadeler408& g = ifadeler_408();
  // A statement runs only when the column's presence differs from its kind: an ADD runs when the
  // field is missing, a DROP when it is present. Running this step a second time therefore
  // executes nothing.
  for (const auto* grup : {&g.b1, &g.b2, &g.c})
    for (const AlanIfadesi& i : *grup)
      if (tabloda_alan_var(b.sirket_klasoru, i.tablo, i.alan) != i.ekle)
        b.calistir(b.sirket_klasoru, i.sql());
  prompter().information(QStringLiteral("Bilgi"), mesaj(1033));
}

QStringList sembol_seceneklerini_ekle(TableFile& dosya, const TableDef& tablo,
                                      const QSet<QString>& mevcut) {
  QStringList eklenen;
  // Only the design table carries the symbol options; every other table gets an empty list.
  if (tablo.id != TableId::bardzyn) return eklenen;
  for (const FieldDef& f : sembolSecenegiAlanlari()) {
    // `mevcut` holds lower-case names, so the declared name is lowered to match.
    if (mevcut.contains(f.name.toLower())) continue;
    QSqlQuery q(dosya.database());
    // Stored as a new table file stores it (schema.h); a file that cannot be changed is left to
    // the open to report.
    if (!q.exec(
            QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                .arg(quoteName(tablo.name), quoteName(f.name), dosya.dialect().columnType(f.type))))
      break;
    eklenen << f.name;
  }
  return eklenen;
}

bool kayit_surumu_ekle(TableFile& dosya, const TableDef& tablo) {
  const FieldDef* surum = tablo.version();
  // A table that declares no version field is left untouched and reported as having none.
  if (!surum) return false;
  const auto var = [&] { return dosya.columns(tablo.name).contains(surum->name.toLower()); };
  if (var()) return true;
  QSqlQuery q(dosya.database());
  // The name is quoted before it goes into `sql()`, which does no quoting itself. The result of
  // `exec` is ignored because the second column check decides the outcome.
  q.exec(AlanIfadesi{tablo.name, true, quoteName(surum->name), INTEGER}.sql());
  q.finish();
  return var();  // another program may have added it first
}
