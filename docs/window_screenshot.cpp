// Renders the main window in play for the README, offscreen: a multiplication after Begin and a
// wrong answer, in the language of the locale in the environment, as the program picks it.
// `write FILE` saves the picture; `check FILE` renders it afresh and says whether FILE still shows
// the current window, control by control. Further arguments: `dark` renders it under the colours
// of a dark desktop theme; `score100` shows the next sum at a score of 100/100 instead, `cheat`
// the cheat on a five-digit answer, the widest texts a game writes.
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

// The highest limit, at which about four sums in ten have a five-digit product.
constexpr int32_t HighestLimit = 200;
constexpr int32_t FiveDigits = 10000;

enum class State { WrongAnswer, Score100, CheatOnFiveDigits };

QImage RenderInPlay(State state) {
    TForm1 form;
    form.Quiz.SeedRandom(Seed);
    const QString multiplication = QString::fromLatin1(Multiplication);
    form.Operator->SetText(multiplication);
    emit form.Operator->Change(multiplication); // as a pick from the list reports it
    switch (state) {
    case State::WrongAnswer:
        form.BtnBegin->click();
        form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer() + 2);
        form.BtnGo->click();
        break;
    case State::Score100:
        form.Quiz.Score = 100;
        form.Quiz.Completed = 100;
        form.BtnBegin->click();
        break;
    case State::CheatOnFiveDigits:
        form.SpinEdit1->SetValue(HighestLimit);
        for (form.BtnBegin->click(); form.Quiz.CorrectAnswer() < FiveDigits;
             form.BtnBegin->click()) {
            form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer());
            form.BtnGo->click();
        }
        form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer() + 1);
        form.BtnGo->click();
        form.btnCheat->click();
        break;
    }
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

int Check(const QImage& committed, State state) {
    const QImage fresh = RenderInPlay(state);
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
    bool usage =
        argc < 3 || (std::strcmp(argv[1], "write") != 0 && std::strcmp(argv[1], "check") != 0);
    State state = State::WrongAnswer;
    for (int i = 3; i < argc && !usage; ++i) {
        if (std::strcmp(argv[i], "dark") == 0) {
            QApplication::setPalette(AdwaitaDark());
        } else if (std::strcmp(argv[i], "score100") == 0) {
            state = State::Score100;
        } else if (std::strcmp(argv[i], "cheat") == 0) {
            state = State::CheatOnFiveDigits;
        } else {
            usage = true;
        }
    }
    if (usage) {
        std::fprintf(stderr,
                     "usage: window_screenshot write|check FILE.png [dark] [score100|cheat]\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[2]);
    if (std::strcmp(argv[1], "write") == 0) {
        return RenderInPlay(state).save(file, "PNG") ? 0 : 1;
    }
    const QImage committed(file);
    if (committed.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    return Check(committed, state);
}
