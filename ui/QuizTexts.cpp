#include "QuizTexts.h"

#include <QCoreApplication>

namespace {

constexpr char Context[] = "TQuiz";

// The rules' texts, marked for lupdate here: the rules library holds them but, free of Qt, cannot
// mark them itself. A text missing from this list would show in English; the test that plays a
// whole game in every language finds it.
[[maybe_unused]] constexpr const char* Texts[] = {
    //: A right answer, in the score label: one line 505 pixels wide in 80-pixel letters, about
    //: ten letters.
    QT_TRANSLATE_NOOP("TQuiz", "Well done"),
    //: A right answer handed in after the cheat showed it; the same word as "Cheater", in capitals.
    //: In the score label: one line 505 pixels wide in 80-pixel letters, about eight capitals.
    QT_TRANSLATE_NOOP("TQuiz", "CHEATER"),
    //: A wrong answer, which the child may try again, in the score label: one line 505 pixels
    //: wide in 80-pixel letters, about ten letters.
    QT_TRANSLATE_NOOP("TQuiz", "Try Harder"),
    //: The cheat has just shown the answer. In the score label: one line 505 pixels wide in
    //: 80-pixel letters, about ten letters.
    QT_TRANSLATE_NOOP("TQuiz", "Cheater"),
    //: Followed by the score, such as 4/5: problems solved unaided out of problems solved. The
    //: whole line shares the score label, one line 505 pixels wide in 80-pixel letters, with
    //: numbers up to 99/100 and more: keep it short, and keep the space at the end.
    QT_TRANSLATE_NOOP("TQuiz", "Score = "),
    //: Appended to the window title after each answer while the score is 100, so it keeps its
    //: leading space and dashes. Brinsel is a name; the child may be a boy or a girl.
    QT_TRANSLATE_NOOP("TQuiz", " -- Well done Brinsel you are very good at Maths"),
    //: The whole window title at a score of 1000, in capitals. The child may be a boy or a girl.
    QT_TRANSLATE_NOOP("TQuiz", "Tovix -- WELL DONE LITTLE'UN SOON YOU WILL BE BETTER THAN ME"),
};

} // namespace

std::string TranslatedQuizText(std::string_view english) {
    const std::string source(english);
    return QCoreApplication::translate(Context, source.c_str()).toStdString();
}
