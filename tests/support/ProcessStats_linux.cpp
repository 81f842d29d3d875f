/*
 * Each answer is read afresh from what Linux keeps on the running process: its /proc/self entries,
 * or the dynamic linker's list of loaded objects.
 */
#include "ProcessStats.h"

#include <filesystem>
#include <fstream>
#include <link.h>
#include <stdexcept>
#include <string>
#include <system_error>

size_t OpenFiles() {
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code closed; // the folder's own descriptor is gone by the time it is read
        const std::string target = std::filesystem::read_symlink(entry.path(), closed).string();
        // A file's link reads as an absolute path, a pipe's or socket's as text such as
        // pipe:[4711]; a failed read gives an empty path, which is not counted.
        if (target.starts_with('/')) {
            ++files;
        }
    }
    return files;
}

size_t PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stoull(line.substr(6)) * 1024; // in kB
        }
    }
    throw std::runtime_error("the system does not tell the peak memory");
}

bool LibraryLoaded(const std::filesystem::path& fileName) {
    std::filesystem::path sought = fileName;
    // The walk ends at the first callback that returns other than 0, and hands that value back.
    return dl_iterate_phdr(
               [](dl_phdr_info* library, size_t, void* wanted) {
                   return std::filesystem::path(library->dlpi_name).filename() ==
                                  *static_cast<const std::filesystem::path*>(wanted)
                              ? 1
                              : 0;
               },
               &sought) != 0;
}
