/*
 * Works the game's whole window by keyboard, mouse and tooltip events, and checks where the focus
 * goes, what Enter, Space and Escape press, and when hints appear and vanish. Much of it rests on
 * one rule: when the focused control is switched off, the focus falls to the window itself, and
 * the next Tab or Shift+Tab starts from an end of the tab order. The shared fixture shows a new
 * window for each test and counts its button clicks. Tests with parameters or with several windows
 * make their own TForm1 and must show it active first, because key events are sent to the widget
 * with the focus.
 */
#include "NamedRow.h"
#include "TComboBox.h"
#include "TSpinEdit.h"
#include "TovixStyle.h"
#include "Unit1.h"
#include "WindowDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class ControlBehaviourTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ShowActive(window_));
        for (QPushButton* button : window_.findChildren<QPushButton*>()) {
            clicks_.emplace_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
        }
    }

    // The tooltip belongs to the application and not to the window, so one left showing would be
    // there when the next test starts.
    void TearDown() override { QToolTip::hideText(); }

    // The sum over all the window's push buttons: zero proves that none was pressed, but a higher
    // count does not tell which one was.
    int Clicks() const {
        int count = 0;
        for (const auto& spy : clicks_) {
            count += static_cast<int>(spy->count());
        }
        return count;
    }

    // Keys go where the keyboard focus is, or to the window when no control has it.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // The tooltip Qt asks for once the pointer has rested at a point of a widget.
    static QString ToolTipAt(QWidget* widget, QPoint point) {
        // Clears away an earlier tooltip, so that the text read below comes from this request.
        QToolTip::hideText();
        QHelpEvent rest(QEvent::ToolTip, point, widget->mapToGlobal(point));
        // The event is delivered before sendEvent returns, so the answer can be read at once,
        // without the half second a resting pointer has to wait. An empty result means that no
        // tooltip came up.
        QApplication::sendEvent(widget, &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    static QString ToolTipOf(QWidget* widget) { return ToolTipAt(widget, widget->rect().center()); }

    // The arrows are parts the style draws and not widgets, so their place has to be asked of the
    // style. initFrom gives the option the field's size and state, from which the style works out
    // the rectangle.
    static QPoint ArrowCentre(TSpinEdit* field, QStyle::SubControl arrow) {
        QStyleOptionSpinBox option;
        option.initFrom(field);
        return field->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, field).center();
    }

    // Outlives the spies declared after it, which watch its buttons.
    TForm1 window_;
    std::vector<std::unique_ptr<QSignalSpy>> clicks_;
};

TEST_F(ControlBehaviourTest, TheApplicationTakesTheProgramStyle) {
    // The cast gives null for a style of any other class.
    EXPECT_TRUE(qobject_cast<TovixStyle*>(QApplication::style()));
    QStyle* style = window_.SpinEdit2->style();
    EXPECT_EQ(style->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, window_.BtnBegin), 500);
    // The style's limit must not be shorter than the program's own tooltip time, or it could cut
    // that time short.
    EXPECT_GE(style->styleHint(QStyle::SH_ToolTip_FallAsleepDelay, nullptr, window_.BtnBegin),
              TovixStyle::ToolTipDurationMs);
    // An arrow held down waits 400 ms before it starts to repeat, then steps every 100 ms, ten
    // times a second.
    EXPECT_EQ(
        style->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, window_.SpinEdit2),
        400);
    EXPECT_EQ(style->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, window_.SpinEdit2),
              100);
}

// Focus

TEST_F(ControlBehaviourTest, FocusStartsOnBegin) {
    EXPECT_EQ(QApplication::focusWidget(), window_.BtnBegin);
    EXPECT_TRUE(window_.BtnBegin->isDefault());
}

TEST(ControlBehaviour, EnterOrSpaceOnTheFocusedBeginSetsAProblemAndTabThenFindsGo) {
    // The Enter of the number pad is a key of its own and comes with the keypad modifier, so it is
    // tried apart from Return. Each press needs a new window, because Begin switches itself off.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> presses[] = {
        {Qt::Key_Return, {}}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Space, {}}};
    for (const auto& [key, modifiers] : presses) {
        TForm1 form;
        ASSERT_TRUE(ShowActive(form));
        ASSERT_EQ(QApplication::focusWidget(), form.BtnBegin);

        QTest::keyClick(form.BtnBegin, key, modifiers);
        EXPECT_EQ(form.Label2->text(), "Score = 0/0") << "key " << key;
        EXPECT_FALSE(form.BtnBegin->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), &form) << "no control keeps the focus";

        QTest::keyClick(&form, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), form.BtnGo);
    }
}

// From Begin, the first Tab lands on Exit and the second on the limit field, which is no button;
// Exit must then give up being the default, or Enter in that field could end the game.
TEST_F(ControlBehaviourTest, TheFocusedButtonIsTheDefaultOne) {
    Press(Qt::Key_Tab); // GO is off: Exit
    ASSERT_EQ(QApplication::focusWidget(), window_.btnClose);
    EXPECT_TRUE(window_.btnClose->isDefault());
    EXPECT_FALSE(window_.BtnBegin->isDefault());
    Press(Qt::Key_Tab);
    EXPECT_FALSE(window_.btnClose->isDefault());
}

TEST_F(ControlBehaviourTest, EnterElsewhereAndEscapePressNothing) {
    // The list type is spelled out because the four members are pointers to different classes.
    for (QWidget* control : std::initializer_list<QWidget*>{window_.SpinEdit1, window_.SpinEdit2,
                                                            window_.Operator, window_.CheckBox1}) {
        control->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Return);
        Press(Qt::Key_Enter, Qt::KeypadModifier);
        Press(Qt::Key_Escape);
        EXPECT_EQ(Clicks(), 0) << control->metaObject()->className();
    }
    // Begin is a button and would answer Enter, so Escape alone is tried on it. The window must
    // also stay open, as Escape closes many dialogs.
    window_.BtnBegin->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Escape);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_TRUE(window_.isVisible());
}

TEST_F(ControlBehaviourTest, TabCyclesThroughSwitchedOnControlsBothWays) {
    // The walk starts from Begin, so Begin comes last and closes the circle. GO and the cheat
    // button are left out because they are off until a problem is set.
    const std::vector<QWidget*> forward = {window_.btnClose, window_.SpinEdit1, window_.SpinEdit2,
                                           window_.Operator, window_.CheckBox1, window_.BtnBegin};
    for (QWidget* expected : forward) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), window_.CheckBox1);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), window_.Operator);
}

TEST_F(ControlBehaviourTest, SwitchingOffTheFocusedBeginLeavesNoControlFocused) {
    int goFocusIns = 0;
    // Looking at the focus afterwards would miss GO having it for a moment and losing it again, so
    // each change of focus is watched. The comparison adds 1 when the newly focused widget is GO
    // and 0 otherwise.
    const QMetaObject::Connection watch =
        QObject::connect(qApp, &QApplication::focusChanged,
                         [&](QWidget*, QWidget* now) { goFocusIns += now == window_.BtnGo; });
    // The connection is to the application, which outlives this test, and its lambda refers to a
    // local counter. Declared after the counter, the guard cuts the connection before the counter
    // is gone, also when an ASSERT leaves early.
    const auto stopWatching = qScopeGuard([&] { QObject::disconnect(watch); });
    Press(Qt::Key_Space); // Begin switches itself, the operator box and the limit field off
    ASSERT_FALSE(window_.BtnBegin->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), &window_);
    EXPECT_EQ(goFocusIns, 0);
    EXPECT_FALSE(window_.btnClose->isDefault());
    Press(Qt::Key_Return);
    Press(Qt::Key_Space);
    EXPECT_EQ(Clicks(), 1); // Begin's own
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window_.BtnGo);
    EXPECT_TRUE(window_.BtnGo->isDefault());
}

// GO is still off here, as Begin was switched off directly and no problem was set. Going backwards
// from no control must reach the Sound box, the end of the order.
TEST_F(ControlBehaviourTest, ShiftTabAfterASwitchOffGoesToTheLastControl) {
    window_.BtnBegin->setEnabled(false);
    EXPECT_EQ(QApplication::focusWidget(), &window_);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), window_.CheckBox1);
}

// Neither step may carry on from the place of the lost control: that would give the answer field
// both times, which comes after the limit field and before the operator box.
TEST_F(ControlBehaviourTest, AfterAFieldOrBoxSwitchedOffTabStartsTheOrderAfresh) {
    window_.SpinEdit1->setFocus(Qt::TabFocusReason);
    window_.SpinEdit1->setEnabled(false);
    EXPECT_EQ(QApplication::focusWidget(), &window_);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window_.BtnBegin);

    window_.Operator->setFocus(Qt::TabFocusReason);
    window_.Operator->setEnabled(false);
    EXPECT_EQ(QApplication::focusWidget(), &window_);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), window_.CheckBox1);
}

// A right answer sent from the keyboard switches the focused GO off: the next Tab must find
// Begin, the first control on, not Exit after GO, so that Tab and Enter set the next problem
// rather than end the game.
struct AfterRightCase : NamedRow {
    Qt::KeyboardModifiers modifiers;
    // A name and not a pointer, because the cases are made before any window exists.
    const char* expected; // the control's declared name
};

class AfterARightAnswer : public testing::TestWithParam<AfterRightCase> {};

TEST_P(AfterARightAnswer, TabGoesToAnEndOfTheTabOrder) {
    TForm1 form;
    ASSERT_TRUE(ShowActive(form));
    // This test is not built on the fixture with Press, so it has a short form of its own. The
    // focused widget is looked up anew at each press, since most presses move the focus.
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    press(Qt::Key_Space); // Begin
    press(Qt::Key_Tab);   // GO
    press(Qt::Key_Tab);   // Exit
    press(Qt::Key_Tab);   // the answer field, the limit field being off
    ASSERT_EQ(QApplication::focusWidget(), form.SpinEdit2);
    // The answer is taken from the window's own quiz, so the test holds for whatever problem was
    // set.
    QTest::keyClicks(form.SpinEdit2, QString::number(form.Quiz.CorrectAnswer()));
    // Two steps back, over Exit to GO, so that the answer is sent from the keyboard with the focus
    // on the button that is about to be switched off.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), form.BtnGo);
    press(Qt::Key_Return);
    ASSERT_EQ(form.Label2->text(), "Well done");
    ASSERT_EQ(QApplication::focusWidget(), &form) << "no control keeps the focus";

    press(Qt::Key_Tab, GetParam().modifiers);
    EXPECT_EQ(QApplication::focusWidget(), ControlNamed(form, GetParam().expected));
    // Enter on the control just found must not close the window, as it would on Exit. On the Sound
    // box it presses nothing.
    press(Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
}

INSTANTIATE_TEST_SUITE_P(ControlBehaviour, AfterARightAnswer,
                         testing::Values(AfterRightCase{"tab_finds_begin", {}, "BtnBegin"},
                                         AfterRightCase{"shift_tab_finds_the_last_control",
                                                        Qt::ShiftModifier, "CheckBox1"}),
                         RowName);

// Once a control takes the focus, the fresh start no longer applies: Tab goes on from the answer
// field to the operator box, and not to an end of the order. The click is sent to the line edit
// inside the field, where a player's click on the text lands.
TEST_F(ControlBehaviourTest, AClickAfterASwitchOffStartsTabFromTheClickedControl) {
    window_.BtnBegin->setEnabled(false);
    QTest::mouseClick(window_.SpinEdit2->findChild<QLineEdit*>(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), window_.SpinEdit2);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window_.Operator);
}

// With nothing left to stop at, the search for the next control must come to an end and leave the
// focus on the window.
TEST_F(ControlBehaviourTest, WithEverythingOffTabFindsNothing) {
    for (QWidget* control : window_.findChildren<QWidget*>()) {
        control->setEnabled(false);
    }
    EXPECT_EQ(QApplication::focusWidget(), &window_);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &window_);
}

// The Sound box

TEST_F(ControlBehaviourTest, AClickAnywhereInTheSoundBoxTicksOrUnticksIt) {
    // Qt counts the right and bottom edges of a rectangle as its last pixels, not one beyond: a
    // width of 81 from 0 gives a right edge of 80. The corners below are therefore still inside
    // the control.
    const QRect area = window_.CheckBox1->rect();
    const QPoint awayFromTheBox[] = {area.topLeft(),
                                     area.topRight(),
                                     area.bottomRight(),
                                     area.bottomLeft(),
                                     {area.right(), area.center().y()}};
    // Turned over at each click, so the five points must give on, off, on, off, on. A point that
    // does nothing fails there and puts the clicks after it out of step.
    bool ticked = false;
    for (const QPoint point : awayFromTheBox) {
        QTest::mouseClick(window_.CheckBox1, Qt::LeftButton, {}, point);
        ticked = !ticked;
        EXPECT_EQ(window_.CheckBox1->isChecked(), ticked) << point.x() << ", " << point.y();
    }
}

// Tooltips

TEST_F(ControlBehaviourTest, SwitchedOnControlsShowTheirHints) {
    EXPECT_EQ(ToolTipOf(window_.Label1), "The big problem");
    EXPECT_EQ(ToolTipOf(window_.BtnBegin), "Set a Problem");
    EXPECT_EQ(ToolTipOf(window_.btnClose), "Exit this fun and educational program :(");
    // The line edit covers the box's text, so it is the widget under a player's pointer; the hint
    // has to come up from there too.
    EXPECT_EQ(ToolTipOf(window_.Operator->lineEdit()), window_.Operator->toolTip());
    EXPECT_EQ(ToolTipOf(window_.SpinEdit1->findChild<QLineEdit*>()),
              "Set the upper limit of operands.");
}

TEST_F(ControlBehaviourTest, ASpinFieldsHintShowsOverItsArrows) {
    for (QStyle::SubControl arrow : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
        // Sent to the field itself, as the line edit does not cover the arrows.
        EXPECT_EQ(ToolTipAt(window_.SpinEdit2, ArrowCentre(window_.SpinEdit2, arrow)),
                  "Answers go here");
    }
}

TEST_F(ControlBehaviourTest, TheWindowLabel3AndCheckBox1ShowNone) {
    EXPECT_EQ(ToolTipAt(&window_, {730, 320}), "");
    EXPECT_EQ(ToolTipOf(window_.Label3), "");
    EXPECT_EQ(ToolTipOf(window_.CheckBox1), "");
}

// Qt by itself shows the tooltip of a switched-off widget as well. Both the inner line edits and
// an arrow are tried, since the pointer can rest on either part of a field.
TEST_F(ControlBehaviourTest, SwitchedOffControlsShowNone) {
    EXPECT_EQ(ToolTipOf(window_.BtnGo), "");
    EXPECT_EQ(ToolTipOf(window_.btnCheat), "");
    window_.Operator->setEnabled(false);
    window_.SpinEdit1->setEnabled(false);
    EXPECT_EQ(ToolTipOf(window_.Operator->lineEdit()), "");
    EXPECT_EQ(ToolTipOf(window_.SpinEdit1->findChild<QLineEdit*>()), "");
    EXPECT_EQ(ToolTipAt(window_.SpinEdit1, ArrowCentre(window_.SpinEdit1, QStyle::SC_SpinBoxUp)),
              "");
    // Switching GO on is enough to bring its hint up, which shows that the empty result above came
    // from its being off and not from a missing text.
    window_.BtnGo->setEnabled(true);
    EXPECT_EQ(ToolTipOf(window_.BtnGo), "Test Answer");
}

TEST_F(ControlBehaviourTest, TooltipsHideAfterTwoAndAHalfSeconds) {
    // This takes in the line edits inside the fields, where the pointer often rests. A widget left
    // at Qt's default would show its tooltip for a time that depends on the length of the text.
    for (QWidget* control : window_.findChildren<QWidget*>()) {
        EXPECT_EQ(control->toolTipDuration(), 2500) << control->metaObject()->className();
    }
    EXPECT_EQ(window_.toolTipDuration(), 2500);
}

TEST_F(ControlBehaviourTest, ARestingPointerShowsTheHint) {
    // Here the pointer moves and Qt's own timer asks for the tooltip, where ToolTipAt sends the
    // request itself. The wait allows 5 seconds for a delay of half a second.
    QTest::mouseMove(window_.btnClose, window_.btnClose->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000));
    EXPECT_EQ(QToolTip::text(), window_.btnClose->toolTip());
    // Leaving the control hides it well before its time is up.
    QTest::mouseMove(&window_, {730, 320});
    // Waiting only half the tooltip's time keeps its normal end from passing for the effect of the
    // pointer leaving.
    EXPECT_TRUE(
        QTest::qWaitFor([] { return !QToolTip::isVisible(); }, TovixStyle::ToolTipDurationMs / 2));
}

// Leaving a control takes its tooltip away at once; Qt's own delay would leave it up over
// whatever the pointer moved to.
struct LeaveCase : NamedRow {
    // A function, because the control belongs to a window that each test makes for itself.
    std::function<QWidget*(const TForm1&)> control;
    const char* hint;
    QPoint ground; // a point of the window, outside every control
};

class LeavingAControl : public testing::TestWithParam<LeaveCase> {};

TEST_P(LeavingAControl, HidesItsTooltipAtOnce) {
    TForm1 form;
    ASSERT_TRUE(ShowActive(form));
    // There is no TearDown here to clear the tooltip, and a failed ASSERT would return before the
    // pointer leaves; the guard runs in both cases.
    const auto hideLeftover = qScopeGuard([] { QToolTip::hideText(); });
    QWidget* control = GetParam().control(form);
    QTest::mouseMove(control, control->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000));
    ASSERT_EQ(QToolTip::text(), GetParam().hint);
    QTest::mouseMove(form.widget(), GetParam().ground);
    // Looked at right after the move, with no qWaitFor: waiting here would let a delayed hiding
    // pass.
    EXPECT_FALSE(QToolTip::isVisible());
}

// A label, a button and the text part of a field. In the last, the pointer enters and leaves the
// inner line edit, while the hint is that of the field around it.
INSTANTIATE_TEST_SUITE_P(
    ControlBehaviour, LeavingAControl,
    testing::Values(LeaveCase{"problem_label",
                              [](const TForm1& f) -> QWidget* { return f.Label1; },
                              "The big problem",
                              {4, 80}},
                    LeaveCase{"begin_button",
                              [](const TForm1& f) -> QWidget* { return f.BtnBegin; },
                              "Set a Problem",
                              {600, 260}},
                    LeaveCase{"answer_field_text",
                              [](const TForm1& f) -> QWidget* {
                                  return f.SpinEdit2->findChild<QLineEdit*>();
                              },
                              "Answers go here",
                              {500, 10}}),
    RowName);

} // namespace
