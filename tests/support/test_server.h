#pragma once
// A catalogue database of its own on the test server, dropped again when the test ends.
//
// The server is named by KARTELON_TEST_PG (postgresql://user@host:port/database, the password in
// PGPASSFILE); test.sh starts a throwaway cluster and sets it. Without the variable the server
// cases are skipped with a message (a partial run by hand); with it set, a server that cannot be
// reached fails them: CI must really run them.

#include <gtest/gtest.h>

#include <QAtomicInt>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>
#include <optional>

#include "store/server.h"

class TestServer {
 public:
  static constexpr const char* skipReason =
      "KARTELON_TEST_PG is not set: the PostgreSQL cases are skipped";

  // Makes a fresh database; on failure reports through gtest (skip or fail) and ok() is false.
  TestServer() {
    const QByteArray env = qgetenv("KARTELON_TEST_PG");
    if (env.isEmpty()) {
      skipped_ = true;
      return;
    }
    QString why;
    const std::optional<ServerAddress> base = ServerAddress::parse(QString::fromUtf8(env), &why);
    if (!base) {
      ADD_FAILURE() << "KARTELON_TEST_PG: " << why.toStdString();
      return;
    }
    static QAtomicInt counter;
    name_ = QStringLiteral("kt_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    address_ = *base;
    address_.database = name_;
    admin_ = QStringLiteral("kartelon-test-admin-") + name_;
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), admin_);
      db.setHostName(base->host);
      db.setPort(base->port);
      db.setDatabaseName(base->database);
      if (!base->user.isEmpty()) db.setUserName(base->user);
      db.setConnectOptions(QStringLiteral("connect_timeout=5"));
      if (!db.open()) {
        ADD_FAILURE() << "the test server " << base->text().toStdString()
                      << " cannot be reached: " << db.lastError().text().toStdString();
        return;
      }
      QSqlQuery q(db);
      if (!q.exec(QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE template0 ENCODING 'UTF8'")
                      .arg(name_))) {
        ADD_FAILURE() << "CREATE DATABASE: " << q.lastError().text().toStdString();
        return;
      }
    }
    ok_ = true;
  }
  ~TestServer() {
    if (admin_.isEmpty()) return;
    {
      QSqlDatabase db = QSqlDatabase::database(admin_, false);
      if (ok_ && db.isOpen()) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(name_));
      }
      db.close();
    }
    QSqlDatabase::removeDatabase(admin_);
  }
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  // Runs statements on the test's own database (setting up faults); the first value of the last
  // statement's rows (several rows: their texts, one a line), or an invalid value after a failure
  // (reported through gtest).
  QVariant exec(const QStringList& statements) {
    const QString conn = admin_ + QStringLiteral("-own");
    QVariant result;
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), conn);
      db.setHostName(address_.host);
      db.setPort(address_.port);
      db.setDatabaseName(address_.database);
      if (!address_.user.isEmpty()) db.setUserName(address_.user);
      if (!db.open()) {
        ADD_FAILURE() << db.lastError().text().toStdString();
      } else {
        for (const QString& sql : statements) {
          QSqlQuery q(db);
          if (!q.exec(sql)) {
            ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
            result = QVariant();
            break;
          }
          QVariantList rows;
          while (q.next()) rows << q.value(0);
          result = rows.size() == 1 ? rows.first() : QVariant();
          if (rows.size() > 1) {
            QStringList texts;
            for (const QVariant& r : rows) texts << r.toString();
            result = texts.join(QLatin1Char('\n'));
          }
        }
      }
      db.close();
    }
    QSqlDatabase::removeDatabase(conn);
    return result;
  }

  bool ok() const { return ok_; }
  bool skipped() const { return skipped_; }
  const ServerAddress& address() const { return address_; }

 private:
  bool ok_ = false;
  bool skipped_ = false;
  QString name_, admin_;
  ServerAddress address_;
};

// A catalogue of its own on the test server that this process works on while it lives, as
// --server sets it. In a fixture's SetUp:
//   if (!server.begin()) GTEST_SKIP() << TestServer::skipReason;
//   ASSERT_TRUE(server.ok());
class ServerCatalogue {
 public:
  // False when no test server is named (the caller skips); true otherwise, also after a failure
  // that ok() then tells.
  bool begin() {
    server_ = std::make_unique<TestServer>();
    if (server_->skipped()) return false;
    if (server_->ok()) {
      setCatalogueServer(server_->address());
      createEmptyCatalogue(server_->address());
    }
    return true;
  }
  bool ok() const { return server_ && server_->ok(); }
  TestServer* operator->() { return server_.get(); }

  // Forgets the server before its database is dropped.
  void end() {
    if (server_) setCatalogueServer(std::nullopt);
    server_.reset();
  }
  ~ServerCatalogue() { end(); }

 private:
  std::unique_ptr<TestServer> server_;
};
