// The page's way into the game's flow and the spin field's rules: plain values in, plain
// JavaScript objects out, so that the page's script decides nothing itself.
#include "GameFlow.h"
#include "SoundCue.h"
#include "SpinField.h"
#include "quiz.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

using emscripten::val;

namespace {

const char* PowerName(Power power) {
    switch (power) {
    case Power::On:
        return "on";
    case Power::Off:
        return "off";
    case Power::Keep:
        break;
    }
    return "keep";
}

// One step as the page's script applies it: { type, ... } with the step's own fields.
struct StepObject {
    val operator()(const ShowProblem& step) const { return Text("ShowProblem", step.text); }
    val operator()(const ShowScore& step) const { return Text("ShowScore", step.text); }
    val operator()(const ShowAnswer& step) const {
        val object = Typed("ShowAnswer");
        object.set("value", step.value);
        return object;
    }
    val operator()(const ShowCaption& step) const { return Text("ShowCaption", step.text); }
    val operator()(const Switch& step) const {
        val object = Typed("Switch");
        // Keyed by the controls' element ids.
        object.set("BtnBegin", PowerName(step.switches.begin));
        object.set("BtnGo", PowerName(step.switches.go));
        object.set("btnCheat", PowerName(step.switches.cheat));
        object.set("Operator", PowerName(step.switches.operatorBox));
        object.set("SpinEdit1", PowerName(step.switches.limit));
        return object;
    }
    val operator()(const StartCue& step) const {
        val object = Typed("StartCue");
        object.set("file", std::string(CueFileName(step.cue)));
        return object;
    }
    val operator()(const ShowCueError&) const { return Typed("ShowCueError"); }
    val operator()(const EndGame&) const { return Typed("EndGame"); }

    static val Typed(const char* type) {
        val object = val::object();
        object.set("type", std::string(type));
        return object;
    }
    static val Text(const char* type, const std::string& text) {
        val object = Typed(type);
        object.set("text", text);
        return object;
    }
};

val ToArray(const Steps& steps) {
    val array = val::array();
    for (const Step& step : steps) {
        array.call<void>("push", std::visit(StepObject{}, step));
    }
    return array;
}

// JavaScript strings reach C++ as UTF-32 wide strings; the spin field reads UTF-16.
std::u16string ToUtf16(const std::wstring& text) {
    std::u16string utf16;
    for (const wchar_t wide : text) {
        const auto code = static_cast<char32_t>(wide);
        if (code > 0xFFFF) {
            const char32_t above = code - 0x10000;
            utf16.push_back(static_cast<char16_t>(0xD800 + (above >> 10)));
            utf16.push_back(static_cast<char16_t>(0xDC00 + (above & 0x3FF)));
        } else {
            utf16.push_back(static_cast<char16_t>(code));
        }
    }
    return utf16;
}

std::wstring ToWide(const std::u16string& text) {
    // The spin field writes only digits and a sign.
    return {text.begin(), text.end()};
}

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
    void SetText(const std::string& english, const std::string& translated) {
        texts_[english] = translated;
    }

    val FormCreate() { return ToArray(flow_.FormCreate()); }
    val OperatorChange(const std::string& text) { return ToArray(flow_.OperatorChange(text)); }
    val BtnBeginClick(int32_t limit) { return ToArray(flow_.BtnBeginClick(limit)); }
    val BtnGoClick(int32_t answer, bool sound, const std::string& caption) {
        return ToArray(flow_.BtnGoClick(answer, sound, caption));
    }
    val btnCheatClick(bool sound) { return ToArray(flow_.btnCheatClick(sound)); }
    val btnCloseClick() { return ToArray(flow_.btnCloseClick()); }
    val CueEnded() { return ToArray(flow_.CueEnded()); }
    val CueFailed() { return ToArray(flow_.CueFailed()); }
    bool CueUnderWay() const { return flow_.CueUnderWay(); }

private:
    TQuiz quiz_;
    GameFlow flow_;
    std::map<std::string, std::string> texts_;
};

// The spin field's rules for a field with the bounds `minValue`..`maxValue`, on its text.
int32_t SpinRead(int32_t minValue, int32_t maxValue, const std::wstring& text) {
    return SpinField(minValue, maxValue).Read(ToUtf16(text));
}
std::wstring SpinTextOf(int32_t minValue, int32_t maxValue, int32_t value) {
    return ToWide(SpinField(minValue, maxValue).TextOf(value));
}
// The text an arrow or an Up or Down key writes.
std::wstring SpinStepped(int32_t minValue, int32_t maxValue, const std::wstring& text, int steps) {
    const SpinField field(minValue, maxValue);
    return ToWide(field.TextOf(field.Stepped(ToUtf16(text), steps)));
}
// The text to write back when the focus leaves the field, or null to leave it as it is.
val SpinPulledIn(int32_t minValue, int32_t maxValue, const std::wstring& text) {
    const SpinField field(minValue, maxValue);
    const std::optional<int32_t> pulled = field.PulledIn(ToUtf16(text));
    return pulled ? val(ToWide(field.TextOf(*pulled))) : val::null();
}
bool MayTypeInSpin(const std::wstring& typed, const std::wstring& decimalSeparator) {
    return MayTypeInSpinField(ToUtf16(typed), ToUtf16(decimalSeparator));
}

} // namespace

EMSCRIPTEN_BINDINGS(tovix) {
    emscripten::class_<WebGame>("WebGame")
        .constructor<>()
        .function("SetText", &WebGame::SetText)
        .function("FormCreate", &WebGame::FormCreate)
        .function("OperatorChange", &WebGame::OperatorChange)
        .function("BtnBeginClick", &WebGame::BtnBeginClick)
        .function("BtnGoClick", &WebGame::BtnGoClick)
        .function("btnCheatClick", &WebGame::btnCheatClick)
        .function("btnCloseClick", &WebGame::btnCloseClick)
        .function("CueEnded", &WebGame::CueEnded)
        .function("CueFailed", &WebGame::CueFailed)
        .function("CueUnderWay", &WebGame::CueUnderWay);
    emscripten::function("SpinRead", &SpinRead);
    emscripten::function("SpinTextOf", &SpinTextOf);
    emscripten::function("SpinStepped", &SpinStepped);
    emscripten::function("SpinPulledIn", &SpinPulledIn);
    emscripten::function("MayTypeInSpin", &MayTypeInSpin);
}
