#pragma once
// Collects what the barcode renderer paints and hands it on with the module fills merged: the
// bars of one symbol become a single filled path, and the spaces, painted in the colour of the
// background they lie on, are left out. A vector target (PDF, printer) then gets one fill per
// symbol instead of one graphics state per module; the picture is the same.

#include <QPaintDevice>
#include <memory>

class QPainter;

class DolguBirlestirici final : public QPaintDevice {
 public:
  DolguBirlestirici();
  ~DolguBirlestirici() override;

  // Starts collecting for `hedef` (resolution and fonts as on its device); paint on the returned
  // painter, then call bitir() to replay on `hedef`.
  QPainter& basla(QPainter& hedef);
  // Replays what was collected. Returns false, painting nothing, when something was painted that
  // cannot be carried over faithfully (text given as bare glyphs); the caller then paints on the
  // target directly.
  bool bitir();

  QPaintEngine* paintEngine() const override;

 protected:
  int metric(PaintDeviceMetric m) const override;

 private:
  struct Motor;
  std::unique_ptr<Motor> motor_;
  std::unique_ptr<QPainter> ressam_;
  QPainter* hedef_ = nullptr;
  int dpiX_ = 96, dpiY_ = 96;
};
