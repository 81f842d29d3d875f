// The game played end to end on the real window, through mouse clicks and key presses, reading
// what a player sees: the labels, the fields, which controls are on, and the caption.
#include "BoxCloser.h"
#include "NamedRow.h"
#include "SoundFiles.h"
#include "Unit1.h"
#include "WaveLayout.h"
#include "WindowDriver.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// Opens with a space, so it is joined straight onto the caption. It can stand there more than
// once: the caption test expects it one, two and three times in a row.
const QString Suffix = QStringLiteral(" -- Well done Brinsel you are very good at Maths");
// A whole caption, compared on its own. Reaching a thousand replaces the title along with every
// suffix gathered so far, whereas reaching a hundred appends to it.
const QString ThousandTitle =
    QStringLiteral("Tovix -- WELL DONE LITTLE'UN SOON YOU WILL BE BETTER THAN ME");

// The answer to a problem as the problem label shows it, worked out independently of the quiz.
int AnswerTo(const QString& problem) {
    // The single dot takes whichever operator sign stands between the numbers, the division sign
    // included. An operand with a minus sign does not match, and the space after the equals sign
    // is part of the shape.
    static const QRegularExpression shape(QStringLiteral("^(\\d+) (.) (\\d+) = $"));
    const QRegularExpressionMatch match = shape.match(problem);
    EXPECT_TRUE(match.hasMatch()) << problem.toStdString();
    const int a = match.captured(1).toInt();
    const int b = match.captured(3).toInt();
    const QString op = match.captured(2);
    if (op == QStringLiteral("+")) {
        return a + b;
    }
    if (op == QStringLiteral("-")) {
        return a - b;
    }
    if (op == QStringLiteral("x")) {
        return a * b;
    }
    // Division is what is left once the other three signs are ruled out. The integer quotient is
    // the true answer because the quiz sets divisions without remainder, which the division test
    // checks separately.
    return a / b;
}

// Which of the switchable controls are on, as a player sees them.
struct Available {
    bool begin;
    bool go;
    bool cheat;
    bool operatorBox;
    bool limit;
    // Compares all five switches at once, so a test states the whole expected picture and a
    // control that is wrongly on or off fails it.
    bool operator==(const Available&) const = default;
};

// GoogleTest finds this operator when a comparison fails and prints the five switches by name as 0
// or 1, where it would otherwise dump the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Available& a) {
    return out << "Begin " << a.begin << ", GO " << a.go << ", Cheat " << a.cheat << ", operator "
               << a.operatorBox << ", limit " << a.limit;
}

// The values follow the member order: Begin, GO, Cheat, operator, limit. Begin, the operator and
// the limit go on and off together, opposite to GO; Cheat joins GO only after a wrong answer.
constexpr Available NoProblemOpen{true, false, false, true, true};
constexpr Available ProblemOpen{false, true, false, false, false};
constexpr Available ProblemOpenAfterWrong{false, true, true, false, false};

class Game : public testing::Test {
protected:
    // Plain tests pass no sound folders; the fixture with sound hands in its own.
    explicit Game(std::vector<std::filesystem::path> soundFolders = {})
        : form_(std::move(soundFolders)) {}

    // A fatal failure here makes GoogleTest skip the test body, so no test goes on to click in a
    // window that did not become active.
    void SetUp() override { ASSERT_TRUE(ShowActive(form_)); }

    // Types into the line edit of the combo box rather than picking an item, so a test can also
    // enter a text that is no operator.
    void ChooseOperator(const QString& op) { Type(form_.Operator->lineEdit(), op); }
    void SetLimit(int limit) { Type(form_.SpinEdit1, QString::number(limit)); }
    void Begin() { Click(form_.BtnBegin); }
    // Reads the label afresh at each call, so it answers the problem now shown. The label outlives
    // the judging of its problem, which lets a test still ask for the solution after GO or Cheat;
    // the next Begin changes it.
    int Solution() const { return AnswerTo(form_.Label1->text()); }

    Available Switches() const {
        return {form_.BtnBegin->isEnabled(), form_.BtnGo->isEnabled(), form_.btnCheat->isEnabled(),
                form_.Operator->isEnabled(), form_.SpinEdit1->isEnabled()};
    }

    TForm1 form_;
    BoxCloser closer_;
};

TEST_F(Game, ATypicalProblemIsSetAnsweredWronglyThenRightly) {
    ChooseOperator(QStringLiteral("x"));
    for (int problem = 0; problem < 4; ++problem) { // three unaided and one cheated
        Begin();
        // Cheat is off until an answer has been judged wrong, so the cheated problem needs a wrong
        // try first. Cheat then fills in the answer, and the GO click shared by both branches
        // closes the problem.
        if (problem == 3) {
            Answer(form_, Solution() + 1);
            Click(form_.btnCheat);
        } else {
            Type(form_.SpinEdit2, QString::number(Solution()));
        }
        Click(form_.BtnGo);
    }

    Begin();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+ x \\d+ = $"))
                    .match(form_.Label1->text())
                    .hasMatch())
        << form_.Label1->text().toStdString();
    // Three of the four closed problems were unaided, hence 3/4. The problem just opened is not
    // counted yet.
    EXPECT_EQ(Score(form_), QStringLiteral("Score = 3/4"));
    EXPECT_EQ(Switches(), ProblemOpen);

    Answer(form_, Solution() + 1);
    EXPECT_EQ(Score(form_), QStringLiteral("Try Harder"));
    EXPECT_EQ(Switches(), ProblemOpenAfterWrong);

    Answer(form_, Solution());
    EXPECT_EQ(Score(form_), QStringLiteral("Well done"));
    EXPECT_EQ(Switches(), NoProblemOpen);
    // One more unaided problem makes 3 + 1 = 4 points and 4 + 1 = 5 completed. The wrong try
    // before the right answer costs nothing.
    EXPECT_EQ(form_.Quiz.Score, 4);
    EXPECT_EQ(form_.Quiz.Completed, 5);

    Begin();
    EXPECT_EQ(Score(form_), QStringLiteral("Score = 4/5"));
}

TEST_F(Game, CheatFillsInTheAnswerAndWithholdsThePoint) {
    Begin();
    Answer(form_, Solution() + 1);
    Click(form_.btnCheat);
    EXPECT_EQ(Score(form_), QStringLiteral("Cheater"));
    EXPECT_EQ(form_.SpinEdit2->text(), QString::number(Solution()));
    EXPECT_EQ(Switches(), ProblemOpenAfterWrong) << "Cheat switches nothing";

    // Cheat has already put the right answer in the field, so GO closes the problem. It counts as
    // completed but earns no point, which the next Begin shows as 0/1.
    Click(form_.BtnGo);
    EXPECT_EQ(Score(form_), QStringLiteral("CHEATER"));
    EXPECT_EQ(Switches(), NoProblemOpen);
    Begin();
    EXPECT_EQ(Score(form_), QStringLiteral("Score = 0/1"));
}

TEST_F(Game, ACheatedProblemStaysCheatedThroughAChangedAnswer) {
    Begin();
    Answer(form_, Solution() + 1);
    Click(form_.btnCheat);
    // Overwrites the answer Cheat filled in with another wrong one. The mark of cheating belongs
    // to the problem, not to the text in the field, so the right answer typed afterwards still
    // earns nothing.
    Answer(form_, Solution() + 2);
    EXPECT_EQ(Score(form_), QStringLiteral("Try Harder"));
    EXPECT_EQ(Switches(), ProblemOpenAfterWrong);
    Answer(form_, Solution());
    EXPECT_EQ(Score(form_), QStringLiteral("CHEATER"));
    Begin();
    EXPECT_EQ(Score(form_), QStringLiteral("Score = 0/1"));
}

TEST_F(Game, BeginKeepsThePreviousAnswerInTheField) {
    Begin();
    Answer(form_, Solution());
    const QString answer = form_.SpinEdit2->text();
    Begin();
    EXPECT_EQ(form_.SpinEdit2->text(), answer);
}

// A number too wide for the answer field at its laid-out size. The program writes it there
// (Cheat, an arrow step) and the field must show every digit, from the first: a child who sees
// 2438 or 4388 of 24388 reads a wrong answer.
struct WrittenCase : NamedRow {
    // Runs after Begin and brings the number into the field by one of the program's own ways,
    // leaving the test body the same for every case.
    std::function<void(TForm1&)> write;
    const char* shown;
};

class WrittenAnswer : public Game, public testing::WithParamInterface<WrittenCase> {};

TEST_P(WrittenAnswer, ShowsEveryDigitFromTheFirst) {
    Begin();
    GetParam().write(form_);
    // The spin box draws its text through an inner line edit. The widths, the font in use and the
    // scroll position are therefore measured on that child, while the spin box keeps the font it
    // was laid out with.
    QLineEdit* edit = form_.SpinEdit2->findChild<QLineEdit*>();
    edit->repaint(); // the line edit scrolls its text as it paints
    ASSERT_EQ(form_.SpinEdit2->text(), GetParam().shown);
    // Makes sure the case is a real one: at the laid-out font the number is wider than the field.
    // Without this the next check could pass with no shrinking at all.
    EXPECT_GT(QFontMetrics(form_.SpinEdit2->font()).horizontalAdvance(edit->text()), edit->width())
        << "too wide at the laid-out size";
    EXPECT_LT(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width())
        << "drawn at a size that fits";
    // One pixel from the left edge the caret would land before the first digit, and one pixel from
    // the right edge after the last. Both together show that nothing is scrolled out of view.
    EXPECT_EQ(edit->cursorPositionAt({1, edit->height() / 2}), 0);
    EXPECT_EQ(edit->cursorPositionAt({edit->width() - 1, edit->height() / 2}), edit->text().size());
}

INSTANTIATE_TEST_SUITE_P(
    Game, WrittenAnswer,
    testing::Values(WrittenCase{"cheat_on_134_x_182",
                                [](TForm1& form) {
                                    // Sets the problem directly, since a problem drawn by Begin
                                    // cannot be relied on to give a product this wide: 134 x 182 =
                                    // 24388.
                                    form.Quiz.OpChar = U'x';
                                    form.Quiz.Number1 = 134;
                                    form.Quiz.Number2 = 182;
                                    // The first GO judges whatever is in the field as wrong, which
                                    // switches Cheat on; the Cheat click then writes 24388.
                                    QTest::mouseClick(form.BtnGo, Qt::LeftButton);
                                    QTest::mouseClick(form.btnCheat, Qt::LeftButton);
                                },
                                "24388"},
                    WrittenCase{"up_key",
                                [](TForm1& form) {
                                    // One step up from 99999 gives 100000, so the arrow key itself
                                    // adds a digit to what was typed.
                                    Type(form.SpinEdit2, QStringLiteral("99999"));
                                    QTest::keyClick(form.SpinEdit2, Qt::Key_Up);
                                },
                                "100000"},
                    WrittenCase{"down_key",
                                [](TForm1& form) {
                                    // The mirror case: one step down gives -100000, seven
                                    // characters with the sign.
                                    Type(form.SpinEdit2, QStringLiteral("-99999"));
                                    QTest::keyClick(form.SpinEdit2, Qt::Key_Down);
                                },
                                "-100000"}),
    RowName);

// Typed digits shrink until they fit; a text too long even for the smallest size scrolls.
TEST_F(Game, TypingAnAnswerTooWideToShrinkKeepsTheCaretInView) {
    Begin();
    const QString typed = QStringLiteral("1234567890").repeated(4);
    Type(form_.SpinEdit2, typed);
    QLineEdit* edit = form_.SpinEdit2->findChild<QLineEdit*>();
    edit->repaint();
    // Forty digits are still too wide at the size the field has shrunk to, so it has to scroll.
    // This guards the caret checks below, which would mean little if the text fitted.
    ASSERT_GT(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width());
    EXPECT_EQ(edit->cursorPosition(), typed.size());
    EXPECT_EQ(edit->cursorPositionAt({edit->width() - 2, edit->height() / 2}), typed.size());
}

TEST_F(Game, AnAnswerThatIsNotANumberCountsAsZero) {
    struct Case {
        const char* name;
        QString typed;
        bool pasted;
    };
    // Subtraction with a limit of 0 leaves 0 - 0 as the problem. The right answer is then 0, and
    // "Well done" shows that the text in the field was read as zero.
    ChooseOperator(QStringLiteral("-"));
    SetLimit(0);
    for (const Case& c : {Case{"empty", QString(), false}, Case{"pasted text", "abc", true},
                          Case{"lone sign", "-", false}}) {
        Begin();
        ASSERT_EQ(form_.Label1->text(), QStringLiteral("0 - 0 = "));
        if (c.pasted) {
            QApplication::clipboard()->setText(c.typed);
            // Empties the field first, so that the pasted text becomes its whole content.
            Type(form_.SpinEdit2, QString());
            QTest::keyClick(form_.SpinEdit2, Qt::Key_V, Qt::ControlModifier);
        } else {
            Type(form_.SpinEdit2, c.typed);
        }
        // Confirms that the field took the text as it is; had it been refused or altered, the
        // verdict would say nothing about this case.
        ASSERT_EQ(form_.SpinEdit2->text(), c.typed) << c.name;
        Click(form_.BtnGo);
        EXPECT_EQ(Score(form_), QStringLiteral("Well done")) << c.name;
    }
}

TEST_F(Game, EnterInTheAnswerFieldDoesNotJudge) {
    Begin();
    Type(form_.SpinEdit2, QString::number(Solution()));
    // Return and the keypad's Enter are separate keys in Qt, so both are tried. The field holds
    // the right answer, so judging it would change the score line to "Well done".
    QTest::keyClick(form_.SpinEdit2, Qt::Key_Return);
    QTest::keyClick(form_.SpinEdit2, Qt::Key_Enter);
    EXPECT_EQ(Score(form_), QStringLiteral("Score = 0/0"));
    EXPECT_EQ(Switches(), ProblemOpen);
}

TEST_F(Game, TheOperatorTakesEffectAtTheNextBeginAndIsLockedWhileAProblemIsOpen) {
    ChooseOperator(QStringLiteral("-"));
    EXPECT_EQ(form_.Label1->text(), QStringLiteral("Hello there ")) << "nothing drawn yet";
    SetLimit(200);
    // Twenty problems at a wide limit give a negative difference ample chance to show. The locks
    // are checked between Begin and Answer, while the problem is open.
    for (int problem = 0; problem < 20; ++problem) {
        Begin();
        EXPECT_TRUE(form_.Label1->text().contains(QStringLiteral(" - ")));
        EXPECT_GE(Solution(), 0);
        EXPECT_FALSE(form_.Operator->isEnabled());
        EXPECT_FALSE(form_.SpinEdit1->isEnabled());
        Answer(form_, Solution());
    }

    ChooseOperator(QStringLiteral("Operator"));
    Begin();
    EXPECT_TRUE(form_.Label1->text().contains(QStringLiteral(" + ")))
        << "a text that is not an operator means addition";
}

TEST_F(Game, DivisionPickedFromTheListIsExact) {
    form_.Operator->setFocus(Qt::TabFocusReason);
    for (int item = 0; item < 4; ++item) { // down the closed list to its last item
        QTest::keyClick(form_.Operator, Qt::Key_Down);
    }
    // Confirms that the four key presses ended on division; the list could otherwise change its
    // order and the loop would test another operator.
    ASSERT_EQ(form_.Operator->currentText(), QStringLiteral("\u00F7"));
    for (int problem = 0; problem < 20; ++problem) {
        Begin();
        const QString problemText = form_.Label1->text();
        ASSERT_TRUE(problemText.contains(QStringLiteral(" \u00F7 "))) << problemText.toStdString();
        // Splitting "18 ÷ 6 = " at the spaces gives 18, the sign, 6, the equals sign and an empty
        // end, so the operands are parts 0 and 2.
        const QStringList parts = problemText.split(QLatin1Char(' '));
        EXPECT_EQ(parts[0].toInt() % parts[2].toInt(), 0) << problemText.toStdString();
        EXPECT_LE(parts[0].toInt(), 20);
        Answer(form_, Solution());
        EXPECT_EQ(Score(form_), QStringLiteral("Well done"));
    }
}

TEST_F(Game, ChangingTheOperatorSwitchesCheatOff) {
    form_.btnCheat->setEnabled(true); // as if a wrong answer had left it on
    ChooseOperator(QStringLiteral("x"));
    EXPECT_FALSE(form_.btnCheat->isEnabled());
}

TEST_F(Game, TheCaptionCelebratesAHundredAndAThousand) {
    // One right answer takes the score from 99 to 100, and the suffix appears once.
    form_.Quiz.Score = 99;
    Begin();
    Answer(form_, Solution());
    EXPECT_EQ(form_.windowTitle(), QStringLiteral("Tovix") + Suffix);

    Begin();
    // A wrong answer leaves the score at 100 and still adds a suffix: the caption grows at a
    // judgment made while the score stands at 100, not just on reaching it.
    Answer(form_, Solution() + 1);
    EXPECT_EQ(form_.windowTitle(), QStringLiteral("Tovix") + Suffix + Suffix);
    Click(form_.btnCheat);
    Click(form_.BtnGo);
    EXPECT_EQ(form_.windowTitle(), QStringLiteral("Tovix") + Suffix + Suffix + Suffix);

    Begin();
    Answer(form_, Solution());
    // At 101 no further suffix is added, but the three already there stay.
    EXPECT_EQ(form_.Quiz.Score, 101);
    EXPECT_EQ(form_.windowTitle(), QStringLiteral("Tovix") + Suffix + Suffix + Suffix);

    form_.Quiz.Score = 999;
    Begin();
    Answer(form_, Solution());
    EXPECT_EQ(form_.windowTitle(), ThousandTitle);
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Tovix"));
}

TEST_F(Game, ExitEndsTheProgram) {
    // Queued before the event loop starts and run by it, because the click on Exit has to end a
    // running loop. Exit makes exec() return 0, while the fallback timer below would make it
    // return 1 after ten seconds.
    QTimer::singleShot(0, &form_, [this] { QTest::mouseClick(form_.btnClose, Qt::LeftButton); });
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); }); // only if Exit fails
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form_.isVisible());
}

// The length in seconds of a PCM wave file, read from its header.
double WaveSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const WaveLayout layout = ReadWaveLayout(in, file);
    // Bytes of sound divided by bytes per second: 88200 at 176400 a second is 0.5 s. The cast
    // keeps the division from dropping the fraction.
    return static_cast<double>(layout.dataSize) / layout.byteRate;
}

// A game with Sound ticked, whose cues are looked for in a folder of the test's own only, and
// whose audio goes to a file through SDL's disk driver.
struct SoundFolder {
    QTemporaryDir folder_; // made before the window that looks in it
};

// The order of the bases matters: SoundFolder is built first, so the folder exists when Game's
// constructor is handed its path, and it is removed only after the window is gone.
class GameWithSound : protected SoundFolder, public Game {
protected:
    GameWithSound() : Game({Folder()}) {}

    void SetUp() override {
        PlayIntoFile(Output());
        Game::SetUp();
        form_.CheckBox1->setChecked(true);
    }

    std::filesystem::path Folder() const { return folder_.path().toStdString(); }
    std::filesystem::path Output() const { return Folder() / "heard.raw"; }
    uintmax_t Heard() const {
        // The overload with an error code does not throw when nothing has been played and the file
        // does not exist. Its return value is then no real size, so it is replaced by 0.
        std::error_code error;
        const uintmax_t size = std::filesystem::file_size(Output(), error);
        return error ? 0 : size;
    }
    std::filesystem::path Provide(const char* cue) const {
        // A cue not provided here is missing for the test, since the window looks in this folder
        // alone. copy_file throws if the target exists, so provide each cue once per test.
        std::filesystem::copy_file(std::filesystem::path(TOVIX_SOUNDS_DIR) / cue, Folder() / cue);
        return Folder() / cue;
    }
};

TEST_F(GameWithSound, ARightAnswerPlaysItsCueBeforeTheControlsSwitchBack) {
    const double seconds = WaveSeconds(Provide("right.wav"));
    // Stays 0 unless the watch fires, and 0 would fail the check below. For a cue of 0.5 s that
    // check asks for at least 0.95 * 0.5 * 176400 = 83790 bytes.
    uintmax_t heardWhenBeginCameBack = 0;
    Begin();
    {
        const SwitchWatch watch(form_.BtnBegin, [&] { heardWhenBeginCameBack = Heard(); });
        Answer(form_, Solution());
    }

    EXPECT_EQ(Score(form_), QStringLiteral("Well done"));
    EXPECT_TRUE(closer_.Seen().isEmpty());
    // The device plays 16-bit stereo at 44100 frames a second: 176400 bytes a second.
    EXPECT_GE(static_cast<double>(heardWhenBeginCameBack), 0.95 * seconds * 176400);
    EXPECT_TRUE(form_.BtnBegin->isEnabled());
}

TEST_F(GameWithSound, AMissingWrongCueIsReportedAfterTheAnswerIsJudged) {
    // At a score of 100 even a wrong answer lengthens the caption, which makes it visible that the
    // steps after the failed cue still ran.
    form_.Quiz.Score = 100;
    Begin();
    Answer(form_, Solution() + 1);
    // Fatal on purpose: the lines below index the first box, which must exist.
    ASSERT_EQ(closer_.Seen().size(), 1);
    EXPECT_EQ(closer_.Seen()[0].title, QStringLiteral("Tovix"));
    EXPECT_TRUE(closer_.Seen()[0].text.contains(QStringLiteral("wrong.wav")))
        << closer_.Seen()[0].text.toStdString();
    EXPECT_TRUE(closer_.Seen()[0].text.endsWith(QLatin1Char('.')));
    EXPECT_EQ(Score(form_), QStringLiteral("Try Harder"));
    EXPECT_EQ(Switches(), ProblemOpenAfterWrong);
    EXPECT_EQ(form_.windowTitle(), QStringLiteral("Tovix") + Suffix) << "the title step ran";
}

TEST_F(GameWithSound, AMissingRightCueStillCountsTheProblemOnceAndClosesIt) {
    Begin();
    Answer(form_, Solution());
    ASSERT_EQ(closer_.Seen().size(), 1);
    EXPECT_TRUE(closer_.Seen()[0].text.contains(QStringLiteral("right.wav")));
    EXPECT_EQ(form_.Quiz.Score, 1);
    EXPECT_EQ(form_.Quiz.Completed, 1);
    EXPECT_EQ(Switches(), NoProblemOpen);
    Begin();
    EXPECT_EQ(Score(form_), QStringLiteral("Score = 1/1"));
}

TEST_F(GameWithSound, AMissingCheatCueStillRevealsTheAnswer) {
    Begin();
    Answer(form_, Solution() + 1); // wrong.wav is missing too
    Click(form_.btnCheat);
    // The first box is about wrong.wav, from the wrong answer needed to switch Cheat on, and the
    // second about cheat.wav.
    ASSERT_EQ(closer_.Seen().size(), 2);
    EXPECT_TRUE(closer_.Seen()[1].text.contains(QStringLiteral("cheat.wav")));
    EXPECT_EQ(Score(form_), QStringLiteral("Cheater"));
    EXPECT_EQ(form_.SpinEdit2->text(), QString::number(Solution()));
}

TEST_F(GameWithSound, UntickedSoundTouchesNoFile) {
    // No cue is provided, so an attempt to play one would bring up a box. No box and no output
    // together show that the sound files were left alone through a wrong answer, Cheat and GO.
    form_.CheckBox1->setChecked(false);
    Begin();
    Answer(form_, Solution() + 1);
    Click(form_.btnCheat);
    Click(form_.BtnGo);
    EXPECT_TRUE(closer_.Seen().isEmpty());
    EXPECT_EQ(Heard(), 0u);
}

TEST_F(GameWithSound, TickingSoundTakesEffectAtTheNextAnswer) {
    Provide("right.wav");
    Provide("wrong.wav");
    form_.CheckBox1->setChecked(false);
    Begin();
    Answer(form_, Solution() + 1);
    EXPECT_EQ(Heard(), 0u);
    // Ticks the box by a real click in the middle of an open problem. The wrong answer before it
    // stayed silent; the right one after it must be heard.
    Click(form_.CheckBox1);
    ASSERT_TRUE(form_.CheckBox1->isChecked());
    Answer(form_, Solution());
    EXPECT_GT(Heard(), 0u);
    EXPECT_TRUE(closer_.Seen().isEmpty());
}

} // namespace
