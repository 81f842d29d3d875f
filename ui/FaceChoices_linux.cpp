#include "FaceChoices.h"

// Each family itself where it is installed. Otherwise DejaVu Sans, which keeps the window font's
// 13-pixel line at 11 pixels, and Liberation Serif, which has the metrics of Times New Roman.
std::span<const FaceChoice> FaceChoices() {
    static constexpr FaceChoice choices[] = {
        {"MS Sans Serif", {"MS Sans Serif", "DejaVu Sans"}},
        {"Times New Roman", {"Times New Roman", "Liberation Serif"}},
    };
    return choices;
}
