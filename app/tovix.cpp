#include "CommandLine.h"
#include "TApplication.h"
#include "Unit1.h"

#include <optional>

int main(int argc, char* argv[]) {
    // Answered before any window system is reached, so that they work at any terminal.
    if (const std::optional<int> status = AnswerHelpOrVersion(argc, argv)) {
        return *status;
    }
    TApplication application(argc, argv);
    if (const std::optional<int> status = RefuseLeftOverArguments(application.arguments())) {
        return *status;
    }
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
