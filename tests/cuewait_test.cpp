// The window while a cue plays: the event's next step waits for the cue's end, but meanwhile the
// window runs its timers, paints and can be closed; the child's clicks and keys made during the
// cue are dropped, not played afterwards. The cue is three seconds of sound, played in real time
// by SDL's disk driver into a file, whose size tells how much of it was heard. Devices that are
// slow to open or to close, as a sound server that takes its time or has stopped answering,
// never hold the window up.
#include "BoxCloser.h"
#include "CuePlayer.h"
#include "Environment.h"
#include "NamedRow.h"
#include "SoundFiles.h"
#include "SoundModule.h"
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
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr uint32_t Rate = 8000;
constexpr int CueSeconds = 3;
// What the device plays in a second: 44100 frames of two 16-bit channels.
constexpr uintmax_t HeardBytesPerSecond = 44100 * 2 * 2;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs `action` once, as soon as a timer finds the cue playing; never if timers do not run
// while it plays.
class WhenPlaying {
public:
    WhenPlaying(const CuePlayer& player, std::function<void()> action) {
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
    PaintsDuringCue(QWidget* control, const CuePlayer& player)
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
    const CuePlayer& player_;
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
    form_.MediaPlayer1.FinishClosing();
    EXPECT_FALSE(form_.MediaPlayer1.IsOpen());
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

// A window deleted on close and closed during a cue goes, and its cue with it: the cue's end
// finds no window to tell.
TEST_F(DuringACue, AWindowDeletedOnCloseGoesAndStopsItsCue) {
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 10'000))
        << "the window was never deleted";
    QTest::qWait(200);
    EXPECT_LT(SecondsHeard(), 0.5 * CueSeconds) << "the cue played on after the window went";
    EXPECT_TRUE(closer_.Seen().isEmpty());
}

// Wraps the sound module's own devices: each takes `openTime` to open and `closeTime` to close,
// as a sound server does that takes its time, or has stopped answering.
class SlowDevices final : public DeviceMaker {
public:
    SlowDevices(const DeviceMaker& devices, std::chrono::milliseconds openTime,
                std::chrono::milliseconds closeTime)
        : devices_(devices), openTime_(openTime), closeTime_(closeTime) {}

    std::unique_ptr<AudioOutput> Open() const override {
        std::this_thread::sleep_for(openTime_);
        return std::make_unique<SlowDevice>(devices_.Open(), closeTime_);
    }

private:
    class SlowDevice final : public AudioOutput {
    public:
        SlowDevice(std::unique_ptr<AudioOutput> device, std::chrono::milliseconds closeTime)
            : device_(std::move(device)), closeTime_(closeTime) {}
        ~SlowDevice() override {
            std::this_thread::sleep_for(closeTime_);
            device_.reset();
        }
        SlowDevice(const SlowDevice&) = delete;
        SlowDevice& operator=(const SlowDevice&) = delete;

    private:
        std::unique_ptr<AudioOutput> device_;
        std::chrono::milliseconds closeTime_;
    };

    const DeviceMaker& devices_;
    std::chrono::milliseconds openTime_;
    std::chrono::milliseconds closeTime_;
};

using namespace std::chrono_literals;

// A short cue on devices slow to open or to close: the window goes on running its timers while
// they take their time.
class SlowDevice : public DuringACue {
protected:
    void UseDevices(std::chrono::milliseconds openTime, std::chrono::milliseconds closeTime) {
        std::vector<int16_t> tone(Rate / 5);
        for (size_t i = 0; i < tone.size(); ++i) {
            tone[i] = static_cast<int16_t>(i % 16 < 8 ? 2000 : -2000);
        }
        WriteFile(Folder() / "wrong.wav", WaveBytes(tone, Rate));
        devices_ = std::make_unique<SlowDevices>(form_.MediaPlayer1.Module().Devices(), openTime,
                                                 closeTime);
        form_.MediaPlayer1.SetDevices(devices_.get());
    }
    // Closes the window `after` the cue's click, and runs the program until it ends.
    void CloseDuringTheCue(std::chrono::milliseconds after) {
        QTimer::singleShot(0, [this] { QTest::mouseClick(form_.BtnGo, Qt::LeftButton); });
        QTimer::singleShot(after, [this] { QTest::mouseClick(form_.btnClose, Qt::LeftButton); });
        constexpr int NotEnded = 1;
        QTimer::singleShot(std::chrono::seconds(20), [] { QCoreApplication::exit(NotEnded); });
        ASSERT_EQ(QCoreApplication::exec(), 0) << "the program did not end with its window";
    }
    // Nothing is heard once the window has closed: what a device still open writes after it is
    // silence, and no cue starts a device anew.
    void ExpectNothingHeardAfterTheClose() {
        const uintmax_t heardAtClose = fs::exists(Heard()) ? fs::file_size(Heard()) : 0;
        form_.MediaPlayer1.FinishClosing();
        if (fs::exists(Heard())) {
            const std::string heard = ReadFile(Heard());
            ASSERT_GE(heard.size(), heardAtClose) << "a device opened anew after the close";
            EXPECT_EQ(heard.find_first_not_of('\0', heardAtClose), std::string::npos)
                << "sound was heard after the window closed";
        }
        EXPECT_FALSE(form_.MediaPlayer1.IsOpen());
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        EXPECT_TRUE(closer_.Seen().isEmpty());
    }

    std::unique_ptr<SlowDevices> devices_;
};

TEST_F(SlowDevice, ClosingWhileTheLastCuesDeviceClosesEndsTheProgramAndPlaysNothing) {
    UseDevices(0ms, 1500ms);
    Answer(form_, WrongAnswer()); // its device then closes for a second and a half
    Type(form_.SpinEdit2, QString::number(WrongAnswer()));
    CloseDuringTheCue(300ms);
    ExpectNothingHeardAfterTheClose();
}

TEST_F(SlowDevice, ClosingWhileTheDeviceOpensEndsTheProgramAndPlaysNothing) {
    UseDevices(1500ms, 0ms);
    Type(form_.SpinEdit2, QString::number(WrongAnswer()));
    CloseDuringTheCue(300ms);
    ExpectNothingHeardAfterTheClose();
}

// A device that does not open within the player's answer time fails its cue with a box, and the
// event finishes; the next cue, which finds the device still held, fails as soon.
TEST_F(SlowDevice, ADeviceThatDoesNotAnswerFailsTheCueAndTheGameGoesOn) {
    UseDevices(3 * CuePlayer::AnswerTime, 0ms); // still opening when the cheat comes
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(50);

    Answer(form_, WrongAnswer());
    ASSERT_EQ(closer_.Seen().size(), 1);
    EXPECT_EQ(closer_.Seen().back().text, QStringLiteral("The sound device does not answer."));
    EXPECT_GT(ticks, 10) << "the window's timers did not run while the device opened";
    EXPECT_EQ(Score(form_), QStringLiteral("Try Harder"));
    EXPECT_TRUE(form_.btnCheat->isEnabled());

    Click(form_.btnCheat);
    ASSERT_EQ(closer_.Seen().size(), 2);
    EXPECT_EQ(closer_.Seen().back().text, QStringLiteral("The sound device does not answer."));
    EXPECT_EQ(Score(form_), QStringLiteral("Cheater"));
    form_.MediaPlayer1.FinishClosing();
    EXPECT_FALSE(form_.MediaPlayer1.IsOpen());
}

} // namespace
