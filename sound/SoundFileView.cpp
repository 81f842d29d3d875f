/*
 * Wraps an open sound file in a second SDL_RWops that shows it from a chosen offset on and with
 * some four-byte fields replaced, leaving the file itself untouched. ViewSoundFile builds the
 * wrapper around a View, which the callbacks reach through the context's data1. Positions given to
 * and returned by the callbacks count from the view's start.
 */
#include "SoundFileView.h"

#include <SDL.h>
#include <algorithm>
#include <memory>
#include <utility>

namespace {

struct View {
    SoundFile file;
    long long start;
    std::vector<ReplacedField> fields;
};

View& Of(SDL_RWops* context) {
    return *static_cast<View*>(context->hidden.unknown.data1);
}

Sint64 Size(SDL_RWops* context) {
    const View& view = Of(context);
    const Sint64 size = SDL_RWsize(view.file.get());
    return size < 0 ? size : std::max<Sint64>(0, size - view.start);
}

Sint64 Seek(SDL_RWops* context, Sint64 offset, int whence) {
    const View& view = Of(context);
    // Only RW_SEEK_SET needs the shift, as the other two count from the current position or the
    // end. With start 100, seeking to 20 moves the file to 120 and returns 20.
    const Sint64 at =
        SDL_RWseek(view.file.get(), whence == RW_SEEK_SET ? view.start + offset : offset, whence);
    return at < 0 ? at : at - view.start;
}

size_t Read(SDL_RWops* context, void* into, size_t size, size_t count) {
    const View& view = Of(context);
    // Taken before the read, which moves the position.
    const Sint64 from = SDL_RWtell(view.file.get()) - view.start;
    const size_t read = SDL_RWread(view.file.get(), into, size, count);
    if (from < 0) {
        return read;
    }
    const auto end = from + static_cast<Sint64>(read * size);
    auto* bytes = static_cast<unsigned char*>(into);
    for (const ReplacedField& field : view.fields) {
        // Replaces just the part of the field that this read covers, lowest byte first. For a
        // field at 40 and a read of 42 to 50, bytes 42 and 43 get the value shifted by 16 and 24.
        for (long long at = std::max<long long>(field.at, from);
             at < std::min<long long>(field.at + 4, end); ++at) {
            bytes[at - from] = static_cast<unsigned char>(field.value >> (8 * (at - field.at)));
        }
    }
    return read;
}

size_t Write(SDL_RWops*, const void*, size_t, size_t) {
    SDL_SetError("a sound file is only read");
    return 0;
}

int Close(SDL_RWops* context) {
    // Deleting the View closes the file it owns; SDL_FreeRW then frees only the wrapper.
    delete &Of(context);
    SDL_FreeRW(context);
    return 0;
}

} // namespace

// Takes the file over even on failure: a null result means it has been closed.
SoundFile ViewSoundFile(SoundFile file, long long start, const std::vector<ReplacedField>& fields) {
    auto view = std::make_unique<View>(View{std::move(file), start, fields});
    if (SDL_RWseek(view->file.get(), start, RW_SEEK_SET) < 0) {
        return nullptr;
    }
    SDL_RWops* shown = SDL_AllocRW();
    if (shown == nullptr) {
        return nullptr;
    }
    shown->size = Size;
    shown->seek = Seek;
    shown->read = Read;
    shown->write = Write;
    shown->close = Close;
    shown->type = SDL_RWOPS_UNKNOWN;
    // Ownership passes to the wrapper only here, after the last step that can fail; Close deletes
    // the View.
    shown->hidden.unknown.data1 = view.release();
    return SoundFile(shown);
}

SoundFile CutWaveSizes(SoundFile wave, long long dataSizeAt, uint32_t dataBytes) {
    const Sint64 size = SDL_RWsize(wave.get());
    // The RIFF size counts what follows it: all of the file but its first eight bytes.
    const auto riffBytes = static_cast<uint32_t>(std::clamp<Sint64>(size - 8, 0, UINT32_MAX));
    return ViewSoundFile(std::move(wave), 0, {{4, riffBytes}, {dataSizeAt, dataBytes}});
}

SoundFile SkipLeadingTags(SoundFile mp3, long long tagBytes) {
    return ViewSoundFile(std::move(mp3), tagBytes, {});
}
