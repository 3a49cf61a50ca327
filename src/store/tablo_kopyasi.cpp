#include "tablo_kopyasi.h"

#include <sqlite3.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <optional>

#include "dialect.h"
#include "dosya_islemleri.h"
#include "errors.h"
#include "schema.h"
#include "table_file.h"

namespace {

// A connection of its own to one file, removed again when it goes out of scope.
class Baglanti {
 public:
  Baglanti(const QString& yol, const QString& secenekler) {
    static quint64 sayac = 0;
    ad_ = QStringLiteral("kartelon-kopya-%1").arg(++sayac);
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ad_);
    db_.setDatabaseName(yol);
    db_.setConnectOptions(secenekler);
  }
  ~Baglanti() {
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(ad_);
  }
  Baglanti(const Baglanti&) = delete;
  Baglanti& operator=(const Baglanti&) = delete;

  bool ac() { return db_.open(); }
  QString hata() const { return errorText(db_.lastError()); }
  QSqlDatabase& db() { return db_; }
  // The driver's own handle, for the calls QtSql does not offer.
  sqlite3* tutamac() const {
    const QVariant h = db_.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(h.constData());
  }

 private:
  QString ad_;
  QSqlDatabase db_;
};

QString yerli(const QString& yol) {
  return QDir::toNativeSeparators(yol);
}

[[noreturn]] void hata(const QString& yol, const QString& neden) {
  throw DatabaseError(QStringLiteral("%1: %2").arg(yerli(yol), neden));
}

// Errors of writing the copy, as opposed to reading the table.
bool hedef_hatasi(int kod) {
  switch (kod & 0xff) {
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
      return true;
    case SQLITE_IOERR:
      return kod != SQLITE_IOERR_READ && kod != SQLITE_IOERR_SHORT_READ;
    default:
      return false;
  }
}

// How long a backup waits for another program's write to finish before giving up.
constexpr int bekleme_ms = 10000;

// Every field a dataset declares on the table: what the program needs to open it. The design
// table's symbol options are not needed: the open adds them to a table without them.
QStringList gerekli_alanlar(const TableDef& def) {
  QStringList alanlar;
  QSet<QString> gorulen;
  if (def.id == TableId::bardzyn)
    for (const FieldDef& f : sembolSecenegiAlanlari()) gorulen.insert(f.name.toLower());
  for (const DatasetDef& ds : datasetDefs()) {
    if (ds.table != def.id) continue;
    for (const FieldDef& f : declaredFields(ds))
      if (!gorulen.contains(f.name.toLower())) {
        gorulen.insert(f.name.toLower());
        alanlar << f.name;
      }
  }
  return alanlar;
}

}  // namespace

bool sqlite_dosyasi_mi(const QString& yol) {
  QFile f(yol);
  if (!f.open(QIODevice::ReadOnly)) return false;
  return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

void tabloyu_kopyala(const QString& kaynak, const QString& hedef, bool kaynak_salt_okunur) {
  if (!QFileInfo(kaynak).isFile()) hata(kaynak, QStringLiteral("file not found"));
  // No busy handler: its sleeps grow to 100 ms and keep missing the short moments between the
  // transactions of a program that writes without pause; the loop below asks far more often.
  QString secenek = QStringLiteral("QSQLITE_BUSY_TIMEOUT=0");
  if (kaynak_salt_okunur) secenek += QStringLiteral(";QSQLITE_OPEN_READONLY");
  Baglanti okunan(kaynak, secenek);
  if (!okunan.ac()) hata(kaynak, okunan.hata());

  for (const QString& eski : {hedef, hedef + QStringLiteral("-journal")})
    if (QFileInfo::exists(eski) && !QFile::remove(eski))
      hata(eski, yazma_hatasi_nedeni(QFileInfo(hedef).absolutePath(),
                                     QStringLiteral("cannot replace the file")));
  {
    Baglanti yazilan(hedef, {});
    if (!yazilan.ac())
      hata(hedef, yazma_hatasi_nedeni(QFileInfo(hedef).absolutePath(), yazilan.hata()));
    // The copy is made in a working folder and synced as a whole afterwards: no journal needed.
    QSqlQuery q(yazilan.db());
    q.exec(QStringLiteral("PRAGMA journal_mode=OFF"));
    q.exec(QStringLiteral("PRAGMA synchronous=OFF"));
    q.finish();

    sqlite3* kaynak_t = okunan.tutamac();
    sqlite3* hedef_t = yazilan.tutamac();
    if (!kaynak_t || !hedef_t) hata(kaynak, QStringLiteral("no SQLite handle"));
    sqlite3_backup* yedek = sqlite3_backup_init(hedef_t, "main", kaynak_t, "main");
    if (!yedek)
      hata(hedef, yazma_hatasi_nedeni(QFileInfo(hedef).absolutePath(),
                                      QString::fromUtf8(sqlite3_errmsg(hedef_t))));
    // All pages in one step: one read lock, one state of the table.
    const QDeadlineTimer son(bekleme_ms);
    int kod = SQLITE_OK;
    for (;;) {
      kod = sqlite3_backup_step(yedek, -1);
      if (kod == SQLITE_DONE) break;
      const bool mesgul = (kod & 0xff) == SQLITE_BUSY || (kod & 0xff) == SQLITE_LOCKED;
      if (!mesgul || son.hasExpired()) break;
      QThread::usleep(500);
    }
    sqlite3_backup_finish(yedek);
    if (kod != SQLITE_DONE) {
      const QString neden = QString::fromUtf8(sqlite3_errstr(kod));
      if (hedef_hatasi(kod))
        hata(hedef, yazma_hatasi_nedeni(QFileInfo(hedef).absolutePath(), neden));
      hata(kaynak, neden);
    }
  }
  diske_yaz(hedef);
}

QStringList tabloyu_denetle(const QString& yol, const TableDef& def, QStringList* eksik_alanlar) {
  const QString ad = yerli(yol);
  if (!QFileInfo(yol).isFile()) return {ad + QStringLiteral(": file not found")};
  Baglanti b(yol, QStringLiteral("QSQLITE_OPEN_READONLY"));
  if (!b.ac()) return {ad + QStringLiteral(": ") + b.hata()};

  QSqlQuery q(b.db());
  if (!q.exec(QStringLiteral("PRAGMA integrity_check")))
    return {ad + QStringLiteral(": ") + errorText(q.lastError())};
  QStringList bozuk;
  while (q.next()) {
    const QString satir = q.value(0).toString();
    if (satir != QLatin1String("ok")) bozuk << satir;
  }
  q.finish();
  if (!bozuk.isEmpty()) {
    constexpr int en_cok = 3;
    QString ozet = bozuk.mid(0, en_cok).join(QStringLiteral("; "));
    if (bozuk.size() > en_cok) ozet += QStringLiteral("; ...");
    return {ad + QStringLiteral(": integrity check failed: ") + ozet};
  }

  q.finish();
  QString neden;
  const QSet<QString> sutunlar = sqliteDialect().columns(b.db(), def.name, &neden);
  if (!neden.isEmpty()) return {ad + QStringLiteral(": ") + neden};
  if (sutunlar.isEmpty()) return {ad + QStringLiteral(": table '%1' not found").arg(def.name)};
  QStringList sorunlar;
  for (const QString& alan : gerekli_alanlar(def)) {
    if (sutunlar.contains(alan.toLower())) continue;
    if (eksik_alanlar)
      *eksik_alanlar << alan;
    else
      sorunlar << ad + QStringLiteral(": Field '%1' not found").arg(alan);
  }
  return sorunlar;
}

void eksik_alanlari_ekle(const QString& yol, const TableDef& def, const QStringList& alanlar) {
  if (alanlar.isEmpty()) return;
  const auto tanim = [&def](const QString& ad) -> std::optional<FieldDef> {
    for (const FieldDef& f : def.fields)
      if (f.name.compare(ad, Qt::CaseInsensitive) == 0) return f;
    for (const DatasetDef& ds : datasetDefs())
      if (ds.table == def.id)
        for (const FieldDef& f : declaredFields(ds))
          if (f.name.compare(ad, Qt::CaseInsensitive) == 0) return f;
    return std::nullopt;
  };
  {
    Baglanti b(yol, {});
    if (!b.ac()) hata(yol, b.hata());
    for (const QString& ad : alanlar) {
      const std::optional<FieldDef> f = tanim(ad);
      if (!f) hata(yol, QStringLiteral("Field '%1' not found").arg(ad));
      QSqlQuery q(b.db());
      if (!q.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                      .arg(quoteName(def.name), quoteName(f->name), sqlType(f->type))))
        hata(yol, errorText(q.lastError()));
    }
  }
  diske_yaz(yol);
}

void sunucu_tablosunu_yaz(const QString& klasor, const TableDef& def, const QString& hedef) {
  const auto kaynak = TableFile::open(QDir(klasor).filePath(def.fileName), def.name);
  QFile::remove(hedef);
  createTableFile(hedef, def);
  QStringList sutunlar, isaretler;
  for (const FieldDef& f : def.fields) {
    sutunlar << quoteName(f.name);
    isaretler << QStringLiteral("?");
  }
  const QString liste = sutunlar.join(QStringLiteral(", "));
  QSqlQuery oku =
      kaynak->prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                          .arg(liste, quoteName(def.name), kaynak->dialect().rowId(def)),
                      def.name);
  oku.setForwardOnly(true);
  TableFile::run(oku, def.name);
  {
    Baglanti yazilan(hedef, QString());
    if (!yazilan.ac()) hata(hedef, yazilan.hata());
    QSqlDatabase db = yazilan.db();
    QSqlQuery ayar(db);
    // Made in a working folder and synced as a whole afterwards, as the file copies are.
    ayar.exec(QStringLiteral("PRAGMA synchronous=OFF"));
    ayar.finish();
    if (!db.transaction()) hata(hedef, errorText(db.lastError()));
    QSqlQuery yaz(db);
    if (!yaz.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(quoteName(def.name), liste, isaretler.join(QStringLiteral(", ")))))
      hata(hedef, errorText(yaz.lastError()));
    const int n = int(def.fields.size());
    while (oku.next()) {
      for (int i = 0; i < n; ++i) {
        const QVariant v = oku.value(i);
        // Logical values go into the file as 1 and 0, as the folder keeps them.
        yaz.bindValue(i, v.typeId() == QMetaType::Bool ? QVariant(v.toBool() ? 1 : 0) : v);
      }
      if (!yaz.exec()) hata(hedef, errorText(yaz.lastError()));
    }
    oku.finish();
    yaz.finish();
    if (!db.commit()) hata(hedef, errorText(db.lastError()));
  }
  diske_yaz(hedef);
}
