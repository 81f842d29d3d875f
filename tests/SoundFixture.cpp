/*
 * Makes repeatable noise, stores it as waves, and reads back what the disk driver played so that
 * tests can search it for that noise. ReadCapture and AudioIsDown first wait for the last device
 * to close, since both would otherwise look too early. Captures are interleaved stereo, while the
 * sounds searched for are mono.
 */
#include "SoundFixture.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

namespace {

// Waits for the device of the last cue, which closes on a thread of its own: only then has the
// disk driver written all it played, and SDL's audio quit.
void WaitForTheDeviceToClose() {
    TMediaPlayer player;
    player.LoadModule();
    player.FinishClosing();
}

} // namespace

Samples TestSound(double seconds, unsigned seed) {
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> level(-12000, 12000);
    // Half a second gives 22050 samples; a fraction of a sample is dropped.
    Samples sound(static_cast<size_t>(seconds * Rate));
    for (auto& sample : sound) {
        sample = static_cast<int16_t>(level(engine));
    }
    return sound;
}

double Seconds(const Samples& sound) {
    return static_cast<double>(sound.size()) / Rate;
}

void WriteWave(const fs::path& path, const Samples& sound) {
    WriteFile(path, WaveBytes(sound, Rate));
}

Samples ReadCapture(const fs::path& path) {
    WaitForTheDeviceToClose();
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    Samples samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        const auto low = static_cast<uint8_t>(bytes[2 * i]);
        const auto high = static_cast<uint8_t>(bytes[2 * i + 1]);
        // The bytes are joined unsigned and only then made signed: 0xFE, 0xFF become 0xFFFE, which
        // is -2.
        samples[i] = static_cast<int16_t>(static_cast<uint16_t>(low | high << 8));
    }
    return samples;
}

Samples LoadMonoWave(const fs::path& path) {
    SDL_AudioSpec wave{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // SDL takes file names in UTF-8, hence u8string. A file that fails to load fails the test and
    // gives an empty sound.
    if (SDL_LoadWAV(reinterpret_cast<const char*>(path.u8string().c_str()), &wave, &buffer,
                    &length) == nullptr) {
        ADD_FAILURE() << path << ": " << SDL_GetError();
        return {};
    }
    // These checks record a failure but do not stop, so the samples are returned even when the
    // format is wrong.
    EXPECT_EQ(wave.format, AUDIO_S16LSB) << path;
    EXPECT_EQ(wave.channels, 1) << path;
    EXPECT_EQ(wave.freq, Rate) << path;
    Samples sound(length / 2);
    SDL_memcpy(sound.data(), buffer, sound.size() * 2);
    SDL_FreeWAV(buffer);
    return sound;
}

int Occurrences(const Samples& capture, const Samples& sound) {
    auto near = [](int heard, int played) { return std::abs(heard - played) <= 1; };
    const size_t frames = capture.size() / OutputChannels;
    int found = 0;
    // Tries each frame as a start while the whole sound still fits: 10 frames and a sound of 3
    // allow starts 0 to 7. An empty sound must be kept out, as it would match without ever moving
    // `start`.
    for (size_t start = 0; !sound.empty() && start + sound.size() <= frames;) {
        bool match = true;
        for (size_t i = 0; i < sound.size() && match; ++i) {
            const size_t at = (start + i) * OutputChannels;
            match = near(capture[at], sound[i]) && near(capture[at + 1], sound[i]);
        }
        // A match is skipped whole, so occurrences never overlap; a mismatch moves on by one
        // frame.
        start += match ? sound.size() : 1;
        found += match ? 1 : 0;
    }
    return found;
}

bool AudioIsDown() {
    WaitForTheDeviceToClose();
    // Mix_QuerySpec returns 0 when the mixer has no device open.
    return SDL_WasInit(SDL_INIT_AUDIO) == 0 && Mix_QuerySpec(nullptr, nullptr, nullptr) == 0;
}
