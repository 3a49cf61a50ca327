/*
 * Turns option text into calls on the two-dimensional symbology classes. Each option has a setter
 * that finds the family by dynamic_cast and checks the text against that family's range. It then
 * either returns a reason or calls the class's setter, with empty text passing the class's "own
 * choice" value (0, -1 or an empty size). setMatrixOption trims the text, dispatches it, and turns
 * any EFTBarcodeError from the class setters into a returned reason, so callers only ever handle
 * strings. matrixFamily, hasOption and matrixOptionChoices tell windows which options exist and
 * which values to list.
 */
#include "matrix_options.h"

#include <algorithm>

#include "errors.h"
#include "matrix.h"
#include "registry.h"

namespace barcode {

namespace {

QString notFor(const QString& name, const TFTBarcodeSymbology& s) {
  return QStringLiteral("%1 does not apply to %2").arg(name, s.GetSymbologyName());
}

QString setEcc(TFTBarcodeSymbology& s, const QString& v, const QString& name) {
  bool ok = false;
  // Parsed once for every family; QR Code ignores it. ok is false for empty text, so each branch
  // tests emptiness before ok.
  const int n = v.toInt(&ok);
  if (auto* qr = dynamic_cast<TFTQRCode*>(&s)) {
    const QString u = v.toUpper();
    if (v.isEmpty()) {
      qr->SetEccLevel(0);
    } else {
      // Upper-casing makes "m" become "M" and pass; "LM" has two letters and is refused.
      if (u.size() != 1 || !QStringLiteral("LMQH").contains(u))
        return QStringLiteral("%1 must be L, M, Q or H for %2").arg(name, s.GetSymbologyName());
      // An accepted letter is one of L, M, Q or H, so its code fits a char.
      qr->SetEccLevel(char(u.at(0).unicode()));
    }
  } else if (auto* pdf = dynamic_cast<TFTPdf417*>(&s)) {
    if (!v.isEmpty() && (!ok || n < 0 || n > 8))
      return QStringLiteral("%1 must be 0 to 8 for PDF417").arg(name);
    // Level 0 is a real level here, so empty text maps to -1, the choice by data length.
    pdf->SetEccLevel(v.isEmpty() ? -1 : n);
  } else if (auto* aztec = dynamic_cast<TFTAztec*>(&s)) {
    if (!v.isEmpty() && (!ok || (n != 10 && n != 23 && n != 36 && n != 50)))
      return QStringLiteral("%1 must be 10, 23, 36 or 50 for Aztec").arg(name);
    // 0 stands for zint's default share (23 %).
    aztec->SetEccPercent(v.isEmpty() ? 0 : n);
  } else {
    return notFor(name, s);
  }
  return {};
}

QString setSize(TFTBarcodeSymbology& s, const QString& v, const QString& name) {
  bool ok = false;
  if (auto* qr = dynamic_cast<TFTQRCode*>(&s)) {
    const int n = v.toInt(&ok);
    if (!v.isEmpty() && (!ok || n < 1 || n > 40))
      return QStringLiteral("%1 must be a version of 1 to 40 for %2")
          .arg(name, s.GetSymbologyName());
    qr->SetVersion(v.isEmpty() ? 0 : n);
  } else if (auto* dm = dynamic_cast<TFTDataMatrix*>(&s)) {
    if (v.isEmpty()) {
      dm->SetFixedSize({});
      return {};
    }
    // Lowering first lets "24X24" through. "12 x 36" splits into "12 " and " 36", which trim to 12
    // and 36. One or three parts leave both flags false and are refused.
    const QStringList rc = v.toLower().split(QLatin1Char('x'));
    bool okRows = false, okCols = false;
    const QSize rowsByCols =
        rc.size() == 2 ? QSize(rc[0].trimmed().toInt(&okRows), rc[1].trimmed().toInt(&okCols))
                       : QSize();
    if (!okRows || !okCols)
      return QStringLiteral("%1 must be ROWSxCOLS for %2").arg(name, s.GetSymbologyName());
    const auto& sizes = TFTDataMatrix::Sizes();
    if (std::find(sizes.begin(), sizes.end(), rowsByCols) == sizes.end())
      return QStringLiteral("Data Matrix has no %1 x %2 size")
          .arg(rowsByCols.width())
          .arg(rowsByCols.height());
    dm->SetFixedSize(rowsByCols);
  } else if (auto* aztec = dynamic_cast<TFTAztec*>(&s)) {
    if (v.isEmpty()) {
      aztec->SetLayers(0, false);
      return {};
    }
    // "C3" gives compact with 3 layers; "c5" is refused because compact stops at 4; "12" gives 12
    // full-range layers.
    const bool compact = v.startsWith(QLatin1Char('c'), Qt::CaseInsensitive);
    const int n = (compact ? v.mid(1) : v).toInt(&ok);
    if (!ok || n < 1 || n > (compact ? 4 : 32))
      return QStringLiteral("%1 must be 1-32 or C1-C4 for Aztec").arg(name);
    aztec->SetLayers(n, compact);
  } else {
    return notFor(name, s);
  }
  return {};
}

QString setColumns(TFTBarcodeSymbology& s, const QString& v, const QString& name) {
  auto* pdf = dynamic_cast<TFTPdf417*>(&s);
  if (!pdf) return notFor(name, s);
  bool ok = false;
  const int n = v.toInt(&ok);
  if (!v.isEmpty() && (!ok || n < 1 || n > 30))
    return QStringLiteral("%1 must be 1 to 30").arg(name);
  pdf->SetColumns(v.isEmpty() ? 0 : n);
  return {};
}

QString setRectangular(TFTBarcodeSymbology& s, const QString& v, const QString& name) {
  auto* dm = dynamic_cast<TFTDataMatrix*>(&s);
  if (!dm) return notFor(name, s);
  const QString t = v.trimmed().toLower();
  // Empty, "0" and "false" all mean square; any other word is refused.
  const bool on = t == QLatin1String("1") || t == QLatin1String("true");
  if (!on && !t.isEmpty() && t != QLatin1String("0") && t != QLatin1String("false"))
    return QStringLiteral("%1 must be on or off").arg(name);
  dm->SetSymbolShape(on ? TFTDataMatrix::Rectangular : TFTDataMatrix::Square);
  return {};
}

QStringList numbers(int from, int to) {
  QStringList out;
  for (int i = from; i <= to; ++i) out << QString::number(i);
  return out;
}

}  // namespace

MatrixFamily matrixFamily(const TFTBarcodeSymbology& s) {
  // dynamic_cast also matches subclasses, so the GS1 forms fall into their plain form's family.
  if (dynamic_cast<const TFTQRCode*>(&s)) return MatrixFamily::QRCode;
  if (dynamic_cast<const TFTDataMatrix*>(&s)) return MatrixFamily::DataMatrix;
  if (dynamic_cast<const TFTPdf417*>(&s)) return MatrixFamily::Pdf417;
  if (dynamic_cast<const TFTAztec*>(&s)) return MatrixFamily::Aztec;
  return MatrixFamily::None;
}

MatrixFamily matrixFamily(const QString& name) {
  const int i = IndexOfSymbologyNoCase(name);
  if (i < 0) return MatrixFamily::None;
  // Creates an instance of the registered class only to classify it with the overload above.
  return matrixFamily(*SymbologyClass(i).create());
}

bool hasOption(const TFTBarcodeSymbology& s, MatrixOption o) {
  const MatrixFamily f = matrixFamily(s);
  switch (o) {
    case MatrixOption::Ecc:
      return f == MatrixFamily::QRCode || f == MatrixFamily::Pdf417 || f == MatrixFamily::Aztec;
    case MatrixOption::Size:
      return f == MatrixFamily::QRCode || f == MatrixFamily::DataMatrix || f == MatrixFamily::Aztec;
    case MatrixOption::Columns:
      return f == MatrixFamily::Pdf417;
    case MatrixOption::Rectangular:
      return f == MatrixFamily::DataMatrix;
  }
  return false;
}

QString setMatrixOption(TFTBarcodeSymbology& s, MatrixOption o, const QString& value,
                        const QString& name) {
  const QString v = value.trimmed();
  // The class setters throw EFTBarcodeError on out-of-range values; catching it here keeps the
  // contract of returning a reason, not throwing.
  try {
    switch (o) {
      case MatrixOption::Ecc:
        return setEcc(s, v, name);
      case MatrixOption::Size:
        return setSize(s, v, name);
      case MatrixOption::Columns:
        return setColumns(s, v, name);
      case MatrixOption::Rectangular:
        return setRectangular(s, v, name);
    }
  } catch (const EFTBarcodeError& e) {
    return e.message();
  }
  // Reached only for a MatrixOption outside the switch's cases.
  return {};
}

QStringList matrixOptionChoices(MatrixFamily f, MatrixOption o) {
  switch (o) {
    case MatrixOption::Ecc:
      if (f == MatrixFamily::QRCode) return {"L", "M", "Q", "H"};
      if (f == MatrixFamily::Pdf417) return numbers(0, 8);
      if (f == MatrixFamily::Aztec) return {"10", "23", "36", "50"};
      break;
    case MatrixOption::Size:
      if (f == MatrixFamily::QRCode) return numbers(1, 40);
      if (f == MatrixFamily::DataMatrix) {
        QStringList out;
        // Follows zint's numbering: 24 squares from "10x10", then 6 rectangles ending "16x48".
        for (const QSize& rc : TFTDataMatrix::Sizes())
          out << QStringLiteral("%1x%2").arg(rc.width()).arg(rc.height());
        return out;
      }
      if (f == MatrixFamily::Aztec) {
        // The compact sizes come first: "C1" to "C4", then "1" to "32", 36 entries in all.
        QStringList out{"C1", "C2", "C3", "C4"};
        return out + numbers(1, 32);
      }
      break;
    case MatrixOption::Columns:
      if (f == MatrixFamily::Pdf417) return numbers(1, 30);
      break;
    case MatrixOption::Rectangular:
      break;
  }
  return {};
}

}  // namespace barcode
