#include "DeviceCloser.h"

#include <system_error>
#include <utility>

void DeviceCloser::Close(std::unique_ptr<AudioOutput> device) {
    Finish();
    // Held here too, so that a thread that cannot be made leaves the device to close in place.
    auto held = std::make_shared<std::unique_ptr<AudioOutput>>(std::move(device));
    closing_ = true;
    try {
        thread_ = std::thread([this, held] {
            held->reset();
            closing_ = false;
        });
    } catch (const std::system_error&) {
        held->reset();
        closing_ = false;
    }
}

void DeviceCloser::Finish() {
    if (thread_.joinable()) {
        thread_.join();
    }
}
