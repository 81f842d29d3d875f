#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// A sound file that could not be opened. The text names the file and gives the system's or the
// audio layer's reason, or "Unknown error code" when the layer gives none. The program's own words
// in it are kept apart from the file and the reason, so that a window can show them in its
// language. Inline, as the sound module raises it too.
class EMCIDeviceError : public std::runtime_error {
public:
    // A text that is the audio layer's alone.
    explicit EMCIDeviceError(const std::string& reason)
        : std::runtime_error(reason), reason_(reason) {}
    // The program's own `wording`, in which "%1" stands for the file and "%2" for the reason.
    EMCIDeviceError(std::string wording, std::string file, std::string reason)
        : std::runtime_error(Fill(wording, file, reason)), wording_(std::move(wording)),
          file_(std::move(file)), reason_(std::move(reason)) {}

    // The program's own words, such as "Couldn't open %1: %2"; empty for the audio layer's text.
    const std::string& Wording() const { return wording_; }
    // The text with `wording`, the program's own words in some language, filled in with this
    // error's file and reason.
    std::string Message(std::string_view wording) const { return Fill(wording, file_, reason_); }

private:
    static std::string Fill(std::string_view wording, std::string_view file,
                            std::string_view reason) {
        std::string text;
        for (size_t i = 0; i < wording.size(); ++i) {
            const std::string_view mark = wording.substr(i, 2);
            if (mark == "%1" || mark == "%2") {
                text += mark == "%1" ? file : reason;
                ++i;
            } else {
                text += wording[i];
            }
        }
        return text;
    }

    std::string wording_;
    std::string file_;
    std::string reason_;
};
