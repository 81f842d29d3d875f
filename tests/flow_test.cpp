// Each game is a script of events and the steps the front end is told to apply, in order. The
// draws are scripted, so every problem is known.
#include "GameFlow.h"
#include "NamedRow.h"
#include "StepsJson.h"
#include "quiz.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace {

// How a failure prints a step.
struct StepPrinter {
    std::ostream& out;
    void operator()(const ShowProblem& step) const { out << "ShowProblem \"" << step.text << '"'; }
    void operator()(const ShowScore& step) const { out << "ShowScore \"" << step.text << '"'; }
    void operator()(const ShowAnswer& step) const { out << "ShowAnswer " << step.value; }
    void operator()(const ShowCaption& step) const { out << "ShowCaption \"" << step.text << '"'; }
    void operator()(const Switch& step) const {
        out << "Switch";
        for (const Power power : {step.switches.begin, step.switches.go, step.switches.cheat,
                                  step.switches.operatorBox, step.switches.limit}) {
            out << ' ' << (power == Power::On ? "on" : power == Power::Off ? "off" : "-");
        }
    }
    void operator()(const StartCue& step) const { out << "StartCue " << CueFileName(step.cue); }
    void operator()(const ShowCueError&) const { out << "ShowCueError"; }
    void operator()(const EndGame&) const { out << "EndGame"; }
};

} // namespace

// Found by GoogleTest's printer, which looks in the namespace of std::variant's arguments.
void PrintTo(const Step& step, std::ostream* out) {
    std::visit(StepPrinter{*out}, step);
}

namespace {

constexpr Power On = Power::On;
constexpr Power Off = Power::Off;
constexpr Power Keep = Power::Keep;

// The switches of each event, control by control: Begin, GO, Cheat, the operator box, the limit.
const Switch Created{{Keep, Off, Off, Keep, Keep}};
const Switch OperatorChanged{{Keep, Keep, Off, Keep, Keep}};
const Switch Begun{{Off, On, Off, Off, Off}};
const Switch Solved{{On, Off, Off, On, On}};
const Switch Missed{{Keep, Keep, On, Keep, Keep}};

const std::string Caption = "Tovix";
const std::string Suffix = " -- Well done Brinsel you are very good at Maths";

// A quiz whose draws come from a script, in order.
class ScriptedQuiz {
public:
    explicit ScriptedQuiz(std::deque<int32_t> draws)
        : draws_(std::move(draws)), quiz_([this](int32_t) {
              const int32_t draw = draws_.front();
              draws_.pop_front();
              return draw;
          }) {}
    TQuiz& Quiz() { return quiz_; }

private:
    std::deque<int32_t> draws_;
    TQuiz quiz_;
};

// One event of a game and what the flow is to return for it.
struct Event {
    std::function<Steps(GameFlow&)> call;
    Steps expected;
};

Event Create(Steps expected) {
    return {[](GameFlow& flow) { return flow.FormCreate(); }, std::move(expected)};
}
Event PickOperator(std::string text, Steps expected) {
    return {[text](GameFlow& flow) { return flow.OperatorChange(text); }, std::move(expected)};
}
Event Begin(int32_t limit, Steps expected) {
    return {[limit](GameFlow& flow) { return flow.BtnBeginClick(limit); }, std::move(expected)};
}
Event Go(int32_t answer, bool sound, Steps expected, std::string caption = Caption) {
    return {[=](GameFlow& flow) { return flow.BtnGoClick(answer, sound, caption); },
            std::move(expected)};
}
Event Cheat(bool sound, Steps expected) {
    return {[sound](GameFlow& flow) { return flow.btnCheatClick(sound); }, std::move(expected)};
}
Event Exit(Steps expected) {
    return {[](GameFlow& flow) { return flow.btnCloseClick(); }, std::move(expected)};
}
Event CueEnded(Steps expected) {
    return {[](GameFlow& flow) { return flow.CueEnded(); }, std::move(expected)};
}
Event CueFailed(Steps expected) {
    return {[](GameFlow& flow) { return flow.CueFailed(); }, std::move(expected)};
}

constexpr bool Sound = true;
constexpr bool Silent = false;

struct GameCase : NamedRow {
    std::deque<int32_t> draws;
    std::vector<Event> events;
    int32_t score = 0;
    int32_t completed = 0;
};

class Game : public testing::TestWithParam<GameCase> {};

TEST_P(Game, ReturnsEachEventsStepsInOrder) {
    ScriptedQuiz scripted(GetParam().draws);
    GameFlow flow(scripted.Quiz());
    const std::vector<Event>& events = GetParam().events;
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].call(flow), events[i].expected) << "event " << i;
    }
    EXPECT_EQ(scripted.Quiz().Score, GetParam().score);
    EXPECT_EQ(scripted.Quiz().Completed, GetParam().completed);
}

// The draws of "+" and "x" are the operands themselves; "-" draws the first operand and then the
// second within it; "÷" draws each less one.
INSTANTIATE_TEST_SUITE_P(
    Flow, Game,
    testing::Values(
        GameCase{"silent_wrong_then_right",
                 {7, 12, 7, 12},
                 {Create({Created}), PickOperator("x", {OperatorChanged}),
                  Begin(20, {ShowProblem{"7 x 12 = "}, ShowScore{"Score = 0/0"}, Begun}),
                  Go(80, Silent, {ShowScore{"Try Harder"}, Missed, ShowCaption{Caption}}),
                  Go(84, Silent, {ShowScore{"Well done"}, Solved, ShowCaption{Caption}}),
                  Begin(20, {ShowProblem{"7 x 12 = "}, ShowScore{"Score = 1/1"}, Begun})},
                 1,
                 1},
        // The wrong cue sounds the verdict, which offers Cheat: Cheat comes on before it; the
        // title waits for its end.
        GameCase{"wrong_cue_after_the_cheat_comes_on",
                 {3, 4},
                 {Create({Created}),
                  Begin(10, {ShowProblem{"3 + 4 = "}, ShowScore{"Score = 0/0"}, Begun}),
                  Go(8, Sound, {ShowScore{"Try Harder"}, Missed, StartCue{SoundCue::Wrong}}),
                  CueEnded({ShowCaption{Caption}}), CueEnded({})},
                 0,
                 0},
        // The right cue sounds before the problem closes.
        GameCase{"right_cue_before_the_problem_closes",
                 {3, 4},
                 {Create({Created}),
                  Begin(10, {ShowProblem{"3 + 4 = "}, ShowScore{"Score = 0/0"}, Begun}),
                  Go(7, Sound, {ShowScore{"Well done"}, StartCue{SoundCue::Right}}),
                  CueEnded({Solved, ShowCaption{Caption}})},
                 1,
                 1},
        GameCase{"cheat_plays_its_cue_last_and_the_cheated_answer_none",
                 {9, 3},
                 {Create({Created}), PickOperator("-", {OperatorChanged}),
                  Begin(20, {ShowProblem{"9 - 3 = "}, ShowScore{"Score = 0/0"}, Begun}),
                  Go(5, Silent, {ShowScore{"Try Harder"}, Missed, ShowCaption{Caption}}),
                  Cheat(Sound, {ShowScore{"Cheater"}, ShowAnswer{6}, StartCue{SoundCue::Cheat}}),
                  CueEnded({}), Go(6, Sound, {ShowScore{"CHEATER"}, Solved, ShowCaption{Caption}})},
                 0,
                 1},
        // A cue that cannot be played still lets its event finish; its error comes last.
        GameCase{"failed_cues_finish_their_event_then_show_the_error",
                 {2, 2, 5, 1},
                 {Create({Created}),
                  Begin(10, {ShowProblem{"2 + 2 = "}, ShowScore{"Score = 0/0"}, Begun}),
                  Go(4, Sound, {ShowScore{"Well done"}, StartCue{SoundCue::Right}}),
                  CueFailed({Solved, ShowCaption{Caption}, ShowCueError{}}),
                  Begin(10, {ShowProblem{"5 + 1 = "}, ShowScore{"Score = 1/1"}, Begun}),
                  Go(0, Sound, {ShowScore{"Try Harder"}, Missed, StartCue{SoundCue::Wrong}}),
                  CueFailed({ShowCaption{Caption}, ShowCueError{}}),
                  Cheat(Sound, {ShowScore{"Cheater"}, ShowAnswer{6}, StartCue{SoundCue::Cheat}}),
                  CueFailed({ShowCueError{}}), CueFailed({})},
                 1,
                 1},
        // During a cue the child's clicks and keys are dropped, not kept for afterwards.
        GameCase{"events_during_a_cue_are_dropped",
                 {3, 4},
                 {Create({Created}),
                  Begin(10, {ShowProblem{"3 + 4 = "}, ShowScore{"Score = 0/0"}, Begun}),
                  Go(1, Sound, {ShowScore{"Try Harder"}, Missed, StartCue{SoundCue::Wrong}}),
                  Go(7, Sound, {}), Cheat(Sound, {}), Begin(10, {}), PickOperator("x", {}),
                  CueEnded({ShowCaption{Caption}}),
                  Go(7, Silent, {ShowScore{"Well done"}, Solved, ShowCaption{Caption}})},
                 1,
                 1},
        // Exit ends the game at any moment, during a cue too: the rest of the cue's event comes
        // first, and the cue's end, or its failure, adds nothing after it.
        GameCase{"exit_during_a_cue_ends_the_game",
                 {3, 4},
                 {Create({Created}),
                  Begin(10, {ShowProblem{"3 + 4 = "}, ShowScore{"Score = 0/0"}, Begun}),
                  Go(7, Sound, {ShowScore{"Well done"}, StartCue{SoundCue::Right}}),
                  Exit({Solved, ShowCaption{Caption}, EndGame{}}), CueEnded({}), CueFailed({}),
                  Exit({EndGame{}})},
                 1,
                 1},
        // Division draws its divisor less one: 12 and then 4.
        GameCase{"division_and_an_operator_typed_over",
                 {11, 3},
                 {Create({Created}), PickOperator("\u00F7", {OperatorChanged}),
                  PickOperator("", {OperatorChanged}), PickOperator("\u00F7x", {OperatorChanged}),
                  Begin(20, {ShowProblem{"12 \u00F7 4 = "}, ShowScore{"Score = 0/0"}, Begun}),
                  Go(3, Silent, {ShowScore{"Well done"}, Solved, ShowCaption{Caption}})},
                 1,
                 1}),
    RowName);

// The title grows by the suffix at every answer while the score stays at 100, and takes the
// fixed text at 1000, after the cue.
TEST(Flow, TheCaptionCarriesTheMilestonesAfterTheCue) {
    ScriptedQuiz scripted({1, 1, 1, 1});
    TQuiz& quiz = scripted.Quiz();
    GameFlow flow(quiz);
    flow.FormCreate();
    quiz.Score = quiz.Completed = 99;
    flow.BtnBeginClick(5);
    EXPECT_EQ(flow.BtnGoClick(2, Sound, Caption),
              (Steps{ShowScore{"Well done"}, StartCue{SoundCue::Right}}));
    EXPECT_EQ(flow.CueEnded(), (Steps{Solved, ShowCaption{Caption + Suffix}}));
    flow.BtnBeginClick(5);
    EXPECT_EQ(flow.BtnGoClick(0, Silent, Caption + Suffix),
              (Steps{ShowScore{"Try Harder"}, Missed, ShowCaption{Caption + Suffix + Suffix}}));

    quiz.Score = 999;
    EXPECT_EQ(flow.BtnGoClick(2, Silent, Caption + Suffix + Suffix),
              (Steps{ShowScore{"Well done"}, Solved,
                     ShowCaption{"Tovix -- WELL DONE LITTLE'UN SOON YOU WILL BE BETTER THAN ME"}}));
}

TEST(Flow, TextsPassThroughTheQuizsTextHook) {
    ScriptedQuiz scripted({3, 4});
    TQuiz& quiz = scripted.Quiz();
    quiz.SetTextHook([](std::string_view english) { return "<" + std::string(english) + ">"; });
    GameFlow flow(quiz);
    flow.FormCreate();
    EXPECT_EQ(flow.BtnBeginClick(10),
              (Steps{ShowProblem{"3 + 4 = "}, ShowScore{"<Score = >0/0"}, Begun}));
    EXPECT_EQ(flow.BtnGoClick(1, Silent, Caption),
              (Steps{ShowScore{"<Try Harder>"}, Missed, ShowCaption{Caption}}));
    EXPECT_EQ(flow.btnCheatClick(Silent), (Steps{ShowScore{"<Cheater>"}, ShowAnswer{7}}));
    EXPECT_EQ(flow.BtnGoClick(7, Silent, Caption),
              (Steps{ShowScore{"<CHEATER>"}, Solved, ShowCaption{Caption}}));
}

TEST(Flow, ACueIsUnderWayFromItsStepToItsEnd) {
    ScriptedQuiz scripted({3, 4});
    GameFlow flow(scripted.Quiz());
    flow.FormCreate();
    flow.BtnBeginClick(10);
    EXPECT_FALSE(flow.CueUnderWay());
    flow.BtnGoClick(1, Sound, Caption);
    EXPECT_TRUE(flow.CueUnderWay());
    flow.CueEnded();
    EXPECT_FALSE(flow.CueUnderWay());
    flow.btnCheatClick(Sound);
    EXPECT_TRUE(flow.CueUnderWay());
    flow.CueFailed();
    EXPECT_FALSE(flow.CueUnderWay());
    flow.btnCheatClick(Sound);
    flow.btnCloseClick();
    EXPECT_FALSE(flow.CueUnderWay());
}

// The web page reads the steps as JSON: every kind of step, with its fields under the names the
// page's script looks for.
TEST(StepsJson, EachStepWithItsFields) {
    const Steps steps{ShowProblem{"3 + 4 = "},
                      ShowScore{"Score = 0/0"},
                      ShowAnswer{-7},
                      ShowCaption{"Tovix"},
                      Switch{{Power::Off, Power::On, Power::Keep, Power::Off, Power::On}},
                      StartCue{SoundCue::Cheat},
                      ShowCueError{},
                      EndGame{}};
    EXPECT_EQ(StepsJson(steps),
              R"([{"type":"ShowProblem","text":"3 + 4 = "},)"
              R"({"type":"ShowScore","text":"Score = 0/0"},)"
              R"({"type":"ShowAnswer","value":-7},)"
              R"({"type":"ShowCaption","text":"Tovix"},)"
              R"({"type":"Switch","BtnBegin":"off","BtnGo":"on","btnCheat":"keep",)"
              R"("Operator":"off","SpinEdit1":"on"},)"
              R"({"type":"StartCue","file":"cheat.wav"},)"
              R"({"type":"ShowCueError"},{"type":"EndGame"}])");
}

TEST(StepsJson, NoStepsIsAnEmptyArray) {
    EXPECT_EQ(StepsJson({}), "[]");
}

// A translation may hold anything: quotes, backslashes and control characters are escaped, and
// the bytes of UTF-8's longer characters pass as they are.
TEST(StepsJson, TextsAreEscapedAsJsonStrings) {
    EXPECT_EQ(StepsJson({ShowScore{"\"Bravo\" \\ \x01\n\x1f ÷ é"}}),
              R"([{"type":"ShowScore","text":"\"Bravo\" \\ \u0001\u000a\u001f ÷ é"}])");
}

} // namespace
