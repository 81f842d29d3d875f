#pragma once

// A private PulseAudio server for one test or benchmark run, with a null sink that plays into
// nothing. Nothing is shared with the machine or with other runs: the server has its own folder,
// runtime folder, home and socket, and is stopped by its own process id.

#include "ChildProcess.h"
#include "TempFolder.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace pulse {

using Clock = std::chrono::steady_clock;

// A PulseAudio server with one null sink, the default, at the player's 16-bit stereo 44100 Hz,
// reached through its own socket: point a client at it with PULSE_SERVER=Address().
class Server {
public:
    static constexpr const char* Sink = "tovix_null";
    static constexpr int Rate = 44100;
    static constexpr int Channels = 2;

    // Returns once the server takes clients; throws std::runtime_error, with its log, when it
    // has not started within half a minute.
    Server();

    // Stops the server now; its clients lose it as when a desktop's sound server ends.
    void Stop() { process_.Stop(); }
    // Holds the server where it is: it keeps its clients but answers them no more, as a desktop's
    // sound server that hangs.
    void Freeze() { process_.Freeze(); }

    std::string Address() const { return "unix:" + Socket().string(); }
    std::string Monitor() const { return std::string(Sink) + ".monitor"; }
    // Runtime folder and home of the server alone, for it and the tools that talk to it.
    std::vector<std::string> Environment() const;
    const std::filesystem::path& Folder() const { return folder_.Path(); }

private:
    std::filesystem::path Socket() const { return folder_.Path() / "socket"; }
    std::filesystem::path Log() const { return folder_.Path() / "server.log"; }
    bool Accepts() const;

    TempFolder folder_;
    ChildProcess process_;
};

} // namespace pulse
