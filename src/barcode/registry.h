#pragma once
// The process-wide list of symbology classes, looked up by name. Its order is fixed (the stored
// symbology names are matched in this order) and starts with every built-in class registered.

#include <QString>
#include <QStringList>
#include <memory>

class TFTBarcodeSymbology;

// What the registry knows of a symbology class: its registered name and how to make an instance
// with the class's defaults. One static descriptor per class (see symbologyClass<T>()), so the
// descriptor's address is the class's identity.
struct TFTSymbologyClass {
  QString (*name)();
  std::unique_ptr<TFTBarcodeSymbology> (*create)();
};

// The descriptor of class T, which must have `static QString SymbologyName()` and a default
// constructor.
template <class T>
const TFTSymbologyClass& symbologyClass() {
  static const TFTSymbologyClass cls{
      &T::SymbologyName,
      []() -> std::unique_ptr<TFTBarcodeSymbology> { return std::make_unique<T>(); }};
  return cls;
}

// Appends a class; registering one that is already present does nothing.
void RegisterSymbology(const TFTSymbologyClass& cls);
int SymbologyCount();
// The class at `index` (0 <= index < SymbologyCount()).
const TFTSymbologyClass& SymbologyClass(int index);
// Index of the first class whose name equals `name` exactly (case-sensitive), or -1.
int IndexOfSymbology(const QString& name);
// Index of the first class whose name equals `name` ignoring case, or -1. Used when a symbology is
// selected by name.
int IndexOfSymbologyNoCase(const QString& name);
// The names a barcode record's format takes, as every format list offers them: the registered
// names in code-point order, without "POSTNET" (registered for the kit's own use, never offered).
QStringList FormatNames();
