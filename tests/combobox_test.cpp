/*
 * Sends key and mouse events to a TComboBox in a small shown window and checks how often its
 * Change signal fires and with what text. The spy on that signal is made only after the box is
 * filled and shown, so every list of texts compared here starts at the test's own first step.
 * Typing, arrow keys and list picks must be reported at once, while text or an index set by code
 * must wait for the event loop. Tests of the second kind therefore run processEvents() before they
 * look for the report.
 */
#include "TComboBox.h"
#include "WindowDriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

const QString Divide = QString(QChar(0x00F7));

// The operator box as the window lays it out, with a button to take the focus from it.
class ComboBoxTest : public testing::Test {
protected:
    void SetUp() override {
        window_.resize(300, 200);
        other_ = AddFocusTaker(window_);
        box_ = new TComboBox(&window_);
        box_->setGeometry(168, 8, 81, 27);
        box_->SetItems({"+", "-", "x", Divide});
        box_->SetText("Operator");
        ASSERT_TRUE(ShowActive(window_));
        changes_ = std::make_unique<QSignalSpy>(box_, &TComboBox::Change);
    }

    // The texts in the order they were reported. An empty text stays in the list as an entry, so a
    // report of an emptied box still counts.
    QStringList Changes() const {
        QStringList texts;
        for (const QList<QVariant>& change : *changes_) {
            texts << change.at(0).toString();
        }
        return texts;
    }

    // Keys go where the keyboard focus is.
    void Type(const QString& text) {
        // Focus given for this reason leaves the text unselected, where a Tab would select it all.
        // Typed keys are therefore added to what is there: "x" after "+" gives "+x".
        box_->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // Declared first, so destroyed last: the spy is gone before the window deletes the box it
    // watches.
    QWidget window_;
    QPushButton* other_ = nullptr;
    TComboBox* box_ = nullptr;
    std::unique_ptr<QSignalSpy> changes_;
};

TEST_F(ComboBoxTest, StartsWithItsTextAndNoItemCurrent) {
    EXPECT_EQ(box_->count(), 4);
    EXPECT_EQ(box_->itemText(3), Divide);
    EXPECT_EQ(box_->currentIndex(), -1);
    EXPECT_EQ(box_->currentText(), "Operator");
    EXPECT_GE(box_->maxVisibleItems(), 4);
}

// "x" is an item of the first list but not of the second, and the text must survive the change of
// items all the same.
TEST_F(ComboBoxTest, SetTextAndSetItemsReportNothing) {
    box_->SetText("x");
    box_->SetItems({"a", "b"});
    EXPECT_EQ(box_->currentText(), "x");
    EXPECT_EQ(box_->currentIndex(), -1);
    EXPECT_TRUE(Changes().isEmpty());
}

TEST_F(ComboBoxTest, MousePickSetsTheTextThenReportsOnce) {
    QString textWhenReported;
    // Read inside the signal, since a look at the box afterwards could not tell whether the text
    // was set before or after the report.
    QObject::connect(box_, &TComboBox::Change, box_,
                     [&] { textWhenReported = box_->currentText(); });
    box_->showPopup();
    QAbstractItemView* list = box_->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    const QRect divide = list->visualRect(box_->model()->index(3, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, divide.center());
    ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));
    EXPECT_EQ(Changes(), QStringList{Divide});
    EXPECT_EQ(textWhenReported, Divide);
    EXPECT_EQ(box_->currentText(), Divide);
}

TEST_F(ComboBoxTest, DropDownShowsAllFourItems) {
    box_->showPopup();
    QAbstractItemView* list = box_->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    // The whole rectangle of a row must lie in the viewport, so a fourth row cut off at the edge
    // fails.
    for (int row = 0; row < 4; ++row) {
        EXPECT_TRUE(
            list->viewport()->rect().contains(list->visualRect(box_->model()->index(row, 0))))
            << row;
    }
    box_->hidePopup();
}

// With no item current, the first Down picks row 0, "+", the second row 1, "-", and Up returns to
// row 0.
TEST_F(ComboBoxTest, UpAndDownWithTheListClosedPickOnceEach) {
    box_->setFocus(Qt::OtherFocusReason);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Up);
    EXPECT_EQ(Changes(), (QStringList{"+", "-", "+"}));
    EXPECT_EQ(box_->currentText(), "+");
}

TEST_F(ComboBoxTest, EveryKeyboardEditReportsOnce) {
    box_->lineEdit()->clear();
    Type("x");
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Backspace); // already empty
    Type("-");
    EXPECT_EQ(Changes(), (QStringList{"x", "", "", "-"}));
}

// As the box's accessible interface sets it for voice control or switch access: reported once the
// request is done, with the text it leaves.
TEST_F(ComboBoxTest, TextSetAnyOtherWayIsReportedOnceTheRequestIsDone) {
    // Two changes before the event loop runs make one report, with the last text: "x", and no "-".
    box_->lineEdit()->setText("-");
    box_->lineEdit()->setText("x");
    EXPECT_TRUE(Changes().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(Changes(), QStringList{"x"});
    box_->setCurrentIndex(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(Changes(), (QStringList{"x", Divide}));
}

// A pick or an edit is reported as it is made, and not once more when the event loop runs.
TEST_F(ComboBoxTest, PicksAndEditsAreNotReportedAgainLater) {
    box_->setFocus(Qt::OtherFocusReason);
    Press(Qt::Key_Down);
    Type("x");
    Press(Qt::Key_Backspace);
    // Gives a postponed report its chance to arrive; a fourth entry in the list would be one.
    QCoreApplication::processEvents();
    EXPECT_EQ(Changes(), (QStringList{"+", "+x", "+"}));
}

// "x" is an item and "xY" is not, so the two rounds cover both ways Enter or leaving could
// interfere: making a matching item current, or adding a new one.
TEST_F(ComboBoxTest, EnterAndFocusOutAddAndPickNothing) {
    box_->lineEdit()->clear();
    Type("x");
    Press(Qt::Key_Return);
    other_->setFocus(Qt::TabFocusReason);
    Type("Y");
    Press(Qt::Key_Return);
    other_->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box_->count(), 4);
    EXPECT_EQ(box_->currentIndex(), -1);
    EXPECT_EQ(Changes(), (QStringList{"x", "xY"}));
}

// "a" begins "alpha" and "X" differs from the item "x" only in case, so completion or a match that
// ignores case would change the text.
TEST_F(ComboBoxTest, TypedTextIsNeitherCompletedNorCaseFolded) {
    box_->SetItems({"alpha", "x"});
    box_->lineEdit()->clear();
    Type("a");
    EXPECT_EQ(box_->currentText(), "a");
    box_->lineEdit()->clear();
    Type("X");
    Press(Qt::Key_Return);
    other_->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box_->currentText(), "X");
    EXPECT_EQ(Changes(), (QStringList{"a", "X"}));
}

} // namespace
