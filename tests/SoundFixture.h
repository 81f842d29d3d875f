#pragma once

// What the player's tests share: sounds made from a fixed seed, what the disk driver played read
// back, and the fixture that gives each test a folder and a capture of its own.

#include "Environment.h"
#include "SoundFiles.h"
#include "TMediaPlayer.h"
#include "TempFolder.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Samples = std::vector<int16_t>; // mono, or left/right pairs in a capture
using Clock = std::chrono::steady_clock;

// The player's device format, in which the disk driver writes what it hears.
constexpr int Rate = 44100;
constexpr size_t OutputChannels = 2;

class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::filesystem::path& folder)
        : saved_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingDirectory() { std::filesystem::current_path(saved_); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::filesystem::path saved_;
};

// Mono noise from a fixed seed: no stretch of it repeats, so finding it in a capture is exact.
Samples TestSound(double seconds, unsigned seed);

double Seconds(const Samples& sound);

void WriteWave(const std::filesystem::path& path, const Samples& sound);

// What the disk driver wrote into the file, once the last cue's device has closed.
Samples ReadCapture(const std::filesystem::path& path);

// The samples of a 16-bit mono wave at the device's rate, as SDL reads them.
Samples LoadMonoWave(const std::filesystem::path& path);

// How often the mono sound appears whole in a stereo capture, on both sides, within 1 LSB.
int Occurrences(const Samples& capture, const Samples& sound);

// SDL's audio and the mixer are both shut, once the last cue's device has closed.
bool AudioIsDown();

// Every test plays through SDL's disk driver into a file of its own, as fast as it can unless
// a test asks for real-time pacing.
class Sound : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(Sounds());
        NextCapture();
    }

    // The disk driver opens its file when the device opens, so each cue can have its own. A new
    // capture is made by the disk driver at full speed again, whatever the test chose before.
    std::filesystem::path NextCapture() {
        capture_ = temp_.Path() / ("capture" + std::to_string(++captures_) + ".raw");
        PlayIntoFile(capture_);
        return capture_;
    }
    const std::filesystem::path& Capture() const { return capture_; }
    Samples Captured() const { return ReadCapture(capture_); }

    // Plays one sound buffer per buffer length, as a sound card would.
    static void RealTime() { UnsetEnvironment("SDL_DISKAUDIODELAY"); }

    std::filesystem::path Sounds() const { return temp_.Path() / "sounds"; }
    std::filesystem::path Folder(const std::string& name) const {
        std::filesystem::create_directories(temp_.Path() / name);
        return temp_.Path() / name;
    }

    TempFolder temp_{"tovix-sound"};
    TMediaPlayer player_{{Sounds()}};

private:
    std::filesystem::path capture_;
    int captures_ = 0;
};
