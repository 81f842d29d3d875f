// Tovix as it starts, with the command line and window code of the real program, ending at its
// first frame.
#include "CommandLine.h"
#include "FirstPaint.h"
#include "TApplication.h"
#include "Unit1.h"

#include <optional>

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = AnswerHelpOrVersion(argc, argv)) {
        return *status;
    }
    TApplication application(argc, argv);
    if (const std::optional<int> status = RefuseLeftOverArguments(application.arguments())) {
        return *status;
    }
    TForm1 Form1;
    const FirstPaint firstPaint(Form1);
    Form1.show();
    return TApplication::exec();
}
