/*
 * Implements the protocol shared by the bound controls, and each widget's conversion between a
 * Field and its own value. show() fills a control while showing_ is held set, so signals Qt emits
 * as the value is put in are not taken for user edits, and it clears edited_. User signals call
 * userEdited() and then commit(), according to each control's policy. commit() goes through the
 * DataSource; value() and differs() decide what is written and whether a write is needed at all.
 */
#include "bound_controls.h"

#include <QHBoxLayout>
#include <QRadioButton>

#include "data_source.h"
#include "store/dataset.h"
#include "store/kural_yardimcilari.h"
#include "ui/app/hata_yakala.h"

// ---------------------------------------------------------------- base

BoundControl::~BoundControl() = default;

// Source and field are stored before the source binds, because DataSource::bind may call show, and
// commits later look the field up by field_.
void BoundControl::bind(DataSource& source, const QString& field) {
  source_ = &source;
  field_ = field;
  source.bind(*this, field);
}

void BoundControl::show(const Field& f) {
  showing_ = true;
  // Reset clears showing_ on every exit from show, including when showValue throws.
  struct Reset {
    bool& b;
    ~Reset() { b = false; }
  } reset{showing_};
  // Cleared before showValue, so signals raised during it, which userEdited ignores while showing_
  // is set, leave it false.
  edited_ = false;
  showValue(f);
}

bool BoundControl::commit() {
  // A control that was never bound writes nothing.
  if (!source_) return false;
  if (!commitFlag_) return source_->commit(*this);
  // Holds the flag around this write only. The flag is released when the write returns or throws.
  BayrakTut flag(*commitFlag_);
  return source_->commit(*this);
}

// ---------------------------------------------------------------- line edit

BoundLineEdit::BoundLineEdit(QWidget* parent) : QLineEdit(parent) {
  // textEdited fires only for user typing, not for setText, so show() never triggers a commit
  // here.
  guvenli_baglan(this, &QLineEdit::textEdited, this, [this] {
    userEdited();
    if (commit_ == Commit::OnEveryEdit) commit();
  });
  // editingFinished fires on Enter and on focus loss. A second finish with unchanged text writes
  // nothing, because DataSource::commit first checks differs.
  guvenli_baglan(this, &QLineEdit::editingFinished, this, [this] { commit(); });
}

void BoundLineEdit::setSecret(std::function<bool(const QString&)> hidden,
                              const QString& keptNote) {
  hidden_ = std::move(hidden);
  keptNote_ = keptNote;
  setEchoMode(QLineEdit::Password);
}

QVariant BoundLineEdit::value() const {
  // An empty secret box stands for the kept value. Leaving it empty therefore writes that same
  // value back, so a stored hash survives.
  if (hidden_ && text().isEmpty()) return kept_;
  return text();
}

bool BoundLineEdit::differs(const Field& f) const {
  return value().toString() != f.AsString();
}

void BoundLineEdit::showValue(const Field& f) {
  QString t = f.AsString();
  if (hidden_) {
    // A hidden value is what an empty box stands for; an entry typed since (not yet saved) is
    // shown as stars and keeps the hidden value to fall back on; an empty field has none.
    if (hidden_(t)) {
      // For example, a stored hash for which hidden_ is true becomes kept_, and the box is
      // cleared.
      kept_ = t;
      t.clear();
    } else if (t.isEmpty()) {
      kept_.clear();
    }
    // The note is shown only while a hidden value is kept.
    setPlaceholderText(kept_.isEmpty() ? QString() : keptNote_);
  }
  if (text() != t) setText(t);  // an equal text keeps the cursor where the user types
  // The box follows the field's read-only state on every show.
  setReadOnly(f.ReadOnly());
}

// ---------------------------------------------------------------- combo box

BoundComboBox::BoundComboBox(QWidget* parent) : QComboBox(parent) {
  setInsertPolicy(QComboBox::NoInsert);
  guvenli_baglan(this, &QComboBox::activated, this, [this] {
    userEdited();
    commit();
  });
  guvenli_baglan(this, &QComboBox::editTextChanged, this, [this] {
    // Ignores text put in by show or setChoices, and changes not made in the line edit itself
    // (isModified false).
    if (showing() || !lineEdit() || !lineEdit()->isModified()) return;
    userEdited();
    if (typing_ == Commit::OnEveryEdit) commit();
  });
}

void BoundComboBox::setChoices(const QStringList& shown, const QStringList& stored) {
  Q_ASSERT(stored.isEmpty() || stored.size() == shown.size());
  // clear() would discard typed text, so it is saved first and put back afterwards.
  const QString keep = isEditable() ? currentText() : QString();
  stored_ = stored;
  clear();
  addItems(shown);
  if (isEditable()) setEditText(keep);  // emptying the list keeps the text shown
}

QString BoundComboBox::shownFor(const QString& storedValue) const {
  if (stored_.isEmpty()) return storedValue;
  const int i = stored_.indexOf(storedValue);
  // For example, with stored {"a","b"} and shown {"A","B"}, "b" shows as "B", and "c", which is
  // not offered, shows as "c".
  return i < 0 ? storedValue : itemText(i);
}

QVariant BoundComboBox::value() const {
  const QString t = currentText();
  if (stored_.isEmpty()) return t;
  const int i = findText(t, Qt::MatchExactly);
  // Reverse of shownFor: typed text that matches no item exactly is stored as it is.
  return i < 0 ? t : stored_.at(i);
}

bool BoundComboBox::differs(const Field& f) const {
  return value().toString() != f.AsString();
}

void BoundComboBox::showValue(const Field& f) {
  const QString t = shownFor(f.AsString());
  const int i = findText(t, Qt::MatchExactly);
  if (isEditable()) {
    // An editable box selects the matching item, then forces the exact text; this also covers a
    // value that the list does not offer.
    if (i >= 0 && currentIndex() != i) setCurrentIndex(i);
    if (currentText() != t) setEditText(t);
  } else if (currentIndex() != i) {
    setCurrentIndex(i);  // -1 for a value the list does not offer
  }
}

void BoundComboBox::focusOutEvent(QFocusEvent* e) {
  QComboBox::focusOutEvent(e);
  // Commits typed text on focus loss. Errors go to the application's handler, since they must not
  // escape a Qt event handler.
  if (edited()) hatalari_yakala([this] { return commit(); });
}

// ---------------------------------------------------------------- check box

BoundCheckBox::BoundCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
  guvenli_baglan(this, &QCheckBox::clicked, this, [this] {
    userEdited();
    commit();
  });
}

bool BoundCheckBox::differs(const Field& f) const {
  return isChecked() != f.AsBoolean();
}

void BoundCheckBox::showValue(const Field& f) {
  setChecked(f.AsBoolean());
}

// ---------------------------------------------------------------- spin box

BoundSpinBox::BoundSpinBox(QWidget* parent) : QSpinBox(parent) {
  // One write per step or per finished entry, not per digit typed.
  setKeyboardTracking(false);
  // With keyboard tracking off, valueChanged fires per step or finished entry. The showing() check
  // stops show's setValue from committing.
  guvenli_baglan(this, &QSpinBox::valueChanged, this, [this] {
    if (showing()) return;
    userEdited();
    commit();
  });
}

bool BoundSpinBox::differs(const Field& f) const {
  // A null field always differs, so a commit writes the minimum that is shown for it.
  return f.IsNull() || QSpinBox::value() != f.AsInteger();
}

void BoundSpinBox::showValue(const Field& f) {
  setValue(f.IsNull() ? minimum() : static_cast<int>(f.AsInteger()));
}

// ---------------------------------------------------------------- memo

BoundMemo::BoundMemo(QWidget* parent) : QPlainTextEdit(parent) {
  // Every change marks the memo edited; the write waits for focus loss. userEdited ignores the
  // textChanged signal that setPlainText sends during show.
  guvenli_baglan(this, &QPlainTextEdit::textChanged, this, [this] { userEdited(); });
}

bool BoundMemo::differs(const Field& f) const {
  return toPlainText() != f.AsString();
}

void BoundMemo::showValue(const Field& f) {
  const QString t = f.AsString();
  if (toPlainText() != t) setPlainText(t);
}

void BoundMemo::focusOutEvent(QFocusEvent* e) {
  QPlainTextEdit::focusOutEvent(e);
  if (edited()) hatalari_yakala([this] { return commit(); });
}

// ---------------------------------------------------------------- radio group

BoundRadioGroup::BoundRadioGroup(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
  // The group owns the layout; setChoices adds buttons to it through layout().
  new QHBoxLayout(this);
}

void BoundRadioGroup::setChoices(const QStringList& captions, const QVariantList& values) {
  Q_ASSERT(captions.size() == values.size());
  // Deleting a button also removes it from the layout and ends its connection.
  for (QAbstractButton* b : buttons_) delete b;
  buttons_.clear();
  values_ = values;
  for (const QString& c : captions) {
    auto* b = new QRadioButton(c, this);
    layout()->addWidget(b);
    guvenli_baglan(b, &QAbstractButton::clicked, this, [this] {
      userEdited();
      commit();
    });
    buttons_.push_back(b);
  }
}

int BoundRadioGroup::checkedIndex() const {
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i]->isChecked()) return static_cast<int>(i);
  return -1;
}

QVariant BoundRadioGroup::value() const {
  const int i = checkedIndex();
  return i < 0 ? QVariant() : values_.at(i);
}

bool BoundRadioGroup::differs(const Field& f) const {
  const QVariant v = value();
  // With no button checked there is nothing to write, even when the field holds a value.
  if (!v.isValid()) return false;
  return f.IsNull() || v.toString() != f.AsString();
}

void BoundRadioGroup::showValue(const Field& f) {
  int found = -1;
  for (int i = 0; i < values_.size(); ++i)
    if (!f.IsNull() && values_.at(i).toString() == f.AsString()) found = i;
  for (size_t i = 0; i < buttons_.size(); ++i) {
    // Exclusivity is lifted while setting, because an exclusive group cannot uncheck its checked
    // button when no value matches.
    buttons_[i]->setAutoExclusive(false);  // lets a value outside the choices check none
    buttons_[i]->setChecked(static_cast<int>(i) == found);
    buttons_[i]->setAutoExclusive(true);
  }
}
