// How long a child waits between clicking GO and hearing the cue: from the click on the real
// window to the cue's first sample at the sink of a private PulseAudio server, through the
// driver SDL picks on a desktop. One run is one start of the game: Sound is ticked, a second
// passes, then a right answer is given again and again, each `--pace` milliseconds after Begin
// came back (200 by default). Prints, as JSON, the onset of the first cue of the run and of each
// later one, how long each GO took beyond its cue's own length before Begin came back, how much
// of each cue never reached the sink, and the longest the window went without serving its events
// during the cues, all in milliseconds.
//   onset_bench [LATER_CUES] [--recorder=low|server] [--cue=right|tone50] [--pace=MS]
// The recorder on the sink's monitor asks for 5 ms by default, which lowers the sink's latency
// for every stream; `server` records at the server's own latency, as a desktop's sink runs with
// no client asking for less, and its onsets are late by that latency. `tone50` plays a 50 ms
// tone as the right answer's cue in place of the game's own.
#include "PulseServer.h"
#include "SinkRecorder.h"
#include "SoundFiles.h"
#include "TApplication.h"
#include "TempFolder.h"
#include "Unit1.h"
#include "WaveLayout.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using pulse::Clock;

const std::filesystem::path SoundsFolder = TOVIX_SOUNDS_DIR;

// How long a 16-bit mono PCM wave plays, in milliseconds.
double PlayingMs(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const WaveLayout layout = ReadWaveLayout(file, path);
    return 1000.0 * layout.dataSize / 2 / layout.sampleRate;
}

// How many frames of exact silence open a 16-bit mono PCM wave at the sink's rate: the cue is
// heard from the first frame after them.
size_t LeadingSilence(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const WaveLayout layout = ReadWaveLayout(file, path);
    if (layout.formatTag != 1 || layout.channels != 1 || layout.sampleRate != 44100 ||
        layout.bitsPerSample != 16) {
        throw std::runtime_error(path.string() + " is not 16-bit mono at 44100 Hz");
    }
    unsigned char sample[2];
    for (size_t frame = 0; frame < layout.dataSize / 2; ++frame) {
        file.read(reinterpret_cast<char*>(sample), 2);
        if (sample[0] != 0 || sample[1] != 0) {
            return frame;
        }
    }
    throw std::runtime_error("no sound in " + path.string());
}

// How many frames of a 16-bit mono PCM wave are not silent: the recording of the whole cue holds
// as many, the sink passing its samples on unchanged.
size_t SoundingFrames(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const WaveLayout layout = ReadWaveLayout(file, path);
    size_t sounding = 0;
    unsigned char sample[2];
    for (size_t frame = 0; frame < layout.dataSize / 2; ++frame) {
        file.read(reinterpret_cast<char*>(sample), 2);
        if (sample[0] != 0 || sample[1] != 0) {
            ++sounding;
        }
    }
    return sounding;
}

// The frames of the recording that are not silent and that the sink played from `from` until
// `to`.
size_t HeardFrames(const pulse::SinkRecorder& recorder,
                   const pulse::SinkRecorder::Samples& recording, Clock::time_point from,
                   Clock::time_point to) {
    size_t heard = 0;
    for (size_t frame = 0; frame < recording.size() / pulse::Server::Channels; ++frame) {
        const auto played = recorder.PlayedAt(frame);
        if (played >= from && played < to && recording[frame * pulse::Server::Channels] != 0) {
            ++heard;
        }
    }
    return heard;
}

// A 50 ms tone at the sink's rate, as a right answer's cue.
void WriteShortTone(const std::filesystem::path& file) {
    std::vector<int16_t> samples(pulse::Server::Rate / 20);
    for (size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2 * std::numbers::pi * 880 * double(i) / pulse::Server::Rate;
        samples[i] = static_cast<int16_t>(std::lround(8000 * std::sin(phase)));
    }
    WriteFile(file, WaveBytes(samples, pulse::Server::Rate));
}

// The value of `--name=` among the arguments, if given.
std::optional<std::string> Option(int argc, char* argv[], std::string_view name) {
    const std::string prefix = "--" + std::string(name) + "=";
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).starts_with(prefix)) {
            return std::string(argv[i] + prefix.size());
        }
    }
    return std::nullopt;
}

// Milliseconds from `clicked` to the arrival from the sink of the cue's first sounding frame: the
// first frame after the click that is not silent, less the silence the cue itself opens with.
// Arrival is late by the recording's latency, so this is an upper bound.
double Onset(const pulse::SinkRecorder& recorder, const pulse::SinkRecorder::Samples& recording,
             Clock::time_point clicked, size_t leadingSilence) {
    for (size_t frame = 0; frame < recording.size() / pulse::Server::Channels; ++frame) {
        if (recording[frame * pulse::Server::Channels] != 0 &&
            recorder.PlayedAt(frame) >= clicked) {
            const auto heard = recorder.ArrivedAt(frame - std::min(frame, leadingSilence));
            return std::chrono::duration<double, std::milli>(heard - clicked).count();
        }
    }
    throw std::runtime_error("a cue never reached the sink");
}

} // namespace

int main(int argc, char* argv[]) {
    const int laterCues = argc > 1 && argv[1][0] != '-' ? std::atoi(argv[1]) : 5;
    const auto recording = Option(argc, argv, "recorder").value_or("low");
    const auto cueKind = Option(argc, argv, "cue").value_or("right");
    const int paceMs = std::atoi(Option(argc, argv, "pace").value_or("200").c_str());
    if ((recording != "low" && recording != "server") ||
        (cueKind != "right" && cueKind != "tone50") || paceMs < 0) {
        std::fprintf(stderr, "usage: onset_bench [LATER_CUES] [--recorder=low|server] "
                             "[--cue=right|tone50] [--pace=MS]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // In English whatever the desktop's language: a right answer is known by its verdict.
    qputenv("LANGUAGE", "en");
    TApplication application(argc, argv);

    pulse::Server server;
    pulse::SinkRecorder recorder(server, recording == "low"
                                             ? pulse::SinkRecorder::Latency::Low
                                             : pulse::SinkRecorder::Latency::ServerDefault);
    setenv("PULSE_SERVER", server.Address().c_str(), 1);
    unsetenv("SDL_AUDIODRIVER");
    const TempFolder tone("tovix-onset");
    const std::filesystem::path sounds = cueKind == "right" ? SoundsFolder : tone.Path();
    if (cueKind == "tone50") {
        WriteShortTone(sounds / "right.wav");
    }
    const size_t leadingSilence = LeadingSilence(sounds / "right.wav");
    const size_t soundingFrames = SoundingFrames(sounds / "right.wav");

    TForm1 form({sounds});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }
    QTest::mouseClick(form.CheckBox1, Qt::LeftButton);
    QTest::qWait(1000); // the child reads the sum before answering

    // A timer that the window serves every few milliseconds while it is free to: the longest
    // time between two of its ticks is the longest the window did not answer.
    QElapsedTimer sinceTick;
    double longestGap = 0;
    bool timing = false;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (timing) {
            longestGap = std::max(longestGap, static_cast<double>(sinceTick.nsecsElapsed()) / 1e6);
        }
        sinceTick.restart();
    });
    ticker.start(2);

    const double cueMs = PlayingMs(sounds / "right.wav");
    std::vector<Clock::time_point> clicks;
    std::vector<double> beyondCue;
    for (int cue = 0; cue <= laterCues; ++cue) {
        QTest::mouseClick(form.BtnBegin, Qt::LeftButton);
        form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer());
        QTest::qWait(paceMs);
        clicks.push_back(Clock::now());
        sinceTick.restart();
        timing = true;
        QTest::mouseClick(form.BtnGo, Qt::LeftButton);
        // The event goes on once its cue has been heard: Begin comes back then.
        if (!QTest::qWaitFor([&form] { return !form.CueUnderWay(); }, 30'000)) {
            std::fprintf(stderr, "the cue never ended\n");
            return 1;
        }
        timing = false;
        beyondCue.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - clicks.back()).count() -
            cueMs);
        if (form.Label2->text() != QStringLiteral("Well done")) {
            std::fprintf(stderr, "the answer was not judged right\n");
            return 1;
        }
    }
    const auto lastHeard = Clock::now() + std::chrono::milliseconds(200);
    if (!recorder.WaitUntilRecorded(lastHeard, std::chrono::seconds(30))) {
        std::fprintf(stderr, "the recording fell behind\n");
        return 1;
    }
    recorder.Stop();
    const auto recorded = recorder.Recorded();

    std::string json = "{\"first\": ";
    for (size_t cue = 0; cue < clicks.size(); ++cue) {
        json += (cue == 1  ? ", \"later\": ["
                 : cue > 1 ? ", "
                           : "") +
                std::to_string(Onset(recorder, recorded, clicks[cue], leadingSilence));
    }
    json += clicks.size() > 1 ? "]" : "";
    json += ", \"beyond_cue\": [";
    for (size_t cue = 0; cue < beyondCue.size(); ++cue) {
        json += (cue > 0 ? ", " : "") + std::to_string(beyondCue[cue]);
    }
    json += "], \"missing\": [";
    for (size_t cue = 0; cue < clicks.size(); ++cue) {
        const auto until = cue + 1 < clicks.size() ? clicks[cue + 1] : lastHeard;
        const size_t heard = HeardFrames(recorder, recorded, clicks[cue], until);
        const double missingMs =
            1000.0 * (static_cast<double>(soundingFrames) - static_cast<double>(heard)) /
            pulse::Server::Rate;
        json += (cue > 0 ? ", " : "") + std::to_string(missingMs);
    }
    json += "], \"longest_gap\": " + std::to_string(longestGap) + "}";
    std::printf("%s\n", json.c_str());
    return 0;
}
