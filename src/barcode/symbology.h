#pragma once
// The symbology classes' common bases.
//
// TFTBarcodeSymbology is what the renderer owns and draws. TFTLinearSymbology is the base of every
// bar-and-space symbology: a concrete class validates its caption, turns it into element widths
// (a pure function of the validated caption, in modules, bar first) and draws them through
// DrawModule, which maps each element through the renderer's geometry. A new linear symbology
// therefore needs little more than:
//
//   class TFTFoo : public TFTLinearSymbology {
//    public:
//     static QString SymbologyName() { return QStringLiteral("Foo"); }
//     QString GetSymbologyName() const override { return SymbologyName(); }
//     QByteArray GetSampleCaption() const override { return "0123"; }
//     void ValidateCaption(QByteArray& text) override;      // throw EInvalidText
//     QByteArray GetDisplayText() override;
//     int GetSymbolWidth() override { return modules(fooWidths(caption())) * ModuleWidth(); }
//     void Draw() override { DrawLinear(fooWidths(caption())); }
//   };
//
// plus one line in the registry's list of built-in classes.

#include <QByteArray>
#include <QString>
#include <vector>

#include "geometry.h"

class TFTBarcodeRenderer;

class TFTBarcodeSymbology {
 public:
  TFTBarcodeSymbology() = default;
  virtual ~TFTBarcodeSymbology() = default;
  TFTBarcodeSymbology(const TFTBarcodeSymbology&) = delete;
  TFTBarcodeSymbology& operator=(const TFTBarcodeSymbology&) = delete;

  // Height the symbology needs in pixels; 0 means any given height is used.
  virtual int GetSymbolHeight() = 0;
  // Total symbol width in pixels on the renderer's current canvas.
  virtual int GetSymbolWidth() = 0;
  // A valid example caption: the default caption and the stand-in for rejected ones.
  virtual QByteArray GetSampleCaption() const { return {}; }
  // Draws the symbol on the renderer's painter (only called from the renderer's Draw).
  virtual void Draw() = 0;
  // Recomputes device-dependent sizes after the canvas changed.
  virtual void UpdateMetrics() = 0;
  // The registered name. Registered classes override it (and provide a static SymbologyName());
  // the base throws std::logic_error.
  virtual QString GetSymbologyName() const;
  // Throws EInvalidText for a caption the symbology cannot encode; may normalise `text`.
  virtual void ValidateCaption(QByteArray& text) { (void)text; }

  TFTBarcodeRenderer* Renderer() const { return renderer_; }
  // Called by the renderer that takes ownership.
  void AttachTo(TFTBarcodeRenderer* renderer);

 protected:
  // Notifies the renderer (if any) of a changed property.
  void Changed();
  // The renderer's caption, or an empty one without a renderer.
  QByteArray caption() const;

 private:
  TFTBarcodeRenderer* renderer_ = nullptr;
};

// Element widths in modules, alternating bar and space, the first one a bar unless a caller says
// otherwise. Fractional widths are allowed (wide-to-narrow ratios); each is rounded to whole pixels
// when drawn.
using ElementWidths = std::vector<double>;

// Sum of the widths (modules).
double modules(const ElementWidths& widths);
// Appends a pattern written as a string of digit widths, e.g. "211214".
void appendPattern(ElementWidths& out, const char* digits);
// "1" for every bar module and "0" for every space module, first element a bar (widths must be
// whole). This is the form `zint --dump` prints, so tests can compare with it.
QString toModuleString(const ElementWidths& widths);

class TFTLinearSymbology : public TFTBarcodeSymbology {
 public:
  // Width of the narrowest element in thousandths of an inch (default 10).
  double XDimension() const { return xDimension_; }
  void SetXDimension(double value);
  // XDimension in device pixels of the current canvas: Round(ppi / (1000 / XDimension)), halves
  // to even; 1 without a renderer or canvas.
  int ModuleWidth() const { return moduleWidth_; }
  // Width in pixels of elements as DrawModule draws them, each rounded to whole pixels.
  int PixelWidth(const ElementWidths& widths) const;

  int GetSymbolHeight() override { return 0; }
  void UpdateMetrics() override;

  // Whether the symbology lets the text under the bars be switched off. The EAN family always
  // prints its digits and has no DisplayCaption property.
  virtual bool HasDisplayCaption() const { return true; }
  // Print the display text under the bars (default on). Ignored where HasDisplayCaption is false.
  bool DisplayCaption() const { return displayCaption_; }
  void SetDisplayCaption(bool value);

  // The text as printed (with check or start/stop characters where the symbology shows them).
  virtual QByteArray GetDisplayText() = 0;
  // Draws the display text at the bottom of `rect` and lifts rect's bottom above it.
  virtual void DrawCaption(barcode::Rect& rect);
  // Places the cursor where the symbol starts, by the renderer's alignment.
  virtual void CalcStartX();

  // Where the last Draw put its bars, and the cursor after it (logical coordinates).
  const barcode::Rect& BarArea() const { return barArea_; }
  int Cursor() const { return cursor_; }

 protected:
  // Fills one element at the cursor across the bar area and advances the cursor.
  void DrawModule(bool isBar, double widthInModules);
  // DrawModule for each element, alternating, the first a bar when `startWithBar`.
  void DrawElements(const ElementWidths& widths, bool startWithBar = true);
  // Draws `text` on an opaque box whose bottom edge is rect's bottom, rotated with the symbol and
  // clipped to `rect`; the reference point is the bottom-left, bottom-right or bottom-centre.
  // Returns the text's width in pixels.
  int DrawText(const barcode::Rect& rect, const QString& text, TAlignment alignment);
  // The common drawing order: caption (when DisplayCaption is on), bar area, CalcStartX,
  // elements.
  void DrawLinear(const ElementWidths& elements);
  // Text metrics in the caption font on the current canvas.
  int TextWidth(const QString& text) const;
  int TextHeight(const QString& text) const;

  barcode::Rect barArea_;
  int cursor_ = 0;

 private:
  double xDimension_ = 10;
  int moduleWidth_ = 1;
  bool displayCaption_ = true;
};
