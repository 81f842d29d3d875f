#include "ProcessStats.h"

#include <stdexcept>
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

size_t OpenFiles() {
    // Windows lists no process's handles to itself, so each value a handle can have is tried in
    // turn, from the bottom, where handles are numbered from, until all that the process holds
    // are met. The files are the handles of disk files; the console's and the pipes' are left out.
    DWORD handles = 0;
    if (!GetProcessHandleCount(GetCurrentProcess(), &handles) || handles == 0) {
        throw std::runtime_error("the system does not tell how many handles the process holds");
    }
    constexpr uintptr_t LastHandle = 1 << 20; // handles are multiples of four
    size_t files = 0;
    DWORD met = 0;
    for (uintptr_t value = 4; value < LastHandle && met < handles; value += 4) {
        const auto handle = reinterpret_cast<HANDLE>(value);
        DWORD flags = 0;
        if (GetHandleInformation(handle, &flags)) {
            ++met;
            if (GetFileType(handle) == FILE_TYPE_DISK) {
                ++files;
            }
        }
    }
    return files;
}

size_t PeakResidentBytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) {
        throw std::runtime_error("the system does not tell the peak memory");
    }
    return counters.PeakWorkingSetSize;
}
