#pragma once

#include "SoundCue.h"

class TMediaPlayer;

// Plays the cue's file to its end through `player`, opening the device for it and closing it on
// every path. Raises EMCIDeviceError when the file cannot be opened; a failed play or close goes
// unreported. The cheat's two plays are heard once, or twice if the first ended before the second.
void PlayCue(TMediaPlayer& player, SoundCue cue);

// PlayCue in its two halves, for a caller that must know when the device is open: OpenCue opens
// the device on the cue's file, raising as PlayCue does; PlayOpenCue then plays it to its end and
// closes the device on every path.
void OpenCue(TMediaPlayer& player, SoundCue cue);
void PlayOpenCue(TMediaPlayer& player, SoundCue cue);
