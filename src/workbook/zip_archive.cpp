/*
 * Reads zip packages held in memory through libzip and hands out their entries either whole or as
 * inflating QIODevice streams. ZipArchive::open wraps the caller's bytes in a libzip buffer
 * source, opens it read-only and refuses archives with too many entries. From then on the archive
 * owns the zip handle and discards it on destruction. device finds an entry by name and checks its
 * stated size, compression method and ratio against limits.h before opening a ZipEntry. That entry
 * counts inflated bytes and fails once they pass the stated size. read drains such a device into
 * one QByteArray under a further cap.
 */
#include "zip_archive.h"

#include <zip.h>

#include "limits.h"

namespace workbook {

namespace {

// Turns a libzip error into text in the local 8-bit encoding; in open it is called before
// zip_error_fini.
QString zipErrorText(zip_error_t* e) {
  return QString::fromLocal8Bit(zip_error_strerror(e));
}

// Gives index its fallback key: backslashes become slashes, leading slashes are dropped and
// letters are lowered, so "\XL\Workbook.xml" and "/xl/workbook.xml" both become "xl/workbook.xml".
QString normalised(QString name) {
  name.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (name.startsWith(QLatin1Char('/'))) name.remove(0, 1);
  return name.toLower();
}

}  // namespace

// Run by the unique_ptr when the archive is destroyed or assigned over.
void ZipArchive::Closer::operator()(zip* z) const {
  zip_discard(z);  // read-only: nothing to write back
}

// Takes ownership of z; only open builds an archive this way.
ZipArchive::ZipArchive(zip* z) : zip_(z) {}
ZipArchive::ZipArchive(ZipArchive&&) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&&) noexcept = default;
ZipArchive::~ZipArchive() = default;

std::optional<ZipArchive> ZipArchive::open(const QByteArray& bytes, ZipError* error) {
  zip_error_t e;
  zip_error_init(&e);
  // With 0 as the free flag libzip never frees the bytes, so the QByteArray must outlive the
  // archive.
  zip_source_t* source = zip_source_buffer_create(bytes.constData(), bytes.size(), 0, &e);
  if (!source) {
    if (error) error->text = zipErrorText(&e);
    zip_error_fini(&e);
    return std::nullopt;
  }
  // On failure the source was not taken over and is freed here; on success the zip owns it.
  zip* z = zip_open_from_source(source, ZIP_RDONLY, &e);
  if (!z) {
    if (error) error->text = zipErrorText(&e);
    zip_source_free(source);
    zip_error_fini(&e);
    return std::nullopt;
  }
  zip_error_fini(&e);
  // Built before the entry check so that the early return below discards z through Closer.
  ZipArchive archive(z);
  // Names are looked up by a walk over the entries, so their number is bounded.
  if (zip_get_num_entries(z, 0) > limits::zipEntries) {
    // This replaces the whole error, and tooLarge marks a limit reached rather than a broken
    // package.
    if (error)
      *error = {QStringLiteral("%1 entries, more than the %2 a workbook may have")
                    .arg(zip_get_num_entries(z, 0))
                    .arg(limits::zipEntries),
                true};
    return std::nullopt;
  }
  return archive;
}

qint64 ZipArchive::index(const QString& name) const {
  const QByteArray utf8 = name.toUtf8();
  // Flag 0 asks for an exact, case-sensitive match first, which needs no walk.
  const zip_int64_t i = zip_name_locate(zip_.get(), utf8.constData(), 0);
  if (i >= 0) return i;
  // The walk compares normalised forms and returns the first match, so among entries differing
  // only in case the lowest index wins; entries libzip gives no name for are skipped.
  const QString wanted = normalised(name);
  const zip_int64_t n = zip_get_num_entries(zip_.get(), 0);
  for (zip_int64_t k = 0; k < n; ++k) {
    const char* entry = zip_get_name(zip_.get(), k, 0);
    if (entry && normalised(QString::fromUtf8(entry)) == wanted) return k;
  }
  // A negative result means missing; contains and device both test for it.
  return -1;
}

ZipEntry::ZipEntry(zip_file* file, QString name, qint64 size)
    : file_(file), name_(std::move(name)), size_(size) {
  // Opened read-only at once so callers can read without opening; writeData refuses any write.
  QIODevice::open(QIODevice::ReadOnly);
}

ZipEntry::~ZipEntry() {
  // Closes the libzip file, which belongs to the archive's zip handle, so the entry must go before
  // the archive.
  zip_fclose(file_);
}

qint64 ZipEntry::readData(char* data, qint64 max) {
  // Once a read has failed, every further read returns -1 without touching libzip.
  if (!failure_.isEmpty()) return -1;
  // zip_fread returns 0 at the end of the data, which QIODevice reports as the end.
  const zip_int64_t got = zip_fread(file_, data, static_cast<zip_uint64_t>(max));
  if (got < 0) {
    failure_ = QStringLiteral("the part '%1' is damaged: %2")
                   .arg(name_, zipErrorText(zip_file_get_error(file_)));
    setErrorString(failure_);
    return got;
  }
  // done_ totals inflated bytes across calls: with a stated size of 100, reads of 64 and then 40
  // reach 104, and the second read fails.
  done_ += got;
  if (done_ > size_) {
    failure_ = QStringLiteral("the part '%1' inflates beyond the %2 bytes it states")
                   .arg(name_)
                   .arg(size_);
    // Lets read pass the limit flag on into ZipError.
    tooLarge_ = true;
    setErrorString(failure_);
    return -1;
  }
  return got;
}

std::unique_ptr<ZipEntry> ZipArchive::device(const QString& name, ZipError* error) const {
  const qint64 i = index(name);
  if (i < 0) {
    if (error) error->text = QStringLiteral("the part '%1' is missing").arg(name);
    return nullptr;
  }
  zip_stat_t st;
  zip_stat_init(&st);
  // The size, compressed size and method are all used below, so a stat lacking any of them counts
  // as unopenable.
  if (zip_stat_index(zip_.get(), i, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
      !(st.valid & ZIP_STAT_COMP_SIZE) || !(st.valid & ZIP_STAT_COMP_METHOD)) {
    if (error)
      error->text = QStringLiteral("the part '%1' cannot be opened: %2")
                        .arg(name, zipErrorText(zip_get_error(zip_.get())));
    return nullptr;
  }
  // Office and LibreOffice store or deflate; other methods (bzip2, xz) reach ratios that make
  // a few bytes unfold into gigabytes, and no spreadsheet program writes them.
  if (st.comp_method != ZIP_CM_STORE && st.comp_method != ZIP_CM_DEFLATE) {
    if (error)
      error->text = QStringLiteral(
                        "the part '%1' is compressed by method %2, not by store or "
                        "deflate")
                        .arg(name)
                        .arg(st.comp_method);
    return nullptr;
  }
  // Clamping to zipEntrySize + 1 keeps a huge 64-bit stated size from wrapping in the signed cast
  // while still failing the size check below.
  const auto size = static_cast<qint64>(std::min<zip_uint64_t>(st.size, limits::zipEntrySize + 1));
  const auto packed = static_cast<qint64>(st.comp_size);
  // Taking at least 1 as the compressed size lets an entry with a zero compressed size state up to
  // zipRatio bytes. Otherwise an entry of 1000 compressed bytes may state at most 1000 times
  // zipRatio.
  if (size > limits::zipEntrySize || size > std::max<qint64>(packed, 1) * limits::zipRatio) {
    if (error)
      *error = {QStringLiteral("the part '%1' states %2 bytes from %3 compressed; a zip bomb")
                    .arg(name)
                    .arg(static_cast<qulonglong>(st.size))
                    .arg(packed),
                true};
    return nullptr;
  }
  zip_file_t* file = zip_fopen_index(zip_.get(), i, 0);
  if (!file) {
    if (error)
      error->text = QStringLiteral("the part '%1' cannot be opened: %2")
                        .arg(name, zipErrorText(zip_get_error(zip_.get())));
    return nullptr;
  }
  // Any size that was clamped was refused above, so this is the stated size itself.
  return std::make_unique<ZipEntry>(file, name, size);
}

std::optional<QByteArray> ZipArchive::read(const QString& name, ZipError* error) const {
  // device has already filled error for a missing or refused entry.
  const std::unique_ptr<ZipEntry> d = device(name, error);
  if (!d) return std::nullopt;
  QByteArray all;
  // Reads in 64 KiB chunks on the stack.
  char buffer[65536];
  for (;;) {
    const qint64 got = d->read(buffer, sizeof buffer);
    if (got < 0) {
      // Carries the entry's failure text and its limit flag into the caller's error.
      if (error) *error = {d->failure(), d->tooLarge()};
      return std::nullopt;
    }
    // A read of 0 ends the entry; the content gathered so far, possibly empty, is the result.
    if (got == 0) return all;
    // Checked before appending, so all never grows past zipWholePart; the message gives the cap in
    // whole MB by shifting right by 20.
    if (all.size() + got > limits::zipWholePart) {
      if (error)
        *error = {QStringLiteral("the part '%1' is larger than %2 MB")
                      .arg(name)
                      .arg(limits::zipWholePart >> 20),
                  true};
      return std::nullopt;
    }
    all.append(buffer, got);
  }
}

}  // namespace workbook
