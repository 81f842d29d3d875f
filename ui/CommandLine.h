#pragma once

#include <optional>

// Tovix takes no arguments but the two a parent at a terminal expects, --help and --version,
// answered in the desktop's language, and Qt's own options; anything else is refused. Started
// without arguments, the program opens its window as it always has.

// The exit status for arguments the program does not understand, as usual for a command.
inline constexpr int BadArgumentsStatus = 2;

// The exit status when the help or the version cannot be written, as coreutils give.
inline constexpr int WriteFailedStatus = 1;

// Answers the arguments that need no window: the help (-h, --help) or the version (-v, --version)
// on standard output with the exit status 0, or WriteFailedStatus and the system's reason on
// standard error when the answer cannot be written; or, for an argument that neither Tovix nor Qt
// takes, one line naming it on standard error and BadArgumentsStatus. Gives nothing and leaves no
// trace when the window is to open. Needs no window system: call it before the application
// object exists, as it makes a core application of its own for an answer.
std::optional<int> AnswerCommandLine(int& argc, char** argv);
