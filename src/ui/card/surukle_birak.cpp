/*
 * Turns mouse and key events on the label preview's objects into stored positions. An event filter
 * on each object finds its slot from the "slot" property, tracks a left-button drag in global
 * coordinates and, on release, converts the travel into millimetres. konumla writes them through
 * yaz, which runs inside the card's Calistirici, and pushes the previous values onto gecmis_.
 * geri_al pops that history and writes the old values back, but only while the same design is
 * current; unut drops it.
 */
#include "surukle_birak.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <optional>

#include "etiket_onizleme.h"
#include "printing/birim.h"
#include "store/bayraklar.h"
#include "store/datam.h"
#include "store/kural_yardimcilari.h"

KonumAlanlari konum_alanlari(int slot) {
  if (slot == 0)
    return {false, QStringLiteral("BARKOD_SOL_MESAFE"), QStringLiteral("BARKOD_UST_MESAFE")};
  // Slot 3 is SOL_3/UST_3 in the design; slot 35 is SOL_35/UST_35 in the detail record.
  return {slot > 10, QStringLiteral("SOL_%1").arg(slot), QStringLiteral("UST_%1").arg(slot)};
}

int piksel_mm(int px, double mm_px) {
  // 57 px at 3.78 px per mm is 15.08, stored as 15 mm.
  return birim::R(px / mm_px);
}

namespace {

const QString dizayn_no = QStringLiteral("AUTO_BARDZYN_NO");

int nesne_slotu(QObject* o) {
  const QVariant s = o->property("slot");
  // Objects without a slot property get -1, which the event filter ignores.
  return s.isValid() ? s.toInt() : -1;
}

}  // namespace

SurukleBirak::SurukleBirak(TData& data, EtiketOnizleme& yuzey, Calistirici calistir,
                           QObject* parent)
    : QObject(parent), data_(data), yuzey_(yuzey), calistir_(std::move(calistir)) {
  for (int slot : EtiketOnizleme::slotlar()) {
    QWidget* w = yuzey_.nesne(slot);
    w->setFocusPolicy(Qt::ClickFocus);  // the arrow keys move the object clicked last
    w->setCursor(Qt::OpenHandCursor);
    w->installEventFilter(this);
  }
  // The barcode, object 0, gets the same handling plus a tooltip.
  QWidget* barkod = yuzey_.nesne(0);
  barkod->setFocusPolicy(Qt::ClickFocus);
  barkod->setCursor(Qt::OpenHandCursor);
  barkod->setToolTip(QStringLiteral("Sürükle - Bırak"));
  barkod->installEventFilter(this);
}

Dataset& SurukleBirak::kayit(int slot) const {
  return konum_alanlari(slot).detay ? data_.bar_dzyn_dty : data_.bar_dzyn;
}

QPoint SurukleBirak::saklanan_mm(int slot) const {
  const KonumAlanlari a = konum_alanlari(slot);
  Dataset& ds = kayit(slot);
  return {birim::R(ds.FieldByName(a.sol).AsFloat()), birim::R(ds.FieldByName(a.ust).AsFloat())};
}

bool SurukleBirak::yaz(int slot, const QVariant& sol, const QVariant& ust) {
  Dataset& ds = kayit(slot);
  const KonumAlanlari a = konum_alanlari(slot);
  return calistir_([&] {
    // A record already in editing is written into as it is; otherwise it is put in editing first.
    if (ds.State() != DatasetState::Edit && ds.State() != DatasetState::Insert) ds.Edit();
    {
      // The two writes of a barcode drop would each redraw the preview and clear the page.
      std::optional<BayrakTut> kilit;
      if (slot == 0) kilit.emplace(onizleme_kilidi);
      ds.FieldByName(a.sol).setValue(sol);
      ds.FieldByName(a.ust).setValue(ust);
    }
    // The lock covers only the two field writes and is released before Post.
    ds.Post();
  });
}

bool SurukleBirak::konumla(int slot, QPoint mm) {
  Dataset& dz = data_.bar_dzyn;
  // Without a current design nothing is written and nothing is recorded.
  if (!dz.Active() || dz.IsEmpty()) return false;
  const KonumAlanlari a = konum_alanlari(slot);
  Dataset& ds = kayit(slot);
  // The old values are kept as QVariant so an undo restores them as stored, null included.
  Hareket h{slot, {}, ds.FieldByName(a.sol).Value(), ds.FieldByName(a.ust).Value()};
  // A failed write leaves the history unchanged.
  if (!yaz(slot, mm.x(), mm.y())) return false;
  h.dizayn = dz.FieldByName(dizayn_no).Value();  // a new design has its number once posted
  gecmis_.push_back(std::move(h));
  return true;
}

bool SurukleBirak::geri_al() {
  if (gecmis_.empty()) return false;
  const Hareket h = gecmis_.back();
  gecmis_.pop_back();
  Dataset& dz = data_.bar_dzyn;
  // A mismatch clears the whole history, not only the last move.
  if (!dz.Active() || dz.IsEmpty() || dz.FieldByName(dizayn_no).Value() != h.dizayn) {
    unut();  // the moves belong to a design that is no longer current
    return false;
  }
  const bool oldu = yaz(h.slot, h.sol, h.ust);
  // The preview is redrawn even when the write failed.
  if (yeniden_ciz) yeniden_ciz();
  return oldu;
}

void SurukleBirak::unut() {
  gecmis_.clear();
}

bool SurukleBirak::tus(QWidget* w, int slot, int key, Qt::KeyboardModifiers m) {
  QPoint yon;
  switch (key) {
    case Qt::Key_Left: yon = {-1, 0}; break;
    case Qt::Key_Right: yon = {1, 0}; break;
    case Qt::Key_Up: yon = {0, -1}; break;
    case Qt::Key_Down: yon = {0, 1}; break;
    default: return false;
  }
  // Any other modifier, such as Ctrl, leaves the key unhandled, so it reaches the object as usual.
  if (m & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return false;
  // From a stored place of (12, 30), Shift+Left gives (7, 30).
  const int adim = (m & Qt::ShiftModifier) ? 5 : 1;
  if (konumla(slot, saklanan_mm(slot) + yon * adim) && yeniden_ciz) yeniden_ciz();
  if (w->isVisible()) w->setFocus(Qt::OtherFocusReason);
  return true;
}

bool SurukleBirak::eventFilter(QObject* o, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(o);
  const int slot = nesne_slotu(o);
  if (!w || slot < 0) return false;
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() == Qt::RightButton) {
        if (ayarlari_ac) ayarlari_ac(slot);
        return true;
      }
      // Other buttons are swallowed so they do nothing on the object.
      if (m->button() != Qt::LeftButton) return true;
      w->setFocus(Qt::MouseFocusReason);
      suruklenen_ = slot;
      // Global coordinates are used because the widget itself moves under the cursor during the
      // drag.
      basilan_global_ = m->globalPosition().toPoint();
      ilk_konum_ = w->pos();
      w->setCursor(Qt::ClosedHandCursor);
      return true;
    }
    case QEvent::MouseMove: {
      // Moves without a drag from this object pass on.
      if (suruklenen_ != slot) return false;
      auto* m = static_cast<QMouseEvent*>(e);
      w->move(ilk_konum_ + m->globalPosition().toPoint() - basilan_global_);
      yuzey_.update();  // the focus frame travels with the object
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(e);
      // A release that does not end this object's left drag is swallowed.
      if (suruklenen_ != slot || m->button() != Qt::LeftButton) return true;
      suruklenen_ = -1;
      w->setCursor(Qt::OpenHandCursor);
      w->move(ilk_konum_ + m->globalPosition().toPoint() - basilan_global_);
      yuzey_.update();
      const QPoint kayma = w->pos() - ilk_konum_;
      if (kayma.isNull()) return true;  // a click, nothing moved
      // The object's stored place in pixels plus the way it travelled; for a left-aligned
      // object that is the control's new place on the surface.
      const double k = yuzey_.mm_px();
      const QPoint mm = saklanan_mm(slot);
      // A stored 10 mm at 4 px per mm is 40 px; 13 px of travel gives 53 px, which is stored as 13
      // mm.
      const QPoint px(birim::R(mm.x() * k) + kayma.x(), birim::R(mm.y() * k) + kayma.y());
      // Unlike a nudge or an undo, a drop does not call yeniden_ciz.
      konumla(slot, {piksel_mm(px.x(), k), piksel_mm(px.y(), k)});
      return true;
    }
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      return tus(w, slot, k->key(), k->modifiers());
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      yuzey_.update();  // the surface frames the object with the focus
      // Returning false lets the object handle its own focus change too.
      return false;
    default:
      return false;
  }
}
