#include "Program.h"

#include "CommandLine.h"
#include "TApplication.h"
#include "Unit1.h"
#include "Utf8Characters.h"

#include <optional>

int RunProgram(int argc, char* argv[], const std::function<void(QWidget&)>& beforeShow) {
    TakeUtf8CharactersForTheCLocale();
    // Answered before any window system is reached, so that they work at any terminal.
    if (const std::optional<int> status = AnswerCommandLine(argc, argv)) {
        return *status;
    }
    TApplication application(argc, argv);
    TForm1 Form1;
    if (beforeShow) {
        beforeShow(Form1);
    }
    Form1.show();
    return TApplication::exec();
}
