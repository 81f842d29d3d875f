// What a cue costs beyond its own sound: PlayCue's wall time less the length of the wave, on
// SDL's dummy audio driver at its own pace, with the program's shipped cues.
#include "PlayCue.h"
#include "SoundCue.h"
#include "TMediaPlayer.h"
#include "WaveLayout.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

namespace {

const std::filesystem::path SoundsFolder = TOVIX_SOUNDS_DIR;

// The playing time of a PCM wave file from its header: the data chunk's size over the byte rate.
std::chrono::duration<double> WaveLength(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const WaveLayout layout = ReadWaveLayout(file, path);
    return std::chrono::duration<double>(double(layout.dataSize) / layout.byteRate);
}

void Cue(benchmark::State& state, SoundCue cue) {
    TMediaPlayer player({SoundsFolder});
    const auto length = WaveLength(SoundsFolder / CueFileName(cue));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        PlayCue(player, cue);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime((took - length).count());
    }
    state.counters["sound_ms"] = length.count() * 1000;
}

// Each play lasts as long as its sound, so a few plays give a steady figure.
constexpr int PlaysPerCue = 10;

} // namespace

int main(int argc, char* argv[]) {
    // No sound card needed: the dummy driver consumes the sound at the pace it would be heard.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const SoundCue cue : {SoundCue::Right, SoundCue::Wrong, SoundCue::Cheat}) {
        benchmark::RegisterBenchmark((std::string("Cue/") + CueFileName(cue)).c_str(), Cue, cue)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(PlaysPerCue);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
