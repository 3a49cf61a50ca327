// Written sheets read back; failures leave no file behind and an existing file untouched.
#include "workbook/writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "workbook/reader.h"

namespace {

// Puts the same cells into any writer: a styled title merged over A1:C1, text with leading zeros,
// text with a semicolon, quotes and a line break, a number, and non-ASCII letters in row 4,
// leaving row 3 empty.
void writeSample(workbook::SheetWriter& w) {
  workbook::CellStyle title;
  title.bold = true;
  title.fill = 0xCCFFFF;
  // The returned id is what merge takes as its style argument, so the style is added first.
  const int s = w.addStyle(title);
  w.rowHeight(1, 28.5);
  w.merge(1, 1, 1, 3, QStringLiteral("TOPLU BARKOD LİSTESİ"), s);
  w.text(2, 1, QStringLiteral("0086912345678901"));
  w.text(2, 2, QStringLiteral("a;b \"c\"\nd"));
  w.number(2, 3, 5);
  w.text(4, 2, QStringLiteral("Şğü"));
  w.columnWidth(1, 20);
}

TEST(Writer, XlsxAndCsvReadBack) {
  QTemporaryDir dir;
  for (const char* name : {"liste.xlsx", "liste.csv"}) {
    SCOPED_TRACE(name);
    const QString path = dir.filePath(QLatin1String(name));
    QString error;
    auto w = workbook::createWriter(path, QStringLiteral("Liste"), &error);
    ASSERT_TRUE(w) << error.toStdString();
    writeSample(*w);
    // Reading back is only meaningful after finish succeeds.
    ASSERT_TRUE(w->finish()) << w->error().toStdString();
    const workbook::Table t = workbook::readSheet(path).table;
    EXPECT_EQ(t.cell(1, 1), "TOPLU BARKOD LİSTESİ");
    EXPECT_EQ(t.cell(2, 1), "0086912345678901");
    EXPECT_EQ(t.cell(2, 2), "a;b \"c\"\nd");
    EXPECT_EQ(t.cell(2, 3), "5");
    // Row 3 was never written, yet it lies between written rows and reads as empty.
    EXPECT_EQ(t.cell(3, 1), "");
    EXPECT_EQ(t.cell(4, 2), "Şğü");
  }
  // Only the two files: no temporary left beside them.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(Writer, AbandonedOrFailedWritesLeaveNoFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("eski.xlsx"));
  {
    // An existing file whose content must survive an abandoned writer aimed at the same path.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("eski");
  }
  for (const char* name : {"eski.xlsx", "yeni.csv"}) {
    auto w =
        workbook::createWriter(dir.filePath(QLatin1String(name)), QStringLiteral("L"), nullptr);
    ASSERT_TRUE(w);
    writeSample(*w);
  }  // dropped without finish()
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "eski");
  // Neither the unfinished yeni.csv nor any temporary file remains.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"eski.xlsx"});

  QString error;
  // A missing directory fails at creation, and the error names the path.
  EXPECT_FALSE(workbook::createWriter(dir.filePath(QStringLiteral("yok/liste.xlsx")), "L", &error));
  EXPECT_TRUE(error.contains("yok/liste.xlsx")) << error.toStdString();
  // The extension selects the format, so any other extension is refused.
  EXPECT_FALSE(workbook::createWriter(dir.filePath(QStringLiteral("liste.pdf")), "L", &error));
  EXPECT_TRUE(error.contains("must end in .xlsx or .csv")) << error.toStdString();
}

}  // namespace
