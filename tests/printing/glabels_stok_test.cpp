// The converter script on a few templates worked by hand: units, equivalents, rounding at the
// paper's edge, and what it leaves out and counts.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "printing/etiket_stoku.h"

TEST(GlabelsStok, ConverterKeepsSingleGridRectanglesAndCountsWhatItLeavesOut) {
  QTemporaryDir tmp;
  const QString cikti = tmp.filePath("stok.tsv");
  QProcess p;
  p.start("python3", {KARTELON_SOURCE_DIR "/scripts/glabels_stok.py",
                      KARTELON_SOURCE_DIR "/tests/printing/fixtures/glabels", cikti});
  ASSERT_TRUE(p.waitForFinished(60000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()).trimmed(),
            "11 templates read; 5 rows written; left out: 1 not rectangular, 1 with more than "
            "one grid, 1 not fitting the paper, 1 with negative gaps, 0 duplicates, 1 unresolved, "
            "1 unreadable");

  QFile f(cikti);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString metin = QString::fromUtf8(f.readAll());
  EXPECT_TRUE(metin.startsWith("# Label stock converted from the gLabels template database"));
  EXPECT_TRUE(metin.contains("# Permission is hereby granted, free of charge"));
  QStringList satirlar;
  for (const QString& l : metin.split('\n'))
    if (!l.isEmpty() && !l.startsWith('#')) satirlar << l;
  // By hand: 1 pt = 25.4/72 mm, 1 in = 25.4 mm, in hundredths of a millimetre. P100: 181.4 pt ->
  // 6399, 108 pt -> 3810, x0 21.2 pt -> 748, y0 43.9 pt -> 1549, dx 187.2 pt -> 6604 (gap 205),
  // round 5 pt -> 176. TAM: 0.7333 in is 1862.58; 15 x 1863 = 27945 passes 11 in, so sizes and
  // pitches round down to 1862. B4 (250 x 353 mm) is not the printing layer's B4: Custom.
  EXPECT_EQ(
      satirlar,
      (QStringList{
          "Ornek\tB4\tB4 sheet\tCustom\t25000\t35300\t2\t6\t10000\t5000\t1000\t1000\t1000\t500\t0",
          "Ornek\tP100\tPoints\tA4\t21000\t29700\t3\t7\t6399\t3810\t748\t1549\t205\t0\t176",
          "Ornek\tP100-E\tPoints\tA4\t21000\t29700\t3\t7\t6399\t3810\t748\t1549\t205\t0\t176",
          "Ornek\tRULO\tRoll\tCustom\t6200\t2900\t1\t1\t6200\t2900\t0\t0\t0\t0\t0",
          "Ornek\tTAM\tEdge to edge\tLetter\t21590\t27940\t10\t15\t2159\t1862\t0\t0\t0\t0\t0",
      }));
  // What it writes, the program reads without a problem.
  const StokListesi l = stoklari_cozumle(metin, cikti, false);
  EXPECT_TRUE(l.sorunlar.empty());
  EXPECT_EQ(l.stoklar.size(), 5u);
}
