#pragma once

#include "ChildProcess.h"
#include "PulseServer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace pulse {

// Records what the server's sink plays, from its monitor through parec, until it is destroyed.
// The sink plays without pause, silence included, at its rate by the system's monotonic clock,
// so frame n of the recording played Rate frames a second after frame 0; when frame 0 played is
// estimated from the block that arrived soonest after it was played. That estimate may run a
// few milliseconds early, as a null sink renders a little ahead of the clock; when a frame
// arrived here is late by the recording's own latency instead, up to seconds with the server's.
class SinkRecorder {
public:
    using Samples = std::vector<int16_t>; // left/right pairs

    // How long a recording the recorder asks the server to keep for it. A short one lowers the
    // sink's latency for every stream, as no client on a desktop does; the server's own is what
    // a desktop's sink runs at with nothing asking for less.
    enum class Latency { Low, ServerDefault };

    // Returns once the first block is in; throws std::runtime_error, with parec's log, when
    // nothing has come within half a minute.
    explicit SinkRecorder(const Server& server, Latency latency = Latency::Low);
    ~SinkRecorder() { Stop(); }
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;

    void Stop();

    // Waits until what the sink played up to `time` has arrived, or the timeout has passed.
    bool WaitUntilRecorded(Clock::time_point time, Clock::duration timeout) const;
    // Waits until the sink has played something other than silence, or the timeout has passed.
    bool WaitForSound(Clock::duration timeout) const;

    Samples Recorded() const;
    size_t Frames() const;
    // When the frame arrived here: an upper bound on when the sink played it.
    Clock::time_point ArrivedAt(size_t frame) const;
    // When the sink played the frame, by the steady clock, estimated as above.
    Clock::time_point PlayedAt(size_t frame) const;

private:
    void ReadLoop();

    std::array<int, 2> pipe_;
    std::optional<ChildProcess> parec_; // made once the pipe is
    std::thread reader_;
    mutable std::mutex mutex_;
    Samples samples_;
    struct Arrival {
        size_t endFrame; // the frames before this one had arrived
        Clock::time_point time;
    };
    std::vector<Arrival> arrivals_;
    Clock::time_point firstFramePlayed_ = Clock::time_point::max();
};

} // namespace pulse
