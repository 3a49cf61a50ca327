/*
 * Provides the two SheetWriter implementations behind createWriter, chosen by the target's suffix.
 * Neither writes the target directly. XlsxWriter writes a temporary file beside it and moves it
 * with std::rename, and CsvWriter goes through QSaveFile's commit. Each writer keeps only its
 * first write failure in error_, and finish() then discards the output instead of replacing the
 * target. A writer whose constructor failed reports ready() false, and createWriter returns its
 * error instead of the writer.
 */
#include "writer.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace workbook {

namespace {

QString lxwText(lxw_error e) {
  return QString::fromUtf8(lxw_strerror(e));
}

class XlsxWriter final : public SheetWriter {
 public:
  XlsxWriter(const QString& path, const QString& sheetName) : path_(path) {
    // The workbook goes to a new file beside the target, renamed over it when complete.
    QTemporaryFile reserve(QFileInfo(path).absolutePath() +
                           QStringLiteral("/.kartelon-XXXXXX.xlsx"));
    // The file must outlive reserve: the name is only claimed here, and libxlsxwriter writes the
    // file itself under that name.
    reserve.setAutoRemove(false);
    if (!reserve.open()) {
      error_ =
          QStringLiteral("cannot write in the folder of '%1': %2").arg(path, reserve.errorString());
      return;
    }
    temporary_ = reserve.fileName();
    reserve.close();
    // Zero-initialised so that every option not set below keeps the library's default.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;  // rows are streamed to disk, not held
    // ZIP64 lifts the zip container's size limits for very large sheets.
    options.use_zip64 = LXW_TRUE;
    workbook_ = workbook_new_opt(QFile::encodeName(temporary_).constData(), &options);
    if (!workbook_) {
      error_ = QStringLiteral("cannot start a workbook in '%1'").arg(path);
      // With no workbook the destructor removes nothing, so the reserved file is removed now.
      QFile::remove(temporary_);
      return;
    }
    // A null sheet leaves ready() false; the destructor then closes the workbook and removes the
    // file.
    sheet_ = workbook_add_worksheet(workbook_, sheetName.toUtf8().constData());
  }

  ~XlsxWriter() override {
    // workbook_ is non-null here only when finish() was never called, because finish() clears it.
    if (workbook_) {  // abandoned: free it and drop the half-written file
      workbook_close(workbook_);
      QFile::remove(temporary_);
    }
  }

  bool ready() const { return workbook_ && sheet_; }

  int addStyle(const CellStyle& s) override {
    lxw_format* f = workbook_add_format(workbook_);
    if (s.bold) format_set_bold(f);
    if (s.fontSize > 0) format_set_font_size(f, s.fontSize);
    if (s.fontColour) format_set_font_color(f, *s.fontColour);
    if (s.fill) {
      format_set_pattern(f, LXW_PATTERN_SOLID);
      format_set_bg_color(f, *s.fill);
    }
    if (s.border) format_set_border(f, LXW_BORDER_THIN);
    static const std::map<CellStyle::Align, uint8_t> align{
        {CellStyle::Align::Left, LXW_ALIGN_LEFT},
        {CellStyle::Align::Centre, LXW_ALIGN_CENTER},
        {CellStyle::Align::Right, LXW_ALIGN_RIGHT}};
    // Align::Default has no entry, so no horizontal alignment is set for it.
    if (const auto a = align.find(s.horizontal); a != align.end()) format_set_align(f, a->second);
    // A second call sets the vertical alignment alongside any horizontal one.
    if (s.verticalCentre) format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    if (s.text) format_set_num_format(f, "@");
    formats_.push_back(f);
    // The index is what format() maps back to the format; formats are never removed, so an index
    // stays valid.
    return static_cast<int>(formats_.size()) - 1;
  }

  void text(int row, int column, const QString& value, int style) override {
    if (value.isEmpty()) {
      // An empty text is written only when it has a style, so a fill still shows; an unstyled
      // empty text writes nothing.
      if (style >= 0) blank(row, column, style);
      return;
    }
    // Rows and columns count from 1 here and from 0 in libxlsxwriter.
    check(worksheet_write_string(sheet_, row - 1, column - 1, value.toUtf8().constData(),
                                 format(style)));
  }
  void number(int row, int column, double value, int style) override {
    check(worksheet_write_number(sheet_, row - 1, column - 1, value, format(style)));
  }
  void blank(int row, int column, int style) override {
    check(worksheet_write_blank(sheet_, row - 1, column - 1, format(style)));
  }
  void merge(int r1, int c1, int r2, int c2, const QString& value, int style) override {
    check(worksheet_merge_range(sheet_, r1 - 1, c1 - 1, r2 - 1, c2 - 1, value.toUtf8().constData(),
                                format(style)));
  }
  void rowHeight(int row, double points) override {
    check(worksheet_set_row(sheet_, row - 1, points, nullptr));
  }
  void columnWidth(int column, double characters) override {
    check(worksheet_set_column(sheet_, column - 1, column - 1, characters, nullptr));
  }

  bool finish() override {
    if (!workbook_) return false;
    const lxw_error closed = workbook_close(workbook_);
    workbook_ = nullptr;
    // An earlier write error takes precedence over a close error, and the rename is tried only
    // when both are clear.
    if (error_.isEmpty() && closed != LXW_NO_ERROR)
      error_ = QStringLiteral("cannot write '%1': %2").arg(path_, lxwText(closed));
    if (error_.isEmpty() && std::rename(QFile::encodeName(temporary_).constData(),
                                        QFile::encodeName(path_).constData()) != 0)
      error_ = QStringLiteral("cannot put '%1' in place: %2")
                   .arg(path_, QString::fromLocal8Bit(std::strerror(errno)));
    if (!error_.isEmpty()) {
      // The temporary file is removed on any failure, so an existing target keeps its content.
      QFile::remove(temporary_);
      return false;
    }
    return true;
  }

 private:
  lxw_format* format(int style) const {
    // -1 or an unknown index gives a null format, which libxlsxwriter takes as the default style.
    return style >= 0 && style < static_cast<int>(formats_.size()) ? formats_[style] : nullptr;
  }
  void check(lxw_error e) {
    // Only the first failure is kept; later writes go on but cannot change the message.
    if (e != LXW_NO_ERROR && error_.isEmpty())
      error_ = QStringLiteral("cannot write '%1': %2").arg(path_, lxwText(e));
  }

  QString path_, temporary_;
  lxw_workbook* workbook_ = nullptr;
  lxw_worksheet* sheet_ = nullptr;
  std::vector<lxw_format*> formats_;
};

class CsvWriter final : public SheetWriter {
 public:
  explicit CsvWriter(const QString& path) : file_(path) {
    // QSaveFile writes to a temporary file and replaces the target only on commit().
    if (!file_.open(QIODevice::WriteOnly)) {
      error_ = QStringLiteral("cannot write '%1': %2").arg(path, file_.errorString());
      return;
    }
    file_.write("\xEF\xBB\xBF");  // tells Excel the text is UTF-8
  }
  bool ready() const { return error_.isEmpty(); }

  // -1 is the "no style" value that the writes accept.
  int addStyle(const CellStyle&) override { return -1; }
  void text(int row, int column, const QString& value, int) override { put(row, column, value); }
  void number(int row, int column, double value, int) override {
    // 15 significant digits: 0.1 + 0.2 prints as 0.3, and whole numbers print without a decimal
    // point.
    put(row, column, QString::number(value, 'g', 15));
  }
  void blank(int, int, int) override {}
  // Only the first cell of a merged range gets the value; the rest of the range stays empty.
  void merge(int r1, int c1, int, int, const QString& value, int) override { put(r1, c1, value); }
  void rowHeight(int, double) override {}
  void columnWidth(int, double) override {}

  bool finish() override {
    // The last row is still buffered until this point.
    flush();
    if (!error_.isEmpty()) {
      // cancelWriting() discards the temporary file, so an existing target is left as it was.
      file_.cancelWriting();
      return false;
    }
    if (!file_.commit()) {
      error_ = QStringLiteral("cannot write '%1': %2").arg(file_.fileName(), file_.errorString());
      return false;
    }
    return true;
  }

 private:
  void put(int row, int column, const QString& value) {
    // The cells of one row collect in cells_ until a different row arrives.
    if (row != row_) {
      flush();
      // Rows left out stay as empty lines, so row numbers match the spreadsheet's.
      for (int r = std::max(row_, 0) + 1; r < row; ++r) file_.write("\r\n");
      // Example: with row_ at 0, a first put at row 3 writes two empty lines; going from row 3 to
      // row 5 writes one.
      row_ = row;
    }
    // A second write to the same column of the row replaces the first.
    cells_[column] = value;
  }
  void flush() {
    if (cells_.empty()) return;
    QString line;
    int column = 1;
    for (const auto& [c, value] : cells_) {
      // column advances only through separators: cells at columns 1 and 3 give "a", two semicolons
      // and "b", that is a;;b, three fields.
      for (; column < c; ++column) line += QLatin1Char(';');
      line += quoted(value);
    }
    line += QStringLiteral("\r\n");
    // Only the first write error is kept; later rows are still attempted.
    if (file_.write(line.toUtf8()) < 0 && error_.isEmpty())
      error_ = QStringLiteral("cannot write '%1': %2").arg(file_.fileName(), file_.errorString());
    cells_.clear();
  }
  static QString quoted(const QString& v) {
    // A value is quoted when it holds a semicolon, a quote, a line break, or leading or trailing
    // white space.
    if (!v.contains(QLatin1Char(';')) && !v.contains(QLatin1Char('"')) &&
        !v.contains(QLatin1Char('\n')) && !v.contains(QLatin1Char('\r')) && v.trimmed() == v)
      return v;
    QString q = v;
    // Inner quotes are doubled: a"b becomes "a""b".
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
  }

  QSaveFile file_;
  int row_ = 0;
  // Ordered by column, which flush() relies on to place the separators.
  std::map<int, QString> cells_;
};

}  // namespace

std::unique_ptr<SheetWriter> createWriter(const QString& path, const QString& sheetName,
                                          QString* error) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("xlsx")) {
    auto w = std::make_unique<XlsxWriter>(path, sheetName);
    // A writer that is not ready is destroyed here; an XLSX writer whose workbook was started
    // closes it and removes the file.
    if (w->ready()) return w;
    if (error) *error = w->error();
    return nullptr;
  }
  if (suffix == QLatin1String("csv")) {
    auto w = std::make_unique<CsvWriter>(path);
    if (w->ready()) return w;
    if (error) *error = w->error();
    return nullptr;
  }
  // Any other suffix, including none, is refused before anything touches the disk.
  if (error) *error = QStringLiteral("'%1': the file name must end in .xlsx or .csv").arg(path);
  return nullptr;
}

}  // namespace workbook
