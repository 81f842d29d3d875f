// A seeded random player does, for thousands of steps, whatever a child can do on the real window:
// click any control, press any key, paste any text, change the operator, tick Sound with the
// sound files present, missing or broken. After every step the rules of the game must hold.
#include "BoxCloser.h"
#include "SoundFiles.h"
#include "Unit1.h"
#include "WindowDriver.h"

#include <QClipboard>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Replay a failure with TOVIX_MONKEY_SEED=<seed>; TOVIX_MONKEY_STEPS sets the length of the run.
uint64_t Seed() {
    if (const char* seed = std::getenv("TOVIX_MONKEY_SEED")) {
        // A text that does not start with a number gives 0, which is still a usable seed.
        return std::strtoull(seed, nullptr, 10);
    }
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

int Steps() {
    const char* steps = std::getenv("TOVIX_MONKEY_STEPS");
    return steps != nullptr ? std::atoi(steps) : 5000;
}

// Texts that are awkward for a number field or the operator box: empty, with blanks or signs, with
// a fraction, or out of range, such as 2147483648, one more than a 32-bit signed integer holds.
const QStringList Pastes{"abc", "99999999999", "-5",   " 12", "$1F", "",         "12.5", "\u00F7",
                         "x",   "2147483648",  "0x10", "-",   "7",   "Operator", "\xE9", "1 2"};

// Every entry is equally likely. Tab and Backtab move the focus, so later keys and pastes reach
// other controls, and Space can press the focused button.
const std::pair<Qt::Key, Qt::KeyboardModifiers> Keys[] = {
    {Qt::Key_0, {}},
    {Qt::Key_1, {}},
    {Qt::Key_5, {}},
    {Qt::Key_9, {}},
    {Qt::Key_Minus, {}},
    {Qt::Key_Plus, {}},
    {Qt::Key_X, {}},
    {Qt::Key_A, {}},
    {Qt::Key_Space, {}},
    {Qt::Key_Return, {}},
    {Qt::Key_Backspace, {}},
    {Qt::Key_Delete, {}},
    {Qt::Key_Tab, {}},
    {Qt::Key_Backtab, Qt::ShiftModifier},
    {Qt::Key_Up, {}},
    {Qt::Key_Down, {}},
    {Qt::Key_Escape, {}},
    {Qt::Key_Period, {}},
    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_PageUp, {}},
};

// The texts the score label may show besides the score line itself. A new verdict in the program
// has to be added here, or CheckRules fails on it.
const QStringList Verdicts{"Well done", "CHEATER", "Try Harder", "Cheater", "Have Fun"};

// QTest warns of every click on a switched-off control; the player makes thousands of them.
void QuietClicks(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Drops just these two messages; whatever else Qt reports still goes to its default output.
    if (message.contains(QStringLiteral("not accepted by receiving widget")) ||
        message.contains(QStringLiteral("propagateSizeHints"))) {
        return;
    }
    qt_message_output(type, context, message);
}

class Monkey : public testing::Test {
protected:
    Monkey() : form_(std::vector<fs::path>{Folder()}) {}

    void SetUp() override {
        PlayIntoScratchFile();
        previousHandler_ = qInstallMessageHandler(QuietClicks);
        ASSERT_TRUE(ShowActive(form_));
    }

    // The handler is global to the process, so the earlier one is put back for the tests that run
    // after this one.
    void TearDown() override { qInstallMessageHandler(previousHandler_); }

    static fs::path Folder() {
        // Made at the first call, which comes from the constructor while it builds the form, and
        // kept until the program ends. The folder therefore outlasts the window that looks in it.
        static QTemporaryDir folder;
        return folder.path().toStdString();
    }

    // Leaves a cue's file good, missing or broken.
    void ChangeSoundFile() {
        static const char* const cues[] = {"right.wav", "wrong.wav", "cheat.wav"};
        const fs::path file = Folder() / cues[Pick(3)];
        std::error_code ignored;
        // Clears the old file first, because copy_file throws when its target exists. The cue may
        // well be missing already, so the error is ignored.
        fs::remove(file, ignored);
        switch (Pick(3)) {
        case 0:
            fs::copy_file(fs::path(TOVIX_SOUNDS_DIR) / file.filename(), file);
            break;
        case 1:
            WriteFile(file, "RIFF\x10\0\0\0WAVEfmt broken"s); // NULs kept: a cut fmt chunk
            break;
        default:
            break; // missing
        }
    }

    void Step() {
        // Gathered anew at each step. The window itself is added so that clicks also land on it
        // directly.
        std::vector<QWidget*> controls = ControlsOf(form_);
        controls.push_back(&form_);
        QWidget* focused =
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &form_;
        // Of ten equal shares, three click a random spot on a control and three press a key.
        // Pasting, typing the right answer, changing a sound file and pressing GO or Begin get one
        // each.
        switch (Pick(10)) {
        case 0:
        case 1:
        case 2: {
            QWidget* control = controls[Pick(controls.size())];
            const QPoint at(static_cast<int>(Pick(static_cast<size_t>(control->width()))),
                            static_cast<int>(Pick(static_cast<size_t>(control->height()))));
            QTest::mouseClick(control, Qt::LeftButton, {}, at);
            break;
        }
        case 3:
        case 4:
        case 5: {
            const auto& [key, modifiers] = Keys[Pick(std::size(Keys))];
            QTest::keyClick(focused, key, modifiers);
            break;
        }
        case 6:
            QApplication::clipboard()->setText(
                Pastes[static_cast<qsizetype>(Pick(static_cast<size_t>(Pastes.size())))]);
            QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
            break;
        case 7:
            // The right answer, typed, so that problems also get solved.
            QTest::keyClicks(focused, QString::number(form_.Quiz.CorrectAnswer()));
            break;
        case 8:
            ChangeSoundFile();
            break;
        default:
            // Presses whichever of the two buttons is on. Purely random clicks would seldom carry
            // a problem from Begin through to GO.
            QTest::mouseClick(form_.BtnGo->isEnabled() ? form_.BtnGo : form_.BtnBegin,
                              Qt::LeftButton);
        }
        // The rules hold once the step's event is over: a cue it started plays to its end first.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form_.CueUnderWay(); }, 60'000));
        if (!form_.isVisible()) { // Exit was clicked: start the program again, as a child would
            ASSERT_TRUE(ShowActive(form_));
        }
    }

    // Gives 0 to n - 1, so it serves directly as an index or as a coordinate inside a control. n
    // must be at least 1, as n - 1 would wrap round for 0.
    size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

    // The rules that hold whatever the player did.
    void CheckRules(int32_t completedBefore, int32_t scoreBefore, const QString& problemBefore,
                    bool problemWasOpen) {
        const bool begin = form_.BtnBegin->isEnabled();
        const bool go = form_.BtnGo->isEnabled();
        ASSERT_NE(begin, go) << "exactly one of Begin and GO is on";
        ASSERT_EQ(form_.Operator->isEnabled(), begin);
        ASSERT_EQ(form_.SpinEdit1->isEnabled(), begin);
        ASSERT_TRUE(!form_.btnCheat->isEnabled() || go) << "Cheat only while a problem is open";
        // A cheated problem raises Completed alone, so the score can fall behind but not get
        // ahead.
        ASSERT_LE(form_.Quiz.Score, form_.Quiz.Completed);

        const QString label = Score(form_);
        const int32_t solved = form_.Quiz.Completed - completedBefore;
        // A step is a single player action, so it can close one problem at most.
        ASSERT_TRUE(solved == 0 || solved == 1);
        if (solved == 1) {
            ASSERT_TRUE(label == "Well done" || label == "CHEATER") << label.toStdString();
            ASSERT_TRUE(begin);
        }
        // The score cannot rise without a problem being closed, and by no more than one when it
        // is. After CHEATER solved is 1 and the gain 0.
        ASSERT_LE(form_.Quiz.Score - scoreBefore, solved);
        static const QRegularExpression scoreLine(QStringLiteral("^Score = \\d+/\\d+$"));
        ASSERT_TRUE(Verdicts.contains(label) || scoreLine.match(label).hasMatch())
            << label.toStdString();

        // GO is on now and was off before the step, so this step opened the problem. With a limit
        // of 50 neither operand may exceed 50; with a limit of 0 an operand may still be 1.
        if (go && !problemWasOpen) { // Begin was pressed: the problem lies within the limit
            const int32_t limit = form_.SpinEdit1->Value();
            ASSERT_TRUE(0 <= limit && limit <= 200) << limit;
            ASSERT_LE(form_.Quiz.Number1, std::max(limit, 1));
            ASSERT_LE(form_.Quiz.Number2, std::max(limit, 1));
            ASSERT_GE(form_.Quiz.CorrectAnswer(), 0);
            ASSERT_EQ(form_.Label1->text(), QString::fromStdString(form_.Quiz.ProblemText()));
        } else if (!go) {
            ASSERT_EQ(form_.Label1->text(), problemBefore) << "the problem changes only by Begin";
        }
    }

    TForm1 form_;
    BoxCloser closer_;
    std::mt19937_64 random_;
    QtMessageHandler previousHandler_ = nullptr;
};

TEST_F(Monkey, NoPlayerActionBreaksTheRules) {
    const uint64_t seed = Seed();
    const int steps = Steps();
    // Printed and flushed before the first step, so the seed is known even if the run crashes.
    std::cout << "monkey seed " << seed << " (replay with TOVIX_MONKEY_SEED=" << seed << ")"
              << std::endl;
    RecordProperty("seed", std::to_string(seed));
    random_.seed(seed);
    for (int step = 0; step < steps; ++step) {
        // Adds the seed and the step number to any failure reported within this step, including
        // those raised inside Step and CheckRules.
        SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step));
        // Taken before the step, because the rules are about what one step may change.
        const int32_t completed = form_.Quiz.Completed;
        const int32_t score = form_.Quiz.Score;
        const QString problem = form_.Label1->text();
        const bool open = form_.BtnGo->isEnabled();
        Step();
        CheckRules(completed, score, problem, open);
        // A failed ASSERT leaves only the function it stands in, so the loop has to stop itself;
        // otherwise one broken rule would be reported again for thousands of steps.
        if (HasFatalFailure()) {
            return;
        }
    }
    std::cout << "solved " << form_.Quiz.Completed << ", unaided " << form_.Quiz.Score
              << ", error boxes " << closer_.Seen().size() << std::endl;
    // Guards against an empty success: rules that hold while no problem is ever solved would prove
    // little.
    EXPECT_GT(form_.Quiz.Completed, 0) << "the player should solve some problems";
}

} // namespace
