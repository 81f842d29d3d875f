// Tovix as it starts, with the window code of the real program, ending at its first frame.
#include "FirstPaint.h"
#include "TApplication.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    TForm1 Form1;
    const FirstPaint firstPaint(Form1);
    Form1.show();
    return TApplication::exec();
}
