#pragma once

#include <QStringList>
#include <optional>

// Tovix takes no arguments but the two a parent at a terminal expects, --help and --version,
// answered in the desktop's language; anything else that Qt's application object does not take
// is refused. Started without arguments, the program opens its window as it always has.

// The exit status for arguments the program does not understand, as usual for a command.
inline constexpr int BadArgumentsStatus = 2;

// When the arguments ask for help (-h, --help) or the version (-v, --version), prints the answer
// on standard output and gives the exit status 0; otherwise gives nothing and leaves no trace.
// Needs no window system: call it before the application object exists, as it makes a core
// application of its own for the answer.
std::optional<int> AnswerHelpOrVersion(int& argc, char** argv);

// Given the arguments left once the application object has taken Qt's own, writes one line
// naming the first fault to standard error and gives BadArgumentsStatus when any is left.
std::optional<int> RefuseLeftOverArguments(const QStringList& arguments);
