#include "TMediaPlayer.h"

#include "AudioDevice.h"
#include "SoundFile.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// How often a waiting play looks whether the sound has ended.
constexpr std::chrono::milliseconds PollInterval{2};

} // namespace

std::vector<std::filesystem::path> DefaultSoundFolders() {
    std::vector<std::filesystem::path> folders{std::filesystem::path()};
    if (auto own = ProgramSoundsFolder(); !own.empty()) {
        folders.push_back(std::move(own));
    }
    return folders;
}

std::filesystem::path ProgramSoundsFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    return (program.parent_path() / ".." / "share" / "tovix" / "sounds").lexically_normal();
}

void TMediaPlayer::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk); // halts any channel still playing it
}

TMediaPlayer::TMediaPlayer() : TMediaPlayer(DefaultSoundFolders()) {}

TMediaPlayer::TMediaPlayer(std::vector<std::filesystem::path> searchFolders)
    : searchFolders_(std::move(searchFolders)) {}

TMediaPlayer::~TMediaPlayer() = default;

void TMediaPlayer::Open() {
    Close();
    const std::filesystem::path path = locate();
    SoundFile file = OpenSoundFile(path);
    auto device = std::make_unique<AudioDevice>();
    SDL_ClearError(); // some formats fail to load without saying why
    // The file stays ours to close: SDL_mixer does not free it on every failed load.
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk(Mix_LoadWAV_RW(file.get(), 0));
    if (!chunk) {
        // The decoders' texts ("Unrecognized audio format") do not say which file they mean.
        throw EMCIDeviceError("Cannot play " + path.string() + ": " + AudioLayerError());
    }
    device_ = std::move(device);
    chunk_ = std::move(chunk);
}

void TMediaPlayer::Play() {
    const bool wait = std::exchange(Wait, false);
    if (!IsOpen()) {
        return;
    }
    if (!IsPlaying()) {
        const bool atEnd = channel_ >= 0;
        if (atEnd && !AutoRewind) {
            return;
        }
        channel_ = Mix_PlayChannel(-1, chunk_.get(), 0);
        if (channel_ < 0) {
            return;
        }
    }
    if (wait) {
        waitForEnd();
    }
}

void TMediaPlayer::Close() {
    chunk_.reset();
    device_.reset();
    channel_ = -1;
}

bool TMediaPlayer::IsPlaying() const {
    return IsOpen() && channel_ >= 0 && Mix_Playing(channel_) != 0 &&
           Mix_GetChunk(channel_) == chunk_.get();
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

void TMediaPlayer::waitForEnd() const {
    // The sound may have just begun, so allow its whole length.
    const auto deadline = std::chrono::steady_clock::now() + device_->PlayingTime(*chunk_) +
                          std::chrono::milliseconds(WaitMarginMs);
    while (IsPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(PollInterval);
    }
}
