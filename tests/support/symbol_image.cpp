/*
 * Draws a renderer's symbol into a sized image and reads it back at each resolution and
 * orientation. renderSymbol first sets a 1x1 probe canvas at the target dpi so the renderer can
 * report module and symbol width, then sizes the real image from them. zintModules turns zint's
 * hex dump into a bit string.
 */
#include "symbol_image.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QProcess>

#include "barcode/symbology.h"

void decodeInEveryOrientation(TFTBarcodeRenderer& r, std::initializer_list<int> dpis,
                              const std::function<void(const std::vector<DecodedSymbol>&)>& check,
                              const DecodeOptions& read) {
  for (int dpi : dpis)
    for (auto o : {boNormal, bo90Degrees, bo180Degrees, bo270Degrees}) {
      SCOPED_TRACE(QStringLiteral("%1 dpi, orientation %2").arg(dpi).arg(int(o)).toStdString());
      r.SetOrientation(o);
      check(decodeAll(renderSymbol(r, dpi), read));
    }
  // Restored after both loops so later tests start in normal orientation; a fatal assertion inside
  // check returns only from check, so the loops still finish.
  r.SetOrientation(boNormal);
}

void expectOneSymbol(const std::vector<DecodedSymbol>& found, const QString& format,
                     const QString& text) {
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].format, format);
  EXPECT_EQ(found[0].text, text);
}

QImage imageAtDpi(int width, int height, int dpi) {
  QImage image(width, height, QImage::Format_RGB32);
  // At 300 dpi, 300 / 0.0254 gives 11811 dots per metre.
  image.setDotsPerMeterX(qRound(dpi / 0.0254));
  image.setDotsPerMeterY(qRound(dpi / 0.0254));
  return image;
}

QImage renderSymbol(TFTBarcodeRenderer& r, int dpi, int quietModules, int barLength) {
  QImage probe = imageAtDpi(1, 1, dpi);
  r.SetCanvas(&probe);
  auto* linear = dynamic_cast<TFTLinearSymbology*>(r.Symbology());
  // Symbologies that are not linear count the quiet zone in pixels; linear ones count it in
  // modules of at least one pixel, so 12 modules of 3 px give 36 px.
  const int module = linear ? std::max(1, linear->ModuleWidth()) : 1;
  const int quiet = quietModules * module;
  r.Margins().SetLeft(quiet);
  r.Margins().SetTop(quiet);
  r.Margins().SetRight(quiet);
  r.Margins().SetBottom(quiet);
  // Half an inch by default: 150 px at 300 dpi.
  const int length = barLength > 0 ? barLength : dpi / 2;
  const bool vertical = barcode::isVertical(r.Orientation());
  // The bar length first: a two-dimensional symbol's width follows from its height.
  r.SetBounds(0, 0, 2 * quiet + (vertical ? length : 0), 2 * quiet + (vertical ? 0 : length));
  const int symbol = r.Symbology()->GetSymbolWidth();
  const int w = 2 * quiet + (vertical ? length : symbol);
  const int h = 2 * quiet + (vertical ? symbol : length);
  QImage image = imageAtDpi(w, h, dpi);
  r.SetCanvas(&image);
  r.SetBounds(0, 0, w, h);
  {
    QPainter p(&image);
    r.Draw(p);
  }
  r.SetCanvas(nullptr);
  return image;
}

QString zintModules(int type, const QByteArray& data, const QStringList& extraArgs) {
  QProcess zint;
  zint.start(QStringLiteral("zint"),
             QStringList{QStringLiteral("-b"), QString::number(type), QStringLiteral("--dump")} +
                 extraArgs + QStringList{QStringLiteral("-d"), QString::fromLatin1(data)});
  zint.waitForFinished(30000);
  if (zint.exitCode() != 0) return {};
  QString bits;
  const QString out = QString::fromLatin1(zint.readAllStandardOutput()).trimmed();
  for (QChar c : out) {
    bool ok = false;
    // Each hex digit of the dump becomes four bits, so "A" gives 1010; line breaks and other
    // non-hex characters are skipped.
    const int v = QString(c).toInt(&ok, 16);
    if (ok) bits += QString::number(v, 2).rightJustified(4, QLatin1Char('0'));
  }
  while (bits.endsWith(QLatin1Char('0'))) bits.chop(1);
  return bits;
}
