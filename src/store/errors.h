#pragma once
// The two ways an operation stops. A rule that refuses something has already told the user why and
// throws Abort, which nobody reports. Everything else is a DatabaseError with a message for the
// application-wide handler.

#include <QString>
#include <stdexcept>

class Abort : public std::exception {
 public:
  const char* what() const noexcept override { return "Operation aborted"; }
};

class DatabaseError : public std::runtime_error {
 public:
  explicit DatabaseError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};

// A save refused because the record changed at another station (or through another cursor) since
// the edit began. The cursor already shows the record as it is now; the message says so.
class RecordChanged : public DatabaseError {
 public:
  RecordChanged(const QString& message, const QString& dataset, qint64 rowId)
      : DatabaseError(message), dataset(dataset), rowId(rowId) {}
  QString dataset;
  qint64 rowId;
};
