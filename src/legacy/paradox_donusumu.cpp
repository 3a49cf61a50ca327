/*
 * Converts a folder of old Paradox tables into the program's own table files.
 * paradox_klasorunu_yaz first opens every old table, and any unreadable one stops everything. It
 * then writes each shared and per-company table into a fresh target folder, carrying over the
 * counter and upgrading the fields. paradox_klasorunu_donustur does this in a working folder
 * beside DATA, copies the old folder to a dated folder and moves the result into DATA through the
 * restore routine. It then removes Paradox leftovers and writes the text report into the dated
 * copy. Each table's report collects notes and the records or fields that could not be read.
 */
#include "paradox_donusumu.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <memory>

#include "paradox_tablosu.h"
#include "store/dialect.h"
#include "store/dizinler.h"
#include "store/dosya_islemleri.h"
#include "store/errors.h"
#include "store/geri_yukleme.h"
#include "store/isyeri_kodu.h"
#include "store/schema.h"
#include "store/table_file.h"
#include "store/tablo_yukseltme.h"

namespace {

// The company template folder: never taken as a company, and its Paradox tables are removed after
// the conversion.
const QString sablon_adi = QStringLiteral("freedb");

QString yerli(const QString& yol) {
  return QDir::toNativeSeparators(yol);
}

// The file of `ad` in `klasor`, whatever case its name has there; empty when there is none.
QString dosya_bul(const QDir& klasor, const QString& ad) {
  // The first entry whose name matches ignoring case is taken, so listing order decides between
  // names that differ only in case.
  for (const QString& f : klasor.entryList(QDir::Files))
    if (f.compare(ad, Qt::CaseInsensitive) == 0) return klasor.filePath(f);
  return {};
}

// shared true gives the tables of the data folder itself, false those each company folder holds.
std::vector<const TableDef*> tablolar(bool ortak) {
  std::vector<const TableDef*> t;
  for (const TableDef& def : tables())
    if (def.shared == ortak) t.push_back(&def);
  return t;
}

// Company folders of the old folder: a valid code (never the template folder) with a company
// table in it.
QStringList isyeri_klasorleri(const QDir& eski) {
  QStringList kodlar;
  // Listed by name, so companies are planned and written in name order.
  for (const QString& ad : eski.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    // A folder counts once, at the first company table file found in it.
    if (!isyeri_kodu_gecerli(ad) || ad.compare(sablon_adi, Qt::CaseInsensitive) == 0) continue;
    for (const TableDef* def : tablolar(false))
      if (!dosya_bul(QDir(eski.filePath(ad)), def->fileName).isEmpty()) {
        kodlar << ad;
        break;
      }
  }
  return kodlar;
}

// The type a field of the old table is kept as when no dataset declares it.
struct TurEslemesi {
  ParadoxTuru paradox;
  FieldType tur;
};
// Fallback types for old fields no dataset declares. A Paradox type missing here makes eslenen_tur
// give null, and tabloyu_yaz then skips the field and reports it.
constexpr TurEslemesi tur_eslemesi[] = {
    {ParadoxTuru::Alpha, FieldType::Text},      {ParadoxTuru::Short, FieldType::Short},
    {ParadoxTuru::Long, FieldType::Integer},    {ParadoxTuru::AutoInc, FieldType::Integer},
    {ParadoxTuru::Number, FieldType::Number},   {ParadoxTuru::Currency, FieldType::Number},
    {ParadoxTuru::Logical, FieldType::Logical}, {ParadoxTuru::Date, FieldType::Date},
    {ParadoxTuru::Time, FieldType::Time},       {ParadoxTuru::Memo, FieldType::Memo},
    {ParadoxTuru::FmtMemo, FieldType::Memo},    {ParadoxTuru::Timestamp, FieldType::Text},
};

const FieldType* eslenen_tur(int paradox) {
  for (const TurEslemesi& e : tur_eslemesi)
    if (int(e.paradox) == paradox) return &e.tur;
  return nullptr;
}

// A value read from the old table in the form the field is stored in (schema.h).
QVariant saklanacak(const FieldDef& f, const QVariant& v, const Dialect& d, QString& sorun) {
  // A null value stays null and reports no problem.
  if (!v.isValid()) return {};
  // Strings are parsed as numbers; for whole-number fields a fraction such as 2.5 is refused,
  // while 3.0 becomes 3.
  const auto sayi = [&](bool tam) -> QVariant {
    bool ok = false;
    const double x =
        v.typeId() == QMetaType::QString ? v.toString().toDouble(&ok) : v.toDouble(&ok);
    if (!ok || (tam && x != double(qint64(x)))) {
      sorun = QStringLiteral("'%1' is not a %2").arg(v.toString(), tam ? "whole number" : "number");
      return {};
    }
    return tam ? QVariant(qint64(x)) : QVariant(x);
  };
  switch (f.type) {
    case FieldType::Text: {
      // A timestamp kept in a text field is written as ISO text, e.g. 2001-02-03T04:05:06.
      QString s = v.typeId() == QMetaType::QDateTime
                      ? v.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                      : v.toString();
      // A text longer than the field's size is cut, and the cut is reported; size 0 means no
      // limit.
      if (f.size > 0 && s.size() > f.size) {
        sorun = QStringLiteral("cut to %1 characters").arg(f.size);
        s.truncate(f.size);
      }
      return s;
    }
    case FieldType::Memo:
      return v.toString();
    case FieldType::Number:
      return sayi(false);
    case FieldType::Short:
    case FieldType::Integer:
    case FieldType::Counter:
      return sayi(true);
    case FieldType::Logical:
      // Booleans and numbers are stored in the dialect's boolean form, any nonzero number being
      // true; other text is refused.
      if (v.typeId() == QMetaType::Bool) return d.boolValue(v.toBool());
      return sayi(false).isValid() ? d.boolValue(v.toDouble() != 0) : QVariant();
    case FieldType::Date:
      // A date or time that does not convert falls through to the problem text below and is stored
      // as null.
      if (v.canConvert<QDate>() && v.toDate().isValid())
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
      break;
    case FieldType::Time:
      if (v.canConvert<QTime>() && v.toTime().isValid())
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
      break;
  }
  sorun = QStringLiteral("'%1' does not fit the field's type").arg(v.toString());
  return {};
}

bool alan_var(TableFile& f, const QString& tablo, const QString& alan) {
  // The lookup uses the lower-cased field name, so a match needs columns() to list lower-case
  // names.
  return f.columns(tablo).contains(alan.toLower());
}

// The upgrade statements of the program's old-table steps that this table still needs, then any
// declared field they do not cover.
void yukselt(TableFile& dosya, const TableDef& def, ParadoxTabloRaporu& r) {
  const Ifadeler408& g = ifadeler_408();
  QStringList eklenen, dusurulen;
  // Steps run in order, 407 and then the four groups of 408. A statement runs only when its
  // field's presence differs from what the step wants, so an already upgraded table is left as it
  // is.
  for (const auto* grup : {&ifadeler_407(), &g.a, &g.b1, &g.b2, &g.c})
    for (const AlanIfadesi& i : *grup) {
      if (i.tablo.compare(def.name, Qt::CaseInsensitive) != 0) continue;
      // With i.ekle set the step adds a field and is skipped when the field exists; otherwise it
      // drops one and is skipped when the field is absent.
      if (alan_var(dosya, def.name, i.alan) == i.ekle) continue;
      dosya.exec(i.sql());
      (i.ekle ? eklenen : dusurulen) << i.alan;
    }
  // Declared fields that no step added are added with the dialect's column type for their type.
  for (const FieldDef& f : def.fields) {
    if (alan_var(dosya, def.name, f.name)) continue;
    dosya.exec(
        QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
            .arg(quoteName(def.name), quoteName(f.name), dosya.dialect().columnType(f.type)));
    eklenen << f.name;
  }
  if (!eklenen.isEmpty())
    r.notlar << QStringLiteral("fields added by the upgrade: ") +
                    eklenen.join(QStringLiteral(", "));
  if (!dusurulen.isEmpty())
    r.notlar << QStringLiteral("fields no longer used, dropped by the upgrade: ") +
                    dusurulen.join(QStringLiteral(", "));
}

// One table to write: its declaration, its path below the target folder, and the opened old table,
// or null when the old folder has no file for it.
struct Is {
  const TableDef* def;
  QString goreli;  // in the converted folder
  std::unique_ptr<ParadoxTablosu> eski;
};

void tabloyu_yaz(Is& is, const QString& hedef, ParadoxTabloRaporu& r,
                 const std::function<void(int)>& kayit_bitti) {
  const TableDef& tam = *is.def;
  // No old file: the table is made empty from the full declaration and the function returns, so no
  // counter or upgrade step runs.
  if (!is.eski) {
    createTableFile(hedef, tam);
    r.notlar << QStringLiteral("not in the old folder: made empty");
    return;
  }
  ParadoxTablosu& eski = *is.eski;
  r.eski_dosya_var = true;
  r.kod_sayfasi = eski.kod_sayfasi();
  r.okunan = eski.kayit_sayisi();

  // The table as the old file has it: its fields, under the declared name and type when a
  // dataset declares them; types we cannot keep are left out and said so.
  TableDef def{tam.id, tam.name, tam.fileName, tam.shared, {}, {}};
  std::vector<int> kaynak;  // for each field of def, its field in the old table
  const auto& alanlar = eski.alanlar();
  // An old field keeps its declared definition when a dataset names it, otherwise a fallback type,
  // with text fields at least 19 characters wide; kaynak grows in step with def.fields.
  for (int i = 0; i < int(alanlar.size()); ++i) {
    if (const FieldDef* f = tam.field(alanlar[i].ad)) {
      def.fields.push_back(*f);
    } else if (const FieldType* t = eslenen_tur(alanlar[i].tur)) {
      def.fields.push_back(
          {alanlar[i].ad, *t, *t == FieldType::Text ? qMax(alanlar[i].uzunluk, 19) : 0});
    } else {
      r.sorunlar << QStringLiteral("field %1: %2 fields are not converted")
                        .arg(alanlar[i].ad, paradox_turu_adi(alanlar[i].tur));
      continue;
    }
    kaynak.push_back(i);
  }
  // The version field is appended after the copied fields, so def.fields can be one longer than
  // kaynak; the insert uses only the first kaynak.size() fields and does not bind it.
  if (const FieldDef* v = tam.version()) def.fields.push_back(*v);
  // Indexes are kept only for fields the new table has.
  for (const IndexDef& x : tam.indexes)
    if (def.field(x.field)) def.indexes.push_back(x);
  createTableFile(hedef, def);

  auto dosya = TableFile::openFile(hedef, tam.name);
  QStringList sutunlar, yerler;
  for (size_t i = 0; i < kaynak.size(); ++i) {
    sutunlar << quoteName(def.fields[i].name);
    yerler << QStringLiteral("?");
  }
  // An old table with no convertible field gets only its empty table, with no insert.
  if (!sutunlar.isEmpty()) {
    QSqlQuery ekle = dosya->prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                        .arg(quoteName(def.name), sutunlar.join(QLatin1Char(',')),
                                             yerler.join(QLatin1Char(','))),
                                    tam.name);
    std::vector<QVariant> degerler;
    // Inserts run inside a batch opened with 20000 and closed after the last record; wrote() is
    // called once per inserted record.
    dosya->beginBatch(20000);
    for (int k = 0; k < eski.kayit_sayisi(); ++k) {
      QStringList alan_sorunlari;
      QString neden;
      // A record that cannot be read is reported and skipped, yet still counted for progress, so
      // the count reaches the old record count.
      if (!eski.kayit_oku(k, degerler, alan_sorunlari, neden)) {
        r.sorunlar << QStringLiteral("record %1: %2").arg(k + 1).arg(neden);
        if (kayit_bitti) kayit_bitti(1);
        continue;
      }
      for (size_t i = 0; i < kaynak.size(); ++i) {
        QString sorun;
        // Field problems do not stop the record: the value is bound as converted (null on failure)
        // and the problem is reported with the record's 1-based number.
        ekle.bindValue(int(i), saklanacak(def.fields[i], degerler[size_t(kaynak[i])],
                                          dosya->dialect(), sorun));
        if (!sorun.isEmpty()) alan_sorunlari << def.fields[i].name + QStringLiteral(": ") + sorun;
      }
      for (const QString& s : alan_sorunlari)
        r.sorunlar << QStringLiteral("record %1, field %2").arg(k + 1).arg(s);
      TableFile::run(ekle, tam.name);
      dosya->wrote();
      ++r.yazilan;
      if (kayit_bitti) kayit_bitti(1);
    }
    dosya->endBatch();
  }
  // Numbers given once are not given again: the counter goes on from the old table's last.
  if (const FieldDef* sayac = def.counter(); sayac && eski.son_sayac() > 0) {
    QSqlQuery q = dosya->prepare(
        QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?"), tam.name);
    q.addBindValue(eski.son_sayac());
    q.addBindValue(def.name);
    TableFile::run(q, tam.name);
    if (q.numRowsAffected() == 0) {
      QSqlQuery y = dosya->prepare(
          QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"), tam.name);
      y.addBindValue(def.name);
      y.addBindValue(eski.son_sayac());
      TableFile::run(y, tam.name);
    }
  }
  // One commit for the table's whole upgrade, not one synced statement per field.
  QSqlDatabase db = dosya->database();
  // The upgrade runs in one transaction: an exception rolls it back and is rethrown, and a failed
  // commit becomes a DatabaseError naming the table.
  db.transaction();
  try {
    yukselt(*dosya, tam, r);
  } catch (...) {
    db.rollback();
    throw;
  }
  if (!db.commit())
    throw DatabaseError(QStringLiteral("%1: %2").arg(tam.name, errorText(db.lastError())));
}

// Copies every file below `kaynak` into `hedef` as it is.
void agaci_kopyala(const QString& kaynak, const QString& hedef) {
  // Hidden files and folders are copied too; diske_yaz runs on each folder after its contents.
  klasor_olustur(hedef);
  const QDir k(kaynak), h(hedef);
  for (const QString& ad : k.entryList(QDir::Files | QDir::Hidden))
    dosyayi_kopyala(k.filePath(ad), h.filePath(ad));
  for (const QString& ad : k.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
    agaci_kopyala(k.filePath(ad), h.filePath(ad));
  diske_yaz(hedef);
}

QString benzersiz(const QString& taban) {
  QString ad = taban;
  // The first free name: taban, then taban_2, taban_3 and so on.
  for (int i = 2; QFileInfo::exists(ad); ++i) ad = taban + QStringLiteral("_%1").arg(i);
  return ad;
}

// The files the database engine keeps beside its tables: memos, indexes, validity checks, locks.
bool paradox_eki_mi(const QString& ad) {
  const QString ek = QFileInfo(ad).suffix().toUpper();
  static const QStringList ekler{QStringLiteral("MB"), QStringLiteral("PX"),  QStringLiteral("VAL"),
                                 QStringLiteral("TV"), QStringLiteral("FAM"), QStringLiteral("LCK"),
                                 QStringLiteral("NET")};
  if (ekler.contains(ek)) return true;
  // Also three-letter extensions made of X or Y, then a digit or G, then a digit, e.g. X01 or YG2.
  return ek.size() == 3 && (ek[0] == QLatin1Char('X') || ek[0] == QLatin1Char('Y')) &&
         ek[2].isDigit() && (ek[1].isDigit() || ek[1] == QLatin1Char('G'));
}

void paradox_artiklarini_sil(const QString& klasor) {
  const QDir k(klasor);
  for (const QString& ad : k.entryList(QDir::Files))
    if (paradox_eki_mi(ad) || (findTable(ad) && paradox_tablosu_mu(k.filePath(ad))))
      QFile::remove(k.filePath(ad));
}

}  // namespace

int ParadoxDonusumRaporu::sorun_sayisi() const {
  int n = 0;
  // Counts the unreadable records and fields of every table; notes are not counted.
  for (const ParadoxTabloRaporu& t : tablolar) n += int(t.sorunlar.size());
  return n;
}

QString ParadoxDonusumRaporu::metin() const {
  QStringList s;
  s << QStringLiteral("Kartelon: conversion of a Paradox data folder");
  if (!eski_kopya.isEmpty()) s << QStringLiteral("The old files, untouched: ") + yerli(eski_kopya);
  if (!ayrilan_klasor.isEmpty())
    s << QStringLiteral("What the data folder held before: ") + yerli(ayrilan_klasor);
  s << QString();
  for (const ParadoxTabloRaporu& t : tablolar) {
    QString satir = t.tablo + QStringLiteral(": ");
    if (t.eski_dosya_var)
      satir += QStringLiteral("%1 records read, %2 written (code page %3)")
                   .arg(t.okunan)
                   .arg(t.yazilan)
                   .arg(t.kod_sayfasi ? QString::number(t.kod_sayfasi)
                                      : QStringLiteral("not given, read as 1254"));
    else
      satir += QStringLiteral("no old table");
    s << satir;
    for (const QString& n : t.notlar) s << QStringLiteral("  ") + n;
    for (const QString& p : t.sorunlar) s << QStringLiteral("  not read: ") + p;
  }
  s << QString() << QStringLiteral("%1 records or fields could not be read.").arg(sorun_sayisi());
  return s.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// True at the first Paradox shared table in the folder or Paradox company table in any subfolder;
// unlike isyeri_klasorleri, subfolders need no valid code here.
bool paradox_veri_klasoru_mu(const QString& klasor) {
  const QDir k(klasor);
  for (const TableDef* def : tablolar(true))
    if (const QString f = dosya_bul(k, def->fileName); !f.isEmpty() && paradox_tablosu_mu(f))
      return true;
  for (const QString& ad : k.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    for (const TableDef* def : tablolar(false))
      if (const QString f = dosya_bul(QDir(k.filePath(ad)), def->fileName);
          !f.isEmpty() && paradox_tablosu_mu(f))
        return true;
  return false;
}

ParadoxDonusumRaporu paradox_klasorunu_yaz(const QString& eski_yol, const QString& hedef,
                                           const std::function<void(int, int)>& ilerleme) {
  const QDir eski(eski_yol);
  // Both checks come before anything is read: a missing source or an existing target throws with
  // nothing changed.
  if (eski_yol.isEmpty() || !eski.exists())
    throw DatabaseError(yerli(eski_yol) + QStringLiteral(": folder not found"));
  if (QFileInfo::exists(hedef))
    throw DatabaseError(yerli(hedef) + QStringLiteral(": already exists"));

  ParadoxDonusumRaporu rapor;
  rapor.isyerleri = isyeri_klasorleri(eski);
  // Every table is opened before anything is written: one that cannot be read at all stops the
  // conversion here.
  std::vector<Is> isler;
  QStringList okunamayan;
  const auto planla = [&](const TableDef* def, const QString& kodu) {
    const QDir klasor(kodu.isEmpty() ? eski.path() : eski.filePath(kodu));
    // goreli is the table's file name for a shared table, or code/file name for a company's.
    Is is{def, kodu.isEmpty() ? def->fileName : kodu + QLatin1Char('/') + def->fileName, {}};
    // A table with no file stays planned with a null old table and is later made empty.
    if (const QString f = dosya_bul(klasor, def->fileName); !f.isEmpty()) {
      try {
        is.eski = std::make_unique<ParadoxTablosu>(f);
      } catch (const ParadoxHatasi& e) {
        okunamayan << e.message();
      }
    }
    isler.push_back(std::move(is));
  };
  for (const TableDef* def : tablolar(true)) planla(def, {});
  for (const QString& kodu : rapor.isyerleri)
    for (const TableDef* def : tablolar(false)) planla(def, kodu);
  // Every unreadable table is named at once, and nothing has been created yet.
  if (!okunamayan.isEmpty())
    throw DatabaseError(QStringLiteral("These tables cannot be read; nothing was converted:\n") +
                        okunamayan.join(QLatin1Char('\n')));
  bool paradox_var = false;
  int toplam = 0;
  for (const Is& is : isler) {
    paradox_var = paradox_var || is.eski;
    if (is.eski) toplam += is.eski->kayit_sayisi();
  }
  // A folder where every planned table is missing is refused rather than converted into empty
  // tables.
  if (!paradox_var)
    throw DatabaseError(yerli(eski_yol) + QStringLiteral(": holds no Paradox table of Kartelon"));

  int yapilan = 0;
  // Progress is reported every 1000 records and at the last one: 2500 records report at 1000, 2000
  // and 2500.
  const auto kayit_bitti = [&](int n) {
    yapilan += n;
    if (ilerleme && (yapilan % 1000 == 0 || yapilan == toplam)) ilerleme(yapilan, toplam);
  };
  try {
    klasor_olustur(hedef);
    for (const QString& kodu : rapor.isyerleri) klasor_olustur(QDir(hedef).filePath(kodu));
    // Shared tables come first, then each company's; each old table is closed as soon as it is
    // written.
    for (Is& is : isler) {
      ParadoxTabloRaporu r;
      r.tablo = is.goreli;
      tabloyu_yaz(is, QDir(hedef).filePath(is.goreli), r, kayit_bitti);
      is.eski.reset();
      rapor.tablolar.push_back(std::move(r));
    }
  } catch (...) {
    // Any failure removes the whole target folder before rethrowing.
    QDir(hedef).removeRecursively();
    throw;
  }
  return rapor;
}

ParadoxDonusumRaporu paradox_klasorunu_donustur(const ParadoxDonusumIstegi& istek) {
  // Paths are made absolute; the target is always DATA under the program folder, whichever folder
  // the old tables come from.
  const QString eski = QFileInfo(istek.eski).absoluteFilePath();
  const QString kok = QFileInfo(istek.program_dizini).absoluteFilePath();
  const QString veri = QDir(kok).filePath(QStringLiteral("DATA"));
  const QString damga = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));

  // Written beside the data folder, where the restore finds it; never inside the old folder.
  const QString calisma = QDir(kok).filePath(QStringLiteral(".paradox_donusumu"));
  // A working folder left by an earlier run is removed first, since paradox_klasorunu_yaz refuses
  // an existing target.
  QDir(calisma).removeRecursively();
  ParadoxDonusumRaporu rapor;
  try {
    rapor = paradox_klasorunu_yaz(eski, calisma, istek.ilerleme);
    // The old files as they were, before anything of the data folder changes.
    rapor.eski_kopya = benzersiz(QDir(kok).filePath(QStringLiteral("DATA_paradox_") + damga));
    // The copy is made under a temporary suffix and gets the dated name only once it has finished.
    agaci_kopyala(eski, rapor.eski_kopya + QStringLiteral(".kopyalaniyor"));
    yeniden_adlandir(rapor.eski_kopya + QStringLiteral(".kopyalaniyor"), rapor.eski_kopya);
    rapor.rapor_dosyasi = QDir(rapor.eski_kopya).filePath(QStringLiteral("donusum_raporu.txt"));

    // The restore moves the working folder into DATA; what DATA held before is set aside and
    // reported back as ayrilan_klasor.
    GeriYuklemeIstegi yerlestir{
        calisma, veri, QDir(kok).filePath(QStringLiteral("backups")), {}, {}};
    klasor_olustur(veri);
    const GeriYuklemeRaporu g = geri_yukle(yerlestir);
    rapor.ayrilan_klasor = g.ayrilan_klasor;
  } catch (...) {
    // On failure only the working folder is removed; a dated copy already made stays.
    QDir(calisma).removeRecursively();
    throw;
  }
  QDir(calisma).removeRecursively();

  // What the engine kept beside its tables stays only in the dated copy; the template folder gets
  // empty tables of ours where it had Paradox ones.
  if (QFileInfo(eski).canonicalFilePath() == QFileInfo(veri).canonicalFilePath()) {
    paradox_artiklarini_sil(veri);
    for (const QString& kodu : rapor.isyerleri) paradox_artiklarini_sil(QDir(veri).filePath(kodu));
  }
  const QString sablon = QDir(veri).filePath(sablon_adi);
  // The template's Paradox tables are deleted so that layOutProgramFolder lays empty tables in
  // their place.
  if (QFileInfo(sablon).isDir()) {
    for (const TableDef* def : tablolar(false))
      if (const QString f = dosya_bul(QDir(sablon), def->fileName);
          !f.isEmpty() && paradox_tablosu_mu(f))
        QFile::remove(f);
    paradox_artiklarini_sil(sablon);
  }
  layOutProgramFolder(kok);  // empty tables wherever the template or a shared table is missing

  // The report is written last, into the dated copy, through QSaveFile; a failure throws even
  // though DATA is already converted.
  QSaveFile f(rapor.rapor_dosyasi);
  const QByteArray metin = rapor.metin().toUtf8();
  if (!f.open(QIODevice::WriteOnly) || f.write(metin) != metin.size() || !f.commit())
    throw DatabaseError(QStringLiteral("The data folder was converted, but its report could not "
                                       "be written: %1: %2")
                            .arg(yerli(rapor.rapor_dosyasi), f.errorString()));
  return rapor;
}
