#include "TMediaPlayer.h"

#include "SoundModule.h"
#include "SoundModuleLoader.h"

#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// How often a waiting play looks whether the sound has ended.
constexpr std::chrono::milliseconds PollInterval{2};

// The folder of the running program, empty when its location cannot be read.
std::filesystem::path ProgramFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

} // namespace

std::vector<std::filesystem::path> DefaultSoundFolders() {
    std::vector<std::filesystem::path> folders{std::filesystem::path()};
    if (auto own = ProgramSoundsFolder(); !own.empty()) {
        folders.push_back(std::move(own));
    }
    return folders;
}

std::filesystem::path ProgramSoundsFolder() {
    const auto folder = ProgramFolder();
    if (folder.empty()) {
        return {};
    }
    return (folder / ".." / "share" / "tovix" / "sounds").lexically_normal();
}

std::filesystem::path ProgramSoundModule() {
    const auto folder = ProgramFolder();
    if (folder.empty()) {
        return {};
    }
    // The module's place relative to the program, the same in the build and the install tree.
    return (folder / TOVIX_SOUND_MODULE_FROM_PROGRAM).lexically_normal();
}

TMediaPlayer::TMediaPlayer() : TMediaPlayer(DefaultSoundFolders()) {}

TMediaPlayer::TMediaPlayer(std::vector<std::filesystem::path> searchFolders,
                           std::filesystem::path soundModule)
    : searchFolders_(std::move(searchFolders)), soundModuleFile_(std::move(soundModule)) {}

TMediaPlayer::~TMediaPlayer() = default;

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

void TMediaPlayer::Open() {
    Close();
    if (soundModule_ == nullptr) {
        soundModule_ = &LoadSoundModule(soundModuleFile_);
    }
    sound_ = soundModule_->Open(locate());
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
        waitForEnd();
    }
}

void TMediaPlayer::Close() {
    sound_.reset();
}

bool TMediaPlayer::IsPlaying() const {
    return IsOpen() && sound_->IsPlaying();
}

std::filesystem::path TMediaPlayer::locate() const {
    for (const auto& folder : searchFolders_) {
        auto candidate = folder / FileName;
        std::error_code error;
        if (std::filesystem::exists(candidate, error)) {
            return candidate;
        }
    }
    // Found nowhere: opening it where it is looked for first says why.
    return searchFolders_.empty() ? std::filesystem::path(FileName)
                                  : searchFolders_.front() / FileName;
}

void TMediaPlayer::waitForEnd() {
    // The sound may have just begun, so allow its whole length.
    const auto wholeSound = sound_->PlayingTime() + std::chrono::milliseconds(WaitMarginMs);
    const bool capped = wholeSound > LongestWait;
    const auto deadline = std::chrono::steady_clock::now() + (capped ? LongestWait : wholeSound);
    while (IsPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(PollInterval);
    }
    if (capped && IsPlaying()) {
        Close();
    }
}
