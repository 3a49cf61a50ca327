#pragma once
// Captions live inside the kit as bytes in Windows-1254, the code page the product's data was
// written in: the Code 128 control bytes 128-136 and the "national letters are refused" rules are
// byte rules. Qt 6 has no codec for it, so the conversion is a table of our own, used only at the
// edges (controls, command line, data module).

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace barcode {

// Bytes to text. Every byte maps to one character; the seven bytes Windows-1254 leaves undefined
// (0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D, 0x9E) map to the C1 control with the same number, as Windows
// does, so that fromCp1254(toCp1254(s)) == s for every text that came from bytes.
QString fromCp1254(const QByteArray& bytes);

// Text to bytes. A character the code page lacks becomes '?' and, when `ok` is given, sets it to
// false (it is set to true otherwise), so callers can refuse instead of encoding the wrong text.
QByteArray toCp1254(QStringView text, bool* ok = nullptr);

// A caption typed with escapes (the command line's --text): text converted to Windows-1254, with
// \xHH (two hexadecimal digits) for any byte, the Code 128 control bytes 128-136 in particular,
// and \\ for a backslash. On failure `error` says where, in terms of --text, and `malformed`
// tells a bad escape from a character without a code.
bool captionFromEscapes(const QString& text, QByteArray& out, QString& error, bool& malformed);
// The caption in the form captionFromEscapes reads: control bytes as \xHH, the rest as text.
QString escapedCaption(const QByteArray& bytes);

}  // namespace barcode
