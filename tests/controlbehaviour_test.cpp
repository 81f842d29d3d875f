#include "ControlBehaviour.h"
#include "TComboBox.h"
#include "TSpinEdit.h"
#include "TovixStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// A window with the game's focusable controls, hints and tab order, switched on and off as the
// game does at start.
class Window : public QWidget {
public:
    Window() {
        resize(739, 336);
        label1 = Label("Hello there ", {8, 32, 417, 105}, "The big problem");
        label3 = Label("Number Upper Limit", {248, 264, 127, 25}, QString());
        begin = Button("Begin", {520, 144, 201, 105}, "Set a Problem");
        go = Button("GO", {600, 32, 121, 105}, "Test Answer");
        exit = Button("Exit", {8, 264, 75, 25}, "Exit this fun and educational program :(");
        limit = Spin({376, 264, 49, 29}, 0, 200, 20, "Set the upper limit of operands.");
        answer = Spin({424, 32, 169, 105}, 0, 0, 0, "Answers go here");
        cheat =
            Button("Cheat", {88, 264, 75, 25}, "Show me the answer as it is far too hard for me.");
        box = new TComboBox(this);
        box->setGeometry(168, 264, 81, 27);
        box->SetItems({"+", "-", "x", QString(QChar(0x00F7))});
        box->SetText("Operator");
        box->setToolTip(QString("Set the Operator + - x ") + QChar(0x00F7));
        sound = new QCheckBox("Sound", this);
        sound->setGeometry(432, 264, 105, 25);
        QWidget* order[] = {begin, go, exit, limit, answer, cheat, box, sound};
        for (std::size_t i = 1; i < std::size(order); ++i) {
            setTabOrder(order[i - 1], order[i]);
        }
        go->setEnabled(false);
        cheat->setEnabled(false);
        InstallControlBehaviour(this);
    }

    QLabel* label1;
    QLabel* label3;
    QPushButton* begin;
    QPushButton* go;
    QPushButton* exit;
    TSpinEdit* limit;
    TSpinEdit* answer;
    QPushButton* cheat;
    TComboBox* box;
    QCheckBox* sound;

private:
    QLabel* Label(const QString& text, QRect place, const QString& hint) {
        auto* label = new QLabel(text, this);
        label->setGeometry(place);
        label->setToolTip(hint);
        return label;
    }
    QPushButton* Button(const QString& text, QRect place, const QString& hint) {
        auto* button = new QPushButton(text, this);
        button->setGeometry(place);
        button->setToolTip(hint);
        return button;
    }
    TSpinEdit* Spin(QRect place, int32_t min, int32_t max, int32_t value, const QString& hint) {
        auto* spin = new TSpinEdit(this);
        spin->setGeometry(place);
        spin->SetBounds(min, max);
        spin->SetValue(value);
        spin->setToolTip(hint);
        return spin;
    }
};

class ControlBehaviourTest : public testing::Test {
protected:
    void SetUp() override {
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        for (QPushButton* button : window_.findChildren<QPushButton*>()) {
            clicks_.emplace_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
        }
    }

    void TearDown() override { QToolTip::hideText(); }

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
        QToolTip::hideText();
        QHelpEvent rest(QEvent::ToolTip, point, widget->mapToGlobal(point));
        QApplication::sendEvent(widget, &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    static QString ToolTipOf(QWidget* widget) { return ToolTipAt(widget, widget->rect().center()); }

    static QPoint ArrowCentre(TSpinEdit* field, QStyle::SubControl arrow) {
        QStyleOptionSpinBox option;
        option.initFrom(field);
        return field->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, field).center();
    }

    Window window_;
    std::vector<std::unique_ptr<QSignalSpy>> clicks_;
};

TEST_F(ControlBehaviourTest, TheApplicationTakesTheProgramStyle) {
    EXPECT_TRUE(qobject_cast<TovixStyle*>(QApplication::style()));
    QStyle* style = window_.answer->style();
    EXPECT_EQ(style->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, window_.begin), 500);
    EXPECT_GE(style->styleHint(QStyle::SH_ToolTip_FallAsleepDelay, nullptr, window_.begin),
              ToolTipDurationMs);
    EXPECT_EQ(
        style->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, window_.answer),
        400);
    EXPECT_EQ(style->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, window_.answer),
              100);
}

// Focus

TEST_F(ControlBehaviourTest, FocusStartsOnBegin) {
    EXPECT_EQ(QApplication::focusWidget(), window_.begin);
    EXPECT_TRUE(window_.begin->isDefault());
}

TEST_F(ControlBehaviourTest, EnterAndSpacePressTheFocusedButton) {
    QSignalSpy begins(window_.begin, &QPushButton::clicked);
    Press(Qt::Key_Return);
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    Press(Qt::Key_Space);
    EXPECT_EQ(begins.count(), 3);
    EXPECT_EQ(Clicks(), 3);
}

TEST_F(ControlBehaviourTest, TheFocusedButtonIsTheDefaultOne) {
    Press(Qt::Key_Tab); // GO is off: Exit
    ASSERT_EQ(QApplication::focusWidget(), window_.exit);
    EXPECT_TRUE(window_.exit->isDefault());
    EXPECT_FALSE(window_.begin->isDefault());
    Press(Qt::Key_Tab);
    EXPECT_FALSE(window_.exit->isDefault());
}

TEST_F(ControlBehaviourTest, EnterElsewhereAndEscapePressNothing) {
    for (QWidget* control : std::initializer_list<QWidget*>{window_.limit, window_.answer,
                                                            window_.box, window_.sound}) {
        control->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Return);
        Press(Qt::Key_Enter, Qt::KeypadModifier);
        Press(Qt::Key_Escape);
        EXPECT_EQ(Clicks(), 0) << control->metaObject()->className();
    }
    window_.begin->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Escape);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_TRUE(window_.isVisible());
}

TEST_F(ControlBehaviourTest, TabCyclesThroughSwitchedOnControlsBothWays) {
    const std::vector<QWidget*> forward = {window_.exit, window_.limit, window_.answer,
                                           window_.box,  window_.sound, window_.begin};
    for (QWidget* expected : forward) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), window_.sound);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), window_.box);
}

TEST_F(ControlBehaviourTest, SwitchingOffTheFocusedBeginLeavesNoControlFocused) {
    int goFocusIns = 0;
    QObject::connect(qApp, &QApplication::focusChanged, &window_,
                     [&](QWidget*, QWidget* now) { goFocusIns += now == window_.go; });
    // What Begin does: it, the operator box and the limit field switch off, GO switches on.
    QObject::connect(window_.begin, &QPushButton::clicked, &window_, [this] {
        window_.begin->setEnabled(false);
        window_.box->setEnabled(false);
        window_.limit->setEnabled(false);
        window_.go->setEnabled(true);
    });
    Press(Qt::Key_Space);
    ASSERT_FALSE(window_.begin->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), &window_);
    EXPECT_EQ(goFocusIns, 0);
    EXPECT_FALSE(window_.exit->isDefault());
    Press(Qt::Key_Return);
    Press(Qt::Key_Space);
    EXPECT_EQ(Clicks(), 1); // Begin's own
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window_.go);
    EXPECT_TRUE(window_.go->isDefault());
}

TEST_F(ControlBehaviourTest, ShiftTabAfterASwitchOffWrapsFromItsPlace) {
    window_.begin->setEnabled(false);
    EXPECT_EQ(QApplication::focusWidget(), &window_);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), window_.sound);
}

TEST_F(ControlBehaviourTest, TabResumesAfterAFieldOrBoxSwitchedOff) {
    window_.limit->setFocus(Qt::TabFocusReason);
    window_.limit->setEnabled(false);
    EXPECT_EQ(QApplication::focusWidget(), &window_);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window_.answer);

    window_.box->setFocus(Qt::TabFocusReason);
    window_.box->setEnabled(false);
    EXPECT_EQ(QApplication::focusWidget(), &window_);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), window_.answer);
}

TEST_F(ControlBehaviourTest, AClickAfterASwitchOffStartsTabFromTheClickedControl) {
    window_.begin->setEnabled(false);
    QTest::mouseClick(window_.answer->findChild<QLineEdit*>(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), window_.answer);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window_.box);
}

TEST_F(ControlBehaviourTest, WithEverythingOffTabFindsNothing) {
    for (QWidget* control : window_.findChildren<QWidget*>()) {
        control->setEnabled(false);
    }
    EXPECT_EQ(QApplication::focusWidget(), &window_);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &window_);
}

// Tooltips

TEST_F(ControlBehaviourTest, SwitchedOnControlsShowTheirHints) {
    EXPECT_EQ(ToolTipOf(window_.label1), "The big problem");
    EXPECT_EQ(ToolTipOf(window_.begin), "Set a Problem");
    EXPECT_EQ(ToolTipOf(window_.exit), "Exit this fun and educational program :(");
    EXPECT_EQ(ToolTipOf(window_.box->lineEdit()), window_.box->toolTip());
    EXPECT_EQ(ToolTipOf(window_.limit->findChild<QLineEdit*>()),
              "Set the upper limit of operands.");
}

TEST_F(ControlBehaviourTest, ASpinFieldsHintShowsOverItsArrows) {
    for (QStyle::SubControl arrow : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
        EXPECT_EQ(ToolTipAt(window_.answer, ArrowCentre(window_.answer, arrow)), "Answers go here");
    }
}

TEST_F(ControlBehaviourTest, TheWindowLabel3AndCheckBox1ShowNone) {
    EXPECT_EQ(ToolTipAt(&window_, {730, 320}), "");
    EXPECT_EQ(ToolTipOf(window_.label3), "");
    EXPECT_EQ(ToolTipOf(window_.sound), "");
}

TEST_F(ControlBehaviourTest, SwitchedOffControlsShowNone) {
    EXPECT_EQ(ToolTipOf(window_.go), "");
    EXPECT_EQ(ToolTipOf(window_.cheat), "");
    window_.box->setEnabled(false);
    window_.limit->setEnabled(false);
    EXPECT_EQ(ToolTipOf(window_.box->lineEdit()), "");
    EXPECT_EQ(ToolTipOf(window_.limit->findChild<QLineEdit*>()), "");
    EXPECT_EQ(ToolTipAt(window_.limit, ArrowCentre(window_.limit, QStyle::SC_SpinBoxUp)), "");
    window_.go->setEnabled(true);
    EXPECT_EQ(ToolTipOf(window_.go), "Test Answer");
}

TEST_F(ControlBehaviourTest, TooltipsHideAfterTwoAndAHalfSeconds) {
    for (QWidget* control : window_.findChildren<QWidget*>()) {
        EXPECT_EQ(control->toolTipDuration(), 2500) << control->metaObject()->className();
    }
    EXPECT_EQ(window_.toolTipDuration(), 2500);
}

TEST_F(ControlBehaviourTest, ARestingPointerShowsTheHint) {
    QTest::mouseMove(window_.exit, window_.exit->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000));
    EXPECT_EQ(QToolTip::text(), window_.exit->toolTip());
    // Leaving the control hides it well before its time is up.
    QTest::mouseMove(&window_, {730, 320});
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, ToolTipDurationMs / 2));
}

} // namespace
