// Files that are no readable workbook: each fails with its own problem and a message naming the
// file and what is wrong.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "workbook/reader.h"

namespace {

using workbook::Problem;

QString fixture(const char* name) {
  // KARTELON_SOURCE_DIR is a string literal joined to the path at compile time, so fixtures are
  // read from the source tree.
  return QStringLiteral(KARTELON_SOURCE_DIR "/tests/workbook/fixtures/") + QLatin1String(name);
}

QByteArray fixtureBytes(const char* name) {
  QFile f(fixture(name));
  // EXPECT rather than ASSERT: a missing fixture marks the test failed and yields empty bytes.
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return f.readAll();
}

// Reads `path` and returns the problem and message it failed with.
std::pair<Problem, QString> failure(const QString& path, int sheet = 0) {
  // The read's result is dropped; only the exception matters.
  try {
    workbook::readSheet(path, sheet);
  } catch (const workbook::Error& e) {
    return {e.problem(), e.message()};
  }
  // Reaching this line means readSheet returned normally; the pair returned then is
  // value-initialised.
  ADD_FAILURE() << path.toStdString() << " was read";
  return {};
}

// A device that delivers `good` bytes and then fails, as a file on a removed stick does.
class FailingDevice : public QIODevice {
 public:
  // Opened at construction, so it can be read from at once.
  explicit FailingDevice(QByteArray good) : good_(std::move(good)) { open(ReadOnly); }
  // Sequential, so a reader cannot seek back and must take the bytes as a stream.
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char* data, qint64 max) override {
    // Once the good bytes are used up, every read fails with -1 and an error string, which the
    // reader's message repeats in brackets.
    if (good_.isEmpty()) {
      setErrorString(QStringLiteral("Input/output error"));
      return -1;
    }
    // Hands over at most max bytes per call and drops them from good_. For example, a request for
    // 4096 with 1000 left hands over 1000, and the next call fails.
    const qint64 n = std::min<qint64>(max, good_.size());
    memcpy(data, good_.constData(), n);
    good_.remove(0, n);
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray good_;
};

class BadInput : public ::testing::Test {
 protected:
  QString write(const char* name, const QByteArray& bytes) {
    // Each test has its own QTemporaryDir, which is removed with the fixture.
    const QString path = dir.filePath(QLatin1String(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // f closes as it goes out of scope on return, so the bytes are on disk before the path is
    // read.
    f.write(bytes);
    return path;
  }
  QTemporaryDir dir;
};

TEST_F(BadInput, EachProblemIsToldApart) {
  const QByteArray calc = fixtureBytes("calc.xlsx");
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  // The eight PNG signature bytes and 100 zero bytes give binary content that is not a workbook.
  png.append(QByteArray(100, '\0'));
  const struct {
    const char* what;
    QString path;
    Problem problem;
    const char* says;
  } cases[] = {
      {"text named .xlsx", write("notlar.xlsx", "Barkod;Ad\n123;Kalem\n"), Problem::NotWorkbook,
       "not a workbook (plain text; to read it as comma-separated text, name it .csv)"},
      {"a picture named .xls", write("resim.xls", png), Problem::NotWorkbook,
       "not a workbook (unknown binary content)"},
      {"an empty file", write("bos.xlsx", {}), Problem::NotWorkbook, "the file is empty"},
      {"a copy cut short", write("yarim.xlsx", calc.left(calc.size() / 2)), Problem::Damaged,
       "the workbook is damaged or incomplete"},
      {"password-protected .xls (LibreOffice)", fixture("encrypted.xls"), Problem::Encrypted,
       "protected by a password"},
      {"a file that is not there", dir.filePath("yok.xlsx"), Problem::Missing,
       "the file does not exist"},
  };
  // Each case is checked for its problem, a message that starts with the path, and the case's own
  // words in that message.
  for (const auto& c : cases) {
    const auto [problem, message] = failure(c.path);
    EXPECT_EQ(problem, c.problem) << c.what << ": " << message.toStdString();
    EXPECT_TRUE(message.startsWith(c.path)) << c.what << ": " << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.says)))
        << c.what << ": " << message.toStdString();
  }
}

TEST_F(BadInput, FileFailingMidReadIsNotParsed) {
  const QByteArray calc = fixtureBytes("calc.xlsx");
  // The first 1000 bytes of a real workbook, so reading fails after a valid start rather than on
  // the first byte.
  FailingDevice device(calc.left(1000));
  try {
    // The device overload takes the name used in messages as a separate argument, since a device
    // has no path.
    workbook::readSheet(device, QStringLiteral("usb/liste.xlsx"));
    FAIL() << "a file that failed mid-read was read";
  } catch (const workbook::Error& e) {
    EXPECT_EQ(e.problem(), Problem::Unreadable);
    EXPECT_EQ(e.message(),
              "usb/liste.xlsx: the file could not be read to the end (Input/output error)");
  }
}

TEST_F(BadInput, EmptySheetReadsAsNoCells) {
  const workbook::Sheet s = workbook::readSheet(fixture("empty.xlsx"));
  EXPECT_TRUE(s.table.isEmpty());
  // A sheet with no cells still reports its name.
  EXPECT_EQ(s.table.rowCount(), 0);
  EXPECT_EQ(s.sheetNames, QStringList{"Boş"});
}

}  // namespace
