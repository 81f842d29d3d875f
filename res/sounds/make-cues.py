#!/usr/bin/env python3
"""Writes the default sound cues right.wav, wrong.wav and cheat.wav into this folder.

Each cue is a few tenths of a second of 16-bit mono PCM at 44100 Hz, made from sine tones
only, so the same script always writes the same bytes.
"""

import math
import struct
import wave
from pathlib import Path

RATE = 44100
PEAK = 0.45  # of full scale: friendly, never harsh


def envelope(t, length, attack, decay):
    """A quick rise, then an exponential fall, faded to silence at `length`."""
    rise = min(1.0, t / attack)
    fall = math.exp(-t / decay)
    tail = min(1.0, (length - t) / 0.01)
    return rise * fall * max(0.0, tail)


def bell(freq, length, decay):
    """A soft bell: the fundamental with a quieter octave above it."""
    samples = []
    for i in range(int(length * RATE)):
        t = i / RATE
        tone = math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(2 * math.pi * 2 * freq * t)
        samples.append(tone / 1.3 * envelope(t, length, 0.005, decay))
    return samples


def glide(start, end, length, attack, decay, wobble=0.0, octave=0.0):
    """A tone sliding exponentially from `start` to `end` Hz, with an optional slow wobble and
    an optional octave above it (so that low tones carry on small speakers)."""
    samples = []
    phase = 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        freq = start * (end / start) ** (t / length)
        freq *= 1.0 + wobble * math.sin(2 * math.pi * 12 * t)
        phase += 2 * math.pi * freq / RATE
        tone = (math.sin(phase) + octave * math.sin(2 * phase)) / (1.0 + octave)
        samples.append(tone * envelope(t, length, attack, decay))
    return samples


def right():
    """Two rising notes, C6 then G6, the second ringing over the end of the first."""
    first = bell(1046.5, 0.35, 0.08)
    second = bell(1568.0, 0.25, 0.10)
    offset = int(0.1 * RATE)
    mixed = first + [0.0] * max(0, offset + len(second) - len(first))
    for i, sample in enumerate(second):
        mixed[offset + i] += sample
    return [sample * 0.75 for sample in mixed]


def wrong():
    """A soft, low "boing" that sags in pitch."""
    return glide(220.0, 130.0, 0.35, 0.02, 0.15, wobble=0.04, octave=0.4)


def cheat():
    """A little upward slide."""
    return glide(500.0, 1500.0, 0.3, 0.03, 0.25)


def write(path, samples):
    frames = b"".join(
        struct.pack("<h", round(max(-1.0, min(1.0, s)) * PEAK * 32767)) for s in samples)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    folder = Path(__file__).resolve().parent
    for name, make in (("right.wav", right), ("wrong.wav", wrong), ("cheat.wav", cheat)):
        write(folder / name, make())


if __name__ == "__main__":
    main()
