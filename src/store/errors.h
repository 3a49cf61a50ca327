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
