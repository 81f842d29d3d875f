/*
 * Destroys each device on a worker thread, joined before the next starts.
 */
#include "DeviceCloser.h"

#include <utility>

void DeviceCloser::Close(std::unique_ptr<AudioOutput> device) {
    Finish();
    // Set before the thread starts, or a quick close could leave it true.
    closing_ = true;
    thread_ = std::thread([this, device = std::move(device)]() mutable {
        device.reset();
        closing_ = false;
    });
}

void DeviceCloser::Finish() {
    if (thread_.joinable()) {
        thread_.join();
    }
}
