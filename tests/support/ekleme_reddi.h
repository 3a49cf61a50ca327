#pragma once
// Makes a table file refuse one insert, as a full disk or another program's lock would part-way
// through a run: a trigger in the file raises `neden` for the row whose `alan` is `deger`. The
// file's own connection is used and closed, so the program under test meets it as a stranger's.

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

inline void eklemeyi_reddet(const QString& dosya, const QString& tablo, const QString& alan,
                            const QString& deger, const QString& neden) {
  const QString baglanti = QStringLiteral("ekleme_reddi");
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), baglanti);
    db.setDatabaseName(dosya);
    ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("DROP TRIGGER IF EXISTS ekleme_reddi")));
    // Names and texts are the test's own literals; ' in them would need doubling.
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER ekleme_reddi BEFORE INSERT ON %1 WHEN "
                                      "NEW.%2 = '%3' BEGIN SELECT RAISE(ABORT, '%4'); END")
                           .arg(tablo, alan, deger, neden)))
        << q.lastError().text().toStdString();
    q.finish();
    db.close();
  }
  QSqlDatabase::removeDatabase(baglanti);
}
