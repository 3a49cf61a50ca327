#pragma once
// A zip package read from memory through libzip: Office Open XML and OpenDocument files are such
// packages. Entry names are matched as written, then without regard to case or slash direction,
// because some generators differ there.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <memory>
#include <optional>

struct zip;
struct zip_file;

namespace workbook {

// Why an archive or an entry could not be read.
struct ZipError {
  QString text;
  bool tooLarge = false;  // beyond a limit (limits.h), not broken as such
};

// One entry of a package as a sequential device, inflating as it is read.
class ZipEntry final : public QIODevice {
 public:
  // `size` is the inflated size the archive states; more than that is refused as it comes.
  ZipEntry(zip_file* file, QString name, qint64 size);
  ~ZipEntry() override;
  bool isSequential() const override { return true; }
  // Why a read failed (a damaged entry); empty while nothing failed.
  const QString& failure() const { return failure_; }
  // The failure is a limit reached (an entry inflating beyond what it stated).
  bool tooLarge() const { return tooLarge_; }

 protected:
  qint64 readData(char* data, qint64 max) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  zip_file* file_;
  QString name_;
  qint64 size_;
  qint64 done_ = 0;
  QString failure_;
  bool tooLarge_ = false;
};

}  // namespace workbook

namespace workbook {

class ZipArchive {
 public:
  // Opens the package held by `bytes` (which must outlive the archive). std::nullopt when the
  // bytes are no zip package or one beyond the limits (too many entries); `error` then says why.
  static std::optional<ZipArchive> open(const QByteArray& bytes, ZipError* error);
  ZipArchive(ZipArchive&&) noexcept;
  ZipArchive& operator=(ZipArchive&&) noexcept;
  ~ZipArchive();

  bool contains(const QString& name) const { return index(name) >= 0; }
  // The whole entry, or std::nullopt when it is missing or cannot be inflated (`error` says).
  // Only small parts are read whole (limits::zipWholePart).
  std::optional<QByteArray> read(const QString& name, ZipError* error) const;
  // The entry as a device, for parts too large to hold at once; nullptr when it is missing, is
  // compressed by a method other than store or deflate, or states a size or a compression ratio
  // beyond the limits (`error` says). A damaged entry fails a read (see ZipEntry::failure). The
  // device must not outlive the archive.
  std::unique_ptr<ZipEntry> device(const QString& name, ZipError* error) const;

 private:
  struct Closer {
    void operator()(zip* z) const;
  };
  explicit ZipArchive(zip* z);
  qint64 index(const QString& name) const;
  std::unique_ptr<zip, Closer> zip_;
};

}  // namespace workbook
