#pragma once
// Data-aware controls: each shows one field of a DataSource's current record and writes it back
// through the source, so the data module's rules run as for any field change. Bind with
// `control->bind(source, "FIELD")`. A control that the user changed keeps its text until it
// commits (see data_source.h); when it commits is the control's policy:
//
//   BoundLineEdit     on leaving (editingFinished), or on every key stroke (CommitOnEveryEdit)
//                     A secret box (setSecret) never shows a value it is told to keep hidden
//                     (a stored hash): it stays empty with a note, and emptied again it puts
//                     that value back, so only a newly typed entry replaces it.
//   BoundComboBox     on every choice from the list; typed text on leaving, or on every key
//   BoundCheckBox     on every click (mouse or space bar)
//   BoundSpinBox      on every step and on leaving after typing
//   BoundMemo         on leaving
//   BoundRadioGroup   on every click
//
// Errors of the write (a number that is no number, a rule's refusal) of a user's edit go to the
// application's error handler (hatalari_yakala) inside the control's handler, never into Qt; Abort
// stays silent there. commit() called by code throws them to its caller. A refused edit stays in
// the control, to be mended or abandoned.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

class DataSource;
class Field;

class BoundControl {
 public:
  virtual ~BoundControl();
  BoundControl() = default;
  BoundControl(const BoundControl&) = delete;
  BoundControl& operator=(const BoundControl&) = delete;

  virtual QWidget* widget() = 0;
  // Binds to `field` of `source`'s dataset and shows it.
  void bind(DataSource& source, const QString& field);
  DataSource* source() const { return source_; }
  const QString& fieldName() const { return field_; }

  // The user changed the control since it last showed its field.
  bool edited() const { return edited_; }
  // Shows the field's value; forgets the user's change.
  void show(const Field& f);
  // The value the control would store: a QString is stored through the field's text form.
  virtual QVariant value() const = 0;
  // Whether the control's value differs from the field's.
  virtual bool differs(const Field& f) const = 0;
  // Writes the value when it differs from the field (DataSource::commit); returns whether it did.
  bool commit();

  // A flag held set while this control writes (the number editor's `numara_yaziliyor`).
  void setCommitFlag(bool* flag) { commitFlag_ = flag; }

 protected:
  virtual void showValue(const Field& f) = 0;
  // Called by the control when the user changed it.
  void userEdited() {
    if (!showing_) edited_ = true;
  }
  bool showing() const { return showing_; }

 private:
  DataSource* source_ = nullptr;
  QString field_;
  bool edited_ = false;
  bool showing_ = false;
  bool* commitFlag_ = nullptr;
};

class BoundLineEdit final : public QLineEdit, public BoundControl {
 public:
  enum class Commit { OnLeave, OnEveryEdit };
  explicit BoundLineEdit(QWidget* parent = nullptr);
  QWidget* widget() override { return this; }
  void setCommitPolicy(Commit c) { commit_ = c; }
  // Shown as stars; a stored value for which `hidden` is true is never put into the box, which
  // then shows `keptNote` as its placeholder. An empty box stands for the stored value.
  void setSecret(std::function<bool(const QString&)> hidden, const QString& keptNote);
  QVariant value() const override;
  bool differs(const Field& f) const override;

 protected:
  void showValue(const Field& f) override;

 private:
  Commit commit_ = Commit::OnLeave;
  std::function<bool(const QString&)> hidden_;  // set: a secret box
  QString keptNote_;
  QString kept_;  // the hidden value an empty secret box stands for
};

// A list of choices; with stored values the list shows one text per value ("Daire" for
// "qrsCircle"). An editable box stores typed text as it is.
class BoundComboBox final : public QComboBox, public BoundControl {
 public:
  enum class Commit { OnLeave, OnEveryEdit };
  explicit BoundComboBox(QWidget* parent = nullptr);
  QWidget* widget() override { return this; }
  // `stored` is empty (the texts are stored) or parallel to `shown`.
  void setChoices(const QStringList& shown, const QStringList& stored = {});
  // When typed text commits (editable boxes only); a choice from the list always commits at once.
  void setTypingCommit(Commit c) { typing_ = c; }
  QVariant value() const override;
  bool differs(const Field& f) const override;

 protected:
  void showValue(const Field& f) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  QString shownFor(const QString& storedValue) const;
  QStringList stored_;
  Commit typing_ = Commit::OnLeave;
};

class BoundCheckBox final : public QCheckBox, public BoundControl {
 public:
  explicit BoundCheckBox(const QString& text = {}, QWidget* parent = nullptr);
  QWidget* widget() override { return this; }
  QVariant value() const override { return isChecked(); }
  bool differs(const Field& f) const override;

 protected:
  void showValue(const Field& f) override;
};

// A whole number; an empty field shows the minimum.
class BoundSpinBox final : public QSpinBox, public BoundControl {
 public:
  explicit BoundSpinBox(QWidget* parent = nullptr);
  QWidget* widget() override { return this; }
  QVariant value() const override { return static_cast<qlonglong>(QSpinBox::value()); }
  bool differs(const Field& f) const override;

 protected:
  void showValue(const Field& f) override;
};

class BoundMemo final : public QPlainTextEdit, public BoundControl {
 public:
  explicit BoundMemo(QWidget* parent = nullptr);
  QWidget* widget() override { return this; }
  QVariant value() const override { return toPlainText(); }
  bool differs(const Field& f) const override;

 protected:
  void showValue(const Field& f) override;
  void focusOutEvent(QFocusEvent* e) override;
};

// Radio buttons, each standing for a stored value (the alignment choice: 0, 1, 2).
class BoundRadioGroup final : public QGroupBox, public BoundControl {
 public:
  explicit BoundRadioGroup(const QString& title = {}, QWidget* parent = nullptr);
  QWidget* widget() override { return this; }
  // One button per caption, laid out in a row; `values` parallel to `captions`.
  void setChoices(const QStringList& captions, const QVariantList& values);
  QAbstractButton* button(int i) const { return buttons_.at(static_cast<size_t>(i)); }
  int checkedIndex() const;
  QVariant value() const override;
  bool differs(const Field& f) const override;

 protected:
  void showValue(const Field& f) override;

 private:
  std::vector<QAbstractButton*> buttons_;
  QVariantList values_;
};
