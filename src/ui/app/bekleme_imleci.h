#pragma once
// The wait cursor for as long as the object lives, also when the work throws.

#include <QGuiApplication>

class BeklemeImleci {
 public:
  BeklemeImleci() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BeklemeImleci() { QGuiApplication::restoreOverrideCursor(); }
  BeklemeImleci(const BeklemeImleci&) = delete;
  BeklemeImleci& operator=(const BeklemeImleci&) = delete;
};
