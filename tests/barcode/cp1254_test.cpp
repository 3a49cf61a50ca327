// SPDX-License-Identifier: GPL-3.0-or-later
// Captions typed with escapes: \xHH takes exactly two hexadecimal digits, so a sign or a space
// ("\x-1" once read as byte 0xFF) is refused, and every caption written back reads the same.
#include "barcode/cp1254.h"

#include <gtest/gtest.h>

TEST(CaptionEscapes, ReadExactlyTwoHexDigits) {
  const struct {
    const char* typed;  // UTF-8
    const char* bytes;  // expected caption bytes; nullptr: refused as a bad escape
  } cases[] = {
      {"A\\x41", "AA"},
      {"\\x87ABC",
       "\x87"
       "ABC"},
      {"\\\\x41", "\\x41"},
      {"\\xfF", "\xff"},
      {"ÇĞ", "\xc7\xd0"},
      {"\\x-1", nullptr},
      {"\\x 1", nullptr},
      {"\\x+f", nullptr},
      {"\\x8", nullptr},
      {"\\xg0", nullptr},
      {"\\q", nullptr},
  };
  for (const auto& c : cases) {
    QByteArray out;
    QString error;
    bool malformed = false;
    const bool ok = barcode::captionFromEscapes(QString::fromUtf8(c.typed), out, error, malformed);
    EXPECT_EQ(ok, c.bytes != nullptr) << c.typed << ": " << error.toStdString();
    if (c.bytes)
      EXPECT_EQ(out, QByteArray(c.bytes)) << c.typed;
    else
      EXPECT_TRUE(malformed) << c.typed;
  }
}

TEST(CaptionEscapes, EveryByteWrittenBackReadsTheSame) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  QByteArray back;
  QString error;
  bool malformed = false;
  ASSERT_TRUE(barcode::captionFromEscapes(barcode::escapedCaption(all), back, error, malformed))
      << error.toStdString();
  EXPECT_EQ(back, all);
}
