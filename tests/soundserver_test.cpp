// The game's cues through a real sound server, as a child hears them on a desktop: a private
// PulseAudio server with a null sink whose monitor is recorded, SDL left to choose its own
// driver, and the real window clicked. Then the server going away, and no server at all.
#include "BoxCloser.h"
#include "PulseServer.h"
#include "SinkRecorder.h"
#include "SoundFiles.h"
#include "Unit1.h"
#include "WindowDriver.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using pulse::Clock;
using Samples = pulse::SinkRecorder::Samples;

constexpr int Rate = pulse::Server::Rate;
constexpr double Amplitude = 8000; // of 32767

// Each cue a steady tone of its own pitch, so that the recording tells them apart.
struct Tone {
    const char* file;
    double hz;
    double seconds;
};
constexpr Tone WrongTone{"wrong.wav", 330, 0.4};
constexpr Tone CheatTone{"cheat.wav", 550, 0.4};
constexpr Tone RightTone{"right.wav", 880, 0.4};

// A 16-bit mono wave at the sink's rate, so that nothing is resampled on the way.
void WriteTone(const fs::path& file, const Tone& tone) {
    std::vector<int16_t> samples(static_cast<size_t>(tone.seconds * Rate));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2 * std::numbers::pi * tone.hz * double(i) / Rate;
        samples[i] = static_cast<int16_t>(std::lround(Amplitude * std::sin(phase)));
    }
    WriteFile(file, WaveBytes(samples, Rate));
}

// A stretch of sound in a recording, read from its left channel.
struct Heard {
    size_t lastFrame = 0; // the last that is not silent
    size_t frames = 0;    // that are not silent
    int crossings = 0;    // of zero
    double energy = 0;
    double Hz() const { return crossings / 2.0 / Seconds(); }
    double Rms() const { return std::sqrt(energy / double(frames)); }
    double Seconds() const { return double(frames) / Rate; }
};

// The stretches of sound in a recording, apart where at least 10 ms of silence lies between them.
// The sink's silence is exact zeros; a tone's samples are zero at most at a crossing.
std::vector<Heard> Stretches(const Samples& recording) {
    constexpr size_t Gap = Rate / 100;
    const size_t frames = recording.size() / pulse::Server::Channels;
    auto left = [&](size_t frame) { return recording[frame * pulse::Server::Channels]; };
    std::vector<Heard> heard;
    int previous = 0;
    for (size_t frame = 0; frame < frames; ++frame) {
        const int sample = left(frame);
        if (sample == 0) {
            continue;
        }
        if (heard.empty() || frame - heard.back().lastFrame > Gap) {
            heard.emplace_back();
            previous = 0;
        }
        Heard& stretch = heard.back();
        stretch.lastFrame = frame;
        ++stretch.frames;
        stretch.energy += double(sample) * sample;
        stretch.crossings += previous != 0 && (sample < 0) != (previous < 0) ? 1 : 0;
        previous = sample;
    }
    return heard;
}

// The tones in a recording, told apart by pitch: stretches one after another that sound the same
// of `tones` are one tone, with whatever gaps a busy machine left in it; a stretch too short to
// tell its pitch belongs to the one before.
std::vector<std::pair<const Tone*, Heard>> Tones(const Samples& recording,
                                                 const std::vector<const Tone*>& tones) {
    std::vector<std::pair<const Tone*, Heard>> heard;
    for (const Heard& stretch : Stretches(recording)) {
        const Tone* nearest = *std::ranges::min_element(tones, {}, [&](const Tone* tone) {
            return std::abs(std::log(stretch.Hz() / tone->hz));
        });
        if (!heard.empty() && (heard.back().first == nearest || stretch.Seconds() < 0.01)) {
            Heard& tone = heard.back().second;
            tone.lastFrame = stretch.lastFrame;
            tone.frames += stretch.frames;
            tone.crossings += stretch.crossings;
            tone.energy += stretch.energy;
        } else {
            heard.emplace_back(nearest, stretch);
        }
    }
    return heard;
}

// The tone as written arrived, once: its pitch, its loudness and its length. A sound server may
// lose a few milliseconds when a busy machine leaves its stream short, never a tone's worth; and
// when it rewinds its sink after such a gap, its monitor may hand the recorder a few milliseconds
// twice, never half a tone.
void ExpectTone(const Heard& heard, const Tone& tone) {
    SCOPED_TRACE(tone.file);
    EXPECT_NEAR(heard.Hz(), tone.hz, tone.hz * 0.02);
    EXPECT_NEAR(heard.Rms(), Amplitude / std::numbers::sqrt2, Amplitude * 0.02);
    EXPECT_GE(heard.Seconds(), 0.9 * tone.seconds);
    EXPECT_LT(heard.Seconds(), 1.5 * tone.seconds) << "played more than once";
}

// Sets an environment variable, or unsets it, for as long as it lives; then restores it.
class Environment {
public:
    Environment(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            saved_ = old;
        }
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~Environment() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

// Whatever the program writes to its standard error while this lives, kept in a file.
class CapturedErrors {
public:
    explicit CapturedErrors(const fs::path& file) : file_(file), saved_(dup(STDERR_FILENO)) {
        const int capture = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        dup2(capture, STDERR_FILENO);
        close(capture);
    }
    ~CapturedErrors() { Restore(); }
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

    std::string Text() {
        Restore();
        return ReadText(file_);
    }

private:
    void Restore() {
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
            saved_ = -1;
        }
    }

    fs::path file_;
    int saved_;
};

// The real window with Sound ticked, its cues in a folder of the test's own, and SDL free to
// choose its driver; the sound server, if any, is the one the test names in PULSE_SERVER. The
// ALSA library finds no device at all, neither a sound card of the machine the test runs on nor
// its route to a sound server, so that a cue is heard only through SDL's own PulseAudio driver.
class ServerGame : public testing::Test {
protected:
    ServerGame() : form_({Folder()}) {
        WriteFile(Folder() / "no-devices.conf", "# no cards, no devices\n");
    }

    void SetUp() override {
        ASSERT_TRUE(ShowActive(form_));
        form_.CheckBox1->setChecked(true);
    }

    fs::path Folder() const { return folder_.path().toStdString(); }
    void Provide(const Tone& tone) const { WriteTone(Folder() / tone.file, tone); }

    int Solution() const { return form_.Quiz.CorrectAnswer(); }

    // A game of a wrong answer, the cheat and a right answer, whose cues fail from `failFrom` on
    // (0 wrong, 1 cheat, 2 right), each with a box that names the desktop's sound server, gone,
    // rather than the sound card SDL tried after it; each cue returns, whatever becomes of the
    // server, within a generous bound of its tone's few seconds.
    void PlayAGame(
        int failFrom, const std::function<void()>& afterTheFirstCue = [] {}) {
        auto timed = [this](const char* cue, const std::function<void()>& click) {
            const auto start = Clock::now();
            click();
            EXPECT_LT(Clock::now() - start, std::chrono::seconds(30)) << cue;
        };
        CueGame game{failFrom, timed, afterTheFirstCue};
        game.deviceFails = "The desktop's sound server (PulseAudio) cannot be reached.";
        ::PlayAGame(form_, closer_, game);
    }

    QTemporaryDir folder_; // made before the window that looks in it
    Environment driver_{"SDL_AUDIODRIVER", std::nullopt};
    Environment alsa_{"ALSA_CONFIG_PATH", (Folder() / "no-devices.conf").string()};
    TForm1 form_;
    BoxCloser closer_;
};

using Latency = pulse::SinkRecorder::Latency;

class RealServerGame : public ServerGame {
protected:
    explicit RealServerGame(Latency recording = Latency::Low)
        : address_("PULSE_SERVER", server_.Address()), recorder_(server_, recording) {}

    pulse::Server server_;
    Environment address_;
    pulse::SinkRecorder recorder_;
};

// With a recorder that keeps the sink's latency low, as the other tests have it, and with one at
// the server's own, as a desktop's sink runs with no client asking for less: then PulseAudio's
// null sink, idle, runs seconds ahead of the clock and takes a new stream only when it catches
// up, and SDL's driver runs the stream at a latency a busy machine can barely keep fed.
class EveryRecording : public RealServerGame, public testing::WithParamInterface<Latency> {
protected:
    EveryRecording() : RealServerGame(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(RealServerGame, EveryRecording,
                         testing::Values(Latency::Low, Latency::ServerDefault),
                         [](const testing::TestParamInfo<Latency>& recorder) {
                             return recorder.param == Latency::Low ? "LowLatencyRecorder"
                                                                   : "ServerLatencyRecorder";
                         });

TEST_P(EveryRecording, EachCueArrivesAtTheSinkOnceAndBeforeTheControlsSwitchBack) {
    for (const Tone& tone : {WrongTone, CheatTone, RightTone}) {
        Provide(tone);
    }
    Click(form_.BtnBegin);
    Answer(form_, Solution() + 1);
    Click(form_.btnCheat);
    Click(form_.BtnGo); // CHEATER: no cue
    Click(form_.BtnBegin);
    Clock::time_point beginBack{};
    {
        const SwitchWatch watch(form_.BtnBegin, [&] { beginBack = Clock::now(); });
        Answer(form_, Solution());
    }
    EXPECT_EQ(Score(form_), QStringLiteral("Well done"));
    EXPECT_TRUE(closer_.Seen().isEmpty());
    EXPECT_TRUE(form_.BtnBegin->isEnabled());

    ASSERT_TRUE(recorder_.WaitUntilRecorded(Clock::now() + std::chrono::milliseconds(200),
                                            std::chrono::seconds(30)));
    const auto heard = Tones(recorder_.Recorded(), {&WrongTone, &CheatTone, &RightTone});
    ASSERT_EQ(heard.size(), 3u) << "wrong, cheat and right, one after another, and nothing else";
    EXPECT_EQ(heard[0].first, &WrongTone);
    EXPECT_EQ(heard[1].first, &CheatTone);
    EXPECT_EQ(heard[2].first, &RightTone);
    for (const auto& [tone, sound] : heard) {
        ExpectTone(sound, *tone);
    }
    const Heard& right = heard[2].second;
    // Begin came back once the sink had played the right answer's tone to its end.
    const auto rightEnded = recorder_.PlayedAt(right.lastFrame);
    EXPECT_GE(beginBack, rightEnded)
        << "Begin came back "
        << std::chrono::duration<double, std::milli>(rightEnded - beginBack).count()
        << " ms before the tone ended at the sink";
}

TEST_F(RealServerGame, TheServerStoppedBetweenCuesFailsTheNextCuesAndTheGameGoesOn) {
    for (const Tone& tone : {WrongTone, CheatTone, RightTone}) {
        Provide(tone);
    }
    PlayAGame(1, [this] { server_.Stop(); });
}

TEST_F(RealServerGame, TheServerStoppedDuringACueEndsItAndTheNextCuesFail) {
    Provide({WrongTone.file, WrongTone.hz, 3});
    Provide(CheatTone);
    Provide(RightTone);
    // Stops the server once the sink is playing the long tone, while the window waits for it.
    std::thread stopper([this] {
        EXPECT_TRUE(recorder_.WaitForSound(std::chrono::seconds(30)));
        server_.Stop();
    });
    PlayAGame(1, [&] { stopper.join(); });
}

// The server hangs while a cue plays: the window goes on, the cue ends with its length, the next
// cue, whose device the hung server still holds, fails within the player's answer time, and Exit
// ends the game.
TEST_F(RealServerGame, TheServerHungDuringACueLeavesTheWindowRunningAndTheNextCueFails) {
    Provide({WrongTone.file, WrongTone.hz, 3});
    Provide(CheatTone);
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(50);
    Click(form_.BtnBegin);
    std::thread freezer([this] {
        EXPECT_TRUE(recorder_.WaitForSound(std::chrono::seconds(30)));
        server_.Freeze();
    });
    Answer(form_, Solution() + 1);
    freezer.join();
    EXPECT_GT(ticks, 5) << "the window's timers did not run during the cue";
    EXPECT_TRUE(closer_.Seen().isEmpty());

    const int ticksBefore = ticks;
    Click(form_.btnCheat);
    ASSERT_EQ(closer_.Seen().size(), 1);
    EXPECT_EQ(closer_.Seen().back().text, QStringLiteral("The sound device does not answer."));
    EXPECT_EQ(Score(form_), QStringLiteral("Cheater"));
    EXPECT_GT(ticks, ticksBefore + 10) << "the window's timers did not run while the cue waited";

    Click(form_.btnClose);
    EXPECT_FALSE(form_.isVisible());
    EXPECT_FALSE(form_.CueUnderWay());
}

// Neither a sound server nor a sound card: SDL tries them all, and the ALSA library, which finds
// no device, would say so on the terminal.
class NoServerGame : public ServerGame {
protected:
    Environment address_{"PULSE_SERVER", "unix:" + (Folder() / "no-server").string()};
    // Nor the PipeWire of a desktop the test may run on.
    Environment pipewire_{"PIPEWIRE_RUNTIME_DIR", Folder().string()};
};

TEST_F(NoServerGame, EveryCueFailsNamingTheDeviceSilentlyOnTheTerminal) {
    for (const Tone& tone : {WrongTone, CheatTone, RightTone}) {
        Provide(tone);
    }
    CapturedErrors terminal(Folder() / "stderr.txt");
    PlayAGame(0);
    // Qt's notices of the test's own clicks and boxes may be there; nothing of the sound layers.
    const QString written = QString::fromStdString(terminal.Text());
    EXPECT_FALSE(written.contains(QRegularExpression(QStringLiteral("alsa|snd_|pulse|sdl"),
                                                     QRegularExpression::CaseInsensitiveOption)))
        << written.toStdString();
}

} // namespace
