#pragma once
// Everything that can go wrong with a spreadsheet file, with the file and what happened.

#include <QString>
#include <stdexcept>

namespace workbook {

enum class Problem {
  Missing,      // the file is not there (any more)
  Unreadable,   // it could not be read to the end
  NotWorkbook,  // its content is no spreadsheet this library reads
  Encrypted,    // it needs a password
  Damaged,      // a spreadsheet, but broken inside
  NoSuchSheet,  // the sheet asked for does not exist
  EmptySheet,   // the sheet holds no cell
  CannotWrite,  // the output could not be written
  TooLarge,     // something in it is beyond what a sheet holds or this library reads (limits.h)
};

class Error : public std::runtime_error {
 public:
  Error(Problem problem, const QString& path, const QString& message, const QString& where = {})
      : std::runtime_error(message.toStdString()),
        problem_(problem),
        path_(path),
        message_(message),
        where_(where) {}
  Problem problem() const { return problem_; }
  const QString& path() const { return path_; }
  // "<file>: <what>", in English.
  const QString& message() const { return message_; }
  // Where in the file (a cell such as "A1048577", a part of a package); may be empty.
  const QString& where() const { return where_; }

 private:
  Problem problem_;
  QString path_;
  QString message_;
  QString where_;
};

}  // namespace workbook
