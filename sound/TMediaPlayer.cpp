#include "TMediaPlayer.h"

#include "EMCIDeviceError.h"
#include "SoundModule.h"
#include "SoundModuleLoader.h"

#include <chrono>
#include <cstdint>
#include <system_error>
#include <utility>

namespace {

// How often a waiting play looks whether the sound has ended.
constexpr std::chrono::milliseconds PollInterval{2};

} // namespace

TMediaPlayer::TMediaPlayer() : TMediaPlayer(DefaultSoundFolders()) {}

TMediaPlayer::TMediaPlayer(std::vector<std::filesystem::path> searchFolders,
                           std::filesystem::path soundModule)
    : searchFolders_(std::move(searchFolders)), soundModuleFile_(std::move(soundModule)) {}

TMediaPlayer::~TMediaPlayer() {
    Close();
    FinishClosing();
}

void TMediaPlayer::LoadModule() noexcept {
    if (soundModule_ != nullptr) {
        return;
    }
    try {
        soundModule_ = &LoadSoundModule(soundModuleFile_);
    } catch (const EMCIDeviceError&) {
        // Open tries again and reports the failure with the cue that needs the module.
    }
}

const SoundModule& TMediaPlayer::Module() {
    if (soundModule_ == nullptr) {
        soundModule_ = &LoadSoundModule(soundModuleFile_);
    }
    return *soundModule_;
}

void TMediaPlayer::Open() {
    Close();
    const SoundModule& module = Module();
    // The last cue's device may still be closing.
    while (module.DeviceClosing()) {
        Pause(PollInterval);
    }
    sound_ = module.Open(Locate(), Devices != nullptr ? *Devices : module.Devices());
}

void TMediaPlayer::Play() {
    const bool wait = std::exchange(Wait, false);
    if (!IsOpen()) {
        return;
    }
    if (!IsPlaying()) {
        const bool atEnd = sound_->Started();
        if (atEnd && !AutoRewind) {
            return;
        }
        if (!sound_->Start()) {
            return;
        }
    }
    if (wait) {
        WaitForEnd();
    }
}

void TMediaPlayer::Close() {
    sound_.reset();
}

void TMediaPlayer::FinishClosing() const {
    if (soundModule_ != nullptr) {
        soundModule_->FinishClosing();
    }
}

bool TMediaPlayer::IsPlaying() const {
    return IsOpen() && sound_->IsPlaying();
}

std::filesystem::path TMediaPlayer::Locate() const {
    for (const auto& folder : searchFolders_) {
        auto candidate = folder / FileName;
        // A link is the file there even if it leads nowhere: opening it says why it cannot play.
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) {
            return candidate;
        }
    }
    // Found nowhere: opening it where it is looked for first says why.
    return searchFolders_.empty() ? std::filesystem::path(FileName)
                                  : searchFolders_.front() / FileName;
}

void TMediaPlayer::WaitForEnd() {
    // However slowly the device takes the sound, the wait lasts until the sound has ended: only a
    // device that has stopped taking any ends it sooner.
    uint64_t taken = sound_->BytesMixed();
    auto lastTaken = std::chrono::steady_clock::now();
    while (IsPlaying()) {
        Pause(PollInterval);
        if (!IsOpen()) {
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        if (const uint64_t bytes = sound_->BytesMixed(); bytes != taken) {
            taken = bytes;
            lastTaken = now;
        } else if (now - lastTaken >= StallTime) {
            return;
        }
    }
}
