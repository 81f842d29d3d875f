/*
 * Runs a PulseAudio process and holds the constructor until a client can connect to it. The
 * command line loads the null sink first and the socket's module second, so a connection that
 * succeeds also tells that the sink is there. Socket, log, runtime folder and home all lie in one
 * temporary folder.
 */
#include "PulseServer.h"

#include <algorithm>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace pulse {

namespace fs = std::filesystem;

// The folder is declared before the process because the process's arguments, environment and log
// are all paths inside it.
Server::Server()
    : folder_("tovix-pulse"),
      process_({ProgramOnPath("pulseaudio"), "--daemonize=no", "-n", "--exit-idle-time=-1",
                "--use-pid-file=no", "--realtime=no", "--high-priority=no", "--disable-shm=yes",
                "--log-target=stderr",
                std::string("--load=module-null-sink sink_name=") + Sink +
                    " format=s16le channels=2 rate=44100",
                "--load=module-native-protocol-unix auth-anonymous=1 socket=" + Socket().string()},
               Environment(), -1, Log()) {
    // The socket accepts once the modules before it have loaded, the sink among them.
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (!Accepts()) {
        // A server that has already ended fails here at once, not after the full half minute.
        if (!process_.Running() || Clock::now() > deadline) {
            process_.Stop();
            throw std::runtime_error("the sound server did not start:\n" + ReadText(Log()));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::vector<std::string> Server::Environment() const {
    const fs::path runtime = folder_.Path() / "runtime";
    const fs::path home = folder_.Path() / "home";
    fs::create_directories(runtime);
    fs::create_directories(home);
    // The XDG rules want a runtime folder open to its owner alone; replace sets just those bits,
    // whatever the umask left.
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    return {"XDG_RUNTIME_DIR=" + runtime.string(), "HOME=" + home.string(), "PATH=/usr/bin:/bin"};
}

bool Server::Accepts() const {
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

} // namespace pulse
