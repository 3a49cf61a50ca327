#include "zip_archive.h"

#include <zip.h>

namespace workbook {

namespace {

QString zipErrorText(zip_error_t* e) {
  return QString::fromLocal8Bit(zip_error_strerror(e));
}

QString normalised(QString name) {
  name.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (name.startsWith(QLatin1Char('/'))) name.remove(0, 1);
  return name.toLower();
}

}  // namespace

void ZipArchive::Closer::operator()(zip* z) const {
  zip_discard(z);  // read-only: nothing to write back
}

ZipArchive::ZipArchive(zip* z) : zip_(z) {}
ZipArchive::ZipArchive(ZipArchive&&) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&&) noexcept = default;
ZipArchive::~ZipArchive() = default;

std::optional<ZipArchive> ZipArchive::open(const QByteArray& bytes, QString* error) {
  zip_error_t e;
  zip_error_init(&e);
  zip_source_t* source = zip_source_buffer_create(bytes.constData(), bytes.size(), 0, &e);
  if (!source) {
    if (error) *error = zipErrorText(&e);
    zip_error_fini(&e);
    return std::nullopt;
  }
  zip* z = zip_open_from_source(source, ZIP_RDONLY, &e);
  if (!z) {
    if (error) *error = zipErrorText(&e);
    zip_source_free(source);
    zip_error_fini(&e);
    return std::nullopt;
  }
  zip_error_fini(&e);
  return ZipArchive(z);
}

qint64 ZipArchive::index(const QString& name) const {
  const QByteArray utf8 = name.toUtf8();
  const zip_int64_t i = zip_name_locate(zip_.get(), utf8.constData(), 0);
  if (i >= 0) return i;
  const QString wanted = normalised(name);
  const zip_int64_t n = zip_get_num_entries(zip_.get(), 0);
  for (zip_int64_t k = 0; k < n; ++k) {
    const char* entry = zip_get_name(zip_.get(), k, 0);
    if (entry && normalised(QString::fromUtf8(entry)) == wanted) return k;
  }
  return -1;
}

ZipEntry::ZipEntry(zip_file* file, QString name) : file_(file), name_(std::move(name)) {
  QIODevice::open(QIODevice::ReadOnly);
}

ZipEntry::~ZipEntry() {
  zip_fclose(file_);
}

qint64 ZipEntry::readData(char* data, qint64 max) {
  const zip_int64_t got = zip_fread(file_, data, static_cast<zip_uint64_t>(max));
  if (got < 0) {
    failure_ = QStringLiteral("the part '%1' is damaged: %2")
                   .arg(name_, zipErrorText(zip_file_get_error(file_)));
    setErrorString(failure_);
  }
  return got;
}

std::unique_ptr<ZipEntry> ZipArchive::device(const QString& name, QString* error) const {
  const qint64 i = index(name);
  if (i < 0) {
    if (error) *error = QStringLiteral("the part '%1' is missing").arg(name);
    return nullptr;
  }
  zip_file_t* file = zip_fopen_index(zip_.get(), i, 0);
  if (!file) {
    if (error)
      *error = QStringLiteral("the part '%1' cannot be opened: %2")
                   .arg(name, zipErrorText(zip_get_error(zip_.get())));
    return nullptr;
  }
  return std::make_unique<ZipEntry>(file, name);
}

std::optional<QByteArray> ZipArchive::read(const QString& name, QString* error) const {
  const std::unique_ptr<ZipEntry> d = device(name, error);
  if (!d) return std::nullopt;
  QByteArray all;
  char buffer[65536];
  for (;;) {
    const qint64 got = d->read(buffer, sizeof buffer);
    if (got < 0) {
      if (error) *error = d->failure();
      return std::nullopt;
    }
    if (got == 0) return all;
    all.append(buffer, got);
  }
}

}  // namespace workbook
