// The page's way into the game's flow and the spin field's rules: plain C functions on numbers and
// strings in the WebAssembly's memory, which the page's core.js wraps. The flow's steps come back
// as JSON, so that the page's script decides nothing itself. Without emscripten's bindings the
// loader is a few kilobytes, not fifty, which the page would parse before it could start.
#include "GameFlow.h"
#include "SpinField.h"
#include "StepsJson.h"
#include "quiz.h"

#include <cstdint>
#include <emscripten/emscripten.h>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace {

// One game: its quiz, its flow, and the rules' texts in the page's language.
class WebGame {
public:
    WebGame() : flow_(quiz_) {
        quiz_.SetTextHook([this](std::string_view english) {
            const auto found = texts_.find(std::string(english));
            return found == texts_.end() ? std::string(english) : found->second;
        });
    }

    // The rules' text `english` reads `translated` from now on.
    void SetText(const char* english, const char* translated) { texts_[english] = translated; }

    GameFlow& Flow() { return flow_; }

private:
    TQuiz quiz_;
    GameFlow flow_;
    std::map<std::string, std::string> texts_;
};

// What the last call returned, kept until the next one, when the page has read it.
std::string stepsText;
std::u16string spinText;

const char* Returned(const Steps& steps) {
    stepsText = StepsJson(steps);
    return stepsText.c_str();
}

const char16_t* Returned(std::u16string text) {
    spinText = std::move(text);
    return spinText.c_str();
}

} // namespace

// Strings in are UTF-8 for the game and UTF-16, as JavaScript holds them, for the spin field; each
// ends in a zero.
extern "C" {

EMSCRIPTEN_KEEPALIVE WebGame* GameNew() {
    return new WebGame;
}
EMSCRIPTEN_KEEPALIVE void GameSetText(WebGame* game, const char* english, const char* translated) {
    game->SetText(english, translated);
}
EMSCRIPTEN_KEEPALIVE const char* GameFormCreate(WebGame* game) {
    return Returned(game->Flow().FormCreate());
}
EMSCRIPTEN_KEEPALIVE const char* GameOperatorChange(WebGame* game, const char* text) {
    return Returned(game->Flow().OperatorChange(text));
}
EMSCRIPTEN_KEEPALIVE const char* GameBtnBeginClick(WebGame* game, int32_t limit) {
    return Returned(game->Flow().BtnBeginClick(limit));
}
EMSCRIPTEN_KEEPALIVE const char* GameBtnGoClick(WebGame* game, int32_t answer, bool sound,
                                                const char* caption) {
    return Returned(game->Flow().BtnGoClick(answer, sound, caption));
}
EMSCRIPTEN_KEEPALIVE const char* GamebtnCheatClick(WebGame* game, bool sound) {
    return Returned(game->Flow().btnCheatClick(sound));
}
EMSCRIPTEN_KEEPALIVE const char* GamebtnCloseClick(WebGame* game) {
    return Returned(game->Flow().btnCloseClick());
}
EMSCRIPTEN_KEEPALIVE const char* GameCueEnded(WebGame* game) {
    return Returned(game->Flow().CueEnded());
}
EMSCRIPTEN_KEEPALIVE const char* GameCueFailed(WebGame* game) {
    return Returned(game->Flow().CueFailed());
}
EMSCRIPTEN_KEEPALIVE bool GameCueUnderWay(WebGame* game) {
    return game->Flow().CueUnderWay();
}

// The spin field's rules for a field with the bounds `minValue`..`maxValue`, on its text.
EMSCRIPTEN_KEEPALIVE int32_t SpinRead(int32_t minValue, int32_t maxValue, const char16_t* text) {
    return SpinField(minValue, maxValue).Read(text);
}
EMSCRIPTEN_KEEPALIVE const char16_t* SpinTextOf(int32_t minValue, int32_t maxValue, int32_t value) {
    return Returned(SpinField(minValue, maxValue).TextOf(value));
}
// The text an arrow or an Up or Down key writes.
EMSCRIPTEN_KEEPALIVE const char16_t* SpinStepped(int32_t minValue, int32_t maxValue,
                                                 const char16_t* text, int steps) {
    const SpinField field(minValue, maxValue);
    return Returned(field.TextOf(field.Stepped(text, steps)));
}
// The text to write back when the focus leaves the field, or null to leave it as it is.
EMSCRIPTEN_KEEPALIVE const char16_t* SpinPulledIn(int32_t minValue, int32_t maxValue,
                                                  const char16_t* text) {
    const SpinField field(minValue, maxValue);
    const std::optional<int32_t> pulled = field.PulledIn(text);
    return pulled ? Returned(field.TextOf(*pulled)) : nullptr;
}
EMSCRIPTEN_KEEPALIVE bool MayTypeInSpin(const char16_t* typed, const char16_t* decimalSeparator) {
    return MayTypeInSpinField(typed, decimalSeparator);
}
}
