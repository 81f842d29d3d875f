// How long a child waits between clicking GO and hearing the cue: from the click on the real
// window to the cue's first sample at the sink of a private PulseAudio server, through the
// driver SDL picks on a desktop. One run is one start of the game: Sound is ticked, a second
// passes, then a right answer is given again and again. Prints, as JSON, the onset of the first
// cue of the run and of each later one, how long each GO took beyond its cue's own length before
// Begin came back, and the longest the window went without serving its events during the cues,
// all in milliseconds.
#include "PulseServer.h"
#include "SinkRecorder.h"
#include "TApplication.h"
#include "Unit1.h"
#include "WaveLayout.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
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
    const int laterCues = argc > 1 ? std::atoi(argv[1]) : 5;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // In English whatever the desktop's language: a right answer is known by its verdict.
    qputenv("LANGUAGE", "en");
    TApplication application(argc, argv);

    pulse::Server server;
    pulse::SinkRecorder recorder(server);
    setenv("PULSE_SERVER", server.Address().c_str(), 1);
    unsetenv("SDL_AUDIODRIVER");
    const size_t leadingSilence = LeadingSilence(SoundsFolder / "right.wav");

    TForm1 form({SoundsFolder});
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

    const double cueMs = PlayingMs(SoundsFolder / "right.wav");
    std::vector<Clock::time_point> clicks;
    std::vector<double> beyondCue;
    for (int cue = 0; cue <= laterCues; ++cue) {
        QTest::mouseClick(form.BtnBegin, Qt::LeftButton);
        form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer());
        QTest::qWait(200);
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
    if (!recorder.WaitUntilRecorded(Clock::now() + std::chrono::milliseconds(200),
                                    std::chrono::seconds(30))) {
        std::fprintf(stderr, "the recording fell behind\n");
        return 1;
    }
    recorder.Stop();
    const auto recording = recorder.Recorded();

    std::string json = "{\"first\": ";
    for (size_t cue = 0; cue < clicks.size(); ++cue) {
        json += (cue == 1  ? ", \"later\": ["
                 : cue > 1 ? ", "
                           : "") +
                std::to_string(Onset(recorder, recording, clicks[cue], leadingSilence));
    }
    json += clicks.size() > 1 ? "]" : "";
    json += ", \"beyond_cue\": [";
    for (size_t cue = 0; cue < beyondCue.size(); ++cue) {
        json += (cue > 0 ? ", " : "") + std::to_string(beyondCue[cue]);
    }
    json += "], \"longest_gap\": " + std::to_string(longestGap) + "}";
    std::printf("%s\n", json.c_str());
    return 0;
}
