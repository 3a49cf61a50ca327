#pragma once
// Placing the label preview's objects by hand: a left-button drag moves an object and stores its
// new place in whole millimetres, a right click opens its settings, the arrow keys nudge the
// object with the keyboard focus by 1 mm (Shift: 5 mm), and the moves can be taken back one by
// one until the design is saved or cancelled.
//
// A drop writes the object's SOL and UST fields into the record that holds them and posts it, so
// the data module's rules see an ordinary change: texts and the barcode live in the design, the
// date/time object and slots 31-40 in the design's detail record.

#include <QObject>
#include <QPoint>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class Dataset;
class EtiketOnizleme;
class QWidget;
class TData;

// The fields that hold an object's place: SOL (left) and UST (top), in the design (texts 1-10,
// the barcode as slot 0) or in its detail record (21, 31-40).
struct KonumAlanlari {
  bool detay;
  QString sol, ust;
};
KonumAlanlari konum_alanlari(int slot);

// Pixels from the label's edge to millimetres: the nearest whole millimetre, halves to even.
int piksel_mm(int px, double mm_px);

class SurukleBirak final : public QObject {
 public:
  // How the card runs a step: errors to the application's error handler; false when it failed.
  using Calistirici = std::function<bool(const std::function<void()>&)>;

  SurukleBirak(TData& data, EtiketOnizleme& yuzey, Calistirici calistir, QObject* parent);

  // Right click on an object: the card shows its settings.
  std::function<void(int slot)> ayarlari_ac;
  // After a nudge or an undo the preview is drawn again from the tables.
  std::function<void()> yeniden_ciz;

  // Moves slot's object to `mm` (left, top) as a drop does, remembering the place it had.
  bool konumla(int slot, QPoint mm);
  // Takes the last move back; false when there is none for the current design.
  bool geri_al();
  // Forgets the moves (the design was saved, cancelled or left).
  void unut();
  int geri_alinabilir() const { return static_cast<int>(gecmis_.size()); }
  // The object being dragged, or -1.
  int suruklenen() const { return suruklenen_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  struct Hareket {
    int slot;
    QVariant dizayn;  // AUTO_BARDZYN_NO of the design moved in
    QVariant sol, ust;  // the values before the move, exactly as stored
  };
  Dataset& kayit(int slot) const;
  // Writes the two fields and posts their record; the barcode's writes hold onizleme_kilidi.
  bool yaz(int slot, const QVariant& sol, const QVariant& ust);
  // The stored place of a slot in whole millimetres.
  QPoint saklanan_mm(int slot) const;
  bool tus(QWidget* w, int slot, int key, Qt::KeyboardModifiers m);

  TData& data_;
  EtiketOnizleme& yuzey_;
  Calistirici calistir_;
  std::vector<Hareket> gecmis_;
  int suruklenen_ = -1;
  QPoint basilan_global_;  // where the button went down
  QPoint ilk_konum_;       // the control's place then
};
