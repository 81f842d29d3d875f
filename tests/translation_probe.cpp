// Started with a locale in its environment, reports the language the program shows: the Begin
// caption, the problem label's start text, the Cancel button of Qt's own dialogs and the error
// box for a wrong answer's sound missing from the empty folder named by its argument, one a line.
#include "BoxCloser.h"
#include "TApplication.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QPushButton>
#include <cstdio>
#include <filesystem>

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s EMPTY_FOLDER\n", argv[0]);
        return 2;
    }
    TForm1 form({std::filesystem::path(argv[1])});
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    const QString begin = form.BtnBegin->text();
    const QString hello = form.Label1->text();

    form.CheckBox1->setChecked(true);
    form.BtnBegin->click();
    form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer() + 1);
    const BoxCloser closer;
    form.BtnGo->click();
    // The box comes once the cue has failed.
    while (form.CueUnderWay()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const QString box = closer.Seen().empty() ? QString() : closer.Seen().back().text;

    for (const QString& text :
         {begin, hello, buttons.button(QDialogButtonBox::Cancel)->text(), box}) {
        std::printf("%s\n", text.toUtf8().constData());
    }
    return 0;
}
