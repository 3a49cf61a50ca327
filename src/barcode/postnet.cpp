/*
 * Turns a digit caption into POSTNET bars and draws them through the attached renderer.
 * EncodedText appends the check digit, and postnet::bars expands each digit into five full or half
 * bars between two frame bars. Draw places these bars in the renderer's logical rect and maps each
 * one through MapRect. UpdateMetrics derives the bar width in pixels from the canvas DPI, and the
 * renderer calls it whenever the canvas changes.
 */
#include "postnet.h"

#include <QPaintDevice>
#include <QPainter>
#include <array>
#include <cmath>

#include "cp1254.h"
#include "errors.h"
#include "renderer.h"

using barcode::Rect;

namespace {

// USPS DMM 708.4, POSTNET code table: the bars of digits 0-9, 1 = full bar, 0 = half bar.
constexpr std::array<const char*, 10> kDigits{"11000", "00011", "00101", "00110", "01001",
                                              "01010", "01100", "10001", "10010", "10100"};

// Checks at compile time that every pattern has exactly five bars, two of them full; the
// static_assert below stops the build otherwise.
constexpr bool everyDigitHasTwoFull() {
  for (const char* p : kDigits) {
    int n = 0, full = 0;
    for (; p[n]; ++n) full += p[n] == '1';
    if (n != 5 || full != 2) return false;
  }
  return true;
}
static_assert(everyDigitHasTwoFull());

// A full bar is 0.115 inch high.
constexpr double kFullBarInches = 0.115;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

namespace postnet {

const char* pattern(char digit) {
  return kDigits[digit - '0'];
}

// Non-digits are skipped. For "012345678" the sum is 36, so the result is 10 - 6 = '4'; a sum of
// 40 gives (10 - 0) % 10 = '0'.
char checkDigit(const QByteArray& digits) {
  long long sum = 0;
  for (char c : digits)
    if (isDigit(c)) sum += c - '0';
  return char('0' + (10 - sum % 10) % 10);
}

std::vector<bool> bars(const QByteArray& encoded) {
  std::vector<bool> out{true};  // frame bar
  for (char c : encoded) {
    if (!isDigit(c)) continue;
    for (const char* p = pattern(c); *p; ++p) out.push_back(*p == '1');
  }
  out.push_back(true);  // frame bar
  return out;
}

}  // namespace postnet

void TFTPostnet::ValidateCaption(QByteArray& text) {
  for (char c : text)
    if (!isDigit(c))
      throw EInvalidText(
          QStringLiteral("Invalid character: %1").arg(barcode::fromCp1254(QByteArray(1, c))));
}

QByteArray TFTPostnet::EncodedText() const {
  const QByteArray text = caption();
  return text + postnet::checkDigit(text);
}

int TFTPostnet::GetSymbolHeight() {
  QPaintDevice* device = Renderer() ? Renderer()->GetCanvas() : nullptr;
  return device ? int(std::trunc(device->logicalDpiY() * kFullBarInches)) : 0;
}

int TFTPostnet::GetSymbolWidth() {
  // A digit is 5 bars at a 3-module pitch, so 15 modules, and the last frame bar adds 4 more
  // modules. For example, 10 encoded digits give 52 bars and a width of 154 modules.
  return moduleWidth_ * (15 * int(EncodedText().size()) + 4);
}

void TFTPostnet::UpdateMetrics() {
  QPaintDevice* device = Renderer() ? Renderer()->GetCanvas() : nullptr;
  // Pixels per bar = dpi × xDimension / 1000, rounded. With 15 thousandths, 96 dpi gives 1.44, so
  // 1; 600 dpi gives 9.
  moduleWidth_ = device ? int(std::nearbyint(device->logicalDpiX() / (1000.0 / xDimension_))) : 1;
}

void TFTPostnet::SetXDimension(double value) {
  if (xDimension_ == value) return;
  xDimension_ = value;
  UpdateMetrics();
  Changed();
}

void TFTPostnet::Draw() {
  TFTBarcodeRenderer* r = Renderer();
  QPainter& p = *r->Painter();
  p.fillRect(r->GetInnerRect().toQRect(), r->SpaceColor());

  const Rect area = r->GetLogicalRect();
  const int width = GetSymbolWidth();
  int x = area.left;
  if (r->Alignment() == taRightJustify)
    x = area.right - width;
  else if (r->Alignment() == taCenter)
    x = (area.right - area.left) / 2 - width / 2;

  // Bars stand on the bottom; a half bar starts halfway down a full one.
  const int fullTop = area.bottom - GetSymbolHeight();
  // For a full bar 11 pixels high, halfTop lies 5 pixels below fullTop, so half bars are 6 pixels
  // high.
  const int halfTop = fullTop + (area.bottom - fullTop) / 2;
  for (bool full : Bars()) {
    const Rect bar = r->MapRect({x, full ? fullTop : halfTop, x + moduleWidth_, area.bottom});
    if (!bar.isEmpty()) p.fillRect(bar.toQRect(), r->BarColor());
    x += kPitch * moduleWidth_;
  }
}
