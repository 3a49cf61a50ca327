#pragma once
// A program folder with companies and records for backup and restore tests, a fixed "today", a
// disk that is never full, and a way to read a table file row by row without the data module.

#include <QDirIterator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "scripted_prompter.h"
#include "store/yedekleme.h"
#include "store_fixture.h"

// Every row of a table file, in stored order, each as "value|value|..." ("∅" for an empty field).
inline QStringList tablo_dokumu(const QString& dosya) {
  QStringList satirlar;
  const QString ad = QStringLiteral("dokum-%1").arg(quintptr(&satirlar));
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ad);
    db.setDatabaseName(dosya);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (db.open()) {
      QSqlQuery tablo(db);
      tablo.exec(
          QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT "
                         "LIKE 'sqlite_%'"));
      QStringList adlar;
      while (tablo.next()) adlar << tablo.value(0).toString();
      for (const QString& t : adlar) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(t));
        while (q.next()) {
          QStringList alanlar{t};
          for (int i = 0; i < q.record().count(); ++i)
            alanlar << (q.isNull(i) ? QStringLiteral("∅") : q.value(i).toString());
          satirlar << alanlar.join(QLatin1Char('|'));
        }
      }
    } else {
      satirlar << QStringLiteral("cannot open: ") + db.lastError().text();
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(ad);
  return satirlar;
}

// Every file below a folder, relative, sorted.
inline QStringList dosya_listesi(const QString& klasor) {
  QStringList l;
  QDirIterator it(klasor, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) l << QDir(klasor).relativeFilePath(it.next());
  l.sort();
  return l;
}

class YedekFixture : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    yedekleme_ortami().bugun = [this] { return bugun; };
    yedekleme_ortami().disk = [](const QString&) {
      return std::optional<DiskDurumu>(DiskDurumu{QStringLiteral("/"), 100LL << 30, 90LL << 30});
    };
    hedef = root + QStringLiteral("/hedef");
    QDir().mkpath(hedef);
  }
  void TearDown() override {
    yedekleme_ortami() = {};
    StoreFixture::TearDown();
  }

  // The shared tables open, the companies saved through isyeri (their folders come from the
  // template), the first one active and every table open.
  void isyerleri_kur(const QStringList& kodlar = {QStringLiteral("Veriler")}) {
    for (Dataset* ds : {&data->isyeri, &data->g_ayar, &data->aktif}) {
      ds->setDatabaseName(veri_dizini());
      ds->Open();
    }
    for (const QString& kodu : kodlar) {
      data->isyeri.Insert();
      data->isyeri.FieldByName("KODU").setAsString(kodu);
      data->isyeri.FieldByName("ADI").setAsString(kodu + QStringLiteral(" A.Ş."));
      data->isyeri.Post();
    }
    data->isyeri.First();
    data->aktif_isyerini_yaz();
    if (data->g_ayar.IsEmpty()) {
      data->g_ayar.Insert();
      data->g_ayar.Post();
    }
    ayar("YEDEKLENECEKDIZIN", hedef);
    data->tablolari_ac();
  }

  void ayar(const char* alan, const QVariant& deger) {
    data->g_ayar.Edit();
    data->g_ayar.FieldByName(alan).setValue(deger);
    data->g_ayar.Post();
  }

  void kayit_ekle(const QString& numara, const QString& yazi = {}) {
    Dataset& b = data->bar_bilgi;
    b.Insert();
    b.FieldByName("Numarasi").setAsString(numara);
    b.FieldByName("Formati").setAsString("Code 128");
    if (!yazi.isEmpty()) b.FieldByName("YAZI_METNI_1").setAsString(yazi);
    b.Post();
  }

  QString yedek_klasoru_adi() const { return QDir(hedef).filePath("20261211"); }

  QDate bugun{2026, 12, 11};
  QString hedef;
  ScriptedPrompter sp;
};
