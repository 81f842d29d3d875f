#pragma once

// Sound files for the tests, made byte by byte, and SDL's disk driver in place of a sound card.
// Plain C++, for the tests that run without Qt.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The 44-byte header of a 16-bit mono PCM wave at `rate` frames a second whose data chunk says
// it holds `dataBytes`, whether or not they follow.
std::string WaveHeader(uint32_t dataBytes, uint32_t rate);

// A whole 16-bit mono PCM wave of these samples, its header declaring `rate` frames a second.
std::string WaveBytes(const std::vector<int16_t>& samples, uint32_t rate);

// The sizes a wave writer that cannot seek back, such as one writing into a pipe, leaves in its
// header in place of the true ones: all ones, or what SoX writes (a data size of 0x7FFFF000 and a
// RIFF size to match).
enum class Placeholder { AllOnes, SoxIntoAPipe };

// A wave's header, up to and including its data chunk's size, with its RIFF and data sizes made
// `placeholder`'s.
std::string WithPlaceholderSizes(std::string header, Placeholder placeholder);

// The 54-byte header of a 16-bit mono AIFF of `frames` frames at `rate` frames a second, the rate
// an 80-bit extended float, whether or not the frames follow.
std::string AiffHeader(uint32_t frames, uint32_t rate);

// A whole 16-bit mono AIFF of these samples, its header declaring `rate` frames a second.
std::string AiffBytes(const std::vector<int16_t>& samples, uint32_t rate);

void WriteFile(const std::filesystem::path& file, const std::string& bytes);

// Makes SDL's disk driver the sound card of the devices opened from now on: it writes what they
// play, in the format each device was opened with, into `file`, as fast as it can.
void PlayIntoFile(const std::filesystem::path& file);

// As PlayIntoFile, for sound nobody listens to: into a file of a folder of its own, removed when
// the process ends. SDL 2.30's disk driver writes only into a regular file or a pipe, so that
// /dev/null fails to open as a sound device.
void PlayIntoScratchFile();
