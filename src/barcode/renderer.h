#pragma once
// TFTBarcodeRenderer draws one symbology into a rectangle of any canvas (a widget, a printer page,
// an image, an SVG picture) in one of four orientations, with margins, colours, alignment and an
// optional human-readable caption. It owns its symbology, margins and font. Lengths are device
// pixels of the canvas being drawn on.
//
// The canvas is a QPaintDevice; its logical resolution decides the module width, so the same
// caption gives 1-pixel modules on a 96 dpi screen and 6-pixel modules at 600 dpi.

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

#include "geometry.h"

class QClipboard;
class QImage;
class QPaintDevice;
class QPainter;
class QSvgGenerator;
class TFTBarcodeRenderer;
class TFTBarcodeSymbology;

// How a renderer reaches the control that hosts it (if any). Captions cross it as Windows-1254
// bytes, like everywhere in the kit. The renderer calls all but GetText and ReportInvalidText.
class IBarcodeControlAdapter {
 public:
  virtual ~IBarcodeControlAdapter() = default;
  virtual QPaintDevice* GetCanvas() = 0;
  virtual QColor GetColor() = 0;
  virtual void SetColor(const QColor& color) = 0;
  virtual QFont GetFont() = 0;
  virtual int GetHeight() = 0;
  virtual int GetWidth() = 0;
  virtual QByteArray GetText() = 0;
  virtual void SetText(const QByteArray& text) = 0;
  // Re-run the control's auto-size and repaint it.
  virtual void UpdateControl() = 0;
  virtual void ReportInvalidText(const QByteArray& caption, const QString& message) = 0;
};

// Blank border kept inside the renderer's bounds, per physical side (whatever the orientation).
// Changing a value notifies the owning renderer.
class TFTBarcodeMargins {
 public:
  explicit TFTBarcodeMargins(TFTBarcodeRenderer& owner) : owner_(owner) {}
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Right() const { return right_; }
  int Bottom() const { return bottom_; }
  void SetLeft(int v) { set(left_, v); }
  void SetTop(int v) { set(top_, v); }
  void SetRight(int v) { set(right_, v); }
  void SetBottom(int v) { set(bottom_, v); }

 private:
  void set(int& field, int value);
  TFTBarcodeRenderer& owner_;
  int left_ = 5;
  int top_ = 5;
  int right_ = 5;
  int bottom_ = 5;
};

class TFTBarcodeRenderer {
 public:
  // Pending work recorded while updates are suspended (BeginUpdate).
  enum UpdateFlag : unsigned {
    ufUpdating = 1,
    ufRepaintPending = 2,
    ufAutoSizePending = 4,
    ufCaptionPending = 8,
  };

  // Starts with the "Code 128" symbology (registry index 0 if that name is absent) and its
  // sample caption.
  TFTBarcodeRenderer();
  ~TFTBarcodeRenderer();
  TFTBarcodeRenderer(const TFTBarcodeRenderer&) = delete;
  TFTBarcodeRenderer& operator=(const TFTBarcodeRenderer&) = delete;

  // --- properties; every setter that changes a value ends with Changed() ---
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  QColor BarColor() const { return colors_[0]; }
  void SetBarColor(const QColor& value) { setColor(0, value); }
  QColor SpaceColor() const { return colors_[1]; }
  void SetSpaceColor(const QColor& value) { setColor(1, value); }
  // Background of the whole bounds. With a control attached this is the control's colour.
  QColor BackColor() const;
  void SetBackColor(const QColor& value);
  // Caption font when no control is attached (default face "Courier New", 8 points).
  const QFont& Font() const { return font_; }
  void SetFont(const QFont& value);
  // The font captions are drawn in: the control's font when attached, else Font().
  QFont CaptionFont() const;
  // Colour of the caption glyphs (their box is the background colour).
  QColor TextColor() const { return textColor_; }
  void SetTextColor(const QColor& value);
  TFTBarcodeMargins& Margins() { return margins_; }
  const TFTBarcodeMargins& Margins() const { return margins_; }
  TFTBarcodeOrientation Orientation() const { return orientation_; }
  // Switching between a horizontal and a vertical orientation swaps the stored width and height.
  void SetOrientation(TFTBarcodeOrientation value);

  // --- caption ---
  const QByteArray& Caption() const { return caption_; }
  // Never throws for text the symbology rejects: the caption then becomes the sample caption.
  // A symbology that normalises (pads, converts) leaves the normalised text as the caption.
  void SetCaption(const QByteArray& text);
  // Re-validates the caption now, or marks the check as pending while updates are suspended.
  void UpdateCaption();
  // Runs the symbology's validation on `text` (may throw EInvalidText, may rewrite `text`).
  void ValidateCaption(QByteArray& text);

  // --- symbology ---
  TFTBarcodeSymbology* Symbology() const { return symbology_.get(); }
  template <class T>
  T* SymbologyAs() const {
    return dynamic_cast<T*>(symbology_.get());
  }
  void SetSymbology(std::unique_ptr<TFTBarcodeSymbology> symbology);
  // The registered name of the active symbology, or an empty string.
  QString SymbologyName() const;
  // Same name (exactly): nothing happens. Else the first class whose name matches ignoring case
  // is created with its defaults; no match throws ESymbologyError and keeps the current one.
  void SetSymbologyName(const QString& name);

  // --- canvas and bounds ---
  // The adapter's own canvas clears the explicit one; any other becomes the explicit canvas.
  void SetCanvas(QPaintDevice* canvas);
  // The explicit canvas, else the control's, else none.
  QPaintDevice* GetCanvas() const;
  // Bounds: explicit ones with an explicit canvas, (0, 0, control size) with a control, else 0.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  // Moves only the left (top) edge: the width (height) changes. Set Left before Width.
  void SetLeft(int value);
  void SetTop(int value);
  void SetWidth(int value);
  void SetHeight(int value);
  void SetBounds(int left, int top, int width, int height);

  IBarcodeControlAdapter* Adapter() const { return adapter_; }
  // Attaching a control changes the canvas, so device-dependent sizes are recomputed.
  void SetAdapter(IBarcodeControlAdapter* adapter);

  // Raised after every visual change (not while a notification is already running).
  std::function<void(TFTBarcodeRenderer&)> OnVisualChange;
  // Tells the control and OnVisualChange; guarded against re-entry.
  void Changed();

  // --- drawing ---
  // Draws on GetCanvas() with a painter of its own. Throws EInvalidCanvas without a canvas.
  void Draw();
  // Draws with a painter that is already active; its device is the canvas for this call (the
  // previous canvas is restored afterwards). Bounds are the renderer's, in that device's pixels.
  void Draw(QPainter& painter);
  // Replaces `bitmap` by a picture of the symbol sized by the auto-size rule, at the bitmap's
  // resolution (96 dpi for a null image).
  void DrawToBitmap(QImage& bitmap);
  // Same into an SVG picture at the resolution of the current canvas (96 dpi without one). Set
  // the generator's output first; size, view box and resolution are set here.
  void DrawToMetafile(QSvgGenerator& metafile);
  // Puts an SVG picture and a bitmap of the symbol on the clipboard.
  void AssignTo(QClipboard& clipboard);
  // The auto-size rule: the control size that fits the symbol. False while updating (the
  // auto-size is then pending) or without a symbology.
  bool CanAutoSize(int& newWidth, int& newHeight);

  // --- update nesting ---
  void BeginUpdate();
  void EndUpdate();
  bool IsUpdating() const { return flags_ & ufUpdating; }
  int UpdateCount() const { return updateCount_; }
  bool IsPending(UpdateFlag flag) const { return flags_ & flag; }
  void SetPending(UpdateFlag flag, bool on);

  // --- geometry used by the symbologies ---
  // Bounds minus margins, in device pixels.
  barcode::Rect GetInnerRect() const;
  // The rectangle symbologies draw in: origin (0, 0), symbol running left to right and caption at
  // the bottom; width and height swapped for the vertical orientations.
  barcode::Rect GetLogicalRect() const;
  // Logical to physical, clipped to GetInnerRect(); a rectangle wholly outside collapses.
  barcode::Rect MapRect(const barcode::Rect& logical) const;
  // Logical point to physical, clamped into the bounds.
  QPoint MapPoint(QPoint logical) const;
  // The painter while drawing, else nullptr.
  QPainter* Painter() const { return painter_; }

 private:
  void setColor(int index, const QColor& value);
  void setCanvasQuietly(QPaintDevice* canvas);
  void updateMetrics();
  struct PictureSize {
    int width;
    int height;
  };
  PictureSize pictureSize();
  // Draws into a picture sized by the auto-size rule at the resolution of `metrics`.
  void drawPicture(QPaintDevice& metrics, const std::function<QPaintDevice&(QSize)>& makeDevice);

  TAlignment alignment_ = taLeftJustify;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  QPaintDevice* canvas_ = nullptr;  // explicit canvas, not owned
  QByteArray caption_;
  bool inNotification_ = false;
  QColor colors_[3] = {Qt::black, Qt::white, Qt::white};
  QColor textColor_ = Qt::black;
  QFont font_;
  TFTBarcodeMargins margins_{*this};
  TFTBarcodeOrientation orientation_ = boNormal;
  std::unique_ptr<TFTBarcodeSymbology> symbology_;
  int updateCount_ = 0;
  unsigned flags_ = 0;
  IBarcodeControlAdapter* adapter_ = nullptr;
  QPainter* painter_ = nullptr;  // active only inside Draw
};
