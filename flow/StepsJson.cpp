/*
 * Builds the JSON text for a list of steps by appending to one string. StepsJson walks the steps
 * in order and visits each with a StepWriter, whose overload for that step's type opens an object
 * and adds its fields. Strings go through AppendString, which quotes and escapes them. The
 * overloads leave the object open, and StepsJson closes it.
 */
#include "StepsJson.h"

#include <string>
#include <string_view>
#include <variant>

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

// `text` as a JSON string: quotes, backslashes and control characters escaped; any other byte,
// those of UTF-8's longer characters too, as it is.
void AppendString(std::string& json, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    json += '"';
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass the test for
        // control characters below; as unsigned it is 195.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            json += "\\u00";
            json += hex[byte >> 4];
            json += hex[byte & 0xF];
        } else {
            json += c;
        }
    }
    json += '"';
}

// Appends to the caller's string through the reference, so a temporary writer is enough for each
// step. Type has to come first, because Field starts with the comma that parts it from what came
// before.
struct StepWriter {
    std::string& json;

    void Type(const char* type) const {
        json += "{\"type\":";
        AppendString(json, type);
    }
    void Field(const char* name, std::string_view text) const {
        json += ',';
        AppendString(json, name);
        json += ':';
        AppendString(json, text);
    }
    void Text(const char* type, const std::string& text) const {
        Type(type);
        Field("text", text);
    }

    void operator()(const ShowProblem& step) const { Text("ShowProblem", step.text); }
    void operator()(const ShowScore& step) const { Text("ShowScore", step.text); }
    void operator()(const ShowAnswer& step) const {
        Type("ShowAnswer");
        // Written without quotes, so that it is read as a number.
        json += ",\"value\":" + std::to_string(step.value);
    }
    void operator()(const ShowCaption& step) const { Text("ShowCaption", step.text); }
    void operator()(const Switch& step) const {
        Type("Switch");
        Field("BtnBegin", PowerName(step.switches.begin));
        Field("BtnGo", PowerName(step.switches.go));
        Field("btnCheat", PowerName(step.switches.cheat));
        Field("Operator", PowerName(step.switches.operatorBox));
        Field("SpinEdit1", PowerName(step.switches.limit));
    }
    void operator()(const StartCue& step) const {
        Type("StartCue");
        Field("file", CueFileName(step.cue));
    }
    void operator()(const ShowCueError&) const { Type("ShowCueError"); }
    void operator()(const EndGame&) const { Type("EndGame"); }
};

} // namespace

std::string StepsJson(const Steps& steps) {
    std::string json = "[";
    for (const Step& step : steps) {
        // Longer than the opening bracket means a step is already written, so the comma goes
        // between steps only; no steps give [].
        if (json.size() > 1) {
            json += ',';
        }
        std::visit(StepWriter{json}, step);
        json += '}';
    }
    json += ']';
    return json;
}
