#include "ProgramFolders.h"

#include <algorithm>
#include <string>
#include <windows.h>

std::filesystem::path ProgramFolder() {
    // The system cuts a name that does not fit; no path on Windows is longer than 32767
    // characters, so the buffer grows at most to that.
    constexpr DWORD LongestPath = 32768;
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        if (length == 0) {
            return {};
        }
        if (length < program.size()) {
            program.resize(length);
            return std::filesystem::path(program).parent_path();
        }
        if (program.size() >= LongestPath) {
            return {};
        }
        program.resize(std::min<std::size_t>(program.size() * 2, LongestPath));
    }
}
