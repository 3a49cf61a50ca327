#include "ean.h"

#include <QPainter>
#include <array>

#include "cp1254.h"
#include "errors.h"
#include "renderer.h"

using barcode::Rect;

namespace {

// ISO/IEC 15420, table 1: number set A (L), space first.
constexpr std::array<const char*, 10> kL{"3211", "2221", "2122", "1411", "1132",
                                         "1231", "1114", "1312", "1213", "3112"};
// ISO/IEC 15420, table 3: sets of the left half of EAN-13 by the implied first digit
// (A = set A, B = set B).
constexpr std::array<const char*, 10> kEan13Parity{"AAAAAA", "AABABB", "AABBAB", "AABBBA",
                                                   "ABAABB", "ABBAAB", "ABBBAA", "ABABAB",
                                                   "ABABBA", "ABBABA"};
// ISO/IEC 15420, UPC-E sets for number system 0 by check digit; characters 2-6 of a row are also
// the 5-digit add-on sets by the add-on's own check value (annex on add-on symbols).
constexpr std::array<const char*, 10> kUpcEParity{"BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
                                                  "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB"};
constexpr const char* kAddOnParity2[4] = {"AA", "AB", "BA", "BB"};

constexpr const char* kGuard = "111";
constexpr const char* kCentre = "11111";
constexpr const char* kAddOnGuard = "112";
constexpr const char* kAddOnSeparator = "11";
// Space between the right guard and the add-on guard, in modules (ISO/IEC 15420 allows 7-12).
constexpr int kAddOnGap = 9;

struct KindInfo {
  int captionLength;  // digits without the check digit
  int widthConstant;  // n in 7n + 21
};
KindInfo info(TFTEanKind kind) {
  switch (kind) {
    case TFTEanKind::UpcA:
      return {11, 11};
    case TFTEanKind::UpcE:
      return {7, 6};
    case TFTEanKind::Ean8:
      return {7, 8};
    case TFTEanKind::Ean13:
      return {12, 12};
  }
  return {0, 0};
}

int digit(char c) {
  return c - '0';
}

void appendDigit(ElementWidths& out, char d, char parity) {
  const char* p = kL[digit(d)];
  if (parity == 'B')
    for (int i = 3; i >= 0; --i) out.push_back(p[i] - '0');
  else
    appendPattern(out, p);
}

QString fillIn(const char* format, const QByteArray& value) {
  return QString::fromLatin1(format).arg(barcode::fromCp1254(value));
}

}  // namespace

namespace ean {

const char* lPattern(int d) {
  return kL.at(d);
}

int checkDigit(const QByteArray& digits) {
  long long sum = 0;
  int weight = 3;
  for (qsizetype i = digits.size() - 1; i >= 0; --i) {
    sum += weight * digit(digits[i]);
    weight = 4 - weight;
  }
  return int((10 - sum % 10) % 10);
}

QByteArray upcAToUpcE(const QByteArray& a) {
  if (a.size() != 11) throw EUpcVersionError(fillIn("%1 is not a valid UPC A encodation.", a));
  const QByteArray m = a.mid(1, 5), p = a.mid(6, 5);
  const int product = p.toInt();
  auto refuse = [&] { return EUpcVersionError(fillIn("%1 is not a valid UPC E encodation.", a)); };
  QByteArray e;
  if (m.mid(3, 2) != "00" && m[4] != '0') {
    if (product < 5 || product > 9) throw refuse();
    e = m + p.right(1);
  } else if (m.mid(3, 2) != "00") {
    if (product > 9) throw refuse();
    e = m.left(4) + p.right(1) + "4";
  } else if (m[2] >= '3' && m[2] <= '9') {
    if (product >= 100) throw refuse();
    e = m.left(3) + p.right(2) + "3";
  } else {
    if (product >= 1000) throw refuse();
    e = m.left(2) + p.right(3) + m.mid(2, 1);
  }
  return a.left(1) + e;
}

QByteArray upcEToUpcA(const QByteArray& e) {
  if (e.size() != 7) throw EUpcVersionError(fillIn("%1 is not a valid UPC E encodation.", e));
  const QByteArray d = e.mid(1);  // d1-d6 at 0-5
  QByteArray a;
  switch (d[5]) {
    case '0':
    case '1':
    case '2':
      a = d.left(2) + d.mid(5, 1) + "0000" + d.mid(2, 3);
      break;
    case '3':
      a = d.left(3) + "00000" + d.mid(3, 2);
      break;
    case '4':
      a = d.left(4) + "00000" + d.mid(4, 1);
      break;
    default:
      a = d.left(5) + "0000" + d.mid(5, 1);
      break;
  }
  return e.left(1) + a;
}

MainSymbol mainSymbol(TFTEanKind kind, const QByteArray& t) {
  MainSymbol s;
  auto& out = s.elements;
  auto mark = [&] { s.marks.push_back(out.size()); };
  appendPattern(out, kGuard);
  mark();
  if (kind == TFTEanKind::UpcE) {
    // Number system 1 uses the complementary sets; 0 the table as printed.
    QByteArray parity = kUpcEParity[digit(t[7])];
    if (t[0] == '1')
      for (char& c : parity) c = c == 'A' ? 'B' : 'A';
    for (int i = 0; i < 6; ++i) appendDigit(out, t[1 + i], parity[i]);
    mark();
    appendPattern(out, kGuard);  // first half of the end guard, space first
    mark();
    mark();
    appendPattern(out, kGuard);
    return s;
  }
  // EAN 13 encodes its first digit only in the parity of the left half.
  const QByteArray d = kind == TFTEanKind::Ean13 ? t.mid(1) : t;
  const qsizetype half = d.size() / 2;
  const char* parity = kind == TFTEanKind::Ean13 ? kEan13Parity[digit(t[0])] : "AAAAAA";
  for (qsizetype i = 0; i < half; ++i) appendDigit(out, d[i], parity[i]);
  mark();
  appendPattern(out, kCentre);
  mark();
  for (qsizetype i = half; i < d.size(); ++i) appendDigit(out, d[i], 'A');  // R: same widths
  mark();
  appendPattern(out, kGuard);
  return s;
}

QByteArray addOnParity(const QByteArray& addOn) {
  if (addOn.size() == 2) return kAddOnParity2[addOn.toInt() % 4];
  if (addOn.size() != 5) return {};
  const int s = 3 * (digit(addOn[0]) + digit(addOn[2]) + digit(addOn[4])) +
                9 * (digit(addOn[1]) + digit(addOn[3]));
  return QByteArray(kUpcEParity[s % 10]).mid(1, 5);
}

ElementWidths addOnElements(const QByteArray& addOn) {
  ElementWidths out;
  const QByteArray parity = addOnParity(addOn);
  appendPattern(out, kAddOnGuard);
  for (qsizetype i = 0; i < addOn.size(); ++i) {
    if (i > 0) appendPattern(out, kAddOnSeparator);
    appendDigit(out, addOn[i], parity[i]);
  }
  return out;
}

}  // namespace ean

// ---------------------------------------------------------------- TFTEan

int TFTEan::CaptionLength() const {
  return info(kind_).captionLength;
}

QByteArray TFTEan::GetSampleCaption() const {
  QByteArray s;
  for (int i = 0; i < CaptionLength(); ++i) s.append(char('0' + i % 10));
  return s;
}

void TFTEan::ValidateCaption(QByteArray& text) {
  validate(text, false);
}

void TFTEan::validate(QByteArray& text, bool converted) {
  if (text.size() != CaptionLength()) {
    const bool toE = kind_ == TFTEanKind::UpcE && text.size() == 11;
    const bool toA = kind_ == TFTEanKind::UpcA && text.size() == 7;
    if (converted || !(toE || toA)) throw EInvalidText(QStringLiteral("Invalid Caption Length"));
    QByteArray other;
    try {
      other = toE ? ean::upcAToUpcE(text) : ean::upcEToUpcA(text);
    } catch (const EUpcVersionError&) {
      throw EInvalidText(QStringLiteral("Invalid Caption Length"));
    }
    validate(other, true);
    text = other;
    return;
  }
  for (char c : text)
    if (c < '0' || c > '9') throw EInvalidText(fillIn("Invalid character: %1", QByteArray(1, c)));
  // UPC E exists only for number systems 0 and 1; any other digit would be read back as a
  // different number.
  if (kind_ == TFTEanKind::UpcE && text[0] != '0' && text[0] != '1')
    throw EInvalidText(fillIn("Invalid character: %1", text.left(1)));
}

QByteArray TFTEan::GetDisplayText() {
  QByteArray t = caption();
  const bool expand = kind_ == TFTEanKind::UpcE && t.size() == 7;
  const QByteArray forCheck = expand ? ean::upcEToUpcA(t) : t;
  t.append(char('0' + ean::checkDigit(forCheck)));
  return t;
}

int TFTEan::GetSymbolWidth() {
  int modules = 7 * info(kind_).widthConstant + 21;
  if (kind_ == TFTEanKind::UpcA || kind_ == TFTEanKind::Ean13) modules += 5;
  if (!supplemental_.isEmpty()) modules += 14 + 9 * int(supplemental_.size());
  const QString display = barcode::fromCp1254(GetDisplayText());
  int pixels = modules * ModuleWidth() + TextWidth(display.left(1));
  if (FlagDigitLocation() == dlOutside) pixels += TextWidth(display.mid(1, 1));
  if (CheckDigitLocation() == dlOutside) pixels += TextWidth(display.right(1));
  return pixels;
}

void TFTEan::Draw() {
  TFTBarcodeRenderer* r = Renderer();
  r->Painter()->setFont(r->CaptionFont());
  const QByteArray displayBytes = GetDisplayText();
  // Only a validated caption is drawn (updates may be suspended while the caption changes).
  if (displayBytes.size() != CaptionLength() + 1) return;
  const QString display = barcode::fromCp1254(displayBytes);
  const Rect logical = r->GetLogicalRect();
  const int lw = logical.right, lh = logical.bottom;
  const int m = ModuleWidth();
  const int h = TextHeight(display);
  auto textRect = [&](int left, int right) { return Rect{left, lh - h, right, lh}; };

  barArea_ = {0, 0, lw, lh - h / 2};
  CalcStartX();
  cursor_ += 2 * m;
  const bool flagOutside = FlagDigitLocation() == dlOutside;
  const bool checkOutside = CheckDigitLocation() == dlOutside;
  cursor_ +=
      DrawText(textRect(cursor_, lw), display.left(flagOutside ? 2 : 1), taLeftJustify) + 2 * m;

  const ean::MainSymbol symbol = ean::mainSymbol(kind_, displayBytes);
  std::vector<int> at;  // cursor at each mark
  size_t next = 0;
  bool bar = true;
  for (size_t i = 0; i < symbol.elements.size(); ++i) {
    DrawModule(bar, symbol.elements[i]);
    bar = !bar;
    while (next < symbol.marks.size() && symbol.marks[next] == i + 1) {
      at.push_back(cursor_);
      ++next;
    }
  }
  // Digits printed under the halves; the first and the check digit may stand outside.
  switch (kind_) {
    case TFTEanKind::Ean13:
      DrawText(textRect(at[0], at[1]), display.mid(flagOutside ? 2 : 1, flagOutside ? 5 : 6),
               taRightJustify);
      DrawText(textRect(at[2], at[3]), display.mid(7, checkOutside ? 5 : 6), taLeftJustify);
      break;
    case TFTEanKind::UpcA:
      DrawText(textRect(at[0], at[1]), display.mid(1, 5), taRightJustify);
      DrawText(textRect(at[2], at[3]), display.mid(6, 5), taLeftJustify);
      break;
    case TFTEanKind::Ean8:
      DrawText(textRect(at[0], at[1]), display.mid(flagOutside ? 2 : 1, flagOutside ? 2 : 3),
               taRightJustify);
      DrawText(textRect(at[2], at[3]), display.mid(4, checkOutside ? 3 : 4), taLeftJustify);
      break;
    case TFTEanKind::UpcE:
      DrawText(textRect(at[0], at[1]), display.mid(1, 6), taCenter);
      break;
  }
  // The add-on starts kAddOnGap modules after the right guard whatever is printed between: a
  // reader pairs main symbol and add-on only across a gap of 7-12 modules (zxing: 10.5), so the
  // gap must not grow with the width of the check digit printed there.
  const int mainEnd = cursor_;
  const int addOnStart = mainEnd + kAddOnGap * m;
  const bool addOn = !supplemental_.isEmpty();
  cursor_ += 2 * m;
  if (checkOutside)
    cursor_ += DrawText(textRect(cursor_, addOn ? addOnStart : barArea_.right), display.right(1),
                        taLeftJustify);
  if (addOn) {
    cursor_ = addOnStart;
    drawAddOn();
  }
}

void TFTEan::drawAddOn() {
  barArea_.top += (barArea_.bottom - barArea_.top) / 3;
  const QString text = barcode::fromCp1254(supplemental_);
  const int h = TextHeight(text);
  Rect box{cursor_, barArea_.top - 1 - h, 0, barArea_.top - 1};
  DrawElements(ean::addOnElements(supplemental_));
  box.right = cursor_;
  DrawText(box, text, taCenter);
}

void TFTEan::SetSupplemental(const QByteArray& value) {
  if (value == supplemental_) return;
  if (value.size() != 0 && value.size() != 2 && value.size() != 5)
    throw EInvalidText(QStringLiteral("Supplemental Encodation must be 0, 2 or 5 digits."));
  for (char c : value)
    if (c < '0' || c > '9') throw EInvalidText(fillIn("Invalid supplemental: %1", value));
  supplemental_ = value;
  Changed();
}

void TFTEan::SetDigitLocation(int index, TFTEanDigitLocation value) {
  if (locations_[index] == value) return;
  locations_[index] = value;
  Changed();
}
