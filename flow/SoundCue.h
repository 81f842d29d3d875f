#pragma once

// The three sounds of the game, each a wave file opened by bare name.
enum class SoundCue { Right, Wrong, Cheat };

// "right.wav", "wrong.wav" or "cheat.wav".
const char* CueFileName(SoundCue cue);
