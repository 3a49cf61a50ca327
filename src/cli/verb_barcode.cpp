// kartelon barcode: one symbol through the kit into a PNG, SVG or PDF file.
#include <QCommandLineParser>
#include <algorithm>
#include <functional>
#include <vector>

#include "barcode/codabar.h"
#include "barcode/code128.h"
#include "barcode/code2of5.h"
#include "barcode/code39.h"
#include "barcode/cp1254.h"
#include "barcode/ean.h"
#include "barcode/errors.h"
#include "barcode/matrix.h"
#include "barcode/matrix_options.h"
#include "barcode/postnet.h"
#include "barcode/registry.h"
#include "barcode/renderer.h"
#include "barcode/symbol_file.h"
#include "verbs.h"

namespace {

// An option that sets a property of the symbology. `apply` returns an error text when the option
// does not fit the chosen symbology or its value is wrong (it may also throw EFTBarcodeError).
struct SymbologyOption {
  // The option is registered with the parser, and apply runs only when the option was given.
  QCommandLineOption option;
  std::function<QString(TFTBarcodeSymbology&, const QString& value)> apply;
};

// For example, "--charset does not apply to " followed by the symbology's name.
QString notFor(const QString& option, const TFTBarcodeSymbology& s) {
  return QStringLiteral("--%1 does not apply to %2").arg(option, s.GetSymbologyName());
}

// An on/off option that switches one property of symbology class T on (or off with `value`
// false).
template <class T>
SymbologyOption flagOption(const char* name, const char* description, void (T::*set)(bool),
                           bool value = true) {
  const QString option = QString::fromLatin1(name);
  return {QCommandLineOption(option, QString::fromLatin1(description)),
          [=](TFTBarcodeSymbology& s, const QString&) -> QString {
            // The cast selects the symbology class the option belongs to. Any other symbology gets
            // an error instead of the option being ignored.
            auto* t = dynamic_cast<T*>(&s);
            if (!t) return notFor(option, s);
            (t->*set)(value);
            return {};
          }};
}

// Codabar start or stop character: the kit ignores anything but A-D, the command line refuses it.
SymbologyOption codabarGuardOption(const char* name, const char* description,
                                   void (TFTCodabar::*set)(char)) {
  const QString option = QString::fromLatin1(name);
  // The value is uppercased first, so "b" is taken as 'B'.
  return {QCommandLineOption(option, QString::fromLatin1(description), QStringLiteral("A-D")),
          [=](TFTBarcodeSymbology& s, const QString& v) -> QString {
            auto* c = dynamic_cast<TFTCodabar*>(&s);
            if (!c) return notFor(option, s);
            const QString u = v.toUpper();
            // Only a single letter from A to D passes. "AB" or "E" gives the error.
            if (u.size() != 1 || u.at(0) < QLatin1Char('A') || u.at(0) > QLatin1Char('D'))
              return QStringLiteral("--%1 must be A, B, C or D").arg(option);
            (c->*set)(char(u.at(0).unicode()));
            return {};
          }};
}

// Symbology options, applied in this order before the text is validated. New symbologies add
// their options here (and extend the ones they share, such as --no-caption).
std::vector<SymbologyOption> symbologyOptions() {
  // The order of push_back is the order apply runs in, which matters where two options touch
  // related properties.
  std::vector<SymbologyOption> table;
  table.push_back({QCommandLineOption(QStringLiteral("xdimension"),
                                      QStringLiteral("Narrowest element in thousandths of an "
                                                     "inch (default 10)."),
                                      QStringLiteral("MILS")),
                   [](TFTBarcodeSymbology& s, const QString& v) -> QString {
                     // Linear symbologies and TFTPostnet are cast separately, and each one that
                     // matches gets the width.
                     auto* linear = dynamic_cast<TFTLinearSymbology*>(&s);
                     auto* postnet = dynamic_cast<TFTPostnet*>(&s);
                     if (!linear && !postnet) return notFor(QStringLiteral("xdimension"), s);
                     bool ok = false;
                     const double mils = v.toDouble(&ok);
                     if (!ok || mils <= 0)
                       return QStringLiteral("--xdimension must be a positive number");
                     if (linear) linear->SetXDimension(mils);
                     if (postnet) postnet->SetXDimension(mils);
                     return {};
                   }});
  table.push_back({QCommandLineOption(QStringLiteral("no-caption"),
                                      QStringLiteral("Do not print the text under the bars.")),
                   [](TFTBarcodeSymbology& s, const QString&) -> QString {
                     auto* linear = dynamic_cast<TFTLinearSymbology*>(&s);
                     // The option is also refused for a linear symbology that has no caption to
                     // hide.
                     if (!linear || !linear->HasDisplayCaption())
                       return notFor(QStringLiteral("no-caption"), s);
                     linear->SetDisplayCaption(false);
                     return {};
                   }});
  table.push_back({QCommandLineOption(QStringLiteral("supplemental"),
                                      QStringLiteral("EAN/UPC add-on of 2 or 5 digits."),
                                      QStringLiteral("DIGITS")),
                   [](TFTBarcodeSymbology& s, const QString& v) -> QString {
                     auto* e = dynamic_cast<TFTEan*>(&s);
                     if (!e) return notFor(QStringLiteral("supplemental"), s);
                     // The add-on is passed on as Latin-1 bytes, and this verb does not check it.
                     e->SetSupplemental(v.toLatin1());
                     return {};
                   }});
  table.push_back({QCommandLineOption(QStringLiteral("charset"),
                                      QStringLiteral("Code 128 start code set: A, B or C."),
                                      QStringLiteral("A|B|C")),
                   [](TFTBarcodeSymbology& s, const QString& v) -> QString {
                     auto* c = dynamic_cast<TFTCode128*>(&s);
                     if (!c) return notFor(QStringLiteral("charset"), s);
                     const QString u = v.toUpper();
                     if (u != QLatin1String("A") && u != QLatin1String("B") &&
                         u != QLatin1String("C"))
                       return QStringLiteral("--charset must be A, B or C");
                     // The letter is turned into an index: "A" is 0, "B" is 1, "C" is 2.
                     c->SetCharacterSet(TFTCode128CharSet(u.at(0).unicode() - 'A'));
                     return {};
                   }});
  table.push_back(flagOption("check-digit", "Code 39: add the modulo-43 check character.",
                             &TFTCode39::SetUseCheckDigit));
  table.push_back(flagOption("full-ascii", "Code 39: encode all of ASCII (Full ASCII).",
                             &TFTCode39::SetFullAscii));
  table.push_back(codabarGuardOption("start-char", "Codabar start character (default A).",
                                     &TFTCodabar::SetStartChar));
  table.push_back(codabarGuardOption("stop-char", "Codabar stop character (default B).",
                                     &TFTCodabar::SetStopChar));
  table.push_back(flagOption("checksum", "Interleaved 2 of 5: add the check digit.",
                             &TFTInterleaved2of5::SetUseChecksum));
  // The trailing false makes this flag call SetBearerBars(false).
  table.push_back(flagOption("no-bearer-bars", "Interleaved 2 of 5: leave out the bearer bars.",
                             &TFTInterleaved2of5::SetBearerBars, false));
  table.push_back({QCommandLineOption(QStringLiteral("bar-ratio"),
                                      QStringLiteral("2 of 5: wide-to-narrow ratio (default 2.9)."),
                                      QStringLiteral("R")),
                   [](TFTBarcodeSymbology& s, const QString& v) -> QString {
                     auto* c = dynamic_cast<TFTBasic2of5*>(&s);
                     if (!c) return notFor(QStringLiteral("bar-ratio"), s);
                     bool ok = false;
                     // The test below is written as !(ratio > 1), so a NaN value is refused as
                     // well.
                     const float ratio = v.toFloat(&ok);
                     // A wide element no wider than a narrow one could not be read.
                     if (!ok || !(ratio > 1.0f))
                       return QStringLiteral("--bar-ratio must be a number above 1");
                     c->SetBarRatio(ratio);
                     return {};
                   }});
  // The two-dimensional options share their checks with the label designs.
  const auto matrix = [&table](const char* name, const char* description, const char* valueName,
                               barcode::MatrixOption o) {
    const QString option = QString::fromLatin1(name);
    // A null valueName makes a flag option that takes no value.
    table.push_back({valueName ? QCommandLineOption(option, QString::fromLatin1(description),
                                                    QString::fromLatin1(valueName))
                               : QCommandLineOption(option, QString::fromLatin1(description)),
                     [=](TFTBarcodeSymbology& s, const QString& v) {
                       // An empty value would quietly mean the symbology's own choice.
                       if (valueName && v.trimmed().isEmpty())
                         return QStringLiteral("--%1 needs a value").arg(option);
                       // Flags pass "1". The option's name with its dashes is passed along for
                       // setMatrixOption's messages.
                       return barcode::setMatrixOption(s, o, valueName ? v : QStringLiteral("1"),
                                                       QStringLiteral("--") + option);
                     }});
  };
  matrix("ecc", "Error correction: QR Code L, M, Q or H; PDF417 0-8; Aztec 10, 23, 36 or 50 (%).",
         "LEVEL", barcode::MatrixOption::Ecc);
  matrix("size",
         "Fixed size: QR Code version 1-40; Data Matrix ROWSxCOLS (e.g. 24x24, 12x36); Aztec "
         "layers 1-32, or C1-C4 compact.",
         "SIZE", barcode::MatrixOption::Size);
  matrix("columns", "PDF417 data columns, 1-30.", "N", barcode::MatrixOption::Columns);
  matrix("rectangular", "Data Matrix: rectangular symbol.", nullptr,
         barcode::MatrixOption::Rectangular);
  return table;
}

// --gs1: the GS1 form of a symbology, or an empty name when it has none.
QString gs1Form(const QString& name) {
  // Names are matched case-insensitively. The GS1 names map to themselves, so --gs1 on a symbology
  // already in GS1 form is accepted, and "EAN 128" becomes "GS1-128".
  static const char* const forms[][2] = {
      {"QR Code", "GS1 QR Code"},     {"Data Matrix", "GS1 DataMatrix"},
      {"Code 128", "GS1-128"},        {"EAN 128", "GS1-128"},
      {"GS1 QR Code", "GS1 QR Code"}, {"GS1 DataMatrix", "GS1 DataMatrix"},
      {"GS1-128", "GS1-128"}};
  for (const auto& f : forms)
    if (name.compare(QLatin1String(f[0]), Qt::CaseInsensitive) == 0)
      return QString::fromLatin1(f[1]);
  return {};
}

// value is written even when the check fails, so callers use it only after true.
bool parseInt(const QString& text, int min, int& value) {
  bool ok = false;
  value = text.toInt(&ok);
  return ok && value >= min;
}

}  // namespace

int verb_barcode(const QStringList& args, QTextStream& out, QTextStream& err) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Draws one barcode through the kit into a PNG, SVG or PDF file."));
  // A single-dash word such as -symbology is read as --symbology, not as separate letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help."));
  const QCommandLineOption symbology(QStringLiteral("symbology"),
                                     QStringLiteral("Symbology name, e.g. \"Code 128\"."),
                                     QStringLiteral("NAME"));
  const QCommandLineOption text(QStringLiteral("text"),
                                QStringLiteral("Caption to encode (UTF-8; \\xHH for a byte)."),
                                QStringLiteral("TEXT"));
  const QCommandLineOption outFile(QStringLiteral("out"),
                                   QStringLiteral("Output file: .png, .svg or .pdf."),
                                   QStringLiteral("FILE"));
  const QCommandLineOption dpi(QStringLiteral("dpi"),
                               QStringLiteral("Resolution in dots per inch (default 300)."),
                               QStringLiteral("N"), QStringLiteral("300"));
  const QCommandLineOption height(QStringLiteral("height"),
                                  QStringLiteral("Bar length in pixels (default half an inch)."),
                                  QStringLiteral("PX"));
  const QCommandLineOption orientation(QStringLiteral("orientation"),
                                       QStringLiteral("Rotation: 0, 90, 180 or 270."),
                                       QStringLiteral("DEG"), QStringLiteral("0"));
  const QCommandLineOption margins(
      QStringLiteral("margins"),
      QStringLiteral("Left,top,right,bottom in pixels (default 10 modules each)."),
      QStringLiteral("L,T,R,B"));
  const QCommandLineOption gs1(
      QStringLiteral("gs1"),
      QStringLiteral("GS1 data with bracketed AIs, e.g. \"(01)08691234567890(10)LOT42\": "
                     "QR Code, Data Matrix and Code 128 become their GS1 forms."));
  // The symbology options are registered with the same parser, so they appear in the help text.
  parser.addOptions({help, symbology, text, outFile, dpi, height, orientation, margins, gs1});
  const std::vector<SymbologyOption> extra = symbologyOptions();
  for (const SymbologyOption& o : extra) parser.addOption(o.option);

  auto usageError = [&](const QString& message) {
    err << "kartelon barcode: " << message << "\n\n" << parser.helpText();
    return 2;
  };
  // The parser treats the first element as the program name, so a fixed one is put in front of the
  // verb's arguments.
  if (!parser.parse(QStringList{QStringLiteral("kartelon barcode")} + args))
    return usageError(parser.errorText());
  if (parser.isSet(help)) {
    out << parser.helpText();
    return 0;
  }
  if (!parser.positionalArguments().isEmpty())
    return usageError(
        QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
  // Each error names the first name of the missing option, for example "--text is required".
  for (const auto* required : {&symbology, &text, &outFile})
    if (!parser.isSet(*required))
      return usageError(QStringLiteral("--%1 is required").arg(required->names().first()));

  barcode::SymbolPictureOptions picture;
  // --dpi has a default value, so it is always parsed and checked.
  if (!parseInt(parser.value(dpi), 1, picture.dpi))
    return usageError(QStringLiteral("--dpi must be a positive whole number"));
  // Without --height, picture keeps its own bar length.
  if (parser.isSet(height) && !parseInt(parser.value(height), 1, picture.barLength))
    return usageError(QStringLiteral("--height must be a positive whole number"));
  static const struct {
    const char* degrees;
    TFTBarcodeOrientation value;
  } orientations[] = {
      {"0", boNormal}, {"90", bo90Degrees}, {"180", bo180Degrees}, {"270", bo270Degrees}};
  bool knownOrientation = false;
  // The degrees must match exactly, so "090" or "-90" is refused.
  for (const auto& o : orientations)
    if (parser.value(orientation) == QLatin1String(o.degrees)) {
      picture.orientation = o.value;
      knownOrientation = true;
    }
  if (!knownOrientation)
    return usageError(QStringLiteral("--orientation must be 0, 90, 180 or 270"));
  if (parser.isSet(margins)) {
    const QStringList parts = parser.value(margins).split(QLatin1Char(','));
    // All four parts must parse before picture.margins is replaced, so a bad list leaves the
    // default untouched.
    std::array<int, 4> m{};
    if (parts.size() != 4)
      return usageError(QStringLiteral("--margins needs four numbers L,T,R,B"));
    for (int i = 0; i < 4; ++i)
      if (!parseInt(parts[i].trimmed(), 0, m[i]))
        return usageError(QStringLiteral("--margins needs four whole numbers of 0 or more"));
    picture.margins = m;
  }
  const QString path = parser.value(outFile);
  // These checks run before any symbology is built, so a bad path or name never reaches the kit.
  if (!barcode::isSymbolFileType(path))
    return usageError(QStringLiteral("--out must end in .png, .svg or .pdf"));
  if (IndexOfSymbologyNoCase(parser.value(symbology)) < 0)
    return usageError(
        QStringLiteral("--symbology: no symbology is named '%1'").arg(parser.value(symbology)));

  // A malformed escape is a wrong option value; a character outside the code page is text the
  // symbology cannot take.
  QByteArray caption;
  QString problem;
  bool malformed = false;
  // A malformed escape is a usage error with exit 2 and the help text. A character the code page
  // lacks gives exit 1 with no help.
  if (!barcode::captionFromEscapes(parser.value(text), caption, problem, malformed)) {
    if (malformed) return usageError(problem);
    err << "kartelon barcode: " << problem << "\n";
    return 1;
  }
  try {
    TFTBarcodeRenderer renderer;
    QString name = parser.value(symbology);
    // The name is swapped before SetSymbologyName, so the options below apply to the GS1 form. For
    // example, "code 128" becomes "GS1-128".
    if (parser.isSet(gs1)) {
      const QString form = gs1Form(name);
      if (form.isEmpty()) return usageError(QStringLiteral("--gs1 does not apply to %1").arg(name));
      name = form;
    }
    renderer.SetSymbologyName(name);
    // s refers to the renderer's symbology object, which the options below modify in place.
    TFTBarcodeSymbology& s = *renderer.Symbology();
    for (const SymbologyOption& o : extra) {
      if (!parser.isSet(o.option)) continue;
      const QString error = o.apply(s, parser.value(o.option));
      // An option that does not fit gives exit 2 with the help. Kit errors thrown while applying
      // go to the catch below and give 1.
      if (!error.isEmpty()) return usageError(error);
    }
    // Validate here: the renderer would quietly draw the sample for a refused caption.
    QByteArray validated = caption;
    s.ValidateCaption(validated);
    // The renderer gets the caption as it stands after ValidateCaption.
    renderer.SetCaption(validated);
    // The file is written before anything is printed, so the report lines appear only after
    // writeSymbolFile returns.
    barcode::writeSymbolFile(renderer, path, picture);
    auto* linear = dynamic_cast<TFTLinearSymbology*>(&s);
    out << "symbology: " << renderer.SymbologyName() << '\n';
    // The caption is shown with escapes, and only linear symbologies have a displayed text to
    // report.
    out << "encoded: " << barcode::escapedCaption(renderer.Caption()) << '\n';
    if (linear) out << "displayed: " << barcode::fromCp1254(linear->GetDisplayText()) << '\n';
    out << "file: " << path << '\n';
  } catch (const EFTBarcodeError& e) {
    // Errors from the kit while building, validating or writing give exit 1 without the help text.
    err << "kartelon barcode: " << e.message() << '\n';
    return 1;
  }
  return 0;
}
