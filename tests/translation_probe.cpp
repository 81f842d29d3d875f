// Started with a locale in its environment, reports the language the program shows: the Begin
// caption, the problem label's start text and the Cancel button of Qt's own dialogs, one a line.
#include "TApplication.h"
#include "Unit1.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <cstdio>

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    const TForm1 form;
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    for (const QString& text : {form.BtnBegin->text(), form.Label1->text(),
                                buttons.button(QDialogButtonBox::Cancel)->text()}) {
        std::printf("%s\n", text.toUtf8().constData());
    }
    return 0;
}
