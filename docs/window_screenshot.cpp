// Renders the main window in play for the README, offscreen: a multiplication after Begin and a
// wrong answer, in the language of the locale in the environment, as the program picks it.
// `write FILE` saves the picture; `check FILE` renders it afresh and says whether FILE still shows
// the current window, control by control. A third argument `dark` renders it under the colours of
// a dark desktop theme.
#include "DarkPalette.h"
#include "TApplication.h"
#include "Unit1.h"

#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A fixed seed, so that every rendering shows the same sum.
constexpr uint64_t Seed = 7;
constexpr char Multiplication[] = "x";

// Two renderings of a control match when at most this share of its pixels differ clearly. Font
// smoothing may differ slightly between machines; one other digit in the problem differs in
// over 1% of the problem label.
constexpr int ClearDifference = 48;
constexpr double MaxDifferingShare = 0.005;

QImage RenderInPlay() {
    TForm1 form;
    form.Quiz.SeedRandom(Seed);
    const QString multiplication = QString::fromLatin1(Multiplication);
    form.Operator->SetText(multiplication);
    emit form.Operator->Change(multiplication); // as a pick from the list reports it
    form.BtnBegin->click();
    form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer() + 2);
    form.BtnGo->click();
    form.show();
    QApplication::processEvents();
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool Differs(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) > ClearDifference ||
           std::abs(qGreen(a) - qGreen(b)) > ClearDifference ||
           std::abs(qBlue(a) - qBlue(b)) > ClearDifference;
}

double DifferingShare(const QImage& a, const QImage& b, const QRect& region) {
    int differing = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            differing += Differs(a.pixel(x, y), b.pixel(x, y)) ? 1 : 0;
        }
    }
    return differing / static_cast<double>(region.width() * region.height());
}

int Check(const QImage& committed) {
    const QImage fresh = RenderInPlay();
    if (committed.size() != fresh.size()) {
        std::printf("the window is %dx%d, the picture %dx%d\n", fresh.width(), fresh.height(),
                    committed.width(), committed.height());
        return 1;
    }
    const QImage picture = committed.convertToFormat(QImage::Format_RGB32);
    TForm1 layout;
    int stale = 0;
    for (const QWidget* control :
         layout.widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const double share = DifferingShare(picture, fresh, control->geometry());
        const bool matches = share <= MaxDifferingShare;
        std::printf("%-12s at %3d,%3d differs in %5.2f%% of its pixels%s\n",
                    control->metaObject()->className(), control->x(), control->y(), share * 100,
                    matches ? "" : ": stale");
        stale += matches ? 0 : 1;
    }
    return stale == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    TApplication application(argc, argv);
    if ((argc != 3 && argc != 4) ||
        (std::strcmp(argv[1], "write") != 0 && std::strcmp(argv[1], "check") != 0) ||
        (argc == 4 && std::strcmp(argv[3], "dark") != 0)) {
        std::fprintf(stderr, "usage: window_screenshot write|check FILE.png [dark]\n");
        return 2;
    }
    if (argc == 4) {
        QApplication::setPalette(AdwaitaDark());
    }
    const QString file = QString::fromLocal8Bit(argv[2]);
    if (std::strcmp(argv[1], "write") == 0) {
        return RenderInPlay().save(file, "PNG") ? 0 : 1;
    }
    const QImage committed(file);
    if (committed.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    return Check(committed);
}
