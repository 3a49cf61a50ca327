/*
 * Builds every table and dataset definition once, in function-local statics, from small field-list
 * helpers, and answers lookups over them. tableDef and datasetDef index the vectors by enum value,
 * so the entries in buildTables and buildDatasets must stay in the order of TableId and DatasetId.
 * withVersions appends the record version column to each table after its own fields, and
 * declaredFields removes it again when a dataset lists no fields of its own. createTableFile turns
 * a TableDef into statements through the new file's dialect. sqlType maps each FieldType to the
 * SQLite column type it is stored as.
 */
#include "schema.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include "dialect.h"
#include "errors.h"
#include "table_file.h"

namespace {

using F = FieldType;

// A text field of `size` characters. `of` gives every other type a size of 0, which only Text
// reads.
FieldDef text(const QString& name, int size) {
  return {name, F::Text, size};
}
FieldDef of(const QString& name, FieldType type) {
  return {name, type, 0};
}

// Appends several fields of one type and size in the given order. That order becomes the table's
// column order.
void add(std::vector<FieldDef>& out, std::initializer_list<QString> names, FieldType type,
         int size = 0) {
  for (const QString& n : names) out.push_back({n, type, size});
}

// Fills %1 with the number, e.g. n("BANKA%1", 3) gives "BANKA3".
QString n(const char* pattern, int i) {
  return QString::fromLatin1(pattern).arg(i);
}

std::vector<FieldDef> isyeriFields() {
  std::vector<FieldDef> f{of("AUTO_ISYERINO", F::Counter),
                          text("KODU", 8),
                          text("ADI", 50),
                          text("UNVANI", 50),
                          text("YETKILISI", 40),
                          text("VERGIDAIRESI", 20),
                          text("VERGINO", 20)};
  add(f, {"TEL1", "TEL2", "FAX"}, F::Text, 15);
  // Five bank lines, BANKA1 to BANKA5, each 30 characters.
  for (int i = 1; i <= 5; ++i) f.push_back(text(n("BANKA%1", i), 30));
  add(f, {"EMAIL", "WEB"}, F::Text, 100);
  add(f, {"KURULUSTARIHI", "KAYITTARIHI"}, F::Date);
  add(f, {"ADRES", "NOT"}, F::Memo);
  f.push_back(text("LOGO_YOLU", 255));
  add(f, {"LOGO_TRANSPARENT", "LOGO_ORTALA_UZAT"}, F::Logical);
  return f;
}

// A list with no counter field, so counter() returns nullptr for this table.
std::vector<FieldDef> aktifFields() {
  return {of("AKTIFISYERINO", F::Number),
          text("KODU", 8),
          text("ADI", 50),
          text("TEL1", 15),
          text("FAX", 15),
          text("EMAIL", 100),
          text("WEB", 100),
          of("ADRES", F::Memo),
          of("NUMBER1", F::Number)};
}

std::vector<FieldDef> gAyarFields() {
  std::vector<FieldDef> f{of("ACILISTA_SIFRELEMEAKTIF", F::Logical)};
  // The password and the answer are typed with at most 10 characters and stored as their
  // Argon2id hashes (under 128 characters); the repetition is never stored.
  f.push_back(text("PWD", 128));
  f.push_back(text("PWDTEKRAR", 10));
  f.push_back(text("PWDSORU", 100));
  f.push_back(text("PWDCEVAP", 128));
  // The fields after the password group follow one another in this order, which is the column
  // order of the created table.
  f.push_back(of("SONYEDEKTARIHI", F::Date));
  f.push_back(text("YEDEKLENECEKDIZIN", 255));
  f.push_back(of("OTOMATIKYEDEKLEME_AKTIF", F::Logical));
  f.push_back(of("YEDEKLEMEARALIGI", F::Integer));
  add(f, {"TUMUNUYEDEKLE", "AYNITARIHLIYEDEKTEUYAR"}, F::Logical);
  f.push_back(text("ALPHA20", 255));
  f.push_back(of("LOGICAL3", F::Logical));
  f.push_back(text("DEFAULT_BAR_FORMAT", 25));
  f.push_back(text("DEFAULT_BAR_NO", 30));
  add(f, {"MENU_LNG_INDEX", "DATA_LNG_INDEX"}, F::Integer);
  add(f, {"ALPHA1", "ALPHA2"}, F::Text, 10);
  f.push_back(of("LOGICAL35", F::Logical));
  add(f, {"NUMBER1", "NUMBER2"}, F::Number);
  add(f, {"ALPHA5", "ALPHA6"}, F::Text, 25);
  add(f, {"NUMBER14", "NUMBER15"}, F::Number);
  add(f, {"YAZICI_USTBOSLUK", "YAZICI_SOLBOSLUK"}, F::Integer);
  return f;
}

// The barcode record: a counter, the number and format texts, and then ten label texts
// YAZI_METNI_1 to YAZI_METNI_10 of 255 characters each.
std::vector<FieldDef> barbilgiFields() {
  std::vector<FieldDef> f{of("AUTO_BARBILGI_NO", F::Counter), text("Numarasi", 255),
                          text("Formati", 100)};
  for (int i = 1; i <= 10; ++i) f.push_back(text(n("YAZI_METNI_%1", i), 255));
  f.push_back(text("Resim_Yolu_38", 255));
  add(f, {"SHAPE_39", "SEMBOL_ADI_40"}, F::Text, 30);
  f.push_back(text("Grubu", 255));
  f.push_back(of("SECILDI", F::Logical));
  f.push_back(of("BASKI_ADEDI", F::Number));
  f.push_back(text("ALPHA3", 30));
  add(f, {"NUMBER9", "NUMBER10"}, F::Number);
  add(f, {"ALPHA1", "ALPHA2"}, F::Text, 10);
  f.push_back(text("ALPHA4", 50));
  f.push_back(text("ALPHA5", 100));
  // These reserved fields, together with NUMBER9/NUMBER10, ALPHA1/ALPHA2, TIME1/2 and DATE1/2, are
  // the ones the bar_bilgi2 dataset declares as `reserved`.
  add(f, {"ALPHA6", "ALPHA7", "ALPHA8"}, F::Text, 255);
  add(f, {"TIME1", "TIME2"}, F::Time);
  add(f, {"DATE1", "DATE2"}, F::Date);
  return f;
}

std::vector<FieldDef> bardzynFields() {
  std::vector<FieldDef> f{of("AUTO_BARDZYN_NO", F::Counter), text("DIZAYN_ADI", 30),
                          text("Kagit_Boyutu", 255)};
  add(f, {"KAGIT_BOYU", "KAGIT_ENI"}, F::Number);
  f.push_back(text("KAGIT_YONU", 30));
  f.push_back(text("Kagit_Cikis_Birimi", 255));
  add(f,
      {"Syf_Etiket_Sayisi_Yatayda",
       "Syf_Etiket_Sayisi_Dikeyde",
       "Etiketlerin_Arasi_Yatayda",
       "Etiketlerin_Arasi_Dikeyde",
       "Sayfa_Kenar_Bosluk_Sol",
       "Sayfa_Kenar_Bosluk_Ust",
       "Sayfa_Kenar_Bosluk_Sag",
       "Sayfa_Kenar_Bosluk_Alt",
       "ETIKET_ENI",
       "ETIKET_BOYU",
       "BARKOD_SOL_MESAFE",
       "BARKOD_UST_MESAFE",
       "BARKOD_ACI",
       "BAR_BOYU",
       "BAR_KALINLIGI",
       "BARKOD_SOL_MARGIN",
       "BARKOD_UST_MARGIN",
       "BARKOD_SAG_MARGIN",
       "BARKOD_ALT_MARGIN",
       "NUMBER1"},
      F::Number);
  add(f, {"BAR_F_COLOR", "BAR_F_NAME"}, F::Text, 30);
  f.push_back(of("BAR_F_SIZE", F::Number));
  add(f,
      {"BAR_F_BOLD", "BAR_F_ITALIC", "BAR_F_UNDERLINE", "BAR_F_STRIKEOUT",
       "BAR_CIZGILERINI_GOSTERME", "BAR_NUMARASINI_GOSTERME", "Barkod_No_Yazsin"},
      F::Logical);
  // Each pass adds 15 fields for text slot i: 1 switch, 1 name, 4 positions, 2 short values, 2
  // font texts, 1 size and 4 style switches. The ten slots add 150 fields.
  for (int i = 1; i <= 10; ++i) {
    f.push_back(of(n("Yazi_Ekle_%1", i), F::Logical));
    f.push_back(text(n("Yazi_%1_Tanim", i), 30));
    for (const char* p : {"SOL_%1", "UST_%1", "GENISLIK_%1", "YUKSEKLIK_%1"})
      f.push_back(of(n(p, i), F::Number));
    // Short here and Integer in the detail table; sqlType stores both as INTEGER.
    for (const char* p : {"SIGMAYINCA_%1", "HIZALAMA_%1"}) f.push_back(of(n(p, i), F::Short));
    for (const char* p : {"F_COLOR_%1", "F_NAME_%1"}) f.push_back(text(n(p, i), 30));
    f.push_back(of(n("F_SIZE_%1", i), F::Number));
    for (const char* p : {"F_BOLD_%1", "F_ITALIC_%1", "F_UNDERLINE_%1", "F_STRIKEOUT_%1"})
      f.push_back(of(n(p, i), F::Logical));
  }
  // Added together by a later version, in this order: a table file from before it lacks them
  // all, and the first one missing is what the start-up recognises.
  add(f, {"Yazi_Ekle_21", "Yazi_Ekle_22"}, F::Logical);
  f.push_back(text("Yazi_21_22_Tanim", 30));
  for (int i = 1; i <= 10; ++i) f.push_back(of(n("Tanim_%1_Ekle", i), F::Logical));
  f.push_back(of("Tanim_21_Ekle", F::Logical));
  add(f,
      {"Rsm_Ekle_31", "Rsm_Ekle_32", "Rsm_Ekle_33", "Rsm_Ekle_34_Grafik", "Rsm_Ekle_35_Grafik",
       "Rsm_Ekle_36_Simge", "Rsm_Ekle_37_Simge", "Rsm_Ekle_38_Ozel", "Rsm_Ekle_39_Grafik_Ozel",
       "Rsm_Ekle_40_Simge_Ozel"},
      F::Logical);
  // Appended last, so the symbol options are the final fields of bardzyn before the version
  // column.
  const auto& secenekler = sembolSecenegiAlanlari();
  f.insert(f.end(), secenekler.begin(), secenekler.end());
  return f;
}

std::vector<FieldDef> bardzynDtyFields() {
  // BARDZYN_NO is a plain number and carries the i_bar_dzyn_no index given in buildTables.
  std::vector<FieldDef> f{of("AUTO_BARDZYN_DETAY_NO", F::Counter), of("BARDZYN_NO", F::Number)};
  add(f, {"SOL_21", "UST_21", "YUKSEKLIK_21", "GENISLIK_21"}, F::Number);
  add(f, {"SIGMAYINCA_21", "HIZALAMA_21"}, F::Integer);
  add(f, {"F_COLOR_21", "F_NAME_21"}, F::Text, 30);
  f.push_back(of("F_SIZE_21", F::Number));
  add(f, {"F_BOLD_21", "F_ITALIC_21", "F_UNDERLINE_21", "F_STRIKEOUT_21"}, F::Logical);
  add(f, {"Resim_Yolu_31", "Resim_Yolu_32", "Resim_Yolu_33"}, F::Text, 255);
  add(f,
      {"SHAPE_34", "SHAPE_35", "SHAPE_39", "RENK_34", "RENK_35", "RENK_39", "STYLE_34", "STYLE_35",
       "STYLE_39"},
      F::Text, 30);
  add(f, {"KALINLIK_34", "KALINLIK_35", "KALINLIK_39"}, F::Number);
  add(f, {"SEMBOL_ADI_36", "SEMBOL_ADI_37", "SEMBOL_ADI_40"}, F::Text, 30);
  // Slots 31 to 40 each get four position fields, which adds 40 fields.
  for (int s = 31; s <= 40; ++s)
    for (const char* p : {"SOL_%1", "UST_%1", "GENISLIK_%1", "YUKSEKLIK_%1"})
      f.push_back(of(n(p, s), F::Number));
  // Only these seven slots get the three switches, which adds 21 logical fields. Slots 34, 35 and
  // 39 get none.
  for (int s : {31, 32, 33, 36, 37, 38, 40})
    for (const char* p : {"STRECH_%1", "TRANSPARENT_%1", "CERCEVE_%1"})
      f.push_back(of(n(p, s), F::Logical));
  return f;
}

// Takes the list by value and appends KAYIT_SURUMU as the last field of each table.
// TableDef::version() finds it there.
std::vector<TableDef> withVersions(std::vector<TableDef> all) {
  for (TableDef& t : all) t.fields.push_back(of(recordVersionField, F::Integer));
  return all;
}

// Must list the tables in TableId order, because tableDef(id) is tables().at(id). The first three
// are shared (data folder) and the rest live in company folders. Only barbilgi has an index to
// drop when opened ("i_numarasi").
std::vector<TableDef> buildTables() {
  return withVersions({
      {TableId::isyeri, "isyeri", "isyeri.DB", true, isyeriFields(), {}, {}},
      {TableId::aktif, "aktif", "aktif.db", true, aktifFields(), {}, {}},
      {TableId::g_ayar, "g_ayar", "g_ayar.DB", true, gAyarFields(), {}, {}},
      {TableId::barbilgi,
       "barbilgi",
       "barbilgi.DB",
       false,
       barbilgiFields(),
       // Case-blind filters range over the first index, exact ones (GLOB) over the second.
       {{"i_numarasi_katli", "Numarasi", true}, {"i_numarasi_tam", "Numarasi", false}},
       {"i_numarasi"}},
      {TableId::bardzyn, "bardzyn", "bardzyn.DB", false, bardzynFields(), {}, {}},
      {TableId::bardzyn_dty,
       "bardzyn_dty",
       "bardzyn_dty.DB",
       false,
       bardzynDtyFields(),
       {{"i_bar_dzyn_no", "BARDZYN_NO", false}},
       {}},
  });
}

// The ten names pattern(1) to pattern(10), e.g. "YAZI_METNI_1" to "YAZI_METNI_10".
QStringList yazilar(const char* pattern) {
  QStringList out;
  for (int i = 1; i <= 10; ++i) out << n(pattern, i);
  return out;
}

std::vector<DatasetDef> buildDatasets() {
  // The unnamed reserved fields of barbilgi, which only bar_bilgi2 declares.
  const QStringList reserved{"NUMBER9", "NUMBER10", "ALPHA1", "ALPHA2", "ALPHA4",
                             "ALPHA5",  "ALPHA6",   "ALPHA7", "ALPHA8", "TIME1",
                             "TIME2",   "DATE1",    "DATE2"};

  // Entries are {field, caption, centred, visible}. ALPHA3 is the only field the main grid hides.
  std::vector<FieldCaption> barBilgiCaptions{
      {"SECILDI", "Seç", false, true},
      {"BASKI_ADEDI", "Baskı Adedi", true, true},
      {"Formati", "Formati", true, true},
      {"Numarasi", "Barkod Numarasi", true, true},
      {"Resim_Yolu_38", "Resim_Yolu", false, true},
      {"SHAPE_39", "Sekil_Ismi", false, true},
      {"SEMBOL_ADI_40", "Sembol_Ismi", false, true},
      {"Grubu", "Grubu", true, true},
      {"AUTO_BARBILGI_NO", "AUTO_BARBILGI_NO", true, true},
      {"ALPHA3", "Default Design", false, false},
  };
  // Each label text is captioned with its own field name and centred.
  for (int i = 1; i <= 10; ++i)
    barBilgiCaptions.push_back({n("YAZI_METNI_%1", i), n("YAZI_METNI_%1", i), true, true});

  std::vector<FieldCaption> aramaCaptions{
      {"Numarasi", "BARKOD NUMARASI", false, true},
      {"Grubu", "GRUBU", false, true},
      {"Formati", "FORMATI", false, true},
      {"ALPHA3", "Dizaynı", false, true},
      {"AUTO_BARBILGI_NO", "AUTO_BARBILGI_NO", false, false},
  };
  // The search grid shows the label texts as "YAZI_1" to "YAZI_10", not centred.
  for (int i = 1; i <= 10; ++i)
    aramaCaptions.push_back({n("YAZI_METNI_%1", i), n("YAZI_%1", i), false, true});

  // Must follow DatasetId order, because datasetDef(id) is datasetDefs().at(id). The last member
  // is caseBlindFilter, which is true only for the first four datasets.
  return {
      {DatasetId::isyeri, "isyeri", TableId::isyeri, {}, {}, true},
      {DatasetId::aktif, "aktif", TableId::aktif, {}, {}, true},
      {DatasetId::g_ayar, "g_ayar", TableId::g_ayar, {}, {}, true},
      {DatasetId::bar_bilgi, "bar_bilgi", TableId::barbilgi,
       QStringList{"SECILDI", "BASKI_ADEDI", "Formati", "Numarasi"} + yazilar("YAZI_METNI_%1") +
           QStringList{"Resim_Yolu_38", "SHAPE_39", "SEMBOL_ADI_40", "Grubu", "AUTO_BARBILGI_NO",
                       "ALPHA3"},
       barBilgiCaptions, true},
      {DatasetId::bar_bilgi2,
       "bar_bilgi2",
       TableId::barbilgi,
       QStringList{"Numarasi", "Formati", "Grubu"} + reserved,
       {},
       false},
      {DatasetId::bar_bilgi_arama, "bar_bilgi_arama", TableId::barbilgi,
       QStringList{"Numarasi"} + yazilar("YAZI_METNI_%1") +
           QStringList{"Grubu", "Formati", "ALPHA3", "AUTO_BARBILGI_NO"},
       aramaCaptions, false},
      {DatasetId::bar_dzyn, "bar_dzyn", TableId::bardzyn, {}, {}, false},
      {DatasetId::bar_dzyn2,
       "bar_dzyn2",
       TableId::bardzyn,
       {"DIZAYN_ADI", "Syf_Etiket_Sayisi_Yatayda", "Syf_Etiket_Sayisi_Dikeyde", "AUTO_BARDZYN_NO"},
       {{"DIZAYN_ADI", "DIZAYN ADI", false, true},
        {"Syf_Etiket_Sayisi_Yatayda", "E.SAYISI-YATAYDA", false, true},
        {"Syf_Etiket_Sayisi_Dikeyde", "E.SAYISI-DİKEYDE", false, true},
        {"AUTO_BARDZYN_NO", "AUTO_BARDZYN_NO", false, false}},
       false},
      {DatasetId::bar_dzyn_dty, "bar_dzyn_dty", TableId::bardzyn_dty, {}, {}, false},
  };
}

}  // namespace

// Built on the first call and shared. bardzynFields copies these same entries onto the end of the
// bardzyn table.
const std::vector<FieldDef>& sembolSecenegiAlanlari() {
  static const std::vector<FieldDef> f{
      text("BARKOD_QR_DUZELTME", 10),    text("BARKOD_QR_SURUM", 10),
      text("BARKOD_DM_BOYUT", 10),       of("BARKOD_DM_DIKDORTGEN", F::Logical),
      text("BARKOD_PDF_DUZELTME", 10),   text("BARKOD_PDF_SUTUN", 10),
      text("BARKOD_AZTEC_DUZELTME", 10), text("BARKOD_AZTEC_KATMAN", 10)};
  return f;
}

// Linear scan with case-blind comparison that returns the first match, so "numarasi" finds
// "Numarasi". The pointer stays valid as long as the TableDef does, which for tables() means the
// whole program.
const FieldDef* TableDef::field(const QString& fieldName) const {
  for (const FieldDef& f : fields)
    if (f.name.compare(fieldName, Qt::CaseInsensitive) == 0) return &f;
  return nullptr;
}

// The first Counter field. aktif and g_ayar have none, so this returns nullptr for them.
const FieldDef* TableDef::counter() const {
  for (const FieldDef& f : fields)
    if (f.type == FieldType::Counter) return &f;
  return nullptr;
}

// Found by name through field(). Each entry of tables() has the column because withVersions adds
// it.
const FieldDef* TableDef::version() const {
  return field(recordVersionField);
}

// Built on the first call. The C++ static initialisation rule makes that first build happen once,
// even with concurrent callers.
const std::vector<TableDef>& tables() {
  static const std::vector<TableDef> all = buildTables();
  return all;
}

// at() throws std::out_of_range for a value outside the vector instead of reading past it.
const TableDef& tableDef(TableId id) {
  return tables().at(static_cast<size_t>(id));
}

// Checks the table name and the file name of each table in TableId order, so "BARBILGI.db" finds
// barbilgi.
const TableDef* findTable(const QString& nameOrFile) {
  for (const TableDef& t : tables())
    if (t.name.compare(nameOrFile, Qt::CaseInsensitive) == 0 ||
        t.fileName.compare(nameOrFile, Qt::CaseInsensitive) == 0)
      return &t;
  return nullptr;
}

// Text, Date, Time and Memo break out of the switch and share the TEXT result below, as does any
// value outside the enum.
QString sqlType(FieldType type) {
  switch (type) {
    case FieldType::Number:
      return QStringLiteral("REAL");
    case FieldType::Short:
    case FieldType::Integer:
    case FieldType::Logical:
      return QStringLiteral("INTEGER");
    case FieldType::Counter:
      return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    case FieldType::Text:
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::Memo:
      break;
  }
  return QStringLiteral("TEXT");
}

// The existence check comes before TableFile::create, so an existing file is never opened for
// writing. The statements from the file's dialect then run one at a time in their given order.
void createTableFile(const QString& path, const TableDef& def) {
  if (QFileInfo::exists(path))
    throw DatabaseError(QStringLiteral("%1: Table file already exists. File: %2")
                            .arg(def.name, QDir::toNativeSeparators(path)));
  auto file = TableFile::create(path, def.name);
  for (const QString& statement : file->dialect().createTable(def)) file->exec(statement);
}

const std::vector<DatasetDef>& datasetDefs() {
  static const std::vector<DatasetDef> all = buildDatasets();
  return all;
}

const DatasetDef& datasetDef(DatasetId id) {
  return datasetDefs().at(static_cast<size_t>(id));
}

// With no declared fields, every table field except the version column is returned; that
// comparison is case-sensitive. Otherwise fields come back in declared order. A name the table
// lacks trips the assertion in debug builds and is skipped otherwise, so the result can then be
// shorter than def.fields.
std::vector<FieldDef> declaredFields(const DatasetDef& def) {
  const TableDef& table = tableDef(def.table);
  if (def.fields.isEmpty()) {
    std::vector<FieldDef> all = table.fields;
    std::erase_if(all, [](const FieldDef& f) { return f.name == recordVersionField; });
    return all;
  }
  std::vector<FieldDef> out;
  out.reserve(def.fields.size());
  for (const QString& name : def.fields) {
    const FieldDef* f = table.field(name);
    Q_ASSERT_X(f, "declaredFields", qPrintable(name));
    if (f) out.push_back(*f);
  }
  return out;
}
