#include "FaceChoices.h"

// Windows' "MS Sans Serif" is a bitmap face in a few fixed sizes, from which the small buttons
// would be drawn: its TrueType successor, Microsoft Sans Serif, is asked for in its place. Where
// neither it nor Times New Roman is installed (Wine without its own faces), the stand-ins of
// Linux serve.
std::span<const FaceChoice> FaceChoices() {
    static constexpr FaceChoice choices[] = {
        {"MS Sans Serif", {"Microsoft Sans Serif", "DejaVu Sans"}},
        {"Times New Roman", {"Times New Roman", "Liberation Serif"}},
    };
    return choices;
}
