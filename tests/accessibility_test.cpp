/*
 * Checks what a screen reader or another assistive tool gets from the quiz window: the tree of
 * accessible interfaces, the values and text that can be set through them, and the events sent
 * while a game is played. Tests reach a control through FindInTree, which starts at the window, so
 * a control that exists but cannot be walked to is not found. The event tests make the form first,
 * then an EventRecorder, act on the window and pick the stored events by type. The recorder's list
 * is static, so two recorders must not live at once.
 */
#include "NamedRow.h"
#include "Unit1.h"
#include "WindowDriver.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every interface reachable from `root` by walking down through the children.
void CollectTree(QAccessibleInterface* root, std::vector<QAccessibleInterface*>& found) {
    // The node goes in before its children, so the list starts with `root` and runs depth first.
    // `root` itself must not be null.
    found.push_back(root);
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* child = root->child(i)) {
            CollectTree(child, found);
        }
    }
}

// Walks down from the window instead of asking Qt for the control's interface directly, since Qt
// would give one even if the window's tree did not lead to it. Gives null when the walk does not
// meet the control.
QAccessibleInterface* FindInTree(TForm1& form, const QObject* control) {
    std::vector<QAccessibleInterface*> tree;
    CollectTree(QAccessible::queryAccessibleInterface(&form), tree);
    for (QAccessibleInterface* node : tree) {
        if (node->object() == control) {
            return node;
        }
    }
    return nullptr;
}

// A control, named as the class declares it, and what a screen reader announces for it.
struct AccessibleCase : NamedRow {
    QAccessible::Role role;
    const char* announced;
    const char* description;
};

// Runs its test once for each row, with a new window each time, so the names are those shown
// before Begin is clicked.
class Announces : public testing::TestWithParam<AccessibleCase> {};

TEST_P(Announces, RoleNameAndDescription) {
    const AccessibleCase& expected = GetParam();
    TForm1 form;
    const QWidget* control = ControlNamed(form, expected.name);
    ASSERT_NE(control, nullptr);
    QAccessibleInterface* node = FindInTree(form, control);
    ASSERT_NE(node, nullptr) << "not reachable from the window";
    EXPECT_EQ(node->role(), expected.role);
    EXPECT_EQ(node->text(QAccessible::Name), QString::fromUtf8(expected.announced));
    EXPECT_EQ(node->text(QAccessible::Description), QString::fromUtf8(expected.description));
}

// The two labels that change during play carry the Notification role, which
// EventRecorder::AnnouncedBy looks for; the fixed caption Label3 is plain static text.
INSTANTIATE_TEST_SUITE_P(
    Accessibility, Announces,
    testing::Values(
        AccessibleCase{"BtnBegin", QAccessible::Button, "Begin", "Set a Problem"},
        AccessibleCase{"BtnGo", QAccessible::Button, "GO", "Test Answer"},
        AccessibleCase{"btnClose", QAccessible::Button, "Exit",
                       "Exit this fun and educational program :("},
        AccessibleCase{"Label1", QAccessible::Notification, "Hello there ", "The big problem"},
        AccessibleCase{"SpinEdit1", QAccessible::SpinBox, "Number Upper Limit",
                       "Set the upper limit of operands."},
        AccessibleCase{"SpinEdit2", QAccessible::SpinBox, "Answer", "Answers go here"},
        AccessibleCase{"Label2", QAccessible::Notification, "Have Fun", "The scoreboard"},
        AccessibleCase{"Label3", QAccessible::StaticText, "Number Upper Limit", ""},
        AccessibleCase{"btnCheat", QAccessible::Button, "Cheat",
                       "Show me the answer as it is far too hard for me."},
        AccessibleCase{"Operator", QAccessible::ComboBox, "Operator",
                       "Set the Operator + - x \u00F7"},
        AccessibleCase{"CheckBox1", QAccessible::CheckBox, "Sound", ""}),
    RowName);

TEST(Accessibility, LimitCaptionLabelsTheLimitField) {
    TForm1 form;
    QAccessibleInterface* caption = FindInTree(form, form.Label3);
    ASSERT_NE(caption, nullptr);
    // Labelled asks for the objects this caption is the label of. Each relation is a pair, with
    // the related interface first and the kind of relation second.
    const auto relations = caption->relations(QAccessible::Labelled);
    ASSERT_EQ(relations.size(), 1);
    EXPECT_EQ(relations.front().first->object(), form.SpinEdit1);
}

// Records the events that reach the platform's accessibility layer while it lives, as the bridge
// to a screen reader would receive them. The layer passes events on only while a screen reader is
// attached, so the recorder switches it on as such a reader would.
class EventRecorder {
public:
    // The name and role are copied as the event arrives. Read later from the interface, they would
    // be the label's newest: "Try Harder" followed by "Cheater" would come out as "Cheater" twice.
    struct Event {
        QAccessible::Event type;
        const QObject* object;
        QString name;
        QAccessible::Role role;
        QVariant value; // of a value change
    };

    // The list outlives a recorder, so what an earlier one stored is cleared first. The handler is
    // in place before the layer is switched on, so events sent from that moment on are caught. A
    // platform plugin without an accessibility layer gives null here.
    EventRecorder() : platform_(QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        events_.clear();
        QAccessible::installUpdateHandler(&EventRecorder::Record);
        if (platform_ != nullptr) {
            platform_->setActive(true);
        }
    }
    // The form in these tests outlives the recorder, so the handler is taken out here and the
    // form's closing events no longer reach Record. A null handler gives Qt its own delivery back.
    ~EventRecorder() {
        if (platform_ != nullptr) {
            platform_->setActive(false);
        }
        QAccessible::installUpdateHandler(nullptr);
    }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    // Asserting this first tells an event that was not sent from one that Qt held back because its
    // accessibility was off.
    bool Listening() const { return QAccessible::isActive(); }

    // The events of one type, in order.
    std::vector<Event> Of(QAccessible::Event type) const {
        std::vector<Event> found;
        for (const Event& event : events_) {
            if (event.type == type) {
                found.push_back(event);
            }
        }
        return found;
    }

    // What a screen reader reads out for `object`: the names it shows anew as a notification.
    std::vector<std::string> AnnouncedBy(const QObject* object) const {
        // Names stay in order of arrival with repeats kept, so something announced twice by
        // mistake shows up as an extra entry.
        std::vector<std::string> names;
        for (const Event& event : Of(QAccessible::ObjectShow)) {
            if (event.object == object && event.role == QAccessible::Notification) {
                names.push_back(event.name.toStdString());
            }
        }
        return names;
    }

    void Clear() { events_.clear(); }

private:
    // Qt takes a plain function pointer as its handler, so this has no `this` to store into, which
    // is why `events_` is static. An object without an interface is recorded with no name and
    // NoRole.
    static void Record(QAccessibleEvent* event) {
        QAccessibleInterface* node = event->accessibleInterface();
        QVariant value;
        if (event->type() == QAccessible::ValueChanged) {
            // The cast rests on the type tested above: Qt sends ValueChanged as this class. For
            // other types the value stays an invalid QVariant.
            value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
        }
        events_.push_back({event->type(), event->object(),
                           node != nullptr ? node->text(QAccessible::Name) : QString(),
                           node != nullptr ? node->role() : QAccessible::NoRole, value});
    }
    QPlatformAccessibility* platform_;
    static inline std::vector<Event> events_;
};

TEST(Accessibility, EveryProblemAndVerdictIsAnnouncedOnce) {
    TForm1 form;
    EventRecorder recorder;
    ASSERT_TRUE(recorder.Listening());

    form.BtnBegin->click();
    // Kept now, because the second Begin sets another problem.
    const std::string problem = form.Quiz.ProblemText();
    form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer() + 1);
    form.BtnGo->click();
    // The verdict stays "Try Harder", yet it must be announced again, or a player who cannot see
    // the window would not know the click was taken.
    form.BtnGo->click();
    form.btnCheat->click();
    form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer());
    form.BtnGo->click();
    form.BtnBegin->click();
    const std::string secondProblem = form.Quiz.ProblemText();
    form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer());
    form.BtnGo->click();

    EXPECT_EQ(recorder.AnnouncedBy(form.Label1),
              (std::vector<std::string>{problem, secondProblem}));
    // One entry for each of the seven clicks, in order: Begin, GO, GO, the cheat, GO, Begin, GO.
    EXPECT_EQ(recorder.AnnouncedBy(form.Label2),
              (std::vector<std::string>{"Score = 0/0", "Try Harder", "Try Harder", "Cheater",
                                        "CHEATER", "Score = 0/1", "Well done"}));
}

// A spin field as Qt's accessible value interface gives it: the value and the range it takes.
struct ValueCase : NamedRow {
    const char* field;
    // Put into the field before reading it; null leaves the value the window starts with.
    const char* text;
    int32_t value;
    int32_t minimum;
    int32_t maximum;
};

class ValueOf : public testing::TestWithParam<ValueCase> {};

TEST_P(ValueOf, SpinField) {
    const ValueCase& expected = GetParam();
    TForm1 form;
    // The cast is unchecked, so a row's `field` must name a spin field. A null from ControlNamed
    // stays null and is caught below.
    auto* field = static_cast<TSpinEdit*>(ControlNamed(form, expected.field));
    ASSERT_NE(field, nullptr);
    if (expected.text != nullptr) {
        // Goes straight into the inner line edit, so the range does not bound it: "500" is
        // reported as 500 beside a maximum of 200, and "abc" as 0.
        field->findChild<QLineEdit*>()->setText(QString::fromUtf8(expected.text));
    }
    QAccessibleValueInterface* value = FindInTree(form, field)->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue(), QVariant(expected.value));
    EXPECT_EQ(value->minimumValue(), QVariant(expected.minimum));
    EXPECT_EQ(value->maximumValue(), QVariant(expected.maximum));
    EXPECT_EQ(value->minimumStepSize(), QVariant(1));
}

// The answer field takes the whole range of int32_t, -2147483648 to 2147483647, unlike the limit
// field's 0 to 200.
constexpr int32_t Lowest = std::numeric_limits<int32_t>::min();
constexpr int32_t Highest = std::numeric_limits<int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Accessibility, ValueOf,
    testing::Values(ValueCase{"limit_at_start", "SpinEdit1", nullptr, 20, 0, 200},
                    ValueCase{"limit_typed_past_its_bound", "SpinEdit1", "500", 500, 0, 200},
                    ValueCase{"limit_not_a_number", "SpinEdit1", "abc", 0, 0, 200},
                    ValueCase{"answer_at_start", "SpinEdit2", nullptr, 0, Lowest, Highest},
                    ValueCase{"answer_negative", "SpinEdit2", "-15", -15, Lowest, Highest}),
    RowName);

TEST(Accessibility, AValueSetThroughTheInterfaceIsTheFieldsValue) {
    TForm1 form;
    // A value set this way is bounded, unlike typed text: 250 becomes the maximum, 200. The -7
    // below lies within the answer field's range and stays.
    FindInTree(form, form.SpinEdit1)->valueInterface()->setCurrentValue(250);
    EXPECT_EQ(form.SpinEdit1->text(), "200");
    FindInTree(form, form.SpinEdit2)->valueInterface()->setCurrentValue(-7);
    EXPECT_EQ(form.SpinEdit2->text(), "-7");
}

// The first interface below `node`, itself included, with `role`.
QAccessibleInterface* FindRole(QAccessibleInterface* node, QAccessible::Role role) {
    if (node->role() == role) {
        return node;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* found = FindRole(node->child(i), role)) {
            return found;
        }
    }
    return nullptr;
}

// Voice control and switch access set the operator box's text through its interface. The operator
// the box then shows is the one the next Begin sets a sum with.
TEST(Accessibility, AnOperatorSetThroughTheInterfaceIsTheOneBeginUses) {
    using Setter = std::function<void(QAccessibleInterface & box)>;
    // The two routes a tool can take to the text part inside the box: setting its value, or
    // editing a range of its characters.
    const std::pair<const char*, Setter> ways[] = {
        {"text's value",
         [](QAccessibleInterface& box) {
             FindRole(&box, QAccessible::EditableText)->setText(QAccessible::Value, "x");
         }},
        {"text replaced",
         [](QAccessibleInterface& box) {
             QAccessibleInterface* text = FindRole(&box, QAccessible::EditableText);
             // The range from 0 to the character count covers all the old text, so "x" replaces it
             // and is not joined to it.
             text->editableTextInterface()->replaceText(0, text->textInterface()->characterCount(),
                                                        "x");
         }},
    };
    for (const auto& [way, set] : ways) {
        // A new window for each way, so the second cannot pass on the "x" the first one left.
        TForm1 form;
        ASSERT_TRUE(ShowActive(form));
        set(*FindInTree(form, form.Operator));
        QCoreApplication::processEvents(); // the tool's next request comes in an event of its own
        EXPECT_EQ(form.Operator->currentText(), "x") << way;
        form.BtnBegin->click();
        EXPECT_EQ(form.Quiz.OpChar, U'x') << way;
        EXPECT_TRUE(form.Label1->text().contains(QStringLiteral(" x ")))
            << way << ": " << form.Label1->text().toStdString();
    }
}

TEST(Accessibility, AStepOrTheCheatTellsTheNewValue) {
    TForm1 form;
    EventRecorder recorder;
    // Empties the recorder after reading it, so each call gives the changes since the one before.
    const auto changedValues = [&recorder] {
        std::vector<std::pair<const QObject*, QVariant>> changes;
        for (const EventRecorder::Event& event : recorder.Of(QAccessible::ValueChanged)) {
            changes.emplace_back(event.object, event.value);
        }
        recorder.Clear();
        return changes;
    };
    // The limit starts at 20, so one step down must report 19, and report it once.
    form.SpinEdit1->stepBy(-1);
    EXPECT_EQ(changedValues(),
              (std::vector<std::pair<const QObject*, QVariant>>{{form.SpinEdit1, QVariant(19)}}));
    form.BtnBegin->click();
    // A wrong value goes in first, so that the cheat really changes the field.
    form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer() + 1);
    form.BtnGo->click();
    // Drops the changes made by Begin and by SetValue; what is left to compare comes from the
    // cheat alone.
    recorder.Clear();
    form.btnCheat->click();
    EXPECT_EQ(changedValues(), (std::vector<std::pair<const QObject*, QVariant>>{
                                   {form.SpinEdit2, QVariant(form.Quiz.CorrectAnswer())}}));
}

// The focus a screen reader is told of is the real one: after Begin or a right answer from the
// keyboard, the window and no control; then the control Tab finds.
TEST(Accessibility, FocusEventsFollowTheKeyboardFocus) {
    TForm1 form;
    ASSERT_TRUE(ShowActive(form));
    ASSERT_EQ(QApplication::focusWidget(), form.BtnBegin);
    // Made once the window is active and Begin has the focus, so the focus events of showing the
    // window are not counted.
    EventRecorder recorder;
    const auto focusedSince = [&recorder] {
        std::vector<const QObject*> focused;
        for (const EventRecorder::Event& event : recorder.Of(QAccessible::Focus)) {
            focused.push_back(event.object);
        }
        recorder.Clear();
        return focused;
    };

    // Space presses the focused button, so the game is played without a mouse click that could
    // move the focus.
    QTest::keyClick(form.BtnBegin, Qt::Key_Space);
    ASSERT_EQ(QApplication::focusWidget(), &form);
    EXPECT_EQ(focusedSince(), (std::vector<const QObject*>{&form}));
    QTest::keyClick(&form, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form.BtnGo);
    EXPECT_EQ(focusedSince(), (std::vector<const QObject*>{form.BtnGo}));

    // Fills in the answer without moving the focus, which stays on GO for the key below; a stray
    // focus event would show up in the next comparison.
    form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer());
    QTest::keyClick(form.BtnGo, Qt::Key_Space);
    ASSERT_EQ(QApplication::focusWidget(), &form);
    EXPECT_EQ(focusedSince(), (std::vector<const QObject*>{&form}));
    QTest::keyClick(&form, Qt::Key_Tab);
    EXPECT_EQ(focusedSince(), (std::vector<const QObject*>{form.BtnBegin}));
}

} // namespace
