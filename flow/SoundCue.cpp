/*
 * Maps each cue to its wave file's bare name, and any other value to an empty one.
 */
#include "SoundCue.h"

const char* CueFileName(SoundCue cue) {
    switch (cue) {
    case SoundCue::Right:
        return "right.wav";
    case SoundCue::Wrong:
        return "wrong.wav";
    case SoundCue::Cheat:
        return "cheat.wav";
    }
    return "";
}
