#pragma once

#include "SoundCue.h"

class TMediaPlayer;

// Plays the cue's file to its end through `player`, opening the device for it and closing it on
// every path. Raises EMCIDeviceError when the file cannot be opened; a failed play or close goes
// unreported. The cheat's two plays are heard once, or twice if the first ended before the second.
void PlayCue(TMediaPlayer& player, SoundCue cue);
