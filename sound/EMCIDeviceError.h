#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Marks one of the sound player's own English words where it stands, so that the translators'
// tool, told to read it as Qt's QT_TRANSLATE_NOOP, lists it under `context`; the program sees
// `english` alone, and a window puts it into its language when it shows the error.
#define SOUND_TEXT(context, english) english

// Puts the program's own words, as written in the code, into the language they are shown in.
using Translate = std::function<std::string(const std::string& english)>;
// Writes a number inside the program's own words as the language they are shown in writes it.
using WriteNumber = std::function<std::string(long long number)>;

inline std::string PlainNumber(long long number) {
    return std::to_string(number);
}

// Why a sound could not be played: the system's or the audio layer's own text, shown as it is, or
// the program's own words where they give none or where the program finds the fault itself.
class Reason {
public:
    static Reason Given(std::string text) { return Reason(std::move(text), {}, {}); }
    // `wording`, in which "%1", "%2", ... stand for `numbers` in turn.
    static Reason Own(std::string wording, std::vector<long long> numbers = {}) {
        return Reason({}, std::move(wording), std::move(numbers));
    }

    // The program's own words; empty for a given text.
    const std::string& Wording() const { return wording_; }
    // The reason with its own words, if any, put by `translate`, and their numbers written by
    // `write`.
    std::string Text(const Translate& translate, const WriteNumber& write = PlainNumber) const {
        if (wording_.empty()) {
            return text_;
        }
        std::vector<std::string> arguments;
        for (const long long number : numbers_) {
            arguments.push_back(write(number));
        }
        return Fill(translate(wording_), arguments);
    }

    // `wording` with "%1" to "%9" replaced by the arguments they number, in one pass, so that a
    // mark inside an argument stays as it is; a mark with no argument is left out.
    static std::string Fill(std::string_view wording, const std::vector<std::string>& arguments) {
        std::string text;
        for (size_t i = 0; i < wording.size(); ++i) {
            if (wording[i] == '%' && i + 1 < wording.size() && wording[i + 1] >= '1' &&
                wording[i + 1] <= '9') {
                const auto number = static_cast<size_t>(wording[i + 1] - '1');
                if (number < arguments.size()) {
                    text += arguments[number];
                }
                ++i;
            } else {
                text += wording[i];
            }
        }
        return text;
    }

private:
    Reason(std::string text, std::string wording, std::vector<long long> numbers)
        : text_(std::move(text)), wording_(std::move(wording)), numbers_(std::move(numbers)) {}

    std::string text_;
    std::string wording_;
    std::vector<long long> numbers_;
};

// The wording of a sound that the audio layer cannot play.
//: %1 is a sound file, %2 the audio layer's reason.
inline constexpr const char* CannotPlayWording = SOUND_TEXT("Sound", "Cannot play %1: %2");

// A sound file that could not be opened. The text names the file and gives the system's or the
// audio layer's reason, or "Unknown error code" when the layer gives none. The program's own words
// in it are kept apart from the file and the reason, so that a window can show them in its
// language. Inline, as the sound module raises it too.
class EMCIDeviceError : public std::runtime_error {
public:
    // A text that is the reason alone, such as the audio layer's.
    explicit EMCIDeviceError(Reason reason)
        : std::runtime_error(reason.Text(AsWritten)), reason_(std::move(reason)) {}
    explicit EMCIDeviceError(const std::string& reason) : EMCIDeviceError(Reason::Given(reason)) {}
    // The program's own `wording`, in which "%1" stands for the file and "%2" for the reason.
    EMCIDeviceError(std::string wording, std::string file, Reason reason)
        : std::runtime_error(Fill(wording, file, reason.Text(AsWritten))),
          wording_(std::move(wording)), file_(std::move(file)), reason_(std::move(reason)) {}
    EMCIDeviceError(std::string wording, std::string file, std::string reason)
        : EMCIDeviceError(std::move(wording), std::move(file), Reason::Given(std::move(reason))) {}

    // The program's own words, such as "Couldn't open %1: %2"; empty for a reason alone.
    const std::string& Wording() const { return wording_; }
    const Reason& Why() const { return reason_; }
    // The text with the program's own words, its wording's and its reason's, put by `translate`
    // with their numbers written by `write`, and the file and any given reason as they are.
    std::string Message(const Translate& translate, const WriteNumber& write = PlainNumber) const {
        return wording_.empty() ? reason_.Text(translate, write)
                                : Fill(translate(wording_), file_, reason_.Text(translate, write));
    }

private:
    static std::string AsWritten(const std::string& english) { return english; }

    static std::string Fill(std::string_view wording, const std::string& file,
                            const std::string& reason) {
        return Reason::Fill(wording, {file, reason});
    }

    std::string wording_;
    std::string file_;
    Reason reason_;
};
