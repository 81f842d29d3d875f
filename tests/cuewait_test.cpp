// The window while a cue plays: the handler waits for the cue's end before its next step, but
// meanwhile the window runs its timers, paints and can be closed; the child's clicks and keys made
// during the cue are dropped, not played afterwards. The cue is three seconds of sound, played in
// real time by SDL's disk driver into a file, whose size tells how much of it was heard.
#include "BoxCloser.h"
#include "Environment.h"
#include "NamedRow.h"
#include "SoundFiles.h"
#include "Unit1.h"
#include "WindowDriver.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <SDL.h>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr uint32_t Rate = 8000;
constexpr int CueSeconds = 3;
// What the device plays in a second: 44100 frames of two 16-bit channels.
constexpr uintmax_t HeardBytesPerSecond = 44100 * 2 * 2;

// Runs `action` once, as soon as a timer finds the cue playing; never if timers do not run
// while it plays.
class WhenPlaying {
public:
    WhenPlaying(const TMediaPlayer& player, std::function<void()> action) {
        QObject::connect(&poll_, &QTimer::timeout, [this, &player, action = std::move(action)] {
            if (player.IsPlaying()) {
                poll_.stop();
                ran_ = true;
                action();
            }
        });
        poll_.start(10);
    }
    bool Ran() const { return ran_; }

private:
    QTimer poll_;
    bool ran_ = false;
};

// Counts the paints of a control that come while a cue plays.
class PaintsDuringCue : public QObject {
public:
    PaintsDuringCue(QWidget* control, const TMediaPlayer& player)
        : control_(control), player_(player) {
        control_->installEventFilter(this);
    }
    ~PaintsDuringCue() override { control_->removeEventFilter(this); }
    PaintsDuringCue(const PaintsDuringCue&) = delete;
    PaintsDuringCue& operator=(const PaintsDuringCue&) = delete;

    int Count() const { return count_; }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && player_.IsPlaying()) {
            ++count_;
        }
        return false;
    }

private:
    QWidget* control_;
    const TMediaPlayer& player_;
    int count_ = 0;
};

class DuringACue : public testing::Test {
protected:
    DuringACue() : form_({Folder()}) {}

    void SetUp() override {
        PlayIntoFile(Heard());
        UnsetEnvironment("SDL_DISKAUDIODELAY"); // the driver then plays in real time
        std::vector<int16_t> tone(Rate * CueSeconds);
        for (size_t i = 0; i < tone.size(); ++i) {
            tone[i] = static_cast<int16_t>(i % 16 < 8 ? 2000 : -2000);
        }
        WriteFile(Folder() / "wrong.wav", WaveBytes(tone, Rate));
        ASSERT_TRUE(ShowActive(form_));
        form_.CheckBox1->setChecked(true);
        Click(form_.BtnBegin);
    }

    fs::path Folder() const { return folder_.path().toStdString(); }
    fs::path Heard() const { return Folder() / "heard.raw"; }
    double SecondsHeard() const {
        return static_cast<double>(fs::file_size(Heard())) / HeardBytesPerSecond;
    }
    int WrongAnswer() const { return form_.Quiz.CorrectAnswer() + 1; }

    QTemporaryDir folder_; // made before the window that looks in it
    TForm1 form_;
    BoxCloser closer_;
};

TEST_F(DuringACue, TheWindowPaintsAndRunsTimersAndDropsTheChildsInput) {
    const PaintsDuringCue paints(form_.Label1, form_.MediaPlayer1);
    const WhenPlaying duringCue(form_.MediaPlayer1, [&] {
        form_.Label1->update();
        QTest::keyClicks(form_.SpinEdit2, QStringLiteral("77"));
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(form_.BtnGo, Qt::LeftButton);
        }
        QTest::mouseClick(form_.btnCheat, Qt::LeftButton);
    });

    Answer(form_, WrongAnswer());

    EXPECT_TRUE(duringCue.Ran()) << "no timer ran during the cue";
    EXPECT_GT(paints.Count(), 0) << "the label was not painted during the cue";
    EXPECT_FALSE(form_.MediaPlayer1.IsOpen());
    EXPECT_GE(SecondsHeard(), 0.6 * CueSeconds) << "the cue was cut short";
    // Whatever the event loop still holds must not replay the input either.
    QTest::qWait(200);
    EXPECT_LT(SecondsHeard(), 1.5 * CueSeconds) << "a click made during the cue played it again";
    EXPECT_EQ(Score(form_), QStringLiteral("Try Harder")) << "a click made during the cue ran";
    EXPECT_EQ(form_.SpinEdit2->text(), QString::number(WrongAnswer())) << "keys reached the field";
    EXPECT_TRUE(closer_.Seen().isEmpty());
}

// Played inside the application's event loop, as the program runs: closing its only window ends
// the loop, and with it the program.
struct EndingCase : NamedRow {
    std::function<void(TForm1&)> end;
};

class EndingDuringACue : public DuringACue, public testing::WithParamInterface<EndingCase> {};

TEST_P(EndingDuringACue, StopsTheCueAndEndsTheProgram) {
    const WhenPlaying duringCue(form_.MediaPlayer1, [&] { GetParam().end(form_); });
    bool handlerReturned = false;
    QTimer::singleShot(0, [&] {
        Answer(form_, WrongAnswer());
        handlerReturned = true;
    });
    constexpr int NotEnded = 1;
    QTimer::singleShot(std::chrono::seconds(20), [] { QCoreApplication::exit(NotEnded); });

    EXPECT_EQ(QCoreApplication::exec(), 0) << "the program did not end with its window";

    EXPECT_TRUE(handlerReturned);
    EXPECT_TRUE(duringCue.Ran()) << "no timer ran during the cue";
    EXPECT_FALSE(form_.isVisible());
    EXPECT_FALSE(form_.MediaPlayer1.IsOpen());
    form_.MediaPlayer1.FinishClosing();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_LT(SecondsHeard(), 0.5 * CueSeconds) << "the cue played on after the window closed";
    EXPECT_TRUE(closer_.Seen().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    DuringACue, EndingDuringACue,
    testing::Values(
        // As the desktop's close button does: an event to the window, not a call.
        EndingCase{"closing_the_window",
                   [](TForm1& form) {
                       QCoreApplication::postEvent(form.windowHandle(), new QCloseEvent);
                   }},
        // The one click the window takes during a cue.
        EndingCase{"pressing_exit",
                   [](TForm1& form) { QTest::mouseClick(form.btnClose, Qt::LeftButton); }}),
    RowName);

// A window deleted on close and closed during a cue: its handler still has steps to run on it
// once the cue's wait ends, so the window goes only after the handler has returned.
TEST_F(DuringACue, AWindowDeletedOnCloseOutlivesTheHandlerThatWaits) {
    auto* window = new TForm1({Folder()});
    window->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<TForm1> alive(window);
    ASSERT_TRUE(ShowActive(*window));
    window->CheckBox1->setChecked(true);
    Click(window->BtnBegin);
    const WhenPlaying duringCue(window->MediaPlayer1, [&] {
        QCoreApplication::postEvent(window->windowHandle(), new QCloseEvent);
    });

    Answer(*window, window->Quiz.CorrectAnswer() + 1);

    EXPECT_TRUE(duringCue.Ran()) << "no timer ran during the cue";
    ASSERT_FALSE(alive.isNull()) << "the window was deleted inside its handler";
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(Score(*window), QStringLiteral("Try Harder"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 10'000))
        << "the window was never deleted";
    EXPECT_TRUE(closer_.Seen().isEmpty());
}

} // namespace
