#pragma once
// A fresh program folder in a temporary directory, laid out as on first start, with the data
// module pointed at it and an empty company folder "Veriler" made from the template.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "store/datam.h"
#include "store/dialect.h"
#include "store/dizinler.h"
#include "store/server.h"
#include "test_server.h"

// Readable failure messages for Qt texts.
inline std::ostream& operator<<(std::ostream& os, const QString& s) {
  return os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << s;
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '{';
  for (const QString& s : l) *os << s << ' ';
  *os << '}';
}

class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    root = tmp.path();
    layOutProgramFolder(root);
    data = std::make_unique<TData>(root);
  }
  void TearDown() override {
    data.reset();
    program_dizinini_ata({});
  }

  // Opens the company tables of `kodu` (made from the template when missing) through aktif.
  void openCompany(const QString& kodu = QStringLiteral("Veriler")) {
    data->isyeri_klasoru_olustur(kodu);
    data->aktif.setDatabaseName(veri_dizini());
    data->aktif.Open();
    data->aktif.Insert();
    data->aktif.FieldByName("KODU").setAsString(kodu);
    data->aktif.Post();
    data->tablolari_ac();
  }

  // Opens one dataset on the company folder "Veriler" without the rest of the module.
  Dataset& openAlone(Dataset& ds) {
    data->isyeri_klasoru_olustur(QStringLiteral("Veriler"));
    ds.setDatabaseName(ds.table().shared ? veri_dizini() : isyeri_klasoru("Veriler"));
    ds.Open();
    return ds;
  }

  QTemporaryDir tmp;
  QString root;
  std::unique_ptr<TData> data;
};

// The same cases on both back ends: the SQLite folder, and a catalogue of its own on the test
// server (test_server.h) that the program folder works on. Use with TEST_P and
// KARTELON_ON_BOTH_BACKENDS(Suite).
class BackendFixture : public StoreFixture, public ::testing::WithParamInterface<Backend> {
 protected:
  void SetUp() override {
    if (GetParam() == Backend::Postgres) {
      if (!server.begin()) GTEST_SKIP() << TestServer::skipReason;
      ASSERT_TRUE(server.ok());
    }
    StoreFixture::SetUp();
  }
  void TearDown() override {
    StoreFixture::TearDown();
    server.end();
  }

  bool onServer() const { return GetParam() == Backend::Postgres; }

  ServerCatalogue server;
};

inline std::string backendName(const ::testing::TestParamInfo<Backend>& info) {
  return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

#define KARTELON_ON_BOTH_BACKENDS(Suite)                                                           \
  INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::Values(Backend::Sqlite, Backend::Postgres), \
                           backendName)
