/*
 * Wraps an open wave in a second SDL stream that passes size, seek and read on to it and replaces
 * two four-byte numbers in the bytes read, so the file itself stays unchanged. CutWaveSizes builds
 * the stream and hands it the wave. SDL then calls the callbacks, which find their shared state
 * through the context's data1 until Close frees it.
 */
#include "WaveSizeCut.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace {

// A 32-bit little-endian number that stands in the file's place at `at`.
struct Replaced {
    long long at;
    std::array<unsigned char, 4> bytes;
};

Replaced LittleEndianAt(long long at, uint32_t value) {
    return {at,
            {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
             static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)}};
}

struct CutWave {
    SoundFile wave;
    std::array<Replaced, 2> sizes;
};

CutWave& Of(SDL_RWops* context) {
    return *static_cast<CutWave*>(context->hidden.unknown.data1);
}

Sint64 Size(SDL_RWops* context) {
    return SDL_RWsize(Of(context).wave.get());
}

Sint64 Seek(SDL_RWops* context, Sint64 offset, int whence) {
    return SDL_RWseek(Of(context).wave.get(), offset, whence);
}

size_t Read(SDL_RWops* context, void* into, size_t size, size_t count) {
    CutWave& cut = Of(context);
    // Taken before the read, which moves the position; without a known position the two numbers
    // cannot be placed.
    const Sint64 from = SDL_RWtell(cut.wave.get());
    const size_t read = SDL_RWread(cut.wave.get(), into, size, count);
    if (from < 0) {
        return read;
    }
    const auto end = from + static_cast<Sint64>(read * size);
    auto* bytes = static_cast<unsigned char*>(into);
    for (const Replaced& field : cut.sizes) {
        // Only the overlap of field and read is replaced: 10 bytes read from 6 meet the field at 4
        // in file bytes 6 and 7, so bytes[0] and bytes[1] take field.bytes[2] and [3].
        for (long long at = std::max<long long>(field.at, from);
             at < std::min<long long>(field.at + 4, end); ++at) {
            bytes[at - from] = field.bytes[static_cast<size_t>(at - field.at)];
        }
    }
    return read;
}

size_t Write(SDL_RWops*, const void*, size_t, size_t) {
    SDL_SetError("a sound file is only read");
    return 0;
}

int Close(SDL_RWops* context) {
    // The state goes first, as Of reads its address from the context.
    delete &Of(context);
    SDL_FreeRW(context);
    return 0;
}

} // namespace

SoundFile CutWaveSizes(SoundFile wave, long long dataSizeAt, uint32_t dataBytes) {
    const Sint64 size = SDL_RWsize(wave.get());
    // The RIFF size counts what follows it: all of the file but its first eight bytes.
    const auto riffBytes = static_cast<uint32_t>(std::clamp<Sint64>(size - 8, 0, UINT32_MAX));
    auto cutWave = std::make_unique<CutWave>(CutWave{
        std::move(wave), {LittleEndianAt(4, riffBytes), LittleEndianAt(dataSizeAt, dataBytes)}});
    SDL_RWops* cut = SDL_AllocRW();
    if (cut == nullptr) {
        return nullptr;
    }
    cut->size = Size;
    cut->seek = Seek;
    cut->read = Read;
    cut->write = Write;
    cut->close = Close;
    cut->type = SDL_RWOPS_UNKNOWN;
    // From here Close must free the state; on the early return above, the unique_ptr still
    // destroys it.
    cut->hidden.unknown.data1 = cutWave.release();
    return SoundFile(cut);
}
