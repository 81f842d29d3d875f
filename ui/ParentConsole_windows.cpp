#include "ParentConsole.h"

#include <cstdio>
#include <windows.h>

namespace {

// Points `stream` at the console when the system gave the program nothing in its place.
void ReachConsole(DWORD handle, std::FILE* stream) {
    if (GetFileType(GetStdHandle(handle)) == FILE_TYPE_UNKNOWN) {
        std::FILE* reopened = std::freopen("CONOUT$", "w", stream);
        static_cast<void>(reopened);
    }
}

} // namespace

// A program with a window of its own starts without a console, its standard streams connected
// to nothing unless they were sent to a file or a pipe.
void UseParentConsole() {
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        ReachConsole(STD_OUTPUT_HANDLE, stdout);
        ReachConsole(STD_ERROR_HANDLE, stderr);
    }
}
