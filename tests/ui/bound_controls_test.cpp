// Data-aware controls: they show the current record, and a user's change goes through Edit and
// the field assignment, so the data module's rules run as for any field change.
#include "ui/widgets/bound_controls.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "../store/sahte_kart.h"
#include "scripted_prompter.h"
#include "store/errors.h"
#include "ui/widgets/data_source.h"

namespace {

class BoundControls : public RulesFixture {
 protected:
  // Focus changes and key clicks act as a user's only in an active window, so every test stops
  // here if the window never becomes active.
  void SetUp() override {
    RulesFixture::SetUp();
    ekle("111", "ilk");
    ekle("222", "ikinci");
    // Puts the cursor on "111"/"ilk", the record each test's first expectation is read from.
    bb().First();
    pencere.resize(400, 300);
    pencere.show();
    pencere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
  }
  Dataset& bb() { return data->bar_bilgi; }
  Field& f(const char* ad) { return bb().FieldByName(ad); }
  // Each record goes through Insert, field assignment and Post, so the dataset is back in Browse
  // before any test starts.
  void ekle(const QString& numara, const QString& metin) {
    bb().Insert();
    f("Numarasi").setAsString(numara);
    f("YAZI_METNI_1").setAsString(metin);
    bb().Post();
  }
  // Moves the keyboard focus into `w` and on, the way a user leaves a control.
  void ayril(QWidget* w) {
    // A control gets focus only if it is visible, and the test controls are created after the
    // window was shown.
    w->show();  // controls made after the window was shown start hidden
    diger->show();
    w->setFocus();
    // Without this check, moving focus to `diger` might not be a leave at all, and the test would
    // pass without the control seeing a focus-out.
    ASSERT_TRUE(w->hasFocus());
    diger->setFocus();
  }

  QWidget pencere;
  // A plain line edit that only takes focus away from the control under test; it is not bound to
  // anything.
  QLineEdit* diger = new QLineEdit(&pencere);
  // Collects the messages shown to the user; the refused-edit test reads its `shown` list.
  ScriptedPrompter prompter;
};

}  // namespace

// The control follows cursor moves and field changes made by other code; none of these changes
// counts as a user edit, so edited() stays false.
TEST_F(BoundControls, LineEditFollowsTheCursorAndAnotherWriter) {
  DataSource src(bb());
  auto* e = new BoundLineEdit(&pencere);
  e->bind(src, "YAZI_METNI_1");
  EXPECT_EQ(e->text(), "ilk");
  bb().Next();
  EXPECT_EQ(e->text(), "ikinci");
  bb().Edit();
  f("YAZI_METNI_1").setAsString("başka");
  EXPECT_EQ(e->text(), "başka");
  bb().Cancel();
  EXPECT_EQ(e->text(), "ikinci") << "a cancel shows the stored value again";
  EXPECT_FALSE(e->edited());
}

TEST_F(BoundControls, LineEditWritesOnLeavingThroughEditAndTheFieldRule) {
  SahteKart kart(*data);
  DataSource src(bb());
  auto* e = new BoundLineEdit(&pencere);
  e->bind(src, "YAZI_METNI_1");
  // This first call takes what happened before typing, so the later calls report only what the
  // leaving caused; the empty result after the second leave depends on it.
  kart.al();
  e->setFocus();
  // The typed "X" lands after "ilk", so the write on leaving gives "ilkX".
  QTest::keyClicks(e, "X");
  EXPECT_EQ(bb().State(), DatasetState::Browse) << "nothing is written while typing";
  EXPECT_EQ(f("YAZI_METNI_1").AsString(), "ilk");
  ayril(e);
  EXPECT_EQ(bb().State(), DatasetState::Edit);
  EXPECT_EQ(f("YAZI_METNI_1").AsString(), "ilkX");
  EXPECT_EQ(kart.al(), QStringList{"etiket"}) << "the text change rule redrew the preview";
  ayril(e);
  EXPECT_TRUE(kart.al().isEmpty()) << "leaving again without a change writes nothing";
}

// With OnEveryEdit each key stroke is written at once, and the flag is set only while that write
// runs: the preview callback sees "+" each time, and the flag is false afterwards.
TEST_F(BoundControls, NumberEditorWritesEveryKeyStrokeWithItsFlagSet) {
  SahteKart kart(*data);
  DataSource src(bb());
  auto* e = new BoundLineEdit(&pencere);
  e->setCommitPolicy(BoundLineEdit::Commit::OnEveryEdit);
  e->setCommitFlag(&numara_yaziliyor);
  e->bind(src, "Numarasi");
  QStringList gorulen;
  kart.etiket_cizimi = [&] {
    gorulen << f("Numarasi").AsString() + (numara_yaziliyor ? "+" : "-");
  };
  // Trace: "111" with the cursor after the first digit; "9" gives "1911" and "8" gives "19811",
  // with the cursor at 3, after the typed digits.
  e->setCursorPosition(1);  // "1|11"
  QTest::keyClicks(e, "98");
  EXPECT_EQ(gorulen, (QStringList{"1911+", "19811+"}));
  EXPECT_EQ(e->text(), "19811");
  EXPECT_EQ(e->cursorPosition(), 3) << "the cursor stays where the user types";
  EXPECT_FALSE(numara_yaziliyor);
  EXPECT_EQ(kart.uyari, 1001) << "the number check ran for each key";
}

// Field text(30): 40 characters are cut to 30 in the field, and the control shows the cut value
// rather than what was set.
TEST_F(BoundControls, TextIsCutToTheFieldSizeAndShownSo) {
  DataSource src(bb());
  auto* e = new BoundLineEdit(&pencere);
  e->bind(src, "ALPHA3");  // text(30)
  e->setText(QString(40, 'a'));
  EXPECT_TRUE(e->commit());
  EXPECT_EQ(f("ALPHA3").AsString(), QString(30, 'a'));
  EXPECT_EQ(e->text(), QString(30, 'a'));
}

TEST_F(BoundControls, SecretBoxNeverShowsAHiddenValueAndFallsBackToIt) {
  // "$h" stands for a stored hash: the box is empty with its note, and only a typed entry
  // replaces the stored value.
  bb().Edit();
  f("YAZI_METNI_1").setAsString("$h");
  bb().Post();
  DataSource src(bb());
  auto* e = new BoundLineEdit(&pencere);
  e->setCommitPolicy(BoundLineEdit::Commit::OnEveryEdit);
  // Values starting with '$' count as hidden: the box shows them neither as text nor in clear, and
  // "kayıtlı" is the note shown instead.
  e->setSecret([](const QString& v) { return v.startsWith('$'); }, "kayıtlı");
  e->bind(src, "YAZI_METNI_1");
  EXPECT_EQ(e->echoMode(), QLineEdit::Password);
  EXPECT_EQ(e->text(), "");
  EXPECT_EQ(e->placeholderText(), "kayıtlı");

  e->setFocus();
  // Trace: "a" then "b" writes "ab"; two backspaces empty the box, and an empty entry writes the
  // hidden value "$h" back instead of an empty string.
  QTest::keyClicks(e, "ab");
  EXPECT_EQ(f("YAZI_METNI_1").AsString(), "ab");
  EXPECT_EQ(e->text(), "ab");
  QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClick(e, Qt::Key_Backspace);
  EXPECT_EQ(f("YAZI_METNI_1").AsString(), "$h") << "emptied again: the stored value";
  EXPECT_EQ(e->text(), "");

  // Another record without a value: nothing to fall back on, no note.
  bb().Cancel();
  // Cancel first ends the Edit the key strokes opened, so the move leaves the first record with
  // "$h" unchanged.
  bb().Next();
  bb().Edit();
  f("YAZI_METNI_1").setAsString("");
  bb().Post();
  // The second record's value is empty, so there is no hidden value and no note.
  EXPECT_EQ(e->placeholderText(), "");
  QTest::keyClicks(e, "x");
  QTest::keyClick(e, Qt::Key_Backspace);
  // Here an emptied box writes an empty string, since there is nothing to fall back on.
  EXPECT_EQ(f("YAZI_METNI_1").AsString(), "");
  // Back on the first record the hidden value is kept again, never shown.
  bb().Cancel();
  bb().First();
  EXPECT_EQ(e->text(), "");
  EXPECT_EQ(e->placeholderText(), "kayıtlı");
}

// The first list holds the shown names, the second the stored values, matched by position:
// "qrsRectangle" shows "Dikdörtgen".
TEST_F(BoundControls, ComboBoxShowsNamesAndStoresValues) {
  DataSource src(bb());
  auto* c = new BoundComboBox(&pencere);
  c->setChoices({"Daire", "Dikdörtgen"}, {"qrsCircle", "qrsRectangle"});
  c->bind(src, "SHAPE_39");
  EXPECT_EQ(c->currentIndex(), -1) << "an empty field chooses nothing";
  bb().Edit();
  f("SHAPE_39").setAsString("qrsRectangle");
  bb().Post();
  EXPECT_EQ(c->currentText(), "Dikdörtgen");
  c->setCurrentIndex(0);
  // QComboBox emits activated only on user interaction, not on setCurrentIndex, so the test emits
  // it to stand for a user's choice.
  emit c->activated(0);
  EXPECT_EQ(bb().State(), DatasetState::Edit);
  EXPECT_EQ(f("SHAPE_39").AsString(), "qrsCircle");
}

// `format` stores each key stroke; `grup` has the default policy and writes only when focus leaves
// it.
TEST_F(BoundControls, EditableComboBoxStoresTypedTextOnLeavingOrAtOnce) {
  SahteKart kart(*data);
  DataSource src(bb());
  auto* format = new BoundComboBox(&pencere);
  format->setEditable(true);
  format->setChoices({"Code 128", "EAN 13"});
  format->setTypingCommit(BoundComboBox::Commit::OnEveryEdit);
  format->bind(src, "Formati");
  auto* grup = new BoundComboBox(&pencere);
  grup->setEditable(true);
  grup->setChoices({"A", "B"});
  grup->bind(src, "Grubu");

  // Selecting everything first makes the typed "EAN" replace the shown text instead of adding to
  // it.
  format->lineEdit()->selectAll();
  QTest::keyClicks(format->lineEdit(), "EAN");
  EXPECT_EQ(f("Formati").AsString(), "EAN") << "each key stroke is stored";
  // The field still holds "A", so the typed "Z" reaches it as "AZ" only after the leave below.
  QTest::keyClicks(grup->lineEdit(), "Z");
  EXPECT_EQ(f("Grubu").AsString(), "A");
  ayril(grup);
  EXPECT_EQ(f("Grubu").AsString(), "AZ");
}

TEST_F(BoundControls, CheckBoxSpinBoxAndRadioGroupWriteOnEveryUserChange) {
  DataSource src(bb());
  auto* secili = new BoundCheckBox("Seç", &pencere);
  secili->bind(src, "SECILDI");
  auto* adet = new BoundSpinBox(&pencere);
  adet->setRange(0, 10);
  adet->bind(src, "BASKI_ADEDI");
  auto* hiza = new BoundRadioGroup("Hizalaması", &pencere);
  hiza->setChoices({"Sol", "Orta", "Sağ"}, {0, 1, 2});
  // The radio group shares BASKI_ADEDI with the spin box; values 0, 1 and 2 map to buttons 0, 1
  // and 2.
  hiza->bind(src, "BASKI_ADEDI");

  EXPECT_FALSE(secili->isChecked());
  EXPECT_EQ(adet->value(), 0) << "an empty number shows the minimum";
  EXPECT_EQ(hiza->checkedIndex(), -1);

  secili->click();
  EXPECT_EQ(bb().State(), DatasetState::Edit);
  EXPECT_TRUE(f("SECILDI").AsBoolean());
  // After this Post the dataset is in Browse, so the spin box's step has to open Edit on its own.
  bb().Post();

  // Trace: the empty number shows the minimum 0; one step writes 1, and the radio group picks the
  // button whose value is 1.
  adet->stepUp();
  EXPECT_EQ(f("BASKI_ADEDI").AsInteger(), 1);
  EXPECT_EQ(hiza->checkedIndex(), 1) << "both controls of the field follow it";
  hiza->button(2)->click();
  EXPECT_EQ(f("BASKI_ADEDI").AsInteger(), 2);
  EXPECT_EQ(adet->value(), 2);
  bb().Post();
  bb().Next();
  EXPECT_FALSE(secili->isChecked());
  EXPECT_EQ(hiza->checkedIndex(), -1);
}

TEST_F(BoundControls, MemoWritesOnLeaving) {
  Dataset& isyeri = data->isyeri;
  isyeri.Insert();
  isyeri.FieldByName("KODU").setAsString("X1");
  isyeri.FieldByName("ADI").setAsString("X");
  isyeri.Post();
  DataSource src(isyeri);
  auto* m = new BoundMemo(&pencere);
  m->bind(src, "ADRES");
  m->setPlainText("Cadde 1\nKat 2");
  // setPlainText already counts as an edit for the memo, so no key presses are needed before
  // leaving it.
  EXPECT_TRUE(m->edited());
  ayril(m);
  EXPECT_EQ(isyeri.FieldByName("ADRES").AsString(), "Cadde 1\nKat 2");
}

TEST_F(BoundControls, TypedTextSurvivesAnotherControlsWriteUntilTheRecordChanges) {
  DataSource src(bb());
  auto* metin = new BoundLineEdit(&pencere);
  metin->bind(src, "YAZI_METNI_1");
  auto* secili = new BoundCheckBox("Seç", &pencere);
  secili->bind(src, "SECILDI");

  metin->setText("yarım");
  // QLineEdit::setText does not emit textEdited, so the signal is emitted here to mark the text as
  // typed by a user.
  emit metin->textEdited("yarım");
  secili->click();  // puts the record into Edit
  EXPECT_EQ(metin->text(), "yarım");
  EXPECT_EQ(f("YAZI_METNI_1").AsString(), "ilk");
  src.commitEdited();  // what a short-cut does before it posts
  EXPECT_EQ(f("YAZI_METNI_1").AsString(), "yarım");
  // Cancel drops the written "yarım" and the control shows the stored value again.
  bb().Cancel();
  EXPECT_EQ(metin->text(), "ilk");

  metin->setText("kaybolur");
  emit metin->textEdited("kaybolur");
  // Untyped "kaybolur" is never written; moving to another record replaces it with that record's
  // value.
  bb().Next();
  EXPECT_EQ(metin->text(), "ikinci") << "another record shows its own value";
}

TEST_F(BoundControls, AFailedWriteLeavesTheFieldAndReachesTheCaller) {
  DataSource src(data->bar_dzyn);
  // Creates the design record whose ETIKET_ENI holds 60, the value a failed write must leave in
  // place.
  data->ilk_dizayni_olustur();
  auto* en = new BoundLineEdit(&pencere);
  en->bind(src, "ETIKET_ENI");
  en->setText("altmış");
  EXPECT_THROW(en->commit(), DatabaseError);
  EXPECT_EQ(data->bar_dzyn.FieldByName("ETIKET_ENI").AsString(), "60");
  // The comma in "12,5" is taken as a decimal sign; the field holds 12.5 and the control shows it
  // back as "12.5".
  en->setText("12,5");
  EXPECT_TRUE(en->commit());
  EXPECT_EQ(data->bar_dzyn.FieldByName("ETIKET_ENI").AsFloat(), 12.5);
  EXPECT_EQ(en->text(), "12.5");

  EXPECT_THROW(
      {
        BoundLineEdit yok(&pencere);
        yok.bind(src, "YOK_BOYLE_ALAN");
      },
      DatabaseError);
}

// A write refused as the user leaves a control is shown by the error handler from inside the
// control's handler (editingFinished, the focus-out handlers): nothing escapes into Qt, the field
// keeps its value and the control keeps what the user typed, to be mended.
TEST_F(BoundControls, ARefusedEditIsReportedWhenTheUserLeavesTheControl) {
  DataSource src(data->bar_dzyn);
  data->ilk_dizayni_olustur();
  auto* satir = new BoundLineEdit(&pencere);
  auto* kutu = new BoundComboBox(&pencere);
  kutu->setEditable(true);
  auto* memo = new BoundMemo(&pencere);
  const std::vector<std::pair<const char*, BoundControl*>> kontroller{
      {"line edit", satir}, {"editable combo box", kutu}, {"memo", memo}};
  for (const auto& [ad, k] : kontroller) {
    SCOPED_TRACE(ad);
    k->bind(src, "ETIKET_ENI");
    QWidget* w = k->widget();
    w->show();
    w->setFocus();
    // The memo's text is selected directly as well, so for each kind of control the typed text
    // replaces the whole value.
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->selectAll();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w, "altmis");
    // Cleared so that only the message caused by this leave is counted.
    prompter.shown.clear();
    ayril(w);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].caption, "ZENTORIKA KARTELON");
    EXPECT_EQ(prompter.shown[0].text, "bar_dzyn: 'altmis' is not a valid value for field 'ETIKET_ENI'");
    EXPECT_EQ(prompter.shown[0].icon, PromptIcon::Error);
    EXPECT_EQ(data->bar_dzyn.FieldByName("ETIKET_ENI").AsString(), "60");
    EXPECT_TRUE(k->edited());
    EXPECT_EQ(k->value().toString(), "altmis");
    // Cancel takes the dataset back to its stored state, so the next control starts from 60 again.
    data->bar_dzyn.Cancel();
  }
}
