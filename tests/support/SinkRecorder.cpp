/*
 * Turns the byte stream of a parec child process into samples with times. The child writes into a
 * pipe, and a reader thread takes blocks from it, appends their samples and notes when each block
 * came. The waiting and asking methods run on the caller's threads and share the samples, the
 * arrivals and the estimated start with the reader under one mutex. Stop ends the child first,
 * which in turn ends the reader.
 */
#include "SinkRecorder.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace pulse {

namespace {

std::array<int, 2> MakePipe() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    return ends;
}

Clock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

} // namespace

SinkRecorder::SinkRecorder(const Server& server, Latency latency) : pipe_(MakePipe()) {
    std::vector<std::string> command{ProgramOnPath("parec"),
                                     "--server=" + server.Address(),
                                     "--device=" + server.Monitor(),
                                     "--raw",
                                     "--format=s16le",
                                     "--rate=44100",
                                     "--channels=2",
                                     "--client-name=tovix-test-recorder"};
    if (latency == Latency::Low) {
        command.emplace_back("--latency-msec=5");
    }
    // The destructor does not run for a constructor that throws, so both ends are closed here.
    try {
        parec_.emplace(command, server.Environment(), pipe_[1], server.Folder() / "recorder.log");
    } catch (...) {
        close(pipe_[0]);
        close(pipe_[1]);
        throw;
    }
    // The child has its own copy of the write end. While this one stayed open, read would not
    // report the end of the stream, and the join in Stop would wait forever.
    close(pipe_[1]);
    reader_ = std::thread([this] { ReadLoop(); });
    // Recording has begun once the first block is in.
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (Frames() == 0 && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Stopped by hand before the throw: destroying a thread that is still joinable would end the
    // program.
    if (Frames() == 0) {
        Stop();
        throw std::runtime_error("the recorder got nothing:\n" +
                                 ReadText(server.Folder() / "recorder.log"));
    }
}

// The order matters: with the child gone the pipe's last write end is closed, read returns 0 and
// the join can finish, and then the read end is no longer in use. The checks let the destructor
// call this again after an explicit call.
void SinkRecorder::Stop() {
    if (parec_) {
        parec_->Stop();
    }
    if (reader_.joinable()) {
        reader_.join();
    }
    if (pipe_[0] >= 0) {
        close(pipe_[0]);
        pipe_[0] = -1;
    }
}

bool SinkRecorder::WaitUntilRecorded(Clock::time_point time, Clock::duration timeout) const {
    const auto deadline = Clock::now() + timeout;
    while (PlayedAt(Frames()) < time) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool SinkRecorder::WaitForSound(Clock::duration timeout) const {
    const auto deadline = Clock::now() + timeout;
    // The index outlives each round, so a sample is looked at once; it starts at 0, so sound
    // recorded before the call counts too.
    for (size_t looked = 0; Clock::now() < deadline;) {
        {
            const std::lock_guard lock(mutex_);
            for (; looked < samples_.size(); ++looked) {
                if (samples_[looked] != 0) {
                    return true;
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

SinkRecorder::Samples SinkRecorder::Recorded() const {
    const std::lock_guard lock(mutex_);
    return samples_;
}

size_t SinkRecorder::Frames() const {
    const std::lock_guard lock(mutex_);
    return samples_.size() / Server::Channels;
}

Clock::time_point SinkRecorder::ArrivedAt(size_t frame) const {
    const std::lock_guard lock(mutex_);
    // Finds the first block that ends after the frame. With blocks ending at 1024 and 2048, frame
    // 1023 came with the first and frame 1024 with the second; a frame not yet here gives the
    // latest time there is.
    const auto block = std::ranges::upper_bound(arrivals_, frame, {}, &Arrival::endFrame);
    return block != arrivals_.end() ? block->time : Clock::time_point::max();
}

Clock::time_point SinkRecorder::PlayedAt(size_t frame) const {
    const std::lock_guard lock(mutex_);
    return firstFramePlayed_ + Seconds(double(frame) / Server::Rate);
}

void SinkRecorder::ReadLoop() {
    std::array<char, 4096> block{};
    std::string pending; // an odd byte left from a block
    for (;;) {
        const ssize_t got = read(pipe_[0], block.data(), block.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return;
        }
        const auto arrived = Clock::now();
        pending.append(block.data(), static_cast<size_t>(got));
        const std::lock_guard lock(mutex_);
        const size_t whole = pending.size() / 2;
        for (size_t i = 0; i < whole; ++i) {
            const auto low = static_cast<uint8_t>(pending[2 * i]);
            const auto high = static_cast<uint8_t>(pending[2 * i + 1]);
            samples_.push_back(static_cast<int16_t>(static_cast<uint16_t>(low | high << 8)));
        }
        pending.erase(0, whole * 2);
        const size_t frames = samples_.size() / Server::Channels;
        arrivals_.push_back({frames, arrived});
        // Each block dates frame 0 as its arrival less the length of all sound so far. Delay can
        // only make that later, so the earliest is kept: 4410 frames at 0.35 s give 0.25 s, then
        // 8820 at 0.42 s give 0.22 s, which wins.
        firstFramePlayed_ =
            std::min(firstFramePlayed_, arrived - Seconds(double(frames) / Server::Rate));
    }
}

} // namespace pulse
