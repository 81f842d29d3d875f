#pragma once

// A private PulseAudio server for one test or benchmark run, with a null sink that plays into
// nothing, and a recorder of what that sink plays. Nothing is shared with the machine or with
// other runs: the server has its own folder, runtime folder, home and socket, and is stopped by
// its own process id.

#include "TempFolder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace pulse {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A program started by this process, its output into `output` (a descriptor, or -1 for its log)
// and its errors into `log`. It is stopped by its id when this object goes, and it is killed by
// the system if the thread that started it dies first, so that a crashed test leaves nothing.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& env,
                 int output, const fs::path& log) {
        std::vector<char*> argv;
        for (const auto& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const auto& variable : env) {
            envp.push_back(const_cast<char*>(variable.c_str()));
        }
        envp.push_back(nullptr);
        const int logFd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (logFd < 0) {
            throw std::runtime_error("cannot write " + log.string());
        }
        const pid_t parent = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            // Only calls that are safe between fork and exec from here on.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent) {
                _exit(127);
            }
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            dup2(output >= 0 ? output : logFd, STDOUT_FILENO);
            dup2(logFd, STDERR_FILENO);
            close_range(3, ~0U, 0);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        close(logFd);
        if (pid_ < 0) {
            throw std::runtime_error("cannot start " + arguments[0]);
        }
    }
    ~ChildProcess() { Stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Asks the program to end, and kills it if it has not within a few seconds.
    void Stop() {
        if (pid_ <= 0) {
            return;
        }
        kill(pid_, SIGTERM);
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (waitpid(pid_, nullptr, WNOHANG) == 0) {
            if (Clock::now() > deadline) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        pid_ = -1;
    }

    // Still running; a program that has ended is reaped.
    bool Running() {
        if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
        }
        return pid_ > 0;
    }

private:
    pid_t pid_ = -1;
};

inline std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The program's full path, looked for on PATH as a shell would.
inline std::string Program(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    for (size_t start = 0; start <= folders.size();) {
        const size_t end = std::min(folders.find(':', start), folders.size());
        const fs::path candidate = fs::path(folders.substr(start, end - start)) / name;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate.string();
        }
        start = end + 1;
    }
    throw std::runtime_error(name + " is not installed");
}

// A PulseAudio server with one null sink, the default, at the player's 16-bit stereo 44100 Hz,
// reached through its own socket: point a client at it with PULSE_SERVER=Address().
class Server {
public:
    static constexpr const char* Sink = "tovix_null";
    static constexpr int Rate = 44100;
    static constexpr int Channels = 2;

    Server()
        : folder_("tovix-pulse"),
          process_(
              {Program("pulseaudio"), "--daemonize=no", "-n", "--exit-idle-time=-1",
               "--use-pid-file=no", "--realtime=no", "--high-priority=no", "--disable-shm=yes",
               "--log-target=stderr",
               std::string("--load=module-null-sink sink_name=") + Sink +
                   " format=s16le channels=2 rate=44100",
               "--load=module-native-protocol-unix auth-anonymous=1 socket=" + Socket().string()},
              Environment(), -1, Log()) {
        // The socket accepts once the modules before it have loaded, the sink among them.
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        while (!Accepts()) {
            if (!process_.Running() || Clock::now() > deadline) {
                process_.Stop();
                throw std::runtime_error("the sound server did not start:\n" + ReadAll(Log()));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // Stops the server now; its clients lose it as when a desktop's sound server ends.
    void Stop() { process_.Stop(); }

    std::string Address() const { return "unix:" + Socket().string(); }
    std::string Monitor() const { return std::string(Sink) + ".monitor"; }
    // Runtime folder and home of the server alone, for it and the tools that talk to it.
    std::vector<std::string> Environment() const {
        const fs::path runtime = folder_.Path() / "runtime";
        const fs::path home = folder_.Path() / "home";
        fs::create_directories(runtime);
        fs::create_directories(home);
        fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
        return {"XDG_RUNTIME_DIR=" + runtime.string(), "HOME=" + home.string(),
                "PATH=/usr/bin:/bin"};
    }
    const fs::path& Folder() const { return folder_.Path(); }

private:
    fs::path Socket() const { return folder_.Path() / "socket"; }
    fs::path Log() const { return folder_.Path() / "server.log"; }

    bool Accepts() const {
        const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = Socket().string();
        std::copy(path.begin(), path.end(), address.sun_path);
        const bool accepted =
            connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(client);
        return accepted;
    }

    TempFolder folder_;
    ChildProcess process_;
};

// Records what the server's sink plays, from its monitor through parec, until it is destroyed.
// The sink plays without pause, silence included, at its rate by the system's monotonic clock,
// so frame n of the recording played Rate frames a second after frame 0; when frame 0 played is
// estimated from the block that arrived soonest after it was played. That estimate may run a
// few milliseconds early, as a null sink renders a little ahead of the clock; when a frame
// arrived here is late by the recording's own latency instead.
class SinkRecorder {
public:
    using Samples = std::vector<int16_t>; // left/right pairs

    explicit SinkRecorder(const Server& server) : pipe_(MakePipe()) {
        try {
            parec_.emplace(
                std::vector<std::string>{Program("parec"), "--server=" + server.Address(),
                                         "--device=" + server.Monitor(), "--raw", "--format=s16le",
                                         "--rate=44100", "--channels=2", "--latency-msec=5",
                                         "--client-name=tovix-test-recorder"},
                server.Environment(), pipe_[1], server.Folder() / "recorder.log");
        } catch (...) {
            close(pipe_[0]);
            close(pipe_[1]);
            throw;
        }
        close(pipe_[1]);
        reader_ = std::thread([this] { ReadLoop(); });
        // Recording has begun once the first block is in.
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        while (Frames() == 0 && Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (Frames() == 0) {
            Stop();
            throw std::runtime_error("the recorder got nothing:\n" +
                                     ReadAll(server.Folder() / "recorder.log"));
        }
    }
    ~SinkRecorder() { Stop(); }
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;

    void Stop() {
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

    // Waits until what the sink played up to `time` has arrived, or the timeout has passed.
    bool WaitUntilRecorded(Clock::time_point time, Clock::duration timeout) const {
        const auto deadline = Clock::now() + timeout;
        while (PlayedAt(Frames()) < time) {
            if (Clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // Waits until the sink has played something other than silence, or the timeout has passed.
    bool WaitForSound(Clock::duration timeout) const {
        const auto deadline = Clock::now() + timeout;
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

    Samples Recorded() const {
        const std::lock_guard lock(mutex_);
        return samples_;
    }
    size_t Frames() const {
        const std::lock_guard lock(mutex_);
        return samples_.size() / Server::Channels;
    }
    // When the frame arrived here: an upper bound on when the sink played it.
    Clock::time_point ArrivedAt(size_t frame) const {
        const std::lock_guard lock(mutex_);
        const auto block = std::ranges::upper_bound(arrivals_, frame, {}, &Arrival::endFrame);
        return block != arrivals_.end() ? block->time : Clock::time_point::max();
    }
    // When the sink played the frame, by the steady clock, estimated as above.
    Clock::time_point PlayedAt(size_t frame) const {
        const std::lock_guard lock(mutex_);
        return firstFramePlayed_ + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(double(frame) / Server::Rate));
    }

private:
    static std::array<int, 2> MakePipe() {
        std::array<int, 2> ends{};
        if (pipe2(ends.data(), O_CLOEXEC) != 0) {
            throw std::runtime_error("cannot make a pipe");
        }
        return ends;
    }

    void ReadLoop() {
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
            arrivals_.push_back({samples_.size() / Server::Channels, arrived});
            const double seconds = double(samples_.size() / Server::Channels) / Server::Rate;
            firstFramePlayed_ =
                std::min(firstFramePlayed_, arrived - std::chrono::duration_cast<Clock::duration>(
                                                          std::chrono::duration<double>(seconds)));
        }
    }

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
