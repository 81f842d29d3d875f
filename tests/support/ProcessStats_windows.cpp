#include "ProcessStats.h"

#include <stdexcept>
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

size_t OpenFiles() {
    // Windows lists no process's handles to itself, and Wine does not count them, so each value a
    // handle can have is tried in turn: handles are multiples of four numbered from the bottom,
    // and a test holds far fewer than this many. Under Wine each try asks the prefix's server,
    // which every program of the prefix shares. The files are the handles of disk files; the
    // console's and the pipes' are left out.
    constexpr uintptr_t LastHandle = 1 << 14;
    size_t files = 0;
    for (uintptr_t value = 4; value < LastHandle; value += 4) {
        const auto handle = reinterpret_cast<HANDLE>(value);
        DWORD flags = 0;
        if (GetHandleInformation(handle, &flags) && GetFileType(handle) == FILE_TYPE_DISK) {
            ++files;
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

bool LibraryLoaded(const std::filesystem::path& fileName) {
    return GetModuleHandleW(fileName.c_str()) != nullptr;
}
