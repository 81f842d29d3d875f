// How fast the window answers, with Sound off: each handler driven through its control, plus
// the repaint it causes, on a window shown on the offscreen platform; and the division draw.
#include "TApplication.h"
#include "Unit1.h"

#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

namespace {

// A shown window that has painted its first frame, so that a timed handler repaints only what
// it changed. Sound stays off, as the window starts.
class ShownWindow {
public:
    ShownWindow() {
        form_.show();
        if (!QTest::qWaitForWindowExposed(&form_)) {
            throw std::runtime_error("the window was never shown");
        }
        QCoreApplication::processEvents();
    }
    TForm1& operator*() { return form_; }
    TForm1* operator->() { return &form_; }

private:
    TForm1 form_;
};

// The handler behind the button, and with `repaint` the repaint of what it changed as well.
void Press(QAbstractButton* button, bool repaint) {
    button->click();
    if (repaint) {
        QCoreApplication::processEvents();
    }
}

// Untimed steps between the timed ones always repaint, so that no change is left to the next.
void Respond(QAbstractButton* button) {
    Press(button, true);
}

// Runs untimed what a timed step left queued, so that none of it is counted in the next.
void SettleUntimed(benchmark::State& state) {
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

// Begin closes the operator box and the limit field; a right answer opens them again untimed.
void Begin(benchmark::State& state) {
    ShownWindow form;
    for (auto _ : state) {
        Press(form->BtnBegin, state.range(0) != 0);
        state.PauseTiming();
        QCoreApplication::processEvents();
        form->SpinEdit2->SetValue(form->Quiz.CorrectAnswer());
        Respond(form->BtnGo);
        form->Quiz.Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(Begin)->ArgName("repaint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The problem stays open after a wrong answer; the score label is set back untimed.
void WrongGo(benchmark::State& state) {
    ShownWindow form;
    Respond(form->BtnBegin);
    form->SpinEdit2->SetValue(form->Quiz.CorrectAnswer() + 1);
    const QString scoreText = form->Label2->text();
    for (auto _ : state) {
        Press(form->BtnGo, state.range(0) != 0);
        state.PauseTiming();
        form->Label2->setText(scoreText);
        form->btnCheat->setEnabled(false);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(WrongGo)->ArgName("repaint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Each right answer closes a problem; Begin opens the next one and the score starts again.
void RightGo(benchmark::State& state) {
    ShownWindow form;
    for (auto _ : state) {
        state.PauseTiming();
        form->Quiz.Reset();
        Respond(form->BtnBegin);
        form->SpinEdit2->SetValue(form->Quiz.CorrectAnswer());
        state.ResumeTiming();
        Press(form->BtnGo, state.range(0) != 0);
        SettleUntimed(state);
    }
}
BENCHMARK(RightGo)->ArgName("repaint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Cheat follows a wrong answer, which is given again untimed before each one.
void Cheat(benchmark::State& state) {
    ShownWindow form;
    Respond(form->BtnBegin);
    const int32_t wrongAnswer = form->Quiz.CorrectAnswer() + 1;
    for (auto _ : state) {
        state.PauseTiming();
        form->SpinEdit2->SetValue(wrongAnswer);
        Respond(form->BtnGo);
        state.ResumeTiming();
        Press(form->btnCheat, state.range(0) != 0);
        SettleUntimed(state);
    }
}
BENCHMARK(Cheat)->ArgName("repaint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A division at the highest limit, where a divisor that fits is hardest to draw.
void DivisionDraw(benchmark::State& state) {
    TQuiz quiz;
    quiz.SeedRandom(1);
    quiz.SetOperator("\u00F7");
    for (auto _ : state) {
        quiz.randomnumbers(200);
        benchmark::DoNotOptimize(quiz.Number2);
    }
}
BENCHMARK(DivisionDraw)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
