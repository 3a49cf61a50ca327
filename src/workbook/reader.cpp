/*
 * Reads a whole spreadsheet file into memory, tells its kind from its leading bytes, and hands the
 * bytes to the matching parser. Zip packages go to the XLSX or ODS reader after a look at their
 * part names, and compound files go to the XLS reader after an encryption check. Any other content
 * goes to the CSV reader only if it looks like text and has a text suffix. Each parser fills the
 * list of sheet names and may return the table of the requested sheet. readSheet then checks the
 * index against those names, and every failure leaves as a workbook::Error carrying a Problem kind
 * and a message that names the path.
 */
#include "reader.h"

#include <QFile>
#include <QFileInfo>

#include "formats.h"
#include "limits.h"
#include "zip_archive.h"

namespace workbook {

namespace {

constexpr char zipSignature[] = "PK\x03\x04";
constexpr char compoundSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

QByteArray readAll(QIODevice& source, const QString& path) {
  QByteArray bytes;
  // A 64 KiB stack buffer; the loop keeps reading until read() returns 0, so a device that
  // delivers short reads is still read to its end.
  char buffer[1 << 16];
  for (;;) {
    const qint64 got = source.read(buffer, sizeof buffer);
    // A negative count is a read error, not the end: it aborts instead of passing on the bytes
    // read so far.
    if (got < 0)
      throw Error(Problem::Unreadable, path,
                  QStringLiteral("%1: the file could not be read to the end (%2)")
                      .arg(path, source.errorString()));
    if (got == 0) break;
    bytes.append(buffer, got);
  }
  return bytes;
}

bool looksLikeText(const QByteArray& bytes) {
  // A UTF-16 byte order mark counts as text even though UTF-16 text is full of zero bytes.
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) return true;
  // Otherwise only a NUL byte in the first 8192 bytes marks the content as binary; a file whose
  // first NUL sits at byte 9000 still counts as text.
  return !bytes.left(8192).contains('\0');
}

// An Office file in the compound format holding an encrypted package: a workbook saved with a
// password to open. Its directory names the stream "EncryptedPackage" in UTF-16.
bool encryptedPackage(const QByteArray& bytes) {
  // Built once: each character is followed by a zero byte, so "Ab" would become A, 0, b, 0, the
  // stream name as UTF-16LE.
  static const QByteArray name = [] {
    QByteArray n;
    for (char c : QByteArrayLiteral("EncryptedPackage")) n.append(c).append('\0');
    return n;
  }();
  // The name is looked for anywhere in the bytes, not only in the directory.
  return bytes.contains(name);
}

[[noreturn]] void notWorkbook(const QString& path, const QString& what) {
  throw Error(Problem::NotWorkbook, path,
              QStringLiteral("%1: not a workbook (%2)").arg(path, what));
}

Table readPackage(const QByteArray& bytes, const QString& path, int index, QStringList& names) {
  ZipError error;
  std::optional<ZipArchive> zip = ZipArchive::open(bytes, &error);
  // An archive over the size limits goes to limits::refuse, which takes precedence over the
  // generic damaged-file error.
  if (!zip && error.tooLarge) limits::refuse(path, QStringLiteral("the package"), error.text);
  if (!zip)
    throw Error(
        Problem::Damaged, path,
        QStringLiteral("%1: the workbook is damaged or incomplete (%2)").arg(path, error.text));
  // Word and PowerPoint packages carry _rels/.rels as well, so that part alone only means a
  // workbook when neither of their main parts is present.
  const bool otherOffice = zip->contains(QStringLiteral("word/document.xml")) ||
                           zip->contains(QStringLiteral("ppt/presentation.xml"));
  if (zip->contains(QStringLiteral("xl/workbook.xml")) ||
      (zip->contains(QStringLiteral("_rels/.rels")) && !otherOffice))
    return detail::readXlsx(*zip, path, index, names);
  // A missing mimetype entry reads as empty, which matches no prefix below.
  const QByteArray mime = zip->read(QStringLiteral("mimetype"), nullptr).value_or(QByteArray());
  if (mime.startsWith("application/vnd.oasis.opendocument.spreadsheet")) {
    // A password-protected document keeps its parts encrypted and says so in its manifest; read
    // as it is, content.xml would look damaged.
    const QByteArray manifest =
        zip->read(QStringLiteral("META-INF/manifest.xml"), nullptr).value_or(QByteArray());
    if (manifest.contains("encryption-data"))
      throw Error(Problem::Encrypted, path,
                  QStringLiteral("%1: the workbook is protected by a password; save it without the "
                                 "password and try again")
                      .arg(path));
    return detail::readOds(*zip, path, index, names);
  }
  // Any other OpenDocument or Office package is named as such; every other zip is reported as a
  // plain archive.
  if (otherOffice || mime.startsWith("application/vnd.oasis.opendocument"))
    notWorkbook(path, QStringLiteral("an office document of another kind"));
  notWorkbook(path, QStringLiteral("a zip archive of other files"));
}

}  // namespace

Sheet readSheet(QIODevice& source, const QString& path, int index) {
  const QByteArray bytes = readAll(source, path);
  Sheet s;
  // An empty file is refused here with its own message; otherwise it would pass looksLikeText and
  // reach the text branch.
  if (bytes.isEmpty()) notWorkbook(path, QStringLiteral("the file is empty"));
  if (bytes.startsWith(zipSignature)) {
    s.table = readPackage(bytes, path, index, s.sheetNames);
  } else if (bytes.startsWith(compoundSignature)) {
    if (encryptedPackage(bytes))
      throw Error(Problem::Encrypted, path,
                  QStringLiteral("%1: the workbook is protected by a password; save it without the "
                                 "password and try again")
                      .arg(path));
    s.table = detail::readXls(bytes, path, index, s.sheetNames);
  } else {
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool textName = suffix == QLatin1String("csv") || suffix == QLatin1String("txt") ||
                          suffix == QLatin1String("tsv");
    // Content is tested before the name, so a binary file named .csv is reported as unknown binary
    // content.
    if (!looksLikeText(bytes)) notWorkbook(path, QStringLiteral("unknown binary content"));
    if (!textName)
      notWorkbook(path,
                  QStringLiteral("plain text; to read it as comma-separated text, name it .csv"));
    s.table = detail::readCsv(bytes, path);
    // A text file has a single sheet, named after the file without its last suffix ("sales.q1.csv"
    // gives "sales.q1"), so only index 0 passes the check below.
    s.sheetNames << QFileInfo(path).completeBaseName();
  }
  // readXls and readXlsx fill the names even for an index outside them and return an empty table,
  // so the message can list the sheets; index 3 with sheets A and B gives "there is no sheet 4;
  // the workbook has 2 sheets (A, B)".
  if (index < 0 || index >= s.sheetNames.size())
    throw Error(
        Problem::NoSuchSheet, path,
        QStringLiteral("%1: there is no sheet %2; the workbook has %3 (%4)")
            .arg(path)
            .arg(index + 1)
            .arg(s.sheetNames.size() == 1 ? QStringLiteral("1 sheet")
                                          : QStringLiteral("%1 sheets").arg(s.sheetNames.size()))
            .arg(s.sheetNames.join(QLatin1String(", "))));
  return s;
}

Sheet readSheet(const QString& path, int index) {
  QFile file(path);
  // The existence and folder checks come before open() so that these cases get their own messages
  // instead of the open error.
  if (!QFileInfo::exists(path))
    throw Error(Problem::Missing, path, QStringLiteral("%1: the file does not exist").arg(path));
  if (QFileInfo(path).isDir())
    throw Error(Problem::NotWorkbook, path, QStringLiteral("%1: a folder, not a file").arg(path));
  // A file that vanished between the checks and open() is reported as missing rather than
  // unreadable.
  if (!file.open(QIODevice::ReadOnly))
    throw Error(file.exists() ? Problem::Unreadable : Problem::Missing, path,
                QStringLiteral("%1: the file cannot be opened (%2)").arg(path, file.errorString()));
  return readSheet(file, path, index);
}

QStringList readableSuffixes() {
  return {QStringLiteral("xls"), QStringLiteral("xlsx"), QStringLiteral("xlsm"),
          QStringLiteral("ods"), QStringLiteral("csv"),  QStringLiteral("txt")};
}

}  // namespace workbook
