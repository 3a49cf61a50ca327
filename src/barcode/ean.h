#pragma once
// "EAN 13", "EAN 8", "UPC A" and "UPC E", each with an optional 2- or 5-digit add-on. Bar, guard
// and parity patterns and the check digit rule are those of ISO/IEC 15420.
//
// Captions never hold the check digit (EAN 13: 12 digits, EAN 8: 7, UPC A: 11, UPC E: 7 with the
// number-system digit); it is always computed. A "UPC E" symbology given an 11-digit UPC A number
// keeps its 7-digit zero-suppressed form as caption, a "UPC A" one given 7 digits the expansion.

#include <QByteArray>
#include <vector>

#include "symbology.h"

// Where the first (flag) and the last (check) digit are printed: under the bars or beside them.
enum TFTEanDigitLocation { dlInside, dlOutside };
enum class TFTEanKind { UpcA, UpcE, Ean8, Ean13 };

namespace ean {

// Element widths of digit 0-9 in set A (L patterns, space first), ISO/IEC 15420 table 1. Set B
// (G) is the reverse; set C (R) is the same widths starting with a bar.
const char* lPattern(int digit);
// Check digit of a digit string: from the right, weights 3, 1, 3, ...
int checkDigit(const QByteArray& digits);
// Zero suppression. Both throw EUpcVersionError "%s is not a valid UPC A encodation." /
// "%s is not a valid UPC E encodation." when the number has no other form.
QByteArray upcAToUpcE(const QByteArray& upcA);
QByteArray upcEToUpcA(const QByteArray& upcE);

// The bars of the main symbol, from the left guard to the right guard, first element a bar.
// `marks` holds the element counts at the end of the left guard, of the left half (UPC E: of
// the digits), of the centre guard (UPC E: of the first half of the end guard) and of the right
// half, where the printed digits are placed.
struct MainSymbol {
  ElementWidths elements;
  std::vector<size_t> marks;
};
MainSymbol mainSymbol(TFTEanKind kind, const QByteArray& displayText);
// Parity letters of an add-on ("A" = set A, "B" = set B).
QByteArray addOnParity(const QByteArray& addOn);
// The add-on from its guard to its last digit, first element a bar.
ElementWidths addOnElements(const QByteArray& addOn);

}  // namespace ean

class TFTEan : public TFTLinearSymbology {
 public:
  // The family's own name; the abstract base is not registered.
  static QString SymbologyName() { return QStringLiteral("UPC/EAN"); }
  QString GetSymbologyName() const override { return SymbologyName(); }
  // The digits 0-9 repeated up to the caption length.
  QByteArray GetSampleCaption() const override;
  void ValidateCaption(QByteArray& text) override;
  // The caption followed by its check digit.
  QByteArray GetDisplayText() override;
  // The digits are always printed.
  bool HasDisplayCaption() const override { return false; }
  int GetSymbolWidth() override;
  void Draw() override;

  TFTEanKind Kind() const { return kind_; }
  // Digits in the caption, without the check digit.
  int CaptionLength() const;
  TFTEanDigitLocation FlagDigitLocation() const { return locations_[0]; }
  TFTEanDigitLocation CheckDigitLocation() const { return locations_[1]; }
  // Add-on digits: empty, 2 or 5 digits. Anything else throws EInvalidText and keeps the old one.
  const QByteArray& Supplemental() const { return supplemental_; }
  void SetSupplemental(const QByteArray& value);

 protected:
  TFTEan(TFTEanKind kind, TFTEanDigitLocation flag, TFTEanDigitLocation check)
      : kind_(kind), locations_{flag, check} {}
  void SetDigitLocation(int index, TFTEanDigitLocation value);

 private:
  void validate(QByteArray& text, bool converted);
  void drawAddOn();

  TFTEanKind kind_;
  TFTEanDigitLocation locations_[2];
  QByteArray supplemental_;
};

class TFTEan13 : public TFTEan {
 public:
  TFTEan13() : TFTEan(TFTEanKind::Ean13, dlInside, dlInside) {}
  static QString SymbologyName() { return QStringLiteral("EAN 13"); }
  QString GetSymbologyName() const override { return SymbologyName(); }
  void SetFlagDigitLocation(TFTEanDigitLocation v) { SetDigitLocation(0, v); }
  void SetCheckDigitLocation(TFTEanDigitLocation v) { SetDigitLocation(1, v); }
};

class TFTEan8 : public TFTEan {
 public:
  TFTEan8() : TFTEan(TFTEanKind::Ean8, dlInside, dlInside) {}
  static QString SymbologyName() { return QStringLiteral("EAN 8"); }
  QString GetSymbologyName() const override { return SymbologyName(); }
  void SetFlagDigitLocation(TFTEanDigitLocation v) { SetDigitLocation(0, v); }
  void SetCheckDigitLocation(TFTEanDigitLocation v) { SetDigitLocation(1, v); }
};

// UPC A and UPC E print the number-system digit inside and the check digit outside, fixed.
class TFTUpcA : public TFTEan {
 public:
  TFTUpcA() : TFTEan(TFTEanKind::UpcA, dlInside, dlOutside) {}
  static QString SymbologyName() { return QStringLiteral("UPC A"); }
  QString GetSymbologyName() const override { return SymbologyName(); }
};

class TFTUpcE : public TFTEan {
 public:
  TFTUpcE() : TFTEan(TFTEanKind::UpcE, dlInside, dlOutside) {}
  static QString SymbologyName() { return QStringLiteral("UPC E"); }
  QString GetSymbologyName() const override { return SymbologyName(); }
};
