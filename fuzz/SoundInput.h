#pragma once

// What the two sound targets share: each input becomes a cue's file in a folder made once for
// the run, and the sound code either takes it or says why not.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>

// Larger inputs add nothing a smaller one cannot reach, and a sound's length grows with its size.
inline constexpr size_t MaxSoundInput = 64 * 1024;

// Stops the run, which libFuzzer reports as a crash with its input, where `condition` is false.
void Require(bool condition);

// Writes the input over `name` in the run's folder, which holds nothing else and is removed at the
// run's end, and returns the file's path.
std::filesystem::path WriteSoundInput(const char* name, const uint8_t* data, size_t size);

// Runs `attempt`; the sound code may refuse the file only with an EMCIDeviceError that has a text.
void TakesItOrSaysWhy(const std::function<void()>& attempt);

// SDL's notices, such as the disk driver's at every open, would bury libFuzzer's report.
void SilenceSdlLog();
