#pragma once

#include "SoundModule.h"

#include <atomic>
#include <memory>
#include <thread>

// Closes audio devices on a thread of its own: a sound server may keep the closing thread waiting
// for its own, and a window that closed the device itself would stop answering meanwhile. One
// device at a time; SDL's audio is not opened again until the last one is closed (Finish).
class DeviceCloser {
public:
    DeviceCloser() = default;
    ~DeviceCloser() { Finish(); }
    DeviceCloser(const DeviceCloser&) = delete;
    DeviceCloser& operator=(const DeviceCloser&) = delete;

    // Closes the device, and SDL's audio with it; first finishes any close under way.
    void Close(std::unique_ptr<AudioOutput> device);
    // A device is still being closed.
    bool Closing() const { return closing_.load(); }
    // Returns once no device is left to close.
    void Finish();

private:
    std::thread thread_;
    std::atomic<bool> closing_{false};
};
