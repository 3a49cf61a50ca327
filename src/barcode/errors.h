#pragma once
// Exceptions of the barcode kit. Each carries its message as text; what() gives it in UTF-8.

#include <QString>
#include <stdexcept>

// Base of every error the kit raises on purpose.
class EFTBarcodeError : public std::runtime_error {
 public:
  explicit EFTBarcodeError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const noexcept { return message_; }

 private:
  QString message_;
};

// Drawing was asked for with no canvas to draw on ("Invalid Canvas").
class EInvalidCanvas : public EFTBarcodeError {
  using EFTBarcodeError::EFTBarcodeError;
};

// A caption (or an add-on) the symbology cannot encode. The renderer swallows it and shows the
// symbology's sample caption instead.
class EInvalidText : public EFTBarcodeError {
  using EFTBarcodeError::EFTBarcodeError;
};

// A symbology name that no registered class has.
class ESymbologyError : public EFTBarcodeError {
  using EFTBarcodeError::EFTBarcodeError;
};

// A UPC A number that has no UPC E form, or a malformed UPC E number.
class EUpcVersionError : public EFTBarcodeError {
  using EFTBarcodeError::EFTBarcodeError;
};
