#include "NamedRow.h"
#include "Unit1.h"
#include "WindowDriver.h"

#include <QAccessible>
#include <QString>
#include <QtGui/private/qguiapplication_p.h>
#include <gtest/gtest.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <string>
#include <vector>

namespace {

// Every interface reachable from `root` by walking down through the children.
void CollectTree(QAccessibleInterface* root, std::vector<QAccessibleInterface*>& found) {
    found.push_back(root);
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* child = root->child(i)) {
            CollectTree(child, found);
        }
    }
}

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

INSTANTIATE_TEST_SUITE_P(
    Accessibility, Announces,
    testing::Values(AccessibleCase{"BtnBegin", QAccessible::Button, "Begin", "Set a Problem"},
                    AccessibleCase{"BtnGo", QAccessible::Button, "GO", "Test Answer"},
                    AccessibleCase{"btnClose", QAccessible::Button, "Exit",
                                   "Exit this fun and educational program :("},
                    AccessibleCase{"Label1", QAccessible::StaticText, "Hello there ",
                                   "The big problem"},
                    AccessibleCase{"SpinEdit1", QAccessible::SpinBox, "Number Upper Limit",
                                   "Set the upper limit of operands."},
                    AccessibleCase{"SpinEdit2", QAccessible::SpinBox, "Answer", "Answers go here"},
                    AccessibleCase{"Label2", QAccessible::StaticText, "Have Fun", "The scoreboard"},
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
    const auto relations = caption->relations(QAccessible::Labelled);
    ASSERT_EQ(relations.size(), 1);
    EXPECT_EQ(relations.front().first->object(), form.SpinEdit1);
}

// Records the name changes that reach the platform's accessibility layer while it lives, as
// the bridge to a screen reader would receive them. The layer passes events on only while a
// screen reader is attached, so the recorder switches it on as such a reader would.
class NameChangeRecorder {
public:
    struct Change {
        const QObject* object;
        QString name;
    };

    NameChangeRecorder()
        : platform_(QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        changes_.clear();
        QAccessible::installUpdateHandler(&NameChangeRecorder::Record);
        if (platform_ != nullptr) {
            platform_->setActive(true);
        }
    }
    ~NameChangeRecorder() {
        if (platform_ != nullptr) {
            platform_->setActive(false);
        }
        QAccessible::installUpdateHandler(nullptr);
    }
    NameChangeRecorder(const NameChangeRecorder&) = delete;
    NameChangeRecorder& operator=(const NameChangeRecorder&) = delete;

    bool Listening() const { return QAccessible::isActive(); }

    // The names announced for `object`, in order.
    std::vector<std::string> NamesOf(const QObject* object) const {
        std::vector<std::string> names;
        for (const Change& change : changes_) {
            if (change.object == object) {
                names.push_back(change.name.toStdString());
            }
        }
        return names;
    }

private:
    static void Record(QAccessibleEvent* event) {
        if (event->type() == QAccessible::NameChanged) {
            changes_.push_back(
                {event->object(), event->accessibleInterface()->text(QAccessible::Name)});
        }
    }
    QPlatformAccessibility* platform_;
    static inline std::vector<Change> changes_;
};

TEST(Accessibility, EveryProblemAndVerdictIsAnnouncedOnce) {
    TForm1 form;
    NameChangeRecorder recorder;
    ASSERT_TRUE(recorder.Listening());

    form.BtnBegin->click();
    const std::string problem = form.Quiz.ProblemText();
    form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer() + 1);
    form.BtnGo->click();
    form.BtnGo->click();
    form.btnCheat->click();
    form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer());
    form.BtnGo->click();
    form.BtnBegin->click();
    const std::string secondProblem = form.Quiz.ProblemText();
    form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer());
    form.BtnGo->click();

    EXPECT_EQ(recorder.NamesOf(form.Label1), (std::vector<std::string>{problem, secondProblem}));
    EXPECT_EQ(recorder.NamesOf(form.Label2),
              (std::vector<std::string>{"Score = 0/0", "Try Harder", "Try Harder", "Cheater",
                                        "CHEATER", "Score = 0/1", "Well done"}));
}

} // namespace
