/*
 * Drives two spin fields in a live window with simulated keys, clicks, wheel turns and input
 * method events, then checks their text, value, focus and count of refused keys. SetUp runs anew
 * before each test, leaving limit_ at 20 within 0 to 200 and answer_ at 0 with no bounds set. Text
 * goes in by two routes: key events meet the field's filter, while writing to the inner QLineEdit
 * goes round it and can plant text such as "abc". The parameterised tests run one body over rows
 * of input and expected results.
 */
#include "NamedRow.h"
#include "TSpinEdit.h"
#include "TovixStyle.h"
#include "WindowDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

// The two fields of the window, each on a window of its own with a button to take the focus.
class SpinEditTest : public testing::Test {
protected:
    // The tab order other_, limit_, answer_ is what the Tab tests walk along. The window is shown
    // last, once both fields are in place, and a failed ASSERT here keeps the test body from
    // running on a window without the focus.
    void SetUp() override {
        window_.resize(400, 200);
        other_ = AddFocusTaker(window_);
        limit_ = new TSpinEdit(&window_);
        limit_->setGeometry(100, 8, 49, 29);
        limit_->SetBounds(0, 200);
        limit_->SetValue(20);
        answer_ = new TSpinEdit(&window_);
        answer_->setGeometry(160, 8, 169, 105);
        answer_->SetValue(0);
        QWidget::setTabOrder(other_, limit_);
        QWidget::setTabOrder(limit_, answer_);
        ASSERT_TRUE(ShowActive(window_));
    }

    // Finds the line edit inside the field. Its setText() puts in text that typing would refuse or
    // that lies outside the bounds, which is how tests set up their starting text.
    static QLineEdit* Edit(TSpinEdit* field) { return field->findChild<QLineEdit*>(); }

    // Asks the field's own style where a part lies, in the field's coordinates, so that clicks
    // follow the style's layout instead of fixed pixel positions.
    static QRect Arrow(TSpinEdit* field, QStyle::SubControl arrow) {
        QStyleOptionSpinBox option;
        option.initFrom(field);
        option.subControls = QStyle::SC_All;
        return field->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, field);
    }

    static void ClickArrow(TSpinEdit* field, QStyle::SubControl arrow) {
        QTest::mouseClick(field, Qt::LeftButton, {}, Arrow(field, arrow).center());
    }

    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after it
    // still run and may fail as well.
    void Focus(TSpinEdit* field) {
        field->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(field->hasFocus());
    }

    // Parent of both fields, which it deletes with itself; the pointers below own nothing.
    QWidget window_;
    QPushButton* other_ = nullptr;
    TSpinEdit* limit_ = nullptr;
    TSpinEdit* answer_ = nullptr;
};

// The lower bound is 5 here so that falling back to it can be told from falling back to 0. The
// last text, 2147483648, is one more than an int32_t holds and so counts as no number.
TEST_F(SpinEditTest, ValueReadsMinValueWhenTextIsNoNumber) {
    limit_->SetBounds(5, 10);
    for (const char* text : {"abc", "", "-", "12.5", "2147483648"}) {
        Edit(limit_)->setText(text);
        EXPECT_EQ(limit_->Value(), 5) << text;
    }
    // A leading space and a $ for hexadecimal are read: $A is 10, which is also the upper bound.
    Edit(limit_)->setText(" $A");
    EXPECT_EQ(limit_->Value(), 10);
}

// With bounds 0 and 200, 500 becomes 200 and -7 becomes 0. No bounds were set on answer_, so even
// the lowest int32_t is written out in full.
TEST_F(SpinEditTest, SetValueHoldsToDifferentBoundsOnly) {
    limit_->SetValue(500);
    EXPECT_EQ(limit_->text(), "200");
    limit_->SetValue(-7);
    EXPECT_EQ(limit_->text(), "0");
    answer_->SetValue(-7);
    EXPECT_EQ(answer_->text(), "-7");
    answer_->SetValue(INT32_MIN);
    EXPECT_EQ(answer_->text(), "-2147483648");
}

// The caret stands at the end, so a key let through would show after the "12". Return and the
// keypad's Enter count as refused just as the letter, space and slash do, which makes five.
TEST_F(SpinEditTest, RefusedKeysBeepAndChangeNothing) {
    Focus(answer_);
    Edit(answer_)->setText("12");
    Edit(answer_)->end(false);
    const int refusedBefore = answer_->RefusedKeys();
    QTest::keyClick(answer_, Qt::Key_A);
    QTest::keyClick(answer_, Qt::Key_Space);
    QTest::keyClick(answer_, Qt::Key_Return);
    QTest::keyClick(answer_, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(answer_, Qt::Key_Slash);
    EXPECT_EQ(answer_->text(), "12");
    EXPECT_EQ(answer_->RefusedKeys(), refusedBefore + 5);
}

// The filter judges what is typed, not whether the whole text makes a number: signs after one
// another go in, and only Value() then finds no number and gives 0. The separator comes from the
// field's locale, so the test holds where it is a comma.
TEST_F(SpinEditTest, DigitsSignsAndDecimalSeparatorGoIn) {
    Focus(answer_);
    Edit(answer_)->clear();
    QTest::keyClicks(answer_, "-+0123456789");
    QTest::keyClicks(answer_, answer_->locale().decimalPoint());
    EXPECT_EQ(answer_->text(), "-+0123456789" + answer_->locale().decimalPoint());
    EXPECT_EQ(answer_->RefusedKeys(), 0);
    EXPECT_EQ(answer_->Value(), 0); // not a number
}

// The digits of other scripts, which the field would read as no number and so judge a right
// answer wrong, are refused as letters are: typed as keys, or handed over by an input method as
// the keyboards of those scripts type. The digits 0 to 9 go in either way.
TEST_F(SpinEditTest, DigitsOfOtherScriptsAreRefusedHoweverTyped) {
    const QString otherDigits[] = {
        QStringLiteral("\u0661\u0662"), // Arabic-Indic
        QStringLiteral("\u06F1\u06F2"), // Persian
        QStringLiteral("\u0967\u0968"), // Devanagari
        QStringLiteral("\uFF11\uFF12"), // full-width
        QStringLiteral("1\u0662"),      // one of them among the digits 0 to 9
    };
    // Key_unknown leaves the text as the only thing the field can judge the key by. The event goes
    // to whatever has the focus, as real typing would.
    const auto key = [](const QString& text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(QApplication::focusObject(), &press);
    };
    // A commit string arrives without any key press, so a filter on key events alone would not see
    // it.
    const auto inputMethod = [](const QString& text) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(QApplication::focusObject(), &commit);
    };
    Focus(answer_);
    // The plus signs turn the two lambdas, each of a type of its own, into plain function
    // pointers; without them the two pairs would differ in type and could not share one list.
    for (const auto& [way, type] :
         {std::pair{"key", +key}, std::pair{"input method", +inputMethod}}) {
        // Each way of typing starts again from "7", with the count read afresh, since the pass
        // before left "712" behind.
        Edit(answer_)->setText("7");
        Edit(answer_)->end(false);
        int refused = answer_->RefusedKeys();
        for (const QString& digits : otherDigits) {
            type(digits);
            EXPECT_EQ(answer_->text(), "7") << way << ": " << digits.toStdString();
            // One refusal for each text, however many characters it has. The last text is refused
            // whole: its leading 1 does not slip in.
            EXPECT_EQ(answer_->RefusedKeys(), ++refused) << way << ": " << digits.toStdString();
        }
        type(QStringLiteral("12"));
        EXPECT_EQ(answer_->text(), "712") << way;
        EXPECT_EQ(answer_->Value(), 712) << way;
        EXPECT_EQ(answer_->RefusedKeys(), refused) << way;
    }
}

// The text goes from 123 to 12 by Backspace, to 2 by Home and Delete, and back to 12 by one undo.
// None of these keys may be counted as refused, though they type no digit.
TEST_F(SpinEditTest, EditingKeysWork) {
    Focus(answer_);
    Edit(answer_)->clear();
    QTest::keyClicks(answer_, "123");
    QTest::keyClick(answer_, Qt::Key_Backspace);
    EXPECT_EQ(answer_->text(), "12");
    QTest::keyClick(answer_, Qt::Key_Home);
    QTest::keyClick(answer_, Qt::Key_Delete);
    EXPECT_EQ(answer_->text(), "2");
    QTest::keyClick(answer_, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(answer_->text(), "12");
    EXPECT_EQ(answer_->RefusedKeys(), 0);
}

// Copying leaves the selection in place, so the cut that follows takes the same "34". Pasting
// twice into the emptied field gives "3434".
TEST_F(SpinEditTest, CopyCutAndPasteWork) {
    Focus(answer_);
    Edit(answer_)->setText("34");
    Edit(answer_)->selectAll();
    QTest::keyClick(answer_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "34");
    QTest::keyClick(answer_, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(answer_->text(), "");
    QTest::keyClick(answer_, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(answer_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(answer_->text(), "3434");
    EXPECT_EQ(answer_->RefusedKeys(), 0);
}

// Pasting is not held to the characters that may be typed. The pasted "abc" replaces the selected
// 20 and reads as 0, the lower bound; one undo brings the 20 back even after the focus has gone
// and returned.
TEST_F(SpinEditTest, PastedTextStandsAndUndoRestores) {
    Focus(limit_);
    Edit(limit_)->selectAll();
    QApplication::clipboard()->setText("abc");
    QTest::keyClick(limit_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(limit_->text(), "abc");
    EXPECT_EQ(limit_->Value(), 0);
    other_->setFocus(Qt::TabFocusReason); // a non-number survives focus-out
    EXPECT_EQ(limit_->text(), "abc");
    Focus(limit_);
    QTest::keyClick(limit_, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(limit_->text(), "20");
}

// A dialog clicks its default button when Enter reaches it. No click, a dialog still open and two
// refusals show that the field kept both keys to itself.
TEST_F(SpinEditTest, EnterGoesNoFurther) {
    QDialog dialog;
    auto* field = new TSpinEdit(&dialog);
    auto* button = new QPushButton("OK", &dialog);
    button->setDefault(true);
    QSignalSpy clicks(button, &QPushButton::clicked);
    dialog.show();
    field->setFocus();
    field->SetValue(5);
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(field->text(), "5");
    EXPECT_EQ(field->RefusedKeys(), 2);
}

// One step from a starting text. limitField picks limit_ when true and answer_ when false; the
// first value of a row fills the NamedRow base.
struct StepCase : NamedRow {
    bool limitField;
    const char* text;
    Qt::Key key;
    const char* expected;
};

// Joins the window fixture to the row parameter, so each row gets a fresh window from SetUp.
class SpinEditStep : public SpinEditTest, public testing::WithParamInterface<StepCase> {};

// Takes the same step twice, by key and by arrow, and expects the same text from both.
TEST_P(SpinEditStep, ByKeyAndByArrow) {
    const StepCase& step = GetParam();
    TSpinEdit* field = step.limitField ? limit_ : answer_;
    const QStyle::SubControl arrow =
        step.key == Qt::Key_Up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown;

    Focus(field);
    Edit(field)->setText(step.text);
    QTest::keyClick(field, step.key);
    EXPECT_EQ(field->text(), step.expected) << "key";

    // The focus moves away before the text is set again. The other way round, leaving the field
    // would pull a text like "500" to 200 before the arrow was pressed.
    other_->setFocus();
    Edit(field)->setText(step.text);
    ClickArrow(field, arrow);
    EXPECT_EQ(field->text(), step.expected) << "arrow";
}

// A step reads the text, adds or takes one, then holds the result: 500 gives 501, held to 200.
// Text that is no number counts as 0 here, so "abc" goes up to 1. "$10" is 16 and comes back as
// decimal 17. At the ends of 32 bits the value stays and does not wrap round.
INSTANTIATE_TEST_SUITE_P(
    SpinEdit, SpinEditStep,
    testing::Values(
        StepCase{"limit_up", true, "20", Qt::Key_Up, "21"},
        StepCase{"limit_down", true, "20", Qt::Key_Down, "19"},
        StepCase{"limit_up_at_200_stays", true, "200", Qt::Key_Up, "200"},
        StepCase{"limit_down_at_0_stays", true, "0", Qt::Key_Down, "0"},
        StepCase{"limit_up_from_beyond_is_held", true, "500", Qt::Key_Up, "200"},
        StepCase{"limit_up_from_no_number", true, "abc", Qt::Key_Up, "1"},
        StepCase{"answer_down_at_0_goes_negative", false, "0", Qt::Key_Down, "-1"},
        StepCase{"answer_up_from_no_number", false, "abc", Qt::Key_Up, "1"},
        StepCase{"answer_up_from_hex", false, "$10", Qt::Key_Up, "17"},
        StepCase{"answer_up_at_highest_stays", false, "2147483647", Qt::Key_Up, "2147483647"},
        StepCase{"answer_down_at_lowest_stays", false, "-2147483648", Qt::Key_Down, "-2147483648"}),
    RowName);

// Qt's own spin boxes take steps of ten with Ctrl held or by the page keys; here Ctrl+Up goes from
// 5 to 6 only.
TEST_F(SpinEditTest, StepsAreOneWhateverTheModifiersAndPages) {
    Focus(answer_);
    answer_->SetValue(5);
    QTest::keyClick(answer_, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(answer_->text(), "6");
    QTest::keyClick(answer_, Qt::Key_PageUp);
    QTest::keyClick(answer_, Qt::Key_PageDown);
    EXPECT_EQ(answer_->text(), "6");
    // A turn of 120 is one notch of a common mouse wheel. Sent while the field has the focus, it
    // still changes nothing.
    QWheelEvent wheel(QPointF(10, 10), answer_->mapToGlobal(QPointF(10, 10)), {}, {0, 120},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(answer_, &wheel);
    EXPECT_EQ(answer_->text(), "6");
}

TEST_F(SpinEditTest, ArrowsAreNeverGreyed) {
    limit_->SetValue(200);
    // An arrow the field's stepEnabled() leaves out is greyed and takes no press.
    ClickArrow(limit_, QStyle::SC_SpinBoxUp);
    // The text would be 200 whether or not the arrow took the press, so the focus is checked too.
    EXPECT_EQ(limit_->text(), "200");
    EXPECT_TRUE(limit_->hasFocus());
}

// The selection is read after the step, so it must cover the new text, 21, and not the old 20.
TEST_F(SpinEditTest, ArrowPressGivesFocusAndSelectsAll) {
    other_->setFocus();
    limit_->SetValue(20);
    ClickArrow(limit_, QStyle::SC_SpinBoxUp);
    EXPECT_TRUE(limit_->hasFocus());
    EXPECT_EQ(Edit(limit_)->selectedText(), "21");
}

// The press itself makes the first step, and the repeats bring the value to 3 while the button is
// down. The wait is generous so that a slow machine does not fail the test.
TEST_F(SpinEditTest, HeldArrowRepeats) {
    answer_->SetValue(0);
    const QPoint up = Arrow(answer_, QStyle::SC_SpinBoxUp).center();
    QTest::mousePress(answer_, Qt::LeftButton, {}, up);
    EXPECT_EQ(answer_->text(), "1");
    EXPECT_TRUE(QTest::qWaitFor([this] { return answer_->Value() >= 3; }, 5000));
    QTest::mouseRelease(answer_, Qt::LeftButton, {}, up);
    const int32_t released = answer_->Value();
    // Three repeat periods are long enough for a timer still running after the release to show
    // itself.
    QTest::qWait(3 * TovixStyle::SpinRepeatRateMs);
    EXPECT_EQ(answer_->Value(), released);
}

// With 400 ms before the first repeat and 100 ms between repeats, a held arrow reaches its third
// step after about half a second.
TEST_F(SpinEditTest, RepeatTimingComesFromTheStyle) {
    QStyle* style = answer_->style();
    EXPECT_EQ(style->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, answer_), 400);
    EXPECT_EQ(style->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, answer_), 100);
}

struct GeometryCase : NamedRow {
    QSize size;
};

class SpinEditGeometry : public SpinEditTest, public testing::WithParamInterface<GeometryCase> {};

// At 49 by 29 the two arrows share 24 pixels of height, and their right edge falls between x = 45
// and 47; at 169 by 105 they share 100.
TEST_P(SpinEditGeometry, ArrowsInsideTheFrameAtTheRightEnd) {
    const QSize size = GetParam().size;
    answer_->resize(size);
    const QRect up = Arrow(answer_, QStyle::SC_SpinBoxUp);
    const QRect down = Arrow(answer_, QStyle::SC_SpinBoxDown);
    const QRect edit = Arrow(answer_, QStyle::SC_SpinBoxEditField);

    EXPECT_EQ(up.width(), 15);
    EXPECT_EQ(down.width(), 15);
    EXPECT_EQ(up.height() + down.height(), size.height() - 5);
    // An odd height cannot be halved evenly, so one arrow may be a pixel taller.
    EXPECT_LE(std::abs(up.height() - down.height()), 1);
    // QRect's bottom() is the last row inside the rectangle, so one more is the next row: the
    // arrows touch without overlapping.
    EXPECT_EQ(down.top(), up.bottom() + 1);
    EXPECT_EQ(up.left(), down.left());
    // Inside the frame, at its right end.
    EXPECT_GT(up.top(), 0);
    EXPECT_LT(down.bottom(), size.height() - 1);
    EXPECT_LT(up.right(), size.width() - 1);
    EXPECT_GE(up.right(), size.width() - 4);
    // The text ends just before the arrows.
    EXPECT_EQ(edit.right() + 1, up.left());
    EXPECT_EQ(Edit(answer_)->geometry(), edit);

    // The style must also find each arrow from a point inside it, since a press is matched to a
    // part by position.
    QStyleOptionSpinBox option;
    option.initFrom(answer_);
    option.subControls = QStyle::SC_All;
    QStyle* style = answer_->style();
    EXPECT_EQ(style->hitTestComplexControl(QStyle::CC_SpinBox, &option, up.center(), answer_),
              QStyle::SC_SpinBoxUp);
    EXPECT_EQ(style->hitTestComplexControl(QStyle::CC_SpinBox, &option, down.center(), answer_),
              QStyle::SC_SpinBoxDown);
}

INSTANTIATE_TEST_SUITE_P(SpinEdit, SpinEditGeometry,
                         testing::Values(GeometryCase{"limit_field", {49, 29}},
                                         GeometryCase{"answer_field", {169, 105}}),
                         RowName);

TEST_F(SpinEditTest, AnswerFieldArrowsAreAbout100PixelsTall) {
    const QRect up = Arrow(answer_, QStyle::SC_SpinBoxUp);
    const QRect down = Arrow(answer_, QStyle::SC_SpinBoxDown);
    EXPECT_EQ(up.united(down).height(), 100);
}

struct ClampCase : NamedRow {
    bool limitField;
    const char* typed;
    const char* expected;
};

class SpinEditFocusOut : public SpinEditTest, public testing::WithParamInterface<ClampCase> {};

// The text is typed through the filter and must stand as typed while the field has the focus; the
// bounds take hold only when Tab leaves it.
TEST_P(SpinEditFocusOut, HoldsToBounds) {
    TSpinEdit* field = GetParam().limitField ? limit_ : answer_;
    Focus(field);
    Edit(field)->selectAll();
    QTest::keyClicks(field, GetParam().typed);
    ASSERT_EQ(field->text(), GetParam().typed);
    QTest::keyClick(&window_, Qt::Key_Tab);
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(field->text(), GetParam().expected);
}

// Text is rewritten only when its value is out of bounds: "+7" keeps its sign, and "-", which is
// no number, is left alone.
INSTANTIATE_TEST_SUITE_P(SpinEdit, SpinEditFocusOut,
                         testing::Values(ClampCase{"limit_above_is_pulled_down", true, "500",
                                                   "200"},
                                         ClampCase{"limit_below_is_pulled_up", true, "-7", "0"},
                                         ClampCase{"limit_inside_stays_as_typed", true, "+7", "+7"},
                                         ClampCase{"limit_no_number_stays", true, "-", "-"},
                                         ClampCase{"answer_keeps_negative", false, "-7", "-7"},
                                         ClampCase{"answer_keeps_large", false, "500", "500"}),
                         RowName);

// Arriving by Tab or Shift+Tab selects the whole text, ready to be typed over, while a click must
// leave the caret where it landed.
TEST_F(SpinEditTest, TabSelectsAllAndClickPlacesTheCaret) {
    other_->setFocus();
    limit_->SetValue(123);
    QTest::keyClick(other_, Qt::Key_Tab);
    ASSERT_TRUE(limit_->hasFocus());
    EXPECT_EQ(Edit(limit_)->selectedText(), "123");

    answer_->SetValue(4567);
    QTest::keyClick(limit_, Qt::Key_Tab);
    ASSERT_TRUE(answer_->hasFocus());
    EXPECT_EQ(Edit(answer_)->selectedText(), "4567");
    QTest::keyClick(answer_, Qt::Key_Backtab);
    ASSERT_TRUE(limit_->hasFocus());
    EXPECT_EQ(Edit(limit_)->selectedText(), "123");

    other_->setFocus();
    QLineEdit* edit = Edit(answer_);
    QPoint betweenDigits(0, edit->height() / 2);
    // Moves right a pixel at a time until the caret would fall after the second digit, between 5
    // and 6. This finds the place whatever the font's width.
    while (edit->cursorPositionAt(betweenDigits) < 2) {
        betweenDigits.rx()++;
    }
    QTest::mouseClick(edit, Qt::LeftButton, {}, betweenDigits);
    EXPECT_TRUE(answer_->hasFocus());
    EXPECT_FALSE(edit->hasSelectedText());
    EXPECT_EQ(edit->cursorPosition(), 2);
}

// The size hints matter as well as the height, since a layout may enlarge a field to fit them. In
// a field 29 pixels high the last row is 28, so the line edit must end there or above.
TEST_F(SpinEditTest, KeepsItsHeightWhateverTheFont) {
    limit_->setFont(QFont("Times New Roman", 60));
    answer_->setFont(QFont("Times New Roman", 120));
    QApplication::processEvents();
    EXPECT_EQ(limit_->height(), 29);
    EXPECT_EQ(answer_->height(), 105);
    EXPECT_LE(limit_->sizeHint().height(), 29);
    EXPECT_LE(limit_->minimumSizeHint().height(), 29);
    EXPECT_LE(Edit(limit_)->geometry().bottom(), 28);
}

} // namespace
