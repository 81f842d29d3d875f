#!/usr/bin/env python3
"""Writes the seed corpus of the sound fuzz target into corpus/sound beside this script.

Tiny sounds, a few milliseconds each, in every encoding the audio layer reads from a wave file,
a few other formats it recognises by their first bytes, and some broken files, so that fuzzing
starts from each of the loader's paths. The same script always writes the same bytes. The two
Ogg Vorbis seeds, a tenth of a second at 8 kHz and the same declaring a rate of 1 Hz, were
encoded with libvorbis by the tests' OggVorbisBytes, and the FLAC seed, a tenth of a second of
440 Hz at 8 kHz, was made by the tests' FlacBytes; they are not written here.
"""

import math
import struct
from pathlib import Path

FOLDER = Path(__file__).resolve().parent / "corpus" / "sound"


def tone(frames, rate):
    """A sine at 440 Hz, as floats in -0.5..0.5."""
    return [0.5 * math.sin(2 * math.pi * 440 * i / rate) for i in range(frames)]


def chunk(tag, body):
    padding = b"\0" if len(body) % 2 else b""
    return tag + struct.pack("<I", len(body)) + body + padding


def wave(fmt_tag, channels, rate, bits, data, block_align=None, extra=b""):
    block_align = block_align or channels * bits // 8
    fmt = struct.pack("<HHIIHH", fmt_tag, channels, rate, rate * block_align, block_align, bits)
    if extra:
        fmt += struct.pack("<H", len(extra)) + extra
    body = b"WAVE" + chunk(b"fmt ", fmt) + chunk(b"data", data)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def pcm8(samples):
    return bytes(int(128 + 127 * s) for s in samples)


def pcm16(samples):
    return b"".join(struct.pack("<h", int(32767 * s)) for s in samples)


def float32(samples):
    return b"".join(struct.pack("<f", s) for s in samples)


def mulaw(samples):
    """G.711 mu-law: sign, exponent and mantissa of the biased magnitude, bits inverted."""
    out = bytearray()
    for s in samples:
        value = int(32635 * s)
        sign = 0x80 if value < 0 else 0
        magnitude = min(abs(value), 32635) + 0x84
        exponent = max(0, magnitude.bit_length() - 8)
        mantissa = (magnitude >> (exponent + 3)) & 0x0F
        out.append(~(sign | exponent << 4 | mantissa) & 0xFF)
    return bytes(out)


def ima_adpcm_silence(blocks, channels):
    """IMA ADPCM blocks of silence: a header per channel (predictor 0, step index 0), then
    zero nibbles; 256 bytes a block per channel, 505 frames."""
    block = b"".join(struct.pack("<hBB", 0, 0, 0) for _ in range(channels))
    block += bytes(256 * channels - len(block))
    return block * blocks


def aiff(rate, samples):
    """A tiny AIFF: 16-bit mono, big-endian samples, the rate as an 80-bit float."""
    exponent = 16383 + rate.bit_length() - 1
    mantissa = rate << (64 - rate.bit_length())
    rate80 = struct.pack(">HQ", exponent, mantissa)
    data = b"".join(struct.pack(">h", int(32767 * s)) for s in samples)
    comm = struct.pack(">hIh", 1, len(samples), 16) + rate80
    body = b"AIFF" + b"COMM" + struct.pack(">I", len(comm)) + comm
    body += b"SSND" + struct.pack(">III", len(data) + 8, 0, 0) + data
    return b"FORM" + struct.pack(">I", len(body)) + body


def voc(rate, samples):
    """A tiny Creative Voice file: one block of 8-bit unsigned mono samples."""
    header = b"Creative Voice File\x1a" + struct.pack("<HHH", 26, 0x010A, 0x1129)
    data = struct.pack("<BB", 256 - 1000000 // rate, 0) + pcm8(samples)
    block = struct.pack("<B", 1) + struct.pack("<I", len(data))[:3] + data
    return header + block + b"\0"


def seeds():
    short = tone(40, 8000)  # 5 ms
    stereo = [s for s in tone(220, 44100) for _ in range(2)]  # 5 ms
    good = wave(1, 1, 8000, 16, pcm16(short))
    yield "pcm8_mono_8k.wav", wave(1, 1, 8000, 8, pcm8(short))
    yield "pcm16_mono_8k.wav", good
    yield "pcm16_stereo_44k.wav", wave(1, 2, 44100, 16, pcm16(stereo))
    yield "pcm24_mono_8k.wav", wave(1, 1, 8000, 24, b"".join(
        struct.pack("<i", int(8388607 * s))[:3] for s in short))
    yield "pcm32_mono_8k.wav", wave(1, 1, 8000, 32, b"".join(
        struct.pack("<i", int(2147483647 * s)) for s in short))
    yield "float32_mono_8k.wav", wave(3, 1, 8000, 32, float32(short))
    yield "mulaw_mono_8k.wav", wave(7, 1, 8000, 8, mulaw(short))
    yield "alaw_mono_8k.wav", wave(6, 1, 8000, 8, bytes(0xD5 for _ in short))
    yield "ima_adpcm_mono_8k.wav", wave(0x11, 1, 8000, 4, ima_adpcm_silence(1, 1),
                                        block_align=256, extra=struct.pack("<H", 505))
    yield "aiff_mono_8k.aiff", aiff(8000, short)
    yield "voc_mono_8k.voc", voc(8000, short)
    yield "broken_text.txt", b"Not a sound at all.\n"
    yield "broken_header_12.wav", good[:12]
    yield "broken_header_30.wav", good[:30]
    yield "broken_no_data.wav", good[:44]
    yield "broken_huge_data_size.wav", good[:40] + struct.pack("<I", 0x7FFFFFF0) + good[44:60]
    yield "broken_zero_rate.wav", wave(1, 1, 0, 16, pcm16(short))
    yield "broken_ogg_signature.ogg", b"OggS\0\2" + bytes(22)
    yield "broken_flac_signature.flac", b"fLaC" + bytes(38)


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, data in seeds():
        (FOLDER / name).write_bytes(data)


if __name__ == "__main__":
    main()
