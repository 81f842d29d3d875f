#pragma once

// Programs a test or benchmark starts and stops itself, such as a private sound server.

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

// A program started by this process, its output into `output` (a descriptor, or -1 for its log)
// and its errors into `log`. It is stopped by its id when this object goes, and it is killed by
// the system if the thread that started it dies first, so that a crashed test leaves nothing.
class ChildProcess {
public:
    // Throws std::runtime_error, with the system's reason, when the log cannot be written or the
    // program cannot start.
    ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& env,
                 int output, const std::filesystem::path& log);
    ~ChildProcess() { Stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Asks the program to end, and kills it if it has not within a few seconds.
    void Stop();
    // Holds the program where it is, as a program that has stopped answering, or lets it go on.
    void Freeze();
    void Thaw();

    // Still running; a program that has ended is reaped.
    bool Running();

private:
    pid_t pid_ = -1;
};

// The program's full path, looked for on PATH as a shell would. Throws std::runtime_error when it
// is not there, or with the system's reason when a file of that name there cannot be run.
std::string ProgramOnPath(const std::string& name);

// The whole of a text file, such as a program's log; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& file);
