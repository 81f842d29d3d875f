#pragma once

#include <chrono>
#include <cstddef>

// Bounds what decoding one sound may cost, whatever its file declares. While a LoadLimits lives,
// the memory that SDL and SDL_mixer allocate on its thread may come to at most `bytes` together,
// and nothing more is granted once `time` has passed: the allocation fails as if memory had run
// out, which the decoders report as a failure to load. Other threads, such as the audio
// device's, are not limited. One at a time on a thread.
class LoadLimits {
public:
    LoadLimits(std::ptrdiff_t bytes, std::chrono::milliseconds time);
    ~LoadLimits();
    LoadLimits(const LoadLimits&) = delete;
    LoadLimits& operator=(const LoadLimits&) = delete;

    // An allocation was refused: the sound would have cost more than the limits allow.
    bool Exceeded() const { return exceeded_; }

private:
    friend struct LimitedAllocator;
    bool Grant(std::ptrdiff_t more);

    std::ptrdiff_t bytesLeft_;
    std::chrono::steady_clock::time_point deadline_;
    bool exceeded_ = false;
};

// Routes SDL's allocations through the limits. Call once, before SDL allocates: the limits count
// only what SDL allocates, as it does all its large buffers through SDL_malloc.
void InstallLoadLimits();
