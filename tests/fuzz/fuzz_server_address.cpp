// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a server address; an address read is written back and must read the same again.
#include <cstdlib>

#include "fuzz_support.h"
#include "store/server.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QString error;
  const std::optional<ServerAddress> a = ServerAddress::parse(text, &error);
  if (!a) return 0;
  const std::optional<ServerAddress> again = ServerAddress::parse(a->text(), &error);
  if (!again || *again != *a) std::abort();
  return 0;
}
