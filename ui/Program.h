#pragma once

#include <functional>

class QWidget;

// The whole program, as the desktop or a terminal starts it: answers --help and --version,
// refuses arguments it does not take, then shows the window and runs until it is closed. Gives
// the exit status. `beforeShow`, when given, sees the window just before it is shown; the
// start-up benchmark watches for its first frame there.
int RunProgram(int argc, char* argv[], const std::function<void(QWidget&)>& beforeShow = {});
