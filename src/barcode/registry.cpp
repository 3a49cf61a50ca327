#include "registry.h"

#include <QList>
#include <algorithm>

#include "codabar.h"
#include "code128.h"
#include "code2of5.h"
#include "code39.h"
#include "ean.h"
#include "gs1_128.h"
#include "matrix.h"
#include "postnet.h"

namespace {

// The built-in classes in their stored order: POSTNET, EAN 8, EAN 13, UPC A, UPC E, Code 39,
// Code 2 of 5, Interleaved 2 of 5, Code 128, EAN 128, Codabar, then the GS1 and two-dimensional
// ones: GS1-128, QR Code, Data Matrix, PDF417, Aztec, GS1 QR Code, GS1 DataMatrix. They are
// listed here (and not by a static initialiser in each file) so that the order cannot depend on
// the link order.
QList<const TFTSymbologyClass*> builtIns() {
  return {
      &symbologyClass<TFTPostnet>(),   &symbologyClass<TFTEan8>(),
      &symbologyClass<TFTEan13>(),     &symbologyClass<TFTUpcA>(),
      &symbologyClass<TFTUpcE>(),      &symbologyClass<TFTCode39>(),
      &symbologyClass<TFTCode2of5>(),  &symbologyClass<TFTInterleaved2of5>(),
      &symbologyClass<TFTCode128>(),   &symbologyClass<TFTEAN128>(),
      &symbologyClass<TFTCodabar>(),   &symbologyClass<TFTGS1128>(),
      &symbologyClass<TFTQRCode>(),    &symbologyClass<TFTDataMatrix>(),
      &symbologyClass<TFTPdf417>(),    &symbologyClass<TFTAztec>(),
      &symbologyClass<TFTGS1QRCode>(), &symbologyClass<TFTGS1DataMatrix>(),
  };
}

QList<const TFTSymbologyClass*>& classes() {
  static QList<const TFTSymbologyClass*> list = builtIns();
  return list;
}

}  // namespace

void RegisterSymbology(const TFTSymbologyClass& cls) {
  auto& list = classes();
  if (!list.contains(&cls)) list.append(&cls);
}

int SymbologyCount() {
  return int(classes().size());
}

const TFTSymbologyClass& SymbologyClass(int index) {
  return *classes().at(index);
}

int IndexOfSymbology(const QString& name) {
  const auto& list = classes();
  for (int i = 0; i < list.size(); ++i)
    if (list[i]->name() == name) return i;
  return -1;
}

int IndexOfSymbologyNoCase(const QString& name) {
  const auto& list = classes();
  for (int i = 0; i < list.size(); ++i)
    if (list[i]->name().compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QStringList FormatNames() {
  QStringList names;
  for (const TFTSymbologyClass* cls : classes())
    if (cls->name() != QLatin1String("POSTNET")) names.append(cls->name());
  std::sort(names.begin(), names.end());
  return names;
}
